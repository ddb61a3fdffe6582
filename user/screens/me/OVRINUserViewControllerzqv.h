#pragma once

#include "services/menu/OVRINBannerModelzqv.h"
#include "services/menu/OVRINCommonMenuModelzqv.h"
#include "rewards/core/bonus/OVRINUserBonusModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/core/agent/OVRINUserAgentInfoModelzqv.h"

#include <QPointer>
#include <optional>

class OVRINUserInfoViewzqv;

// The Me tab while a user is signed in: the dark header fixed at the top, below it a list
// whose header is the trading-account card and whose sections are, when present, the
// deposit and withdrawal row (live account current), the Me-service grid, the banner
// carousel and the tool list (the Me menus, "switch to demo" while the live account of a
// user with both is current, and Settings). It refreshes on every appearance and on
// pull-down, and shows a one-off tip when the user's VIP state changes.
class OVRINUserViewControllerzqv : public OVRINBaseTableViewControllerzqv, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    enum class Row { Funding = 0, ServiceMenu = 1, Tool = 2, Bonus = 3, Banner = 4 };

    OVRINUserViewControllerzqv();
    ~OVRINUserViewControllerzqv() override;

    platform::TableView::Style tableViewStyle() const override { return platform::TableView::Style::Grouped; }
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

    OVRINUserInfoViewzqv* userView() const { return m_userView; }
    platform::View* mtAccountView() const { return m_mtAccountView; }
    const OVRINUserAgentInfoModelPtr& userAgentInfo() const { return m_userAgentInfo; }
    const QList<QList<Row>>& sections() const { return m_sections; }
    const QList<OVRINCommonMenuModelzqv>& menus() const { return m_menus; }
    const QList<OVRINBannerModelzqv>& banners() const { return m_banners; }
    bool showGroupDot() const { return m_showGroupDot; }
    // The bonus summary of the bonus row; none until it arrived.
    const std::optional<OVRINUserBonusModelzqv>& bonusModel() const { return m_bonusModel; }
    platform::View* introducerStrip() const { return m_introducer; }
    void setShowGroupDot(bool show);
    bool showSettingDot() const;

    // Loads the menus and the banners together; the pull-down stops when both have ended.
    void request();
    void ovrin_requestUserAgentInfo(std::function<void()> block = {});
    void ovrin_handleGroupBadge();
    // Refreshes the user and shows the VIP tip that is due, if any.
    void ovrin_updateUserInfo();
    void ovrin_setupDataSource();

    void ovrin_onMTAccountManagerCurrentAccountChanged() override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    // The strip's showing and hiding move the list's end above it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ovrin_setupViews();
    // The list ends above the next-step strip while the strip shows.
    void updateListBottomInset();
    void ovrin_onUserAgentAction();
    void refreshOnPullDown();
    int toolSection() const;

    QPointer<OVRINUserInfoViewzqv> m_userView;
    QPointer<platform::View> m_mtAccountView;
    OVRINUserAgentInfoModelPtr m_userAgentInfo;
    QList<QList<Row>> m_sections;
    QList<OVRINCommonMenuModelzqv> m_menus;
    QList<OVRINBannerModelzqv> m_banners;
    bool m_showGroupDot = false;
    std::optional<OVRINUserBonusModelzqv> m_bonusModel;
    QPointer<platform::View> m_introducer;
};
