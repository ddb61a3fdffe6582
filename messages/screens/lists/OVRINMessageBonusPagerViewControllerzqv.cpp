/*
 * Builds the pager of bonus pages: handlePagerDatas gathers the tabs, while viewDidLoad places the
 * pager, sets the title and can pick the cash bonus tab. The two outer tabs are created by name at
 * run time and left out when that yields no fitting page, so the position of the cash bonus tab
 * varies. That tab adds nothing to MessageList but its Kind.
 */
#include "messages/screens/lists/OVRINMessageBonusPagerViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "messages/core/center/OVRINMessageTypeModelzqv.h"
#include "messages/screens/lists/ListMetrics.h"
#include "messages/screens/lists/OVRINMessageCashBonusTableViewCellzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/list/TableView.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

using namespace message_list_metrics;

namespace {
const QString kReferralScreen = QStringLiteral("OVRINInviteCashHistoryViewControllerzqv");
const QString kCashbackScreen = QStringLiteral("OVRINMessageBonusCashbackPagerViewControllerzqv");

// A tab page of another area, when the app has it and it can live in a pager.
platform::ViewController::Ptr bonusTabPage(const QString& name) {
    std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(name);
    // The cast of a null pointer is null too, so one test covers both a name that made nothing and
    // a page that can't live in a pager; the latter is destroyed with `made`.
    if (!dynamic_cast<PagerViewListViewDelegate*>(made.get()))
        return nullptr;
    return platform::ViewController::Ptr(made.release());
}
} // namespace

// ---- cash bonus tab ---------------------------------------------------------------------

OVRINMessageBonusCashBonusViewControllerzqv::OVRINMessageBonusCashBonusViewControllerzqv()
    : MessageList({.msgType = OVRINMessageTypeModelzqv::kCodeBonus,
                   .rows = Kind::Rows::Bonuses,
                   .tableName = QStringLiteral("bonusList"),
                   .page = QColor(bonus::kPageColor),
                   .estimatedRowHeight = bonus::kEstimatedHeight,
                   .loadingAndRetry = true}) {}

// ---- pager --------------------------------------------------------------------------------

OVRINMessageBonusPagerViewControllerzqv::OVRINMessageBonusPagerViewControllerzqv() = default;

// Made on first use and kept, so a caller that asks before the tabs are gathered gets the very
// page that becomes the tab.
std::shared_ptr<OVRINMessageBonusCashBonusViewControllerzqv> OVRINMessageBonusPagerViewControllerzqv::cashBonus() {
    if (!m_cashBonus)
        m_cashBonus = std::make_shared<OVRINMessageBonusCashBonusViewControllerzqv>();
    return m_cashBonus;
}

void OVRINMessageBonusPagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerViewControllerzqv::handlePagerDatas();
    if (!m_referral)
        m_referral = bonusTabPage(kReferralScreen);
    if (!m_cashBack)
        m_cashBack = bonusTabPage(kCashbackScreen);
    // Titles and pages are appended in pairs, so that one index fits both arrays. With the
    // referral page present the cash bonus tab gets the index after it; without it, the place is
    // taken by the cash bonus tab.
    if (m_referral) {
        titleArray.append(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Title")));
        childArray.append(m_referral);
    }
    titleArray.append(NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    childArray.append(cashBonus());
    if (m_cashBack) {
        titleArray.append(NSLocalizedString(QStringLiteral("Bonus_CashBack")));
        childArray.append(m_cashBack);
    }
}

void OVRINMessageBonusPagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerViewControllerzqv::viewDidLoad();
    placePagerBelowNavigationBar();
    setTitle(NSLocalizedString(QStringLiteral("Ranking_Bonus")));
    if (line())
        line()->hide();
    // The index is looked up because it depends on the referral page. The tabs must be in
    // childArray by now, or the search finds nothing.
    if (m_opensOnCashBonus)
        selectTab(int(childArray.indexOf(cashBonus())));
}
