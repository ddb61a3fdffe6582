/*
 * Holds the user's trading accounts, the current account's capital, the identity status and the
 * opening information, each in a live state filled by its own reader. The current account is not
 * stored: it is worked out on each call from the account list and the saved choice between demo
 * and live. followCurrentAccount() runs when the list changes and after choose(), and drops
 * capital that belongs to another account. Each reader ends its read with finish(), whether it
 * succeeded, failed or was never sent.
 */
#include "trade/core/account/TradeAccounts.h"

#include "services/cache/OVRINCacheManager.h"
#include "platform/core/Guarded.h"
#include "platform/core/UserDefaults.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeCapitalMath.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/account/TradeCaches.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <memory>

namespace {

// The one slot behind shared() and resetShared(). As a function static it is set up on first use
// and does not depend on the order in which other files' statics are built.
std::unique_ptr<TradeAccounts>& sharedAccountsSlot() {
    static std::unique_ptr<TradeAccounts> accounts;
    return accounts;
}

bool accountsSignedIn() { return OVRINUserManagerzqv::sharedManager().isLogin(); }

// The first match in list order wins and null entries are skipped. The result is null when the
// list has no account of the type.
OVRINTradeAccountModelPtr firstOfType(const QList<OVRINTradeAccountModelPtr>& list, const QString& type) {
    for (const OVRINTradeAccountModelPtr& account : list)
        if (account && account->accountType == type)
            return account;
    return nullptr;
}

template <class T>
std::shared_ptr<T> answeredModel(const OVRINResponseResultzqv& result) {
    // Null when the payload is not of this type, so a successful answer without a usable model
    // makes the reader store a null model. Users of the held values have to test for that.
    const std::shared_ptr<T>* model = result.responseDataAs<std::shared_ptr<T>>();
    return model ? *model : nullptr;
}

} // namespace

TradeAccounts& TradeAccounts::shared() {
    auto& slot = sharedAccountsSlot();
    if (!slot)
        slot.reset(new TradeAccounts);
    return *slot;
}

// Destroys the object, so a reference kept from shared() must not be used afterwards. The next
// call of shared() builds a new one with nothing held.
void TradeAccounts::resetShared() { sharedAccountsSlot().reset(); }

TradeAccounts::TradeAccounts()
    : m_accounts([this](LiveRead read) { readAccounts(std::move(read)); }),
      m_capital([this](LiveRead read) { readCapital(std::move(read)); }),
      m_identity([this](LiveRead read) { readIdentity(std::move(read)); }),
      m_openInfo([this](LiveRead read) { readOpenInfo(std::move(read)); }) {
    // A new account list can change which account is current without any choice by the user, for
    // instance when a live account first appears beside a demo one. The capital has to follow then
    // too.
    connect(&m_accounts, &LiveState::changed, this, &TradeAccounts::followCurrentAccount);
}

// ---- the current account ---------------------------------------------------------------------

OVRINTradeAccountModelPtr TradeAccounts::demoAccount() const { return firstOfType(m_accounts.value(), kTradeAccountTypeDemo); }

OVRINTradeAccountModelPtr TradeAccounts::liveAccount() const { return firstOfType(m_accounts.value(), kTradeAccountTypeLive); }

OVRINAccountSwitchChoice TradeAccounts::switchStatus() const {
    const auto& defaults = platform::UserDefaults::standard();
    // An absent key means the user has never chosen, which status() treats differently from a
    // stored Demo choice: Unset leads to the live account.
    if (!defaults.contains(kAccountSwitchStatusKey))
        return OVRINAccountSwitchChoice::Unset;
    return OVRINAccountSwitchChoice(defaults.integer(kAccountSwitchStatusKey));
}

// The saved choice counts only when both types exist. With a demo account alone, a stored Live
// still gives DemoOnly; with both accounts and no choice, the result is LiveCurrent.
OVRINTradeAccountStatus TradeAccounts::status() const {
    const bool demo = demoAccount() != nullptr;
    const bool live = liveAccount() != nullptr;
    if (demo && live) {
        const OVRINAccountSwitchChoice choice = switchStatus();
        return choice == OVRINAccountSwitchChoice::Unset || choice == OVRINAccountSwitchChoice::Live
                   ? OVRINTradeAccountStatus::LiveCurrent
                   : OVRINTradeAccountStatus::DemoCurrent;
    }
    if (demo)
        return OVRINTradeAccountStatus::DemoOnly;
    if (live)
        return OVRINTradeAccountStatus::LiveOnly;
    return OVRINTradeAccountStatus::None;
}

