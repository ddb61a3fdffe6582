#pragma once

#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/accountcards/OVRINTradeDemoAccountCardzqv.h"
#include "trade/screens/accountcards/OVRINTradeLiveAccountCardzqv.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QPointer>
#include <chrono>
#include <functional>
#include <memory>

namespace platform {
class Timer;
}

class OVRINTradeNoneAccountCardzqv;

// The trading-account area at the top of the signed-in Me page: one card chosen by the
// account state (no account, demo current, live current), and, while a user with only a
// demo account has under 15 days of it left, a one-line expiry notice above it that
// counts down. It rebuilds when the manager reports a change of the account state or of
// the identity check, then tells its owner through onStatusStyleChangeBlock that its
// height may have changed. The demo and live cards are made once and reused.
class OVRINTradeAccountViewzqv : public platform::View, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // How often a shown expiry notice is worked out again.
    static constexpr std::chrono::minutes kNoticeRefresh{1};

    explicit OVRINTradeAccountViewzqv(platform::NavigationController* navController, QWidget* parent = nullptr);
    ~OVRINTradeAccountViewzqv() override;

    // Rebuilds when either value differs from the stored one.
    void setStyle(OVRINTradeAccountStatus style, OVRINOpenInfoStatus openInfoStyle);
    OVRINTradeAccountStatus style() const { return m_style; }
    OVRINOpenInfoStatus openInfoStyle() const { return m_openInfoStyle; }
    void setOnStatusStyleChangeBlock(std::function<void(OVRINTradeAccountViewzqv*)> block) {
        m_onStatusStyleChangeBlock = std::move(block);
    }


    // A new no-account card opening live and demo accounts through the manager.
    OVRINTradeNoneAccountCardzqv* noneCard();
    platform::View* contentView() const { return m_contentView; }
    OVRINTradeDemoAccountCardzqv* demoCard() const { return m_demoCard; }
    OVRINTradeLiveAccountCardzqv* liveCard() const { return m_liveCard; }
    // The expiry notice while it is shown, else null.
    OVRINLabelzqv* noticeLabel() const;
    // Works the notice out again; rebuilds when it appears or goes.
    void refreshNotice();

private:
    void setupView();
    // Binds the view to the accounts and the identity check.
    void followAccounts();
    static QString noticeText();

    QPointer<platform::NavigationController> m_navController;
    std::function<void(OVRINTradeAccountViewzqv*)> m_onStatusStyleChangeBlock;
    OVRINTradeAccountStatus m_style = OVRINTradeAccountStatus::None;
    OVRINOpenInfoStatus m_openInfoStyle = OVRINOpenInfoStatus::NotSubmitted;
    QPointer<platform::View> m_contentView;
    QPointer<OVRINTradeDemoAccountCardzqv> m_demoCard;
    QPointer<OVRINTradeLiveAccountCardzqv> m_liveCard;
    QPointer<OVRINLabelzqv> m_normalLabel;
    std::unique_ptr<platform::Timer> m_noticeTimer;
};
