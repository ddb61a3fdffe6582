/*
 * Fills a table of three one-row sections with the figures, the chart and the portfolio of one
 * trading period. setInfoModel works out the period and calls request, which starts two network
 * calls under one dispatch group and one ticket. When both calls have left the group, refreshViews
 * passes the results to the row views and reloads the table. Choosing a period in the menu only
 * stores it and runs switchBlock, so new figures come with the next setInfoModel or request. The
 * figures view and the chart view are made once and kept, while the portfolio view is rebuilt with
 * each call for its cell.
 */
#include "genius/screens/performance/OVRINGeniusTradingPerformanceController.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingDataView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingPortfolioView.h"
#include "genius/screens/performance/OVRINGeniusPerformanceTradingRateDataView1.h"
#include "genius/screens/performance/PerformanceStyle.h"
#include "genius/screens/performance/PerformanceTexts.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"
#include "ui/popup/OVRINCommonMenuViewzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {

namespace style = performance_style;

// The same strings go to the network service and to periodTitle, which compares with literals of
// its own. A spelling changed only here would leave the headers without a period button.
const QString kPerformanceWeek = QStringLiteral("WEEK");
const QString kPerformanceMonth = QStringLiteral("MONTH");

// The fitting height of a view as wide as the screen's shorter side.
double performanceFittingHeight(QWidget* view) {
    return platform::AutoLayout::fittingSize(view, int(qj_shorterSide()), std::nullopt).height();
}

} // namespace

OVRINGeniusTradingPerformanceController::OVRINGeniusTradingPerformanceController()
    : OVRINCommonPagerChildViewControllerzqv(platform::TableView::Style::Grouped) {}

// The portfolio view is not in this loop because cellForRow puts it into a cell as soon as it is
// made.
OVRINGeniusTradingPerformanceController::~OVRINGeniusTradingPerformanceController() {
    // Views never placed in a cell belong to the tab.
    for (QWidget* view : {static_cast<QWidget*>(m_tradingDataView.data()), static_cast<QWidget*>(m_rateDataView.data()),
                          static_cast<QWidget*>(m_menuView.data())})
        if (view && !view->parent())
            delete view;
    // The HUD sits on the current controller's view, so it is taken down here in case the tab goes
    // during a load. The notify block cannot do it then, because its guarded pointer is null.
    dismissLoadingHUD(m_hud);
}

void OVRINGeniusTradingPerformanceController::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("geniusPerformanceTable"));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);

    m_followButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Transcation_Message_Follow")));
    m_followButton->setObjectName(QStringLiteral("performanceFollowButton"));
    m_followButton->setCornerRadius(style::kFollowButtonCorner);
    addEvents(m_followButton, platform::ControlEvent::TouchUpInside, [](platform::Button*) {
        // The profile's latest orders, where each order carries its Copy button.
        if (auto* pager = qobject_cast<OVRINCommonPagerViewControllerzqv*>(CommonKit::currentViewController()))
            pager->selectTab(1);
    });
    ovrin_add(view(), m_followButton);
    const double bottom = ZQHDeviceInfo::safeAreaBottomAdapter(style::kFollowButtonBottom);
    ovrin_makeLayouts(m_followButton, [this, bottom](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(style::kInset);
        // Offsets count to the right and downwards, so the right and bottom edges need negative
        // ones to move inwards.
        make.right().equalTo(view()).offset(-style::kInset);
        make.height().equalTo(style::kFollowButtonHeight);
        make.bottom().equalTo(view()).offset(-bottom);
    });
    table->setContentInset(QMarginsF(0, 0, 0, bottom));
}

// A null profile is stored but starts no load: the period, the switch flag and the figures shown
// so far stay as they are.
void OVRINGeniusTradingPerformanceController::setInfoModel(const OVRINGeniusInfoModelPtr& infoModel) {
    m_infoModel = infoModel;
    if (!infoModel)
        return;
    switch (infoModel->u_masterType()) {
    case GeniusPeriodKind::None:
        m_masterType = QString(QLatin1String(""));
        m_canSwitch = false;
        break;
    case GeniusPeriodKind::Week:
        m_masterType = kPerformanceWeek;
        m_canSwitch = false;
        break;
    case GeniusPeriodKind::Month:
        m_masterType = kPerformanceMonth;
        m_canSwitch = false;
        break;
    // A period fixed by an earlier profile is kept as well: after a Week profile, one of Both
    // stays on WEEK. MONTH is only the fallback when nothing is set.
    case GeniusPeriodKind::Both:
        // The period the user chose stays across reloads of the profile.
        if (m_masterType.isEmpty())
            m_masterType = kPerformanceMonth;
        m_canSwitch = true;
        break;
    }
    // Comes after the switch because both network calls read m_masterType when they start.
    request();
}

