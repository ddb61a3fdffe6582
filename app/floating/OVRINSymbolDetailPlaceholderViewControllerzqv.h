#pragma once

#include "app/floating/OVRINFloatingWindowTargetPage.h"
#include "app/router/QZRRouterInstanceCreateProtocol.h"
#include "market/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <QPointer>

// Stands in for the symbol detail page until that page exists, under its name: the
// symbol's live bid and ask, and the floating-window action of the detail page's sheet
// ("Float_Window" parks the page in a new window, "Float_Window_Close" closes its window),
// so that windows can be made and opened in the running app.
class OVRINSymbolDetailPlaceholderViewControllerzqv : public OVRINBaseViewControllerzqv,
                                                       public QZRRouterInstanceCreateProtocol,
                                                       public OVRINQuotationWebSocketDelegate,
                                                       public OVRINSymbolModelProvider,
                                                       public OVRINSymbolCodeResettable {
    Q_OBJECT
public:
    OVRINSymbolDetailPlaceholderViewControllerzqv();

    // "symbolCode" and "desc".
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;
    OVRINSymbolModelPtr symbolModel() const override { return m_symbol; }
    void resetSymbolCode(const QString& symbolCode) override;
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    // The floating-window action: parks the page, or closes its window.
    void toggleFloatingWindow();
    // A page parked in its window shrinks back into it.
    bool navigationShouldPopOnBackButton() override;

    platform::Button* floatButton() const { return m_floatButton; }
    platform::Label* bidLabel() const { return m_bidLabel; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    void viewDidDisappear(bool animated) override;
    void viewDidLayoutSubviews() override;

private:
    void showSymbol();
    void refreshPrice();
    void updateFloatButton();

    OVRINSymbolModelPtr m_symbol;
    QPointer<platform::Label> m_codeLabel;
    QPointer<platform::Label> m_bidLabel;
    QPointer<platform::Label> m_askLabel;
    QPointer<platform::Button> m_floatButton;
};
