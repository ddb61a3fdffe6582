#pragma once

// One closed deal of the current account: its realised profit block, prices, times, lots,
// stops and close reason, and the coupon bound to it. When the bound loss protection can
// be claimed, the foot offers the claim, and a gain its share as a card with the user's
// invite link; a stop-out's reason explains itself in a sheet
// that leads to a deposit.

#include "platform/ui/view/Button.h"
#include "trade/core/records/OVRINTradeClosePositionModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <optional>

class OVRINClosePositionDetailViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    explicit OVRINClosePositionDetailViewControllerzqv(const OVRINTradeClosePositionModelzqv& deal);

    const OVRINTradeClosePositionModelzqv& closePosition() const { return m_closePosition; }
    // Empty until the first detail reply.
    const std::optional<OVRINTradeClosePositionDetailModelzqv>& positionModel() const { return m_positionModel; }
    platform::Button* bottomButton() const { return m_bottomButton; }
    platform::View* footerView() const { return m_footerView; }

    // Loads the detail, under the loading overlay when asked.
    // Has the deal's detail read again; the page shows what comes.
    void ovrin_getPositionDetail(bool showLoading);
    // The history's detail of the deal, drawn.
    void showDetail();
    // The foot's action for the loaded deal: the claim of its loss protection, the share
    // of a gain, or none.
    void handleBottomButton();
    void ovrin_receiveLossProtection();
    // Fetches the user's invite link, then shares the deal's card with it.
    void ovrin_shareAction();
    void ovrin_shareWithInviteUrl(const QString& inviteUrl);

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    bool isStopOut() const;

    OVRINTradeClosePositionModelzqv m_closePosition;
    std::optional<OVRINTradeClosePositionDetailModelzqv> m_positionModel;
    QPointer<platform::Button> m_bottomButton;
    QPointer<platform::View> m_footerView;
};