void OVRINGeniusTradingPerformanceController::request() {
    if (QWidget* top = CommonKit::currentViewController() ? CommonKit::currentViewController()->view() : nullptr) {
        // m_hud can track only one HUD. If the current controller has changed since the last load,
        // the old HUD is dismissed before the pointer moves to the one on the new view.
        if (m_hud && m_hud->parentWidget() != top)
            dismissLoadingHUD(m_hud);
        showHUDLoading(top);
        m_hud = platform::ProgressHUD::forView(top);
    }
    m_loading = true;
    // A new ticket makes those of earlier loads stale. Their answers are then dropped and their
    // notify blocks return early, so the loading flag and the HUD last until the newest load ends.
    const platform::LatestRequest::Ticket ticket = m_latest.next();
    // Shared, because the two answer callbacks hold the group after this method has returned.
    auto group = std::make_shared<OVRINDispatchGroupzqv>();
    // Both methods enter the group before they send, and both run before notify is registered, so
    // the block waits for two answers.
    requestPortfolio(group, ticket);
    requestDailyTradeData(group, ticket);
    QPointer<OVRINGeniusTradingPerformanceController> self(this);
    group->notify([self, ticket] {
        // A later load supersedes this one: its answers are not shown.
        if (!self || !ticket.isCurrent())
            return;
        // The flag, the HUD and the views are settled before loaded() is emitted, so a listener
        // finds isLoading() false and the new figures in place.
        self->m_loading = false;
        dismissLoadingHUD(self->m_hud);
        self->m_hud = nullptr;
        self->refreshViews();
        emit self->loaded();
    });
}

void OVRINGeniusTradingPerformanceController::requestPortfolio(const std::shared_ptr<OVRINDispatchGroupzqv>& group,
                                                               const platform::LatestRequest::Ticket& ticket) {
    group->enter();
    QPointer<OVRINGeniusTradingPerformanceController> self(this);
    OVRINGeniusNetServicezqv::geniusportfolioWithModelClass(
        OVRINModelClass::of<OVRINGeniusPortfolioModel>(), m_masterType, m_infoModel ? m_infoModel->userId : QString(),
        [self, group, ticket](const OVRINResponseResultzqv& result) {
            // A failed call, or an answer of another type, leaves m_portfolio as it was.
            if (self && ticket.isCurrent() && result.isSuccess())
                if (const auto* portfolio = result.responseDataAs<OVRINGeniusPortfolioModel>())
                    self->m_portfolio = *portfolio;
            // Runs on every outcome, also after a failure, for a stale ticket or when the tab is
            // gone. Without it the group would never finish and the HUD would stay up.
            group->leave();
        });
}

void OVRINGeniusTradingPerformanceController::requestDailyTradeData(const std::shared_ptr<OVRINDispatchGroupzqv>& group,
                                                                    const platform::LatestRequest::Ticket& ticket) {
    group->enter();
    QPointer<OVRINGeniusTradingPerformanceController> self(this);
    // The model class names a single day, while the answer is read back as a list of days.
    OVRINGeniusNetServicezqv::geniusDailyTradeDataWithModelClass(
        OVRINModelClass::of<OVRINGeniusDailyTradeDataModel>(), m_masterType, m_infoModel ? m_infoModel->userId : QString(),
        [self, group, ticket](const OVRINResponseResultzqv& result) {
            if (self && ticket.isCurrent() && result.isSuccess())
                if (const auto* days = result.responseDataAs<QList<OVRINGeniusDailyTradeDataModel>>())
                    self->m_tradeDataModels = *days;
            group->leave();
        });
}

// Works before the view is loaded too: the two kept views are made on demand and take the data,
// and only the table reload is left out.
void OVRINGeniusTradingPerformanceController::refreshViews() {
    tradingDataView()->setInfoModel(m_infoModel);
    rateDataView()->setInfoModel(m_infoModel);
    rateDataView()->setModels(m_tradeDataModels);
    if (isViewLoaded())
        tableView()->reloadData();
}

// Made on first use and without a parent, as data can arrive before the table asks for the row.
// Once cellForRow has added it to a cell, it lives and dies with that cell, and the guarded
// pointer turns null if it is destroyed.
OVRINGeniusPerformanceTradingDataView* OVRINGeniusTradingPerformanceController::tradingDataView() {
    if (!m_tradingDataView)
        m_tradingDataView = new OVRINGeniusPerformanceTradingDataView;
    return m_tradingDataView;
}

