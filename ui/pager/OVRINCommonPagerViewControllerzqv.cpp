/*
 * Builds a tabbed screen while its view loads: first the titles and pages, then the header, then
 * the title bar, and last the pager. The pager is created with this object as its delegate and
 * gets header, bar and pages from the methods below, so these must be ready before installPager
 * reloads it. Later tab changes by code go through selectTab, which moves pager and bar
 * separately. The views are held in QPointers, so a destroyed one reads as null, and a missing
 * header or bar counts as height 0.
 */
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/CategoryDotTitleView.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/pager/OVRINFullScreenGestureViewzqv.h"
#include "ui/pager/PagerMetrics.h"
#include "ui/pager/PagerView.h"
#include "ui/pager/PagerViewListViewDelegate.h"
#include "ui/state/KitDelay.h"

#include <algorithm>

namespace {
constexpr int kBarHeight = 40;
constexpr std::chrono::milliseconds kSelectRetry{500};
} // namespace

OVRINCommonPagerViewControllerzqv::OVRINCommonPagerViewControllerzqv() = default;

OVRINCommonPagerViewControllerzqv::~OVRINCommonPagerViewControllerzqv() = default;

void OVRINCommonPagerViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    handlePagerDatas();
    setupHeader();
    ovrin_setupPagerView();
}

void OVRINCommonPagerViewControllerzqv::handlePagerDatas() {
    // Both lists are emptied here, so calling this after filling them would leave the screen
    // without pages.
    titleArray = {};
    childArray = {};
}

void OVRINCommonPagerViewControllerzqv::setupHeader() {
    auto* plain = new platform::View;
    // With height 0, tableHeaderViewHeightInPagerView answers 0 and the header takes no room above
    // the bar.
    plain->setFrame(QRect(0, 0, int(qj_shorterSide()), 0));
    m_header = plain;
}

void OVRINCommonPagerViewControllerzqv::ovrin_setupPagerView() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    CategoryTitleView* bar = nullptr;
    if (isDotStyle()) {
        auto* dots = new CategoryDotTitleView;
        dots->setDotColor(theme.redColor);
        dots->setDotSize(QSizeF(6, 6));
        dots->setDotOffset(QPointF(5, 0));
        bar = dots;
    } else {
        bar = new CategoryTitleView;
    }
    bar->setObjectName(QStringLiteral("categoryView"));
    // heightForPinSectionHeaderInPagerView reads this height back, so the pager is told 40 for the
    // pinned bar.
    bar->setFrame(QRect(0, 0, view()->bounds().width(), kBarHeight));
    setOvrin_background(bar, theme.backgroundColor);
    setOvrin_background(bar->collectionView(), theme.backgroundColor);
    bar->setTitleColor(theme.lightTitleColor);
    bar->setTitleSelectedColor(theme.titleColor);
    // Both states use the same font, so selecting a title changes its colour but not its text
    // width.
    bar->setTitleFont(platform::Fonts::bold(pager_metrics::kPagerTitleFont));
    bar->setTitleSelectedFont(platform::Fonts::bold(pager_metrics::kPagerTitleFont));
    bar->setTitles(titleArray);

    auto* indicator = new CategoryIndicatorLineView;
    indicator->setIndicatorColor(theme.titleColor);
    indicator->setIndicatorWidth(22);
    indicator->setIndicatorHeight(3);

    auto* separator = new platform::View;
    separator->setObjectName(QStringLiteral("categoryLine"));
    setOvrin_background(separator, theme.separatorColor_new);
    ovrin_add(bar, separator);
    const double separatorHeight = theme.separatorHeight;
    ovrin_makeLayouts(separator, [bar, separatorHeight](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(bar).inset(0);
        make.height().equalTo(separatorHeight);
    });
    m_line = separator;

    // Stored before setupPager, because a pager asking for its pinned header during the reload
    // would otherwise get null and height 0.
    m_categoryView = bar;
    bar->setIndicators({indicator});
    bar->reloadData();

    setupPager();

    // Linking comes last because m_pager is set in installPager; a setupPager override that skips
    // that step would pass null here, which leaves the bar unlinked.
    bar->setListContainer(m_pager);
}

void OVRINCommonPagerViewControllerzqv::setupPager() {
    installPager(new PagerView(this));
}

void OVRINCommonPagerViewControllerzqv::installPager(PagerView* pager) {
    pager->setObjectName(QStringLiteral("pager"));
    m_pager = pager;
    // Brings the main table's gesture questions to gestureShouldRecognizeSimultaneously below.
    pager->mainTableView()->setGestureDelegate(this);
    pager->mainTableView()->setBounces(false);
    pager->setAutomaticallyDisplayListVerticalScrollIndicator(false);
    ovrin_add(view(), pager);
    ovrin_makeLayouts(pager, [this](platform::ConstraintMaker& make) { make.edges().equalTo(view()).inset(0); });
    // Resolves the constraints first, so that the pager has its real size when it reloads.
    view()->layoutIfNeeded();
    pager->reloadData();
}

