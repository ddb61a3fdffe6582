/*
 * Declares the mute settings page with its table header and its row cell. The two views hand user
 * actions out through std::function members and have no access to the group; the page fills them
 * from info and m_muted and acts on what they report. groupId and info are read when the view
 * loads, so they have to be set before then.
 */
#pragma once

// The owner's mute settings of a group: the mute-all switch with its tip, and the members
// muted one by one, each with an unmute button.

#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <functional>

class OVRINSwitchzqv;
namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINChatGroupMuteSettingHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatGroupMuteSettingHeaderzqv();
    platform::Label* titleLabel = nullptr;
    platform::Label* subtitleLabel = nullptr;
    // Created by the constructor, so unlike the cell's subviews it can be used at once.
    OVRINSwitchzqv* aswitch = nullptr;
    bool on() const { return m_on; }
    // Sets the switch without calling back.
    void setOn(bool on);
    std::function<void(bool on)> onSwitchValueChangeBlock;

private:
    // The last value set by the user or through setOn(); on() returns this copy and does not ask
    // the switch.
    bool m_on = false;
};

class OVRINChatGroupMuteSettingCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 68; }
    void setModel(const OVRINChatGroupMemberInfoModelzqv& model);
    // Null until ovrin_onInitViews has run, like the label and the button below; setModel() builds
    // them first.
    platform::ImageView* iconImageView = nullptr;
    platform::Label* nameLabel = nullptr;
    platform::Button* unmuteButton = nullptr;
    // May be empty, in which case a tap on the button does nothing. It belongs to the member shown
    // at the moment and has to be replaced with it.
    std::function<void()> unmuteBlock;

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;
};

class OVRINChatGroupMuteSettingViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINChatGroupMuteSettingViewControllerzqv();

    // Null until viewDidLoad creates it, so code that can run earlier has to check it.
    OVRINChatGroupMuteSettingHeaderzqv* header = nullptr;
    OVRINChatGroupSetInfoModelzqv info;
    qint64 groupId = 0;
    const QList<OVRINChatGroupMemberInfoModelzqv>& mutedMembers() const { return m_muted; }
    bool loaded() const { return m_loaded; }

    void ovrin_request();
    void ovrin_groupMuteStatus(bool on);
    void ovrin_unmute(const OVRINChatGroupMemberInfoModelzqv& member);

    int numberOfSections(platform::TableView& table) override { Q_UNUSED(table); return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    unsigned ovrin_qzr_navigationBarStyle() const override { return 3; }
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

protected:
    void viewDidLoad() override;

private:
    // Holds the result of the last successful fetch, less the members unmuted since; row numbers
    // index straight into it.
    QList<OVRINChatGroupMemberInfoModelzqv> m_muted;
    // Becomes true with the first reply, whether it succeeded or failed.
    bool m_loaded = false;
};
