#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
class TableView;
} // namespace platform

// One group of the add-to sheet: its name and a mark (grey when the group cannot take
// the chats).
class OVRINMessageAddToGroupSheetCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 54; }

    void setModel(const OVRINChatCategoryInfoModelzqv& model);
    platform::Label* titleLabel() const { return m_titleLabel; }
    QString markName() const { return m_markName; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_selectImageView = nullptr;
    QString m_markName;
};

// The bottom sheet that picks the message groups some chats are to join. The picks are
// kept on the groups it was given (actions()); the owner reads them after the confirm
// callback and sends the add request itself.
class OVRINMessageAddToGroupSheetViewzqv : public OVRINBaseAlertSheetViewzqv,
                                           public platform::TableViewDataSource,
                                           public platform::TableViewDelegate {
    Q_OBJECT
public:
    explicit OVRINMessageAddToGroupSheetViewzqv(const QList<OVRINChatCategoryInfoModelzqv>& actions);

    const QList<OVRINChatCategoryInfoModelzqv>& actions() const { return m_actions; }
    // The groups both addable and picked, in list order.
    QList<OVRINChatCategoryInfoModelzqv> pickedGroups() const;
    void setConfirmBlock(std::function<void()> block) { m_confirmBlock = std::move(block); }
    platform::TableView* tableView() const { return m_tableView; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    platform::Button* closeButton() const { return m_closeButton; }
    // Taps the row at the index, as the list does.
    void toggleRow(int row);

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    QList<OVRINChatCategoryInfoModelzqv> m_actions;
    std::function<void()> m_confirmBlock;
    platform::TableView* m_tableView = nullptr;
    platform::Label* m_titleLable = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
};
