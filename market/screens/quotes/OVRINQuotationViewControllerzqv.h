#pragma once

#include "market/screens/quotes/tracking/OVRINQuotationTrackingListViewControllerzqv.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "ui/base/OVRINSubTabPage.h"
#include "platform/ui/view/Button.h"
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"

#include <QPointer>
#include <QString>
#include <memory>

class OVRINMarketsViewControllerzqv;
class QuotationTabPage;

// User-defaults key: the first-visit guide of the quote lists has been dismissed.
inline const QString kQuotationListFirstAppearKey = QStringLiteral("kQuotationListFirstAppearKey");

// The screen of the Markets tab: its own title bar under the status bar (the navigation
// bar is hidden) with the titles of four pages (the watch list, the market categories,
// the AI tracking lists and the trade intelligence) and a search and a settings button,
// above a pager of those pages. The pages are made once, when the screen loads; a page
// whose screen is not part of the app yet is a titled stand-in. The watch list opens
// first.
//
// While the watch list is edited the bar shows a Done button in place of the others and
// neither taps on titles nor swipes change the page. A dot marks the AI tracking title
// while market fluctuation news is unread. On the very first visit the guide to the list
// styles covers the whole tab bar controller until it is dismissed.
class OVRINQuotationViewControllerzqv : public OVRINNestPagerViewControllerzqv, public OVRINSubTabPage {
    Q_OBJECT
public:
    enum class Page { WatchList = 0, Markets = 1, Tracking = 2, Intelligence = 3 };

    OVRINQuotationViewControllerzqv();
    ~OVRINQuotationViewControllerzqv() override;

    // The pages, made when the screen loads (none before).
    platform::ViewController* watchList() const { return m_watchList.get(); }
    OVRINMarketsViewControllerzqv* markets() const { return m_markets.get(); }
    platform::ViewController* tracking() const { return m_tracking.get(); }
    platform::ViewController* intelligence() const { return m_intelligence.get(); }

    void handlePagerDatas() override;
    bool isDotStyle() const override { return true; }
    // The title bar sits above the pager on the screen's own view: the pager pins nothing.
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    bool ovrin_qzr_navigationShadowImageHidden() const override { return true; }
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    void pagerDidScrollToIndex(PagerView& pager, int index) override;

    void selectTab(int index) override;
    // Shows the stock list: the Markets page, then its "SHARE" category.
    void selectShare() override;
    // Follows the watch list page's edit mode, right after the page entered it.
    void handleWatchListEditStatus();
    // Switches the title bar between its normal and its edit mode.
    void handleWatchList(bool editing);
    void ovrin_showMarketFluctuationDot();
    void ovrin_hideMarketFluctuationDot();

    platform::Button* searchButton() const { return m_searchButton; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* completeButton() const { return m_completeButton; }
    platform::View* buttonBox() const { return m_buttonBox; }
    // Fades over the title bar's ends, shown at an end past which more titles lie, so that
    // a title the bar cuts there fades out instead of ending in a broken word.
    platform::View* leftTitleFade() const { return categoryView()->startFade(); }
    platform::View* rightTitleFade() const { return categoryView()->endFade(); }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;

private:
    void ovrin_setupViews();
    void showGuideOnFirstVisit();
    // Tells the Markets page whether it is on screen: this screen shown and on that page.
    void updateMarketsInSight();
    void openSearch();
    void openSettings();
    void endWatchListEditing();
    QuotationTabPage* watchListPage() const;
    platform::ViewController::Ptr makePage(const QString& className, const QString& title);

    platform::ViewController::Ptr m_watchList;
    std::shared_ptr<OVRINMarketsViewControllerzqv> m_markets;
    platform::ViewController::Ptr m_tracking;
    platform::ViewController::Ptr m_intelligence;
    QPointer<platform::View> m_emptyPinned;
    bool m_onScreen = false;
    QPointer<platform::View> m_guide;
    platform::View* m_buttonBox = nullptr;
    platform::Button* m_searchButton = nullptr;
    platform::Button* m_settingButton = nullptr;
    platform::Button* m_completeButton = nullptr;
};
