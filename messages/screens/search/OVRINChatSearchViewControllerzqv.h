#pragma once

#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatSearchGroupListModelzqv.h"
#include "chat/core/model/OVRINChatSearchHistoryListModelzqv.h"
#include "chat/core/model/OVRINChatSearchListModelzqv.h"
#include "platform/ui/view/TextField.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

namespace platform {
class Button;
class TextField;
class View;
} // namespace platform

// Searches, with one keyword, the IM users, the groups and the chats whose messages hold
// it; shows at most two hits of each kind with a link to all of them, opens a private chat
// with a found user and a chat on a found message. The keywords searched are kept as chips
// for the signed-in user and IM identity; the delete button clears them.
class OVRINChatSearchViewControllerzqv : public OVRINBaseTableViewControllerzqv, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    OVRINChatSearchViewControllerzqv();

    platform::TextField* field() const { return m_field; }
    platform::View* collection() const { return m_collection; }
    const QStringList& history() const { return m_history; }
    const QList<OVRINChatSearchListModelzqv>& users() const { return m_users; }
    const QList<OVRINChatSearchGroupListModelzqv>& groups() const { return m_groups; }
    const QList<OVRINChatSearchHistoryListModelzqv>& histories() const { return m_histories; }
    const QString& keywords() const { return m_keywords; }
    bool isSearching() const { return m_pending > 0; }
    // The chip buttons of the history, in order.
    QList<platform::Button*> chips() const;
    platform::Button* historyDeleteButton() const { return m_deleteButton; }

    void ovrin_searchRequest(const QString& keyword);
    void ovrin_startSession(const OVRINChatSearchListModelzqv& user);
    void ovrin_historyList(const OVRINChatSearchHistoryListModelzqv& history);
    void ovrin_requestThenLocationToHistory(qint64 chatId);
    void ovrin_locationToHistory(const OVRINChatMessageDataModelzqv& message);
    // Opens the full list of the kind of the section (0 users, 1 groups, 2 chats).
    void openMore(int section);

    unsigned ovrin_qzr_navigationBarStyle() const override;
    QColor ovrin_qzr_navigationBarBackgroundColor() const override;

    bool shouldReturn(platform::TextField& field) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupNavigationViews();
    void ovrin_setupViews();
    void reloadHistory();
    void setHistoryShown(bool shown);
    int hitCount(int section) const;

    platform::TextField* m_field = nullptr;
    platform::View* m_collection = nullptr;
    platform::View* m_chipsView = nullptr;
    platform::Button* m_deleteButton = nullptr;
    QStringList m_history;
    QString m_owner;
    QList<OVRINChatSearchListModelzqv> m_users;
    QList<OVRINChatSearchGroupListModelzqv> m_groups;
    QList<OVRINChatSearchHistoryListModelzqv> m_histories;
    QString m_keywords;
    int m_pending = 0;
};

// Builds the navigation field the search pages share.
namespace chat_search_bar {
platform::TextField* makeField();
}