OVRINGeniusPerformanceTradingRateDataView1* OVRINGeniusTradingPerformanceController::rateDataView() {
    if (!m_rateDataView)
        m_rateDataView = new OVRINGeniusPerformanceTradingRateDataView1;
    return m_rateDataView;
}

OVRINCommonMenuViewzqv* OVRINGeniusTradingPerformanceController::menuView() {
    if (m_menuView)
        return m_menuView;
    QPointer<OVRINGeniusTradingPerformanceController> self(this);
    // Builds the action for one period. It holds a guarded pointer because the destructor leaves a
    // menu that has a parent alive, so the action could run after the tab is gone.
    const auto choose = [self](const QString& period) {
        return [self, period] {
            if (!self)
                return;
            // Stored before switchBlock runs, so that a reload started there already asks for the
            // new period. setInfoModel keeps it for a profile of both periods.
            self->m_masterType = period;
            if (self->switchBlock)
                self->switchBlock();
        };
    };
    m_menuView = new OVRINCommonMenuViewzqv(
        {OVRINCommonMenuDataModelzqv::modelWithTitle(genius_performance::periodTitle(kPerformanceMonth), QImage(),
                                                     choose(kPerformanceMonth)),
         OVRINCommonMenuDataModelzqv::modelWithTitle(genius_performance::periodTitle(kPerformanceWeek), QImage(),
                                                     choose(kPerformanceWeek))});
    m_menuView->setObjectName(QStringLiteral("performancePeriodMenu"));
    return m_menuView;
}

// Gives null for a section outside the list, for a header without a period and for a button
// destroyed with its header.
platform::Button* OVRINGeniusTradingPerformanceController::periodButton(int section) const {
    return section >= 0 && section < m_periodButtons.size() ? m_periodButtons.at(section).data() : nullptr;
}

// Each header with a period has a button, but only the first one opens the menu, and only for a
// genius of both periods.
void OVRINGeniusTradingPerformanceController::periodTapped(int section) {
    if (!m_canSwitch || section != 0)
        return;
    OVRINCommonMenuViewzqv* menu = menuView();
    double headerHeight = 0;
    if (auto* pager = qobject_cast<OVRINCommonPagerViewControllerzqv*>(CommonKit::currentViewController()))
        if (pager->header())
            headerHeight = pager->header()->height();
    platform::TableView* list = menu->table();
    const QRect frame = list->frame();
    // Keeps the list's size and moves only its corner, to end one inset from the right edge. With
    // a screen 375 wide, a list 120 wide and a pager header 200 high, x is 375 - 15 - 120 = 240
    // and y is 200 + 55 + 44 + 10 = 309. Without a pager the header counts as 0.
    list->setFrame(QRect(int(qj_shorterSide() - style::kInset - frame.width()),
                         int(headerHeight + style::kPinnedBarHeight + style::kNavigationBarHeight + style::kMenuTop),
                         frame.width(), frame.height()));
    menu->showMenu();
}

platform::TableViewCell* OVRINGeniusTradingPerformanceController::cellForRow(platform::TableView& table,
                                                                             const platform::IndexPath& path) {
    // Each section and row gets an identifier of its own, ending in 0_0, 1_0 or 2_0. A shared one
    // could hand the cell that holds the chart to another section, since the content is added only
    // when a cell is made.
    const QString identifier =
        QStringLiteral("OVRINGeniusTradingPerformanceControllerCellID_%1_%2").arg(path.section).arg(path.row);
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        platform::View* content = cell->contentView();
        if (path.section == 0) {
            ovrin_add(content, tradingDataView());
            ovrin_makeLayouts(m_tradingDataView, [content](platform::ConstraintMaker& make) { make.edges().equalTo(content); });
        } else if (path.section == 1) {
            ovrin_add(content, rateDataView());
            // The chart keeps the size it has at this moment, whereas the figures view follows its
            // cell. heightForRow returns the height of the same frame, so row and chart agree.
            const QSize size = m_rateDataView->frame().size();
            ovrin_makeLayouts(m_rateDataView, [content, size](platform::ConstraintMaker& make) {
                make.size().equalTo(size);
                make.edges().equalTo(content);
            });
        }
    }
    // Stands outside the branch for new cells because the portfolio view takes its model in the
    // constructor: a reused cell needs a new view to show new data.
    if (path.section == 2) {
        // deleteLater lets the old view live until control is back in the event loop, so a reload
        // started from one of its own events does not destroy it midway.
        if (m_portfolioView)
            m_portfolioView->deleteLater();
        m_portfolioView = nullptr;
        // heightForRow tests the same condition and gives the row a height of 0 when it fails.
        // Change the two together, or an empty row takes up space or a view gets none.
        if (m_portfolio && !m_portfolio->tradeDataListByCategoryCode.isEmpty()) {
            platform::View* content = cell->contentView();
            m_portfolioView = new OVRINGeniusPerformanceTradingPortfolioView(m_portfolio);
            ovrin_add(content, m_portfolioView);
            ovrin_makeLayouts(m_portfolioView, [content](platform::ConstraintMaker& make) { make.edges().equalTo(content); });
        }
    }
    return cell;
}

