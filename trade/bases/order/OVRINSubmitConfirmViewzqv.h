#pragma once

// The bottom sheet that asks the user to confirm a market order before it is sent: the
// order in one line (side, symbol, price) kept current by the market socket, the lots,
// and the quick-open switch that turns confirmation off for later orders. Confirming
// closes the sheet and then runs the confirm callback; closing it, or a tap outside,
// sends nothing.

#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "trade/core/account/OVRINSubmitModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINSwitchzqv;
class OVRINTransitionButtonzqv;

class OVRINSubmitConfirmViewzqv : public OVRINBaseAlertSheetViewzqv,
                                  public platform::TableViewDataSource,
                                  public platform::TableViewDelegate,
                                  public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    explicit OVRINSubmitConfirmViewzqv(QWidget* parent = nullptr);
    ~OVRINSubmitConfirmViewzqv() override;

    // Makes the sheet for the draft and shows it as a bottom sheet on the controller
    // (none: the top screen). The sheet writes the draft's price as ticks arrive.
    static OVRINSubmitConfirmViewzqv* showSubmitConfirm(const OVRINSubmitModelPtr& draft,
                                                        platform::ViewController* controller,
                                                        std::function<void()> confirmBlock);

    double widthAdaptePercent() const override { return 1; }

    OVRINSubmitModelPtr submitModel() const { return m_submitModel; }
    void setSubmitModel(const OVRINSubmitModelPtr& draft) { m_submitModel = draft; }
    std::function<void()> confirmBlock;

    // "Buy EURUSD at 1.10020".
    void ovrin_updateInfoLabel();
    void ovrin_onCloseButtonAction();
    void ovrin_onConfirmAction();

    platform::Label* titleLable() const { return m_titleLable; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::TableView* tableView() const { return m_tableView; }
    OVRINTransitionButtonzqv* confirmButton() const { return m_confirmButton; }
    OVRINSwitchzqv* quickOpenSwitch() const { return m_quickOpenSwitch; }

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

private:
    void ovrin_setupViews();

    OVRINSubmitModelPtr m_submitModel;
    platform::Label* m_titleLable = nullptr;
    platform::Label* m_infoLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::TableView* m_tableView = nullptr;
    OVRINTransitionButtonzqv* m_confirmButton = nullptr;
    OVRINSwitchzqv* m_quickOpenSwitch = nullptr;
};