OVRINTradeAccountModelPtr TradeAccounts::currentAccount() const {
    switch (status()) {
    case OVRINTradeAccountStatus::DemoOnly:
    case OVRINTradeAccountStatus::DemoCurrent: return demoAccount();
    case OVRINTradeAccountStatus::LiveOnly:
    case OVRINTradeAccountStatus::LiveCurrent: return liveAccount();
    case OVRINTradeAccountStatus::None: break;
    }
    return nullptr;
}

QString TradeAccounts::currentAccountId() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current ? current->accountId : QString();
}

// Stricter than hasCapitalAccount(): an account under review that already has an id passes there
// but not here.
bool TradeAccounts::hasAccount() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current && !current->accountId.isEmpty() && !current->underReview;
}

bool TradeAccounts::hasCapitalAccount() const {
    const OVRINTradeAccountModelPtr current = currentAccount();
    return current && !current->accountId.isEmpty();
}

// A status not read yet, a null model and an unknown code all end as NotSubmitted, so this result
// alone does not show that the server has answered.
OVRINOpenInfoStatus TradeAccounts::openInfoStatus() const {
    const OVRINKycInfoModelPtr& kyc = m_identity.value();
    const QString text = kyc ? kyc->status : QString();
    if (text == QLatin1String("APPROVED"))
        return OVRINOpenInfoStatus::Approved;
    if (text == QLatin1String("PENDING_REVIEW"))
        return OVRINOpenInfoStatus::PendingReview;
    if (text == QLatin1String("REJECTED"))
        return OVRINOpenInfoStatus::Rejected;
    return OVRINOpenInfoStatus::NotSubmitted;
}

void TradeAccounts::choose(OVRINAccountSwitchChoice choice) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(kAccountSwitchStatusKey, qint64(choice));
    defaults.synchronize();
    // Must come after the choice is stored, because it works out the current account from the
    // stored value. Called earlier, it would still see the old account and return without doing
    // anything.
    followCurrentAccount();
}

// With the key gone, switchStatus() gives Unset again, so a user with both accounts is back on the
// live one.
void TradeAccounts::forgetChoice() {
    auto& defaults = platform::UserDefaults::standard();
    defaults.remove(kAccountSwitchStatusKey);
    defaults.synchronize();
}

void TradeAccounts::followCurrentAccount() {
    const QString current = hasCapitalAccount() ? currentAccountId() : QString();
    // Without this return, each refreshed account list would throw away the capital and read it
    // again, although the account is the same.
    if (current == m_capitalAccountId)
        return;
    // What is held is another account's: read again for this one when it was followed.
    const bool followed = m_capital.isAsked();
    // The id is stored before the capital is cleared and refreshed, so a nested call of this
    // method finds both ids equal and returns. Going from account A to B with the capital followed
    // clears it and reads B's; going from A to none only clears it.
    m_capitalAccountId = current;
    m_capital.clear();
    if (followed && !current.isEmpty())
        m_capital.refresh(RefreshCause::OwnAction);
}

// ---- capital -----------------------------------------------------------------------------------

void TradeAccounts::applyFloatingProfit(const QList<OVRINTradePositionModelPtr>& positions) {
    const OVRINTradeCapitalModelPtr& capital = m_capital.value();
    if (!capital)
        return;
    // Changes the held model in place through the shared pointer, so everyone holding that pointer
    // sees the new figures. As no new value is set, touch() follows to mark the change.
    trade_capital::applyFloatingProfit(*capital, positions);
    m_capital.touch();
}

void TradeAccounts::startFrom(const QList<OVRINTradeAccountModelPtr>& cachedAccounts) {
    // Cached accounts only fill a gap. Once a list is known, an older cached one must not replace
    // it.
    if (!m_accounts.isKnown())
        m_accounts.set(cachedAccounts);
}

void TradeAccounts::startCapitalFrom(const OVRINTradeCapitalModelPtr& cachedCapital) {
    if (!m_capital.isKnown() && cachedCapital) {
        m_capital.set(cachedCapital);
        // Records whose capital this is, so that the next list change does not take it for another
        // account's. The accounts have to be known first: with none, the recorded id is empty, and
        // the first list with an account would clear the cached capital.
        m_capitalAccountId = hasCapitalAccount() ? currentAccountId() : QString();
    }
}

void TradeAccounts::clear() {
    // The identity status and open-account information are the signed-out user's too: the
    // next user starts from nothing held and asks the server.
    m_capitalAccountId.clear();
    // The capital goes before the accounts, with its id already empty. If clearing the accounts
    // then triggers followCurrentAccount(), it finds no account and an empty id, and starts no new
    // read.
    m_capital.clear();
    m_accounts.clear();
    m_identity.clear();
    m_openInfo.clear();
}

