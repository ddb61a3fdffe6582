#pragma once

#include "chat/core/model/OVRINChatCategoryInfoModelzqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

namespace platform {
class TableView;
} // namespace platform
class OVRINCommonMenuViewzqv;
class OVRINMessageChildViewControllerzqv;

// The Messages page: the card of message-type rows (announcements, system, price-alert,
// bonus) that folds into one bar, and below it the chat-category tabs, each with the chats
// of its category. The navigation bar marks everything read and opens the page menu; a
// long press on a tab opens the tab's menu (mark read, rename).
class OVRINMessagePagerViewControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv,
                                           public platform::TableViewDataSource,
                                           public platform::TableViewDelegate {
    Q_OBJECT
public:
    OVRINMessagePagerViewControllerzqv();
    ~OVRINMessagePagerViewControllerzqv() override;

    // The category rows, as the message centre's live state holds them.
    const QList<OVRINMessageTypeModelzqv>& types() const;
    const QList<OVRINChatCategoryInfoModelzqv>& groups() const { return m_groups; }
    qint64 allChatUnreadCount() const { return m_allChatUnreadCount; }
    bool foldSystemMessages() const { return m_foldSystemMessages; }
    int longtapIndex() const { return m_longtapIndex; }
    platform::TableView* typeTable() const { return m_tableView; }
    OVRINMessageCategoryTitleViewzqv* messageCategoryView() const { return m_categoryBar; }
    QList<OVRINMessageChildViewControllerzqv*> chatPages() const;
    // True while a load is running.
    bool isLoading() const { return m_pendingLoads > 0; }

    void ovrin_request();
    // Asks the server for the chats' unread counts again and shows them in the tabs as they
    // are, without building the tabs and their chat lists anew (the category rows follow the
    // message centre's state).
    void ovrin_refreshUnreadCounts();
    // True while a refresh of the counts is on the way.
    bool isRefreshingCounts() const { return m_pendingCounts > 0; }
    void handlePagerDatas() override;
    void ovrin_setupCategoryView();
    void ovrin_updateCategoryView();
    void ovrin_handleHeader();
    void toggleFold();
    // The more menu, built anew on every call.
    OVRINCommonMenuViewzqv* menuView();
    void ovrin_moreAction();
    // The menu of the tab at the index, as a long press opens it.
    void showTabMenu(int index);
    void ovrin_updateChatCategory(const QString& name);
    void ovrin_clearAll();
    void ovrin_clearAllChats();
    void ovrin_clearCategoryWith(qint64 chatCategoryId);
    void ovrin_switchAccountAction();
    // The group send of the long-pressed tab: its history when it has one, else the picker.
    void ovrin_groupSendAction();
    void openManageGroups();
    // Opens the page of a type row.
    void openType(int row);

    unsigned ovrin_qzr_navigationBarStyle() const override;

    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    // The answers of one load of the chats' counts; a piece whose request failed stays empty.
    struct FreshCounts {
        std::optional<QList<OVRINChatCategoryInfoModelzqv>> groups;
        std::optional<qint64> allChats;
    };
    // The chat categories and the all-chats count of the IM identity, asked at once; done
    // runs once both have answered.
    void requestCounts(const QString& imUserId, std::function<void(const FreshCounts&)> done);
    void finishCounts(const FreshCounts& fresh, const QString& imUserId);
    void ovrin_setupViews();
    void ovrin_setupTableView();
    // Draws the category rows as the message centre holds them.
    void drawTypes();
    void finishLoad();
    void clearEverything();
    void pushScreen(const QString& name);
    // The bonus messages' page, on the tab listing them.
    void openBonusMessages();
    void pushController(const platform::ViewController::Ptr& screen);
    OVRINCommonMenuViewzqv* tabMenu(bool allChats);

    QList<OVRINChatCategoryInfoModelzqv> m_groups;
    // The number of category rows last drawn (the card's height follows it).
    qsizetype m_typeRowsDrawn = 0;
    qint64 m_allChatUnreadCount = 0;
    bool m_foldSystemMessages = false;
    int m_longtapIndex = 0;
    int m_pendingLoads = 0;
    // A reload asked for while one runs starts when it ends; the IM identity a load was
    // made for (an answer for another one is not shown).
    bool m_reloadWanted = false;
    QString m_loadImUserId;
    // A refresh of the counts asked for while one runs starts when it ends.
    int m_pendingCounts = 0;
    bool m_countsAgain = false;
    int m_pagerTop = 0;
    platform::TableView* m_tableView = nullptr;
    QPointer<platform::View> m_headerView;
    QPointer<OVRINMessageCategoryTitleViewzqv> m_categoryBar;
    QPointer<OVRINCommonMenuViewzqv> m_menuView;
    QPointer<OVRINCommonMenuViewzqv> m_groupMenuView;
    QPointer<OVRINCommonMenuViewzqv> m_allChatGroupMenuView;
};