// ---- pager questions ----------------------------------------------------------------------

QWidget* OVRINCommonPagerViewControllerzqv::tableHeaderViewInPagerView(PagerView&) { return m_header; }

double OVRINCommonPagerViewControllerzqv::tableHeaderViewHeightInPagerView(PagerView&) {
    return m_header ? m_header->height() : 0;
}

QWidget* OVRINCommonPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) { return m_categoryView; }

double OVRINCommonPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    return m_categoryView ? m_categoryView->height() : 0;
}

// Pages are counted from childArray while selectTab checks against titleArray, so both lists need
// the same length.
int OVRINCommonPagerViewControllerzqv::numberOfListsInPagerView(PagerView&) { return int(childArray.size()); }

PagerViewListViewDelegate* OVRINCommonPagerViewControllerzqv::initListAtIndex(PagerView&, int index) {
    // An index out of range yields a null page, the cast then yields null too, and the method
    // answers null.
    const platform::ViewController::Ptr page = childArray.value(index);
    auto* list = dynamic_cast<PagerViewListViewDelegate*>(page.get());
    if (!list)
        return nullptr;
    // Asking for the same page again skips this, so it is adopted as a child once.
    if (page->parentViewController() != this) {
        addChildViewController(page);
        page->didMoveToParentViewController(this);
    }
    return list;
}

platform::ScrollView* OVRINCommonPagerViewControllerzqv::scrollViewInListContainer(PagerView&) {
    return new OVRINFullScreenGestureViewzqv;
}

// ---- operations ---------------------------------------------------------------------------

void OVRINCommonPagerViewControllerzqv::selectTab(int index) {
    // With three titles, index 2 switches at once, while 3 or -1 falls through to the delayed
    // retry. The bar is told separately because turning the pager and selecting a title by code
    // are independent steps.
    if (index >= 0 && index < titleArray.size()) {
        if (m_pager)
            m_pager->didClickSelectedItemAtIndex(index, false);
        if (m_categoryView)
            m_categoryView->selectItemAtIndex(index);
        return;
    }
    // The guard turns null when the screen is destroyed, so a late retry does nothing. The retry
    // calls the virtual selectTab, so a subclass override sees it as well.
    QPointer<OVRINCommonPagerViewControllerzqv> guard(this);
    KitDelay::after(
        kSelectRetry,
        [guard, index] {
            if (guard)
                guard->selectTab(index);
        },
        this);
}

void OVRINCommonPagerViewControllerzqv::placePagerBelowNavigationBar() {
    if (!m_pager)
        return;
    // Remaking replaces the constraints from installPager, whose top edge was tied to the view
    // itself rather than to the safe area.
    ovrin_remakeLayouts(m_pager, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.left().right().bottom().equalTo(view());
    });
}

void OVRINCommonPagerViewControllerzqv::updateDotStates(const QList<bool>& states) {
    if (!isDotStyle())
        return;
    // The cast gives null while no bar exists, so states passed before the view has loaded are
    // dropped, not kept for later.
    auto* dots = qobject_cast<CategoryDotTitleView*>(m_categoryView.data());
    if (!dots)
        return;
    dots->setDotStates(states);
    dots->reloadData();
}

bool OVRINCommonPagerViewControllerzqv::checkIsNestContentScrollView(const QWidget* view) const {
    if (!m_pager || !view)
        return false;
    const auto pages = m_pager->validListDict();
    // Views are matched by identity: a widget inside the nested scroll view does not count as that
    // view.
    return std::any_of(pages.cbegin(), pages.cend(), [view](PagerViewListViewDelegate* page) {
        const platform::ScrollView* nested = page->ovrin_nestContentScrollView();
        return nested && nested == view;
    });
}

bool OVRINCommonPagerViewControllerzqv::gestureShouldRecognizeSimultaneously(platform::GestureRecognizer& gesture,
                                                                            platform::GestureRecognizer& other) {
    // Checked first so that it overrides the pan rule: two pans run together, a pan and a tap do
    // not, and neither do two pans when one belongs to a nested scroll view.
    if (checkIsNestContentScrollView(gesture.view()) || checkIsNestContentScrollView(other.view()))
        return false;
    return qobject_cast<platform::PanGestureRecognizer*>(&gesture) && qobject_cast<platform::PanGestureRecognizer*>(&other);
}
