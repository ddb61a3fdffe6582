#pragma once

// The bottom sheet in which the user closes a position, wholly or in part: one line
// about the position (the closing side, the symbol, open -> current price), the live
// floating profit of the lots chosen, the lots to close (the whole volume at first) and,
// from the list, the quick-close switch that makes later closes skip this sheet. Confirm
// sends the close through the manager's close operation, once: Confirm is disabled from
// the tap until the answer. The sheet closes once the server accepted it and then hands
// the closed lots to the opener. The sheet follows the manager's repricing of its
// position.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "platform/ui/list/TableViewCell.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QPointer>
#include <functional>

class OVRINDigitalEditViewzqv;
namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINPositionCloseViewzqv : public OVRINBaseAlertSheetViewzqv,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    using ConfirmBlock = std::function<void(const QString& lots)>;

    static constexpr double rowHeight() { return 40; }
    static constexpr int rows() { return 3; }

    // Makes the sheet for the position and shows it as a bottom sheet on the controller
    // (none: the top screen). The callback runs once the server accepted the close and
    // the sheet has gone, with the lots as typed (empty: the whole volume).
    static OVRINPositionCloseViewzqv* showPositionClose(const OVRINTradePositionModelPtr& position, bool showQuickClose,
                                                       platform::ViewController* controller, ConfirmBlock confirmBlock);

    ~OVRINPositionCloseViewzqv() override;

    double widthAdaptePercent() const override { return 1; }

    OVRINTradePositionModelPtr positionModel() const { return m_positionModel; }
    bool showQuickClose() const { return m_showQuickClose; }
    ConfirmBlock confirmBlock;

    // The info line and the profit amount from the position as it is now.
    void ovrin_updateInfoLabel();
    void ovrin_onCloseButtonAction();
    void ovrin_onConfirmAction();

    platform::Label* titleLable() const { return m_titleLable; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Button* confirmButton() const { return m_confirmButton; }
    // The profit of the lots chosen (their share of the position's), the whole profit
    // while the lots chosen cannot be closed.
    QString closedProfit() const;
    platform::TableView* tableView() const { return m_tableView; }
    OVRINDigitalEditViewzqv* lotsEditView() const { return m_lotsEditView; }
    platform::TableViewCell* profitCell() const { return m_profitCell; }
    platform::TableViewCell* lotsCell() const { return m_lotsCell; }
    OVRINSwitchzqv* quickCloseSwitch() const { return m_quickCloseSwitch; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override;

private:
    OVRINPositionCloseViewzqv();
    void ovrin_setupViews();
    // The lots row's title, or the lots that may be closed in the error colour while the
    // lots typed cannot be.
    void showLotsRange();

    OVRINTradePositionModelPtr m_positionModel;
    bool m_showQuickClose = false;
    platform::Label* m_titleLable = nullptr;
    platform::Label* m_infoLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::Button* m_confirmButton = nullptr;
    platform::TableView* m_tableView = nullptr;
    OVRINDigitalEditViewzqv* m_lotsEditView = nullptr;
    QPointer<platform::TableViewCell> m_profitCell;
    QPointer<platform::TableViewCell> m_lotsCell;
    QPointer<OVRINSwitchzqv> m_quickCloseSwitch;
};
