#pragma once

#include "platform/ui/image/ImageView.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <functional>

// The content of the page shown instead of the Trade tab when the user cannot trade: a
// picture (unless left out), and on a panel over its lower edge a short description with
// two buttons: signed out, sign in and register; signed in, open a live and open a demo
// account. A signed-in user whose live account waits for the identity check sees, under
// the description, where the check stands: in review (the first button shows the review
// sheet) or not passed (the first button opens the identity check); not sent yet, the
// first button still opens the live account's next step; holding a demo account, the
// second button switches to it. The sign-in state is read once, when the
// view is built; the account state follows the trading-account manager. The view's frame
// is its fitted size, ready to be a table header; `onContentChanged` runs when it changed.
class OVRINTradeUnloginViewzqv : public platform::View, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // What the signed-in page offers, from the manager's accounts and identity status.
    enum class AccountState { SignedOut, NoAccount, IdentityInReview, IdentityNotPassed, IdentityNotSent };
    static AccountState accountState();

    explicit OVRINTradeUnloginViewzqv(bool hiddenBg = false, QWidget* parent = nullptr);
    ~OVRINTradeUnloginViewzqv() override;

    AccountState shownState() const { return m_state; }
    std::function<void()> onContentChanged;


    bool hiddenBg() const { return m_hiddenBg; }
    platform::View* container() const { return m_container; }
    platform::Label* descriptionLabel() const { return m_descriptionLabel; }
    // Where the identity check of the live account stands; hidden when there is nothing to say.
    platform::Label* statusLabel() const { return m_statusLabel; }
    platform::Button* firstButton() const { return m_firstButton; }
    platform::Button* secondButton() const { return m_secondButton; }
    platform::ImageView* backgroundImageView() const { return m_imageView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ovrin_setupViews();
    // Texts for the account state; the frame follows them.
    void refreshAccountState();
    void applyTexts();
    void firstButtonTapped();
    void secondButtonTapped();

    bool m_signedIn = false;
    bool m_shownDemo = false;
    QString m_shownReason; // the rejection's reason shown
    AccountState m_state = AccountState::SignedOut;

    bool m_hiddenBg = false;
    platform::ImageView* m_imageView = nullptr;
    platform::View* m_container = nullptr;
    platform::Label* m_descriptionLabel = nullptr;
    platform::Label* m_statusLabel = nullptr;
    platform::Button* m_firstButton = nullptr;
    platform::Button* m_secondButton = nullptr;
};