double OVRINGeniusTradingPerformanceController::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    switch (path.section) {
    case 0:
        return performanceFittingHeight(tradingDataView());
    case 1:
        return rateDataView()->frame().height();
    default:
        if (m_portfolio && !m_portfolio->tradeDataListByCategoryCode.isEmpty()) {
            // Measures a temporary view, since m_portfolioView may be null or still show the
            // former portfolio until cellForRow has run. Each call therefore builds and destroys a
            // whole view.
            OVRINGeniusPerformanceTradingPortfolioView probe(m_portfolio);
            return performanceFittingHeight(&probe);
        }
        return 0;
    }
}

double OVRINGeniusTradingPerformanceController::heightForHeader(platform::TableView&, int) { return style::kSectionHeaderHeight; }

double OVRINGeniusTradingPerformanceController::heightForFooter(platform::TableView&, int) { return style::kSectionFooterHeight; }

QWidget* OVRINGeniusTradingPerformanceController::viewForFooter(platform::TableView&, int) {
    auto* footer = new platform::View;
    footer->setFrame(QRect(0, 0, int(qj_shorterSide()), int(style::kSectionFooterHeight)));
    footer->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    return footer;
}

QWidget* OVRINGeniusTradingPerformanceController::viewForHeader(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setFrame(QRect(0, 0, int(qj_shorterSide()), int(style::kSectionHeaderHeight)));
    header->setBackgroundColor(theme.backgroundColor);
    // In the order of the sections. The clamp below keeps the index within the three entries.
    static const char* const titles[] = {"Genius_TransCation_Data", "Genius_Trading_Frequency", "Genius_Investment_Portfolio"};
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QLatin1String(titles[std::clamp(section, 0, 2)])),
                                            platform::Fonts::system(style::kSectionTitleFont, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    title->setObjectName(QStringLiteral("sectionTitle"));
    ovrin_add(header, title);
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(style::kInset);
        make.bottom().equalTo(header);
    });
    // Headers may be asked for in any order: a first call for section 2 appends three empty
    // entries.
    while (m_periodButtons.size() <= section)
        m_periodButtons.append(nullptr);
    // Cleared before the early return, so that periodButton does not hand out the button of an
    // earlier header when there is no period now.
    m_periodButtons[section] = nullptr;
    const QString period = genius_performance::periodTitle(m_masterType);
    if (period.isEmpty())
        return header;
    QPointer<OVRINGeniusTradingPerformanceController> self(this);
    platform::Button* button = createButtonWithText(
        period, theme.subTitleColor, platform::Fonts::system(style::kPeriodFont, platform::FontWeight::Medium),
        [self, section](platform::Button*) {
            if (self)
                self->periodTapped(section);
        });
    button->setObjectName(QStringLiteral("periodButton"));
    const bool dropDown = m_canSwitch && section == 0;
    if (dropDown)
        button->setImage(platform::Images::named(QStringLiteral("ovrin_image_arrow_down_gray")));
    // Measured after the arrow is set, so that the width includes it. The gap is added to the
    // measured width afterwards: 60 points become 66.
    QSize size = button->sizeThatFits(QSize());
    if (m_canSwitch) {
        qj_horizontalCenterTitleAndImage(button, style::kPeriodImageGap);
        size.rwidth() += int(style::kPeriodImageGap);
    }
    ovrin_add(header, button);
    ovrin_makeLayouts(button, [header, title, size](platform::ConstraintMaker& make) {
        make.right().equalTo(header).offset(-style::kInset);
        make.centerY().equalTo(title);
        make.size().equalTo(size);
    });
    m_periodButtons[section] = button;
    return header;
}
