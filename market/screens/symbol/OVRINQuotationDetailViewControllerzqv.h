#pragma once

// The chart tab of the symbol page: a list whose header is the chart container (time line
// first, then the nine K-line periods). All data comes from the base; this page sends it
// where it belongs: the chart, the page's price header, trade bar, bottom panels and tabs.
// It follows the account's positions (through the base), and opens the indicator settings.

#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"
#include "market/screens/symbol/OVRINQuotationDetailEmotionPriceViewzqv.h"

#include <QPointer>
#include <chrono>

class OVRINQuotationDetailPagerControllerzqv;

namespace detail_chart_tab_metrics {
constexpr int kChartHeight = 478;
constexpr double kBottomRoom = 116; // room for the trade bar
} // namespace detail_chart_tab_metrics

class OVRINQuotationDetailViewControllerzqv : public OVRINBaseQuotationDetailViewControllerzqv {
    Q_OBJECT
public:
    using OVRINBaseQuotationDetailViewControllerzqv::OVRINBaseQuotationDetailViewControllerzqv;
    ~OVRINQuotationDetailViewControllerzqv() override;

    void setWeakSuperVC(OVRINQuotationDetailPagerControllerzqv* page) { m_weakSuperVC = page; }
    OVRINQuotationDetailPagerControllerzqv* weakSuperVC() const { return m_weakSuperVC; }
    OVRINQuotationDetailEmotionPriceViewzqv* emotionPriceView() const { return m_emotionPriceView; }

    void resetSymbolCode(const QString& symbolCode, const QString& desc, const QString& lineTypeCode = QString()) override;
    void ovrin_onSettingAction();
    // Opens the landscape chart; on its close this page adopts its symbol and period.
    void ovrin_onHorizonAction();

    // The more sheet's share: fetches the user's invite link, then shares the page's top
    // (price header, tabs, chart and sentiment) as a card with it.
    bool offersShare() const override { return true; }
    void shareAction() override;
    void ovrin_shareWithInviteUrl(const QString& inviteUrl);
    // How long the page settles at its top before its picture is taken.
    static constexpr std::chrono::milliseconds kShareSettle{500};

protected:
    void viewDidLoad() override;
    void ovrin_onSymbolAskBidDidChanged() override;
    void ovrin_onSymbolInfoChanged() override;
    void ovrin_onSymbolDetailChanged() override;
    void ovrin_onTradingListsChanged() override;
    void ovrin_startPageLoading() override;
    platform::NavigationController* detailNavigation() const override { return pagerNavigation(); }
    void stopPageLoading() override;

private:
    void ovrin_setupChartContentView();
    // The page's navigation: the pager's.
    platform::NavigationController* pagerNavigation() const;

    QPointer<OVRINQuotationDetailPagerControllerzqv> m_weakSuperVC;
    QPointer<OVRINQuotationDetailEmotionPriceViewzqv> m_emotionPriceView;
};
