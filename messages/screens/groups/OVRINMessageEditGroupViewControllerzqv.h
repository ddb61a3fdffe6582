#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"
#include "chat/core/model/OVRINChatListModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINMessageEditOperationViewzqv;
class OVRINMessageSearchViewzqv;


// Edits one message group, or the all-chats entry: rename the group, search and mark its
// chats, remove the marked chats from the group, delete them, add them to other groups,
// and add chats to the group. Every change goes to the server at once.
class OVRINMessageEditGroupViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINMessageEditGroupViewControllerzqv();
    ~OVRINMessageEditGroupViewControllerzqv() override;

    void setModel(const OVRINChatCategoryInfoModelzqv& model) { m_model = model; }
    const OVRINChatCategoryInfoModelzqv& model() const { return m_model; }
    bool isAll() const { return m_isAll; }

    // Every chat of the group as last loaded, and the chats the search shows.
    const QList<OVRINChatListModelzqv>& chats() const { return m_chats; }
    QList<OVRINChatListModelzqv> shownChats() const;
    OVRINMessageEditOperationViewzqv* operationView() const { return m_operationView; }
    OVRINMessageSearchViewzqv* searchView() const { return m_searchView; }
    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Button* renameButton() const { return m_renameButton; }
    platform::Label* addSessionsLabel() const { return m_addLabel; }
    OVRINMessageAddToGroupSheetViewzqv* addToSheet() const { return m_sheet; }

    void ovrin_request();
    void ovrin_search(const QString& text);
    void ovrin_selection();
    void toggleRow(int row);
    void selectAll();
    void removeSelection();
    void deleteSelection();
    void ovrin_showAddToSheetView();
    void ovrin_addToRequest(const QList<OVRINChatCategoryInfoModelzqv>& groups, const QStringList& chatIds);
    void showRenameAlert();
    // The rename alert's confirm: the label shows the text at once.
    void renameTo(const QString& text);
    void ovrin_updateChatCategory(const QString& name);
    void openAddSessions();

    unsigned ovrin_qzr_navigationBarStyle() const override;
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void setupHeaderCard();
    void placeHeaderCard();
    QStringList markedChatIds() const;
    void confirmThen(const QString& title, const QString& content, const QString& confirmKey, std::function<void()> action);

    OVRINChatCategoryInfoModelzqv m_model;
    bool m_isAll = false;
    int m_cardTop = -1;
    QList<OVRINChatListModelzqv> m_chats;
    QList<int> m_shown; // indexes into m_chats, in order
    QString m_searchText;
    platform::View* m_topView = nullptr;
    OVRINMessageEditOperationViewzqv* m_operationView = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Button* m_renameButton = nullptr;
    platform::Label* m_addLabel = nullptr;
    QPointer<OVRINMessageSearchViewzqv> m_searchView;
    QPointer<OVRINMessageAddToGroupSheetViewzqv> m_sheet;
};
