#pragma once

#include "user/screens/contact/AccountChangePage.h"
#include "platform/ui/view/Label.h"
#include "user/core/guards/OVRINBindContactPage.h"

#include <QPointer>
#include <functional>

// Binds a phone number or an e-mail address to the signed-in user. `flag` 0 lets the page
// choose (the e-mail while the user has none, else the phone), 1 binds an e-mail address,
// 2 a phone number. With a finish block the page stays after binding and the block runs;
// without one the page pops itself. A page that has bound leaves its stack once its caller
// has moved on above it, so that Back never shows the used form again.
class OVRINBindMobileOrEmailViewControllerzqv : public AccountChangePage, public OVRINBindContactPage {
    Q_OBJECT
public:
    qint64 flag = kChoose;
    std::function<void()> finishBlock;

    void setBindFlag(qint64 value) override { flag = value; }
    void setFinishBlock(std::function<void()> block) override { finishBlock = std::move(block); }

    // The bonus a binding earns; hidden until the welcome-bonus information is held.
    platform::Label* welcomeBonusLabel() const { return m_welcomeBonusLabel; }

protected:
    void viewDidLoad() override;
    AccountKind kindForPage() const override;
    void accountChanged() override;
    void viewDidDisappear(bool animated) override;

private:
    void showWelcomeBonus();

    // The page's view (and the row with it) may be gone when a late answer comes.
    QPointer<platform::Label> m_welcomeBonusLabel;
    bool m_bound = false;
};
