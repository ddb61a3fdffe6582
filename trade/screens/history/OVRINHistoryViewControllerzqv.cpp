/*
 * Builds a two-page pager, closed deals and fund flow, that is itself one page of an outer pager.
 * Both lists are made in handlePagerDatas and held twice, as typed members and in childArray,
 * whose order gives the page indexes that the other methods rely on. Scrolling of the inner main
 * table goes out through scrollCallback, and an appearance reported from outside is handed on to
 * the list being shown.
 */
#include "trade/screens/history/OVRINHistoryViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "trade/screens/history/HistoryStyle.h"
#include "ui/pager/PagerView.h"

namespace {
namespace style = history_style;
}

OVRINHistoryViewControllerzqv::OVRINHistoryViewControllerzqv() = default;

void OVRINHistoryViewControllerzqv::handlePagerDatas() {
    OVRINNestPagerViewControllerzqv::handlePagerDatas();
    m_closed = std::make_shared<OVRINClosePositionViewControllerzqv>();
    m_flow = std::make_shared<OVRINCapitalFlowViewControllerzqv>();
    // Titles and children are matched by index, and showsClosedDeals counts on the closed deals
    // being at 0.
    titleArray = {NSLocalizedString(QStringLiteral("Trade_Closed")), NSLocalizedString(QStringLiteral("Trade_Fund"))};
    childArray = {m_closed, m_flow};
}

void OVRINHistoryViewControllerzqv::viewDidLoad() {
    OVRINNestPagerViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINHistoryViewControllerzqv::ovrin_setupViews() {
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    view()->setBackgroundColor(background);
    if (CategoryTitleView* category = categoryView())
        category->setBackgroundColor(background);
    if (platform::View* separator = line())
        separator->setHidden(true);
    // Scrolls of this pager are scrolls of the Trade tab's page.
    if (PagerView* inner = pager()) {
        platform::TableView* main = inner->mainTableView();
        // The callback is looked up at each scroll, so it may be set after the view has loaded.
        connect(main, &platform::ScrollView::contentOffsetChanged, this, [this, main] {
            if (scrollCallback)
                scrollCallback(*main);
        });
    }
}

QWidget* OVRINHistoryViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) {
    const double width = qj_shorterSide();
    auto* bar = new platform::View;
    bar->setFrame(QRect(0, 0, int(width), int(style::kTitleBarHeight)));
    bar->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    if (CategoryTitleView* category = categoryView()) {
        bar->addSubview(category);
        category->setFrame(QRect(0, int(style::kTitleBarTop), int(width), int(style::kCategoryHeight)));
    }
    return bar;
}

double OVRINHistoryViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) { return style::kTitleBarHeight; }

QWidget* OVRINHistoryViewControllerzqv::listView() { return view(); }

platform::ScrollView* OVRINHistoryViewControllerzqv::listScrollView() {
    // Called for its effect: the view has to be loaded before the pager is asked for its table.
    view();
    return pager() ? pager()->mainTableView() : nullptr;
}

platform::ScrollView* OVRINHistoryViewControllerzqv::ovrin_nestContentScrollView() {
    return m_parent && m_parent->pager() ? m_parent->pager()->listContainerScrollView() : nullptr;
}

bool OVRINHistoryViewControllerzqv::showsClosedDeals() const {
    return pager() && pager()->currentIndex() == 0 && !childArray.isEmpty();
}

void OVRINHistoryViewControllerzqv::listDidAppear() {
    if (!isViewLoaded() || !pager())
        return;
    // An index outside childArray yields a null pointer, the cast of which is null too, so nothing
    // is called.
    if (auto* shown = dynamic_cast<PagerViewListViewDelegate*>(childArray.value(pager()->currentIndex()).get()))
        shown->listDidAppear();
}
