#pragma once

// The full-screen landscape chart of one symbol: the landscape price header over a chart
// of its own that starts on the opener's period. Closing hands the symbol and period back
// through the close block. A symbol switch here also switches the portrait page behind.

#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"
#include "market/screens/symbol/OVRINNewHorizonDetailHeaderViewzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeViewzqv.h"

#include <QPointer>
#include <functional>

class OVRINQuotationDetailPagerControllerzqv;

class OVRINQuotationHorizonDetailViewControllerzqv : public OVRINBaseQuotationDetailViewControllerzqv {
    Q_OBJECT
public:
    OVRINQuotationHorizonDetailViewControllerzqv(const OVRINSymbolModelzqv& symbol, OVRINChartContentViewzqv* chartContent);

    void setWeakPager(OVRINQuotationDetailPagerControllerzqv* pager) { m_weakPager = pager; }
    void setOnCloseBlock(std::function<void()> block) { m_onCloseBlock = std::move(block); }
    OVRINNewHorizonDetailHeaderViewzqv* headerView() const { return m_headerView; }
    OVRINQuotationChangeViewzqv* changeView() const { return m_changeView; }

    // Shows another symbol here and on the portrait page behind, with its own day data and
    // trading terms.
    void switchToSymbol(const OVRINSymbolModelzqv& symbol);
    // Runs the close block, then dismisses the page.
    void ovrin_close();

    int supportedInterfaceOrientations() const override { return platform::OrientationMask::LandscapeRight; }
    platform::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
        return platform::InterfaceOrientation::LandscapeRight;
    }

protected:
    void setupView() override;
    void ovrin_onSymbolAskBidDidChanged() override;
    void ovrin_onSymbolInfoChanged() override;
    void ovrin_onSymbolDetailChanged() override;
    void ovrin_startPageLoading() override;
    void stopPageLoading() override;

private:
    void ovrin_setupChartContentView();
    void ovrin_onSettingAction();
    void updateHeaderSymbol();

    QPointer<OVRINChartContentViewzqv> m_originChartContent;
    QPointer<OVRINQuotationDetailPagerControllerzqv> m_weakPager;
    std::function<void()> m_onCloseBlock;
    QPointer<OVRINNewHorizonDetailHeaderViewzqv> m_headerView;
    QPointer<OVRINQuotationChangeViewzqv> m_changeView;
};