// ---- readers --------------------------------------------------------------------------------

void TradeAccounts::readAccounts(LiveRead read) {
    // Nothing is asked while signed out, but the read still has to be ended, or its live state
    // would be left with a read that never finishes.
    if (!accountsSignedIn()) {
        read.finish(false);
        return;
    }
    OVRINTradeAccountNetServicezqv::ovrin_getMTAccountListWithClassModel(
        platform::guarded(this, [this, read](const OVRINResponseResultzqv& result) {
            // wanted() is asked when the answer arrives, not when the request is sent, so an
            // answer that has been overtaken in the meantime is dropped. The read is finished all
            // the same.
            if (result.isSuccess() && read.wanted()) {
                const auto* list = result.responseDataAs<QList<OVRINTradeAccountModelPtr>>();
                // A success without a list is stored as an empty list, which status() reports as
                // None. A failure leaves the held list and the cache as they were.
                m_accounts.set(list ? *list : QList<OVRINTradeAccountModelPtr>{});
                OVRINCacheManager::sharedManager().set(kTradeAccountListCache, m_accounts.value());
            }
            read.finish(result.isSuccess());
        }));
}

void TradeAccounts::readCapital(LiveRead read) {
    // The capital of an account under review is read too: its deposits show before its
    // identity is approved.
    if (!accountsSignedIn() || !hasCapitalAccount()) {
        read.finish(false);
        return;
    }
    // Taken once, so that the request and the later comparison use the same id. If the user
    // switches from account A to B while the request is under way, A's answer fails the comparison
    // and B's capital is not overwritten.
    const QString accountId = currentAccountId();
    OVRINTradeAccountNetServicezqv::getMTAccountCapital(
        accountId, platform::guarded(this, [this, read, accountId](const OVRINResponseResultzqv& result) {
            // An answer for an account no longer current is not taken.
            if (result.isSuccess() && read.wanted() && accountId == currentAccountId())
                m_capital.set(answeredModel<OVRINTradeCapitalModelzqv>(result));
            read.finish(result.isSuccess());
        }));
}

void TradeAccounts::readIdentity(LiveRead read) {
    if (!accountsSignedIn()) {
        read.finish(false);
        return;
    }
    // An answer for a session that has ended since (another user signed in) is not kept; one
    // that crossed the start's token renewal is the same session's.
    const quint64 session = OVRINUserManagerzqv::sharedManager().sessionNumber();
    OVRINTradeAccountNetServicezqv::ovrin_getKycStatusWithModelClass(
        platform::guarded(this, [this, read, session](const OVRINResponseResultzqv& result) {
            if (result.isSuccess() && read.wanted() && session == OVRINUserManagerzqv::sharedManager().sessionNumber())
                m_identity.set(answeredModel<OVRINKycInfoModelzqv>(result));
            read.finish(result.isSuccess());
        }));
}

void TradeAccounts::readOpenInfo(LiveRead read) {
    if (!accountsSignedIn()) {
        read.finish(false);
        return;
    }
    OVRINTradeAccountNetServicezqv::ovrin_getMTAccountOpenInfoWithClassModel(
        platform::guarded(this, [this, read](const OVRINResponseResultzqv& result) {
            if (result.isSuccess() && read.wanted())
                m_openInfo.set(answeredModel<OVRINTradeOpenAccountInfoModelzqv>(result));
            read.finish(result.isSuccess());
        }));
}

// ---- the user's own changes of the demo account ------------------------------------------

void TradeAccounts::extendDemo(Answered answered) {
    OVRINTradeNetServicezqv::resetDemoExpireTimeWithModelClass(
        OVRINModelClass{}, platform::guarded(this, [this, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                // The new term is not taken from the answer; the accounts and the opening
                // information are read again. The caller's completion runs right after these reads
                // are started, so it cannot count on the new values being there yet.
                m_accounts.refresh(RefreshCause::OwnAction);
                m_openInfo.refresh(RefreshCause::OwnAction);
            }
            if (answered)
                answered(result);
        }));
}

// keepHistory goes out as "remainHistoryTrade" without being inverted, so true asks to keep the
// past trades. Only the capital is read again after a success, and the completion runs after a
// failure too.
void TradeAccounts::resetDemoCapital(bool keepHistory, Answered answered) {
    OVRINTradeNetServicezqv::resetDemoAccountCapitalWithModelClass(
        OVRINModelClass{}, keepHistory,
        platform::guarded(this, [this, answered = std::move(answered)](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                m_capital.refresh(RefreshCause::OwnAction);
            if (answered)
                answered(result);
        }));
}
