#pragma once

#include "foundation/livestate/LiveValue.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "trade/core/account/OVRINKycInfoModelzqv.h"
#include "trade/core/account/OVRINTradeAccountModelzqv.h"
#include "trade/core/account/OVRINTradeCapitalModelzqv.h"
#include "trade/core/account/OVRINTradeOpenAccountInfoModelzqv.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>

// Which accounts the user holds and which one is current. With both accounts the live
// account is current unless the user chose the demo account.
enum class OVRINTradeAccountStatus : qint64 {
    None = 0,         // no account
    DemoOnly = 1,     // the demo account, current
    LiveOnly = 2,     // the live account, current
    DemoCurrent = 3,  // both, the demo account current
    LiveCurrent = 4,  // both, the live account current
};

// The user's stored account choice ("kAccountSwitchStatusKey").
enum class OVRINAccountSwitchChoice : qint64 { Unset = 10000, Demo = 10001, Live = 10002 };

// The identity check, from the identity status's text.
enum class OVRINOpenInfoStatus : qint64 { NotSubmitted = 0, PendingReview = 1, Rejected = 2, Approved = 3 };

inline const QString kAccountSwitchStatusKey = QStringLiteral("kAccountSwitchStatusKey");

// The user's trading accounts and their money, as live states (foundation/livestate/) the
// screens showing them bind to: the account list, the current account's capital, the
// identity check and the open-account information. Which account is current follows from
// the list and the user's stored choice. The capital is the current account's: when another
// account becomes current it is read again for that one. Every read needs a signed-in user
// (signed out, a read fails and sends nothing); signing out empties them all. Shows nothing.
//
// Main thread only.
class TradeAccounts : public QObject {
    Q_OBJECT
public:
    static TradeAccounts& shared();
    // Ends the shared accounts; the next shared() makes new ones (tests).
    static void resetShared();

    LiveValue<QList<OVRINTradeAccountModelPtr>>& accounts() { return m_accounts; }
    // The current account's capital as the server sends it, its floating figures worked out
    // again from the open positions (applyFloatingProfit).
    LiveValue<OVRINTradeCapitalModelPtr>& capital() { return m_capital; }
    LiveValue<OVRINKycInfoModelPtr>& identity() { return m_identity; }
    LiveValue<OVRINTradeOpenAccountInfoModelPtr>& openInfo() { return m_openInfo; }

    // ---- the current account -----------------------------------------------------------
    // The first account of the list of exactly that type, or none.
    OVRINTradeAccountModelPtr demoAccount() const;
    OVRINTradeAccountModelPtr liveAccount() const;
    OVRINAccountSwitchChoice switchStatus() const;
    OVRINTradeAccountStatus status() const;
    // The demo account for DemoOnly and DemoCurrent, the live one for LiveOnly and
    // LiveCurrent, none without an account.
    OVRINTradeAccountModelPtr currentAccount() const;
    // Its identifier; empty without one.
    QString currentAccountId() const;
    // The user can trade: the current account has an identifier and is not under review.
    bool hasAccount() const;
    // The current account holds money on the ledger: it has an identifier, under review or
    // not (a live account under review takes deposits before it may trade).
    bool hasCapitalAccount() const;
    OVRINOpenInfoStatus openInfoStatus() const;

    // Stores the user's choice of account; the capital follows the account it makes current.
    void choose(OVRINAccountSwitchChoice choice);
    // Forgets the stored choice.
    void forgetChoice();

    // ---- the user's own changes of the demo account ---------------------------------------
    using Answered = std::function<void(const OVRINResponseResultzqv& result)>;
    // Its term extended: once the server accepted it, the list (the new expiry) and the
    // open-account information are read again.
    void extendDemo(Answered answered);
    // Its money reset to the start, its closed deals kept or not: once the server accepted
    // it, the capital is read again.
    void resetDemoCapital(bool keepHistory, Answered answered);

    // ---- capital -------------------------------------------------------------------------
    // Floating profit, equity, free margin and margin level from the positions, exact, into
    // the capital held; the screens hear of it.
    void applyFloatingProfit(const QList<OVRINTradePositionModelPtr>& positions);

    // The first screen's list and then the current account's capital (the caches, the
    // capital's kept under the account the list makes current), until the server's are read.
    void startFrom(const QList<OVRINTradeAccountModelPtr>& cachedAccounts);
    void startCapitalFrom(const OVRINTradeCapitalModelPtr& cachedCapital);
    // Signed out: nothing held, nothing followed.
    void clear();

private:
    TradeAccounts();
    void readAccounts(LiveRead read);
    void readCapital(LiveRead read);
    void readIdentity(LiveRead read);
    void readOpenInfo(LiveRead read);
    // The capital held belongs to the account current now.
    void followCurrentAccount();

    LiveValue<QList<OVRINTradeAccountModelPtr>> m_accounts;
    LiveValue<OVRINTradeCapitalModelPtr> m_capital;
    LiveValue<OVRINKycInfoModelPtr> m_identity;
    LiveValue<OVRINTradeOpenAccountInfoModelPtr> m_openInfo;
    // The account whose capital is held.
    QString m_capitalAccountId;
};
