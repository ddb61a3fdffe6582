#pragma once

#include "foundation/livestate/LiveValue.h"

// One open position of the current account: the open and live current price, the
// symbol's K-line chart, the profit block and the position's facts, with the stop and
// close buttons at the foot. The page shows the server's detail record; afterwards only
// the live price and profit reach it (through the trading-account manager), and its own
// stop changes and partial closes change its stops and lots. It follows the manager's
// position list: once the position has left it, the page leaves too.

#include "market/bases/detail/OVRINBaseQuotationDetailViewControllerzqv.h"
#include "platform/ui/view/Button.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/screens/dealdetail/OVRINPositionDetailPriceViewzqv.h"
#include "trade/screens/dealdetail/OVRINPositionDetailProfitCellzqv.h"
#include "trade/core/records/OVRINTradePositionDetailModelzqv.h"

#include <QPointer>

class LiveBinding;

class OVRINPositionDetailViewControllerzqv : public OVRINBaseQuotationDetailViewControllerzqv,
                                             public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Takes the key, the coupon flag and the title from the opener's record; keeps none of it.
    explicit OVRINPositionDetailViewControllerzqv(const OVRINTradePositionModelzqv& position);
    ~OVRINPositionDetailViewControllerzqv() override;

    // Empty until the detail reply arrived.
    OVRINTradePositionDetailModelPtr positionModel() const { return m_positionModel; }
    QString orderIdOrVoucherNo() const { return m_orderIdOrVoucherNo; }
    bool isVoucher() const { return m_isVoucher; }
    OVRINPositionDetailPriceViewzqv* detailPriceView() const { return m_detailPriceView; }
    platform::Button* settingButton() const { return m_settingButton; }
    platform::Button* closeButton() const { return m_closeButton; }
    OVRINPositionDetailProfitCellzqv* profitCell() const { return m_profitCell; }

    void ovrin_getPositionDetailWithOrderID(const QString& key);
    void ovrin_onSettingAction();
    void ovrin_onCloseAction();

    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override;
    // A position the list no longer holds was closed elsewhere (by its stop, a stop-out or
    // another device): the page leaves, as after a whole close from its own sheet.

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    void setupView() override;

private:
    // The row of the facts section: title key and value.
    std::pair<QString, QString> factRow(int row) const;
    // The market-closed alert with the next opening time (nothing before the detail arrived).
    void showMarketClosed();
    // Takes the page off its navigation stack, wherever it lies in it.
    void leave();
    // The book's detail of the position, and its drawing.
    LiveValue<OVRINTradePositionDetailModelPtr>& detailState();
    void showDetail();

    OVRINTradePositionDetailModelPtr m_positionModel;
    QString m_orderIdOrVoucherNo;
    bool m_isVoucher = false;
    // The rows' cell classes are registered once the page builds its table.
    bool m_rowsReady = false;
    // The page has taken itself off its navigation stack.
    bool m_left = false;
    // The manager's position list has held the position since the page showed it.
    QPointer<LiveBinding> m_live;
    QPointer<OVRINPositionDetailPriceViewzqv> m_detailPriceView;
    QPointer<platform::Button> m_settingButton;
    QPointer<platform::Button> m_closeButton;
    QPointer<OVRINPositionDetailProfitCellzqv> m_profitCell;
};
