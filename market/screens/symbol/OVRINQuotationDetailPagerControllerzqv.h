#pragma once

// The page of one tradable symbol, from which the user trades it: a navigation bar with
// the symbol's title block (a tap opens the symbol switcher), the watch star, the price
// alert and the more button; a scrolling header with the price block (and, while the
// market is closed, a banner with the next opening); the chart tab under a pinned tab
// bar; and, floating over the bottom, the trade bar. The chart tab owns the symbol and
// its data and calls back into the page to redraw what depends on them.

#include "market/bases/floating/OVRINFloatingWindowTargetPage.h"
#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailDataViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailOperationViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailPositionViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailVipViewzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailViewControllerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/pager/OVRINCommonPagerListRefreshViewControllerzqv.h"

#include <QPointer>
#include <QVariantMap>
#include <memory>

// Set once the symbol page's overlay guide has been offered on this installation.
inline const QString kQuotationFirstAppearKey = QStringLiteral("kQuotationFirstAppearKey_3.0.0");

namespace detail_page_metrics {
constexpr int kTabBarHeight = 52;
constexpr int kClosedBanner = 30;
} // namespace detail_page_metrics

class OVRINQuotationDetailPagerControllerzqv : public OVRINCommonPagerListRefreshViewControllerzqv,
                                               public QZRRouterInstanceCreateProtocol,
                                               public OVRINSymbolModelProvider,
                                               public OVRINSymbolCodeResettable {
    Q_OBJECT
public:
    OVRINQuotationDetailPagerControllerzqv();
    ~OVRINQuotationDetailPagerControllerzqv() override;

    // Sets the page up for "symbolCode" and "desc" (and answers itself).
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;
    static std::shared_ptr<OVRINQuotationDetailPagerControllerzqv> pageWithParms(const QVariantMap& parms);

    OVRINQuotationDetailViewControllerzqv* chart() const { return m_chart.get(); }
    OVRINSymbolModelPtr symbolModel() const override;
    // A floating window moves its parked page to the window's symbol.
    void resetSymbolCode(const QString& symbolCode) override;
    // A page parked in its floating window shrinks back into it.
    bool navigationShouldPopOnBackButton() override;
    platform::Button* watchButton() const { return m_watchButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* descpritionLabel() const { return m_descpritionLabel; }
    OVRINQuotationDetailDataViewzqv* dataView() const { return m_dataView; }
    OVRINQuotationDetailOperationViewzqv* operationView() const { return m_operationView; }
    platform::Label* closedBanner() const { return m_closedBanner; }
    OVRINQuotationChangeViewzqv* changeView() const { return m_changeView; }
    // Opens the symbol switcher on the current symbol.
    void ovrin_selectSymbolAction();
    OVRINQuotationDetailVipViewzqv* vipView() const { return m_vipView; }
    OVRINQuotationDetailPositionViewzqv* positionView() const { return m_positionView; }
    platform::View* coverView() const { return m_coverView; }

    // Call-backs of the chart tab.
    void handleHeader();
    void updateHeader();
    void updatePosition();

    // Moves the page to another symbol in place.
    void reset(const OVRINSymbolModelzqv& symbol);
    // Reloads the detail bundle without the loading overlay.
    void reload();

    void ovrin_onWatchAction();
    void ovrin_onWarningAction();

    bool ovrin_qzr_navigationShadowImageHidden() const override { return true; }

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;
    void handlePagerDatas() override;

private:
    void ovrin_configLeftItemView();
    void ovrin_configRightItemView();
    void ovrin_setupViews();
    void ovrin_setupOperationView();
    void ovrin_setupChangeView();
    void buildHeader();
    void fillDescription(const OVRINSymbolDetailNewModelzqv& bundle);
    void rebuildBottomPanels(const std::shared_ptr<SymbolDetailBundle>& bundle);
    // Places the VIP banner `above` points over the trade bar, the panel 12 below it.
    void placeBottomPanels(int above, bool animated);
    bool vipBannerAllowed(const OVRINSymbolDetailNewModelzqv& bundle) const;
    void ovrin_back();

    std::shared_ptr<OVRINQuotationDetailViewControllerzqv> m_chart;
    QPointer<platform::Label> m_titleLabel;
    QPointer<platform::Label> m_descpritionLabel;
    QPointer<platform::Button> m_watchButton;
    QPointer<OVRINQuotationDetailDataViewzqv> m_dataView;
    QPointer<platform::Label> m_closedBanner;
    QPointer<OVRINQuotationDetailOperationViewzqv> m_operationView;
    QPointer<platform::View> m_coverView;
    QPointer<OVRINQuotationChangeViewzqv> m_changeView;
    QPointer<OVRINQuotationDetailVipViewzqv> m_vipView;
    QPointer<OVRINQuotationDetailPositionViewzqv> m_positionView;
    int m_pagerTop = 0;
};
