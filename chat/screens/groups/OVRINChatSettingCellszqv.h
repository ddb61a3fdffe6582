#pragma once

// The row cells of the chat settings pages. Each lives in the rounded card of the kit's
// container cell, answers its height through rowHeight() and is filled by setModel().

#include "chat/core/model/OVRINChatSettingCellModelzqv.h"
#include "chat/core/model/OVRINChatGroupMemberInfoModelzqv.h"
#include "chat/core/model/OVRINChatPrivateSetInfoModelzqv.h"
#include "ui/list/OVRINBaseContainerTableViewCellzqv.h"

#include <functional>

namespace platform {
class Label;
class ImageView;
class View;
} // namespace platform
class OVRINSwitchzqv;

// A container cell whose card spans the whole row, whatever its height.
class ChatSettingCardCell : public OVRINBaseContainerTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseContainerTableViewCellzqv::OVRINBaseContainerTableViewCellzqv;

    // Rounds the named corners (radius 6) of a card whatever height its row gets later.
    void setCardCorners(unsigned corners);

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;
    // Places the subviews in the card of the given size.
    virtual void layoutCard(int, int) {}
};

class OVRINChatSettingIndicatorCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 49; }
    void setModel(const OVRINChatSettingCellModelzqv& model);
    platform::Label* titleLabel = nullptr;
    platform::Label* contentLabel = nullptr;
    platform::ImageView* arrow = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
};

class OVRINChatSettingSwitchCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 49; }
    void setModel(const OVRINChatSettingCellModelzqv& model);
    platform::Label* titleLabel = nullptr;
    OVRINSwitchzqv* aSwitch = nullptr;
    std::function<void(bool on)> onSwitchValueChangeBlock;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
};

class OVRINChatSettingDeleteCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 49; }
    void setModel(const OVRINChatSettingCellModelzqv& model);
    platform::Label* titleLabel = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
};

class OVRINChatSettingImageTitleCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 49; }
    void setModel(const OVRINChatSettingCellModelzqv& model);
    platform::ImageView* iconImageView = nullptr;
    platform::Label* titleLabel = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
};

class OVRINChatSettingAvatarCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 78; }
    platform::Label* nickNameLabel = nullptr;
    platform::ImageView* avatarImageView = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
};

// A member's avatar with the remark over the nickname (or the nickname alone).
class OVRINChatGroupMemberInfoNormalCellzqv : public ChatSettingCardCell {
    Q_OBJECT
public:
    using ChatSettingCardCell::ChatSettingCardCell;
    static constexpr double rowHeight() { return 94; }
    void setModel(const OVRINChatGroupMemberInfoModelzqv& model);
    platform::ImageView* avatarImageView = nullptr;
    platform::Label* nameLabel = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
    void showPerson(const QString& photo, const QString& remark, const QString& nickname);
    virtual int nameCentreShift() const { return 0; }
};

// The header with the legal name, phone and user ID under a separator.
class OVRINChatGroupMemberInfoCellzqv : public OVRINChatGroupMemberInfoNormalCellzqv {
    Q_OBJECT
public:
    using OVRINChatGroupMemberInfoNormalCellzqv::OVRINChatGroupMemberInfoNormalCellzqv;
    static constexpr double rowHeight() { return 160; }
    void setModel(const OVRINChatGroupMemberInfoModelzqv& model);
    void setPrivateModel(const OVRINChatPrivateSetInfoModelzqv& model);
    platform::View* seperator = nullptr;
    platform::Label* realNameLabel = nullptr;
    platform::Label* phoneLabel = nullptr;
    platform::Label* userIdLabel = nullptr;

protected:
    void ovrin_onInitViews() override;
    void layoutCard(int w, int h) override;
    int nameCentreShift() const override { return -3; }

private:
    void showDetails(const QString& name, const QString& mobile, qint64 userId);
};

// The name text of a member header: the remark over "<nickname label>: <nickname>", or the
// plain nickname when there is no remark.
namespace chat_setting_rows {
bool showsRemark(const QString& remark);
QString detailLine(const QString& label, const QString& value);
} // namespace chat_setting_rows
