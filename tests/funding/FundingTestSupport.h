#pragma once

// The deposit screens against the local back end: the trading screens' window, router and
// session with the deposit and activity screens and guards registered, a signed-in user
// with an e-mail address and a live account, stand-ins for the pages other areas build
// (saved cards, remittance order, USDT networks, deposit status, order records, history,
// markets) that keep what their route passed them, and a finger that types amounts on
// the app's number keypad.

#include "services/router/OVRINRouteParameters.h"
#include "funding/screens/activity/OVRINActivityRegistration.h"
#include "funding/screens/deposit/OVRINDepositRegistration.h"
#include "funding/core/payment/OVRINDepositArrivedPushes.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/TextField.h"
#include "tests/trade/TradeScreenSupport.h"
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"

#include <QJsonArray>
#include <QJsonObject>

namespace fundingtest {

// A page another area builds, as its route opened it.
struct CardPageStandIn : platform::ViewController {
    QString channelId;
    QString amount;
    OVRIN_ROUTE_PARAMETERS(CardPageStandIn, OVRIN_FIELD(channelId), OVRIN_FIELD(amount))
};
struct RemitPageStandIn : platform::ViewController {
    QString remitId;
    QString isFromRecord;
    OVRIN_ROUTE_PARAMETERS(RemitPageStandIn, OVRIN_FIELD(remitId), OVRIN_FIELD(isFromRecord))
};
struct UsdtPageStandIn : platform::ViewController {
    QString channelId;
    QString amount;
    OVRIN_ROUTE_PARAMETERS(UsdtPageStandIn, OVRIN_FIELD(channelId), OVRIN_FIELD(amount))
};
struct StatusPageStandIn : platform::ViewController {
    QString orderNO;
    QString isFromRecorder;
    OVRIN_ROUTE_PARAMETERS(StatusPageStandIn, OVRIN_FIELD(orderNO), OVRIN_FIELD(isFromRecorder))
};
struct RecordsPageStandIn : platform::ViewController {
    QString channleType;
    OVRIN_ROUTE_PARAMETERS(RecordsPageStandIn, OVRIN_FIELD(channleType))
};
struct HistoryPageStandIn : platform::ViewController {};

// The channels of the back end's catalogue by id.
enum Channel : qint64 { Card = 1, OnlineBanking = 2, EWallet = 3, BankTransfer = 4, Usdt = 5 };

class FundingScreenSuite : public tradetest::TradeScreenSuite {
protected:
    void SetUp() override {
        TradeScreenSuite::SetUp();
        ovrin_registerDepositClasses();
        ovrin_registerActivityClasses();
        OVRINRouterzqv::registerClass<CardPageStandIn>(QStringLiteral("OVRINCardListViewControllerzqv"));
        OVRINRouterzqv::registerClass<RemitPageStandIn>(QStringLiteral("OVRINRemitInfoViewControllerzqv"));
        OVRINRouterzqv::registerClass<UsdtPageStandIn>(QStringLiteral("OVRINUSDTListViewControllerzqv"));
        OVRINRouterzqv::registerClass<StatusPageStandIn>(QStringLiteral("OVRINVashelAuditResultViewControllerzqv"));
        OVRINRouterzqv::registerClass<RecordsPageStandIn>(QStringLiteral("OVRINVashelRecordListViewControllerzqv"));
        OVRINRouterzqv::registerClass<HistoryPageStandIn>(QStringLiteral("OVRINVashelHistoryViewControllerzqv"));
        OVRINDepositArrivedPushes::shared().clear();
        sandbox().clearHttpFaults();
    }
    void TearDown() override {
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        sandbox().clearHttpFaults();
        // The catalogue and the activities as the back end ships them, for the next test.
        setActivity(QStringLiteral("FIRST"), true);
        setActivity(QStringLiteral("LIMITED"), false);
        OVRINDepositArrivedPushes::shared().clear();
        TradeScreenSuite::TearDown();
    }

    // Signs a new user in with an e-mail address (or a phone only), opens a live account
    // on the back end with no cash bonus on it and lets the manager pick it up; answers the
    // account's id.
    QString signInDepositor(bool withEmail = true) {
        if (withEmail)
            signInNewUser(AccountKind::Email, newEmail());
        else
            signInNewUser(AccountKind::Phone, newPhone());
        userId = session().user() ? session().user()->userId : QString();
        liveId = openAccountOnServer(QStringLiteral("LIVE"));
        // The account holds what the test puts on it: the opening cash bonus is set aside.
        sandbox().control("POST", "trade/account", {{"accountId", liveId}, {"credit", "0"}});
        syncManager();
        return liveId;
    }
    static void setActivity(const QString& kind, bool enabled, const QJsonObject& more = {}) {
        QJsonObject args = more;
        args.insert(QStringLiteral("kind"), kind);
        args.insert(QStringLiteral("enabled"), enabled);
        sandbox().control("POST", "pay/activity", args);
    }
    static void setChannel(qint64 id, const QJsonObject& fields) {
        QJsonObject args = fields;
        args.insert(QStringLiteral("id"), id);
        sandbox().control("POST", "pay/channel", args);
    }
    // The user's deposit orders on the back end, newest first.
    QJsonArray backEndOrders() const {
        return sandbox().control("GET", QStringLiteral("pay/orders?userId=") + userId).toArray();
    }
    // How many of them the back end has credited.
    int creditedOrders() const {
        int credited = 0;
        for (const QJsonValue& order : backEndOrders())
            credited += order.toObject().value(QStringLiteral("status")).toString() == QLatin1String("SUCCESS");
        return credited;
    }
    // The live account's balance on the back end.
    QString backEndBalance() const {
        for (const QJsonValue& account :
             sandbox().control("GET", QStringLiteral("trade/accounts?userId=") + userId).toArray())
            if (account.toObject().value(QStringLiteral("accountId")).toString() == liveId)
                return account.toObject()
                    .value(QStringLiteral("capital"))
                    .toObject()
                    .value(QStringLiteral("balance"))
                    .toString();
        return QString();
    }

    // Two taps on a button that sends a request to `path`: the second while the request is
    // out (its answer held back a moment), or a double tap's second press right after a fast
    // answer, while the page goes (`left` holds once it goes).
    void tapTwice(platform::Button* button, const QString& path, bool beforeTheAnswer, const std::function<bool()>& left) {
        if (!beforeTheAnswer) {
            doubleTapAcrossTheAnswer(button, left);
            return;
        }
        ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 800}, {"path", path}, {"count", 1}}));
        tap(button);
        tap(button);
    }
    template <class Page>
    Page* waitTopPage(int ms = 10000) {
        Page* found = nullptr;
        testing_support::spinUntil(
            [&] {
                settleScreens();
                found = topPage<Page>();
                return found != nullptr;
            },
            ms);
        return found;
    }
    // Types the text on the app's number keypad into the field, as a finger would, and
    // ends the editing.
    void typeOnKeypad(platform::TextField* field, const QString& text) {
        ASSERT_TRUE(field);
        if (!field->isEditing())
            ASSERT_TRUE(field->becomeFirstResponder());
        settleScreens();
        auto* keypad = qobject_cast<OVRINNumberKeyBoardzqv*>(platform::Keyboard::shared().currentInputView());
        ASSERT_TRUE(keypad);
        for (const QChar c : text) {
            const QString name = c == QLatin1Char('.') ? QStringLiteral("keyDot") : QStringLiteral("key") + c;
            tap(keypad->findChild<QWidget*>(name));
        }
        ASSERT_TRUE(field->resignFirstResponder());
        settleScreens();
    }

    QString userId;
    QString liveId;
};

} // namespace fundingtest
