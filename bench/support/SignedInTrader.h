#pragma once

// A signed-in user with the data the long lists of a signed-in user show, made against the
// bench's back end as the app's own requests make it (registration with the code the back
// end sent, a demo account, market orders), the back end's control side playing the rest:
//   - a demo account holding an open position in each of the market's symbols, up to the
//     most a demo account holds in one kind of contract,
//   - every symbol in the watch list,
//   - a page of system messages,
//   - geniuses enough for a ranking longer than the screen (friends the user invited,
//     given genius status).

#include "bench/support/SandboxMarketBench.h"
#include "foundation/util/OrderSide.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountHooks.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/core/session/OVRINUserSessionHooks.h"

#include <QHash>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QUrl>
#include <optional>
#include <stdexcept>

namespace benchsupport {

class SignedInTrader {
public:
    static constexpr int kMessages = 20;
    static constexpr int kGeniuses = 30;
    // The most open orders a demo account holds in one kind of contract.
    static constexpr int kPositionsPerCategory = 10;

    explicit SignedInTrader(SandboxMarketBench& bench) : m_bench(bench) {
        // What the session and the trading-account manager need of the layers above them,
        // as the app's start installs it.
        ovrin_installUserSessionHooks();
        ovrin_installTradeHooks();
        signIn();
        openPositions();
        watchEverySymbol();
        for (int i = 0; i < kMessages; ++i)
            mustControl("POST", QStringLiteral("message/add"),
                        {{"userId", userId},
                         {"type", "SYSTEM"},
                         {"title", QStringLiteral("Account notice %1").arg(i + 1)},
                         {"content", QStringLiteral("Your statement for period %1 is ready to read in the app.").arg(i + 1)},
                         {"link", i % 2 ? QStringLiteral("ovrin://qvx/app/message") : QString()}});
        for (int i = 0; i < kGeniuses; ++i) {
            const QJsonObject friendMade =
                mustControl("POST", QStringLiteral("invite/friend"),
                            {{"inviterId", userId}, {"nickname", QStringLiteral("Genius %1").arg(i + 1)}})
                    .toObject();
            mustControl("POST", QStringLiteral("genius/master"),
                        {{"userId", friendMade.value(QStringLiteral("userId")).toVariant().toString()}, {"master", true}});
        }
    }

    QString userId;
    QString accountId;
    int positions = 0;

private:
    // Runs an app request and waits for its answer.
    template <class Start>
    OVRINResponseResultzqv await(Start start) {
        std::optional<OVRINResponseResultzqv> answer;
        start([&answer](const OVRINResponseResultzqv& result) { answer = result; });
        m_bench.waitUntil([&answer] { return answer.has_value(); });
        if (answer->responseCode != 200)
            throw std::runtime_error("the back end refused a request: " + answer->responseMessage.toStdString());
        return *answer;
    }
    QJsonValue mustControl(const QByteArray& method, const QString& path, const QJsonObject& args = {}) {
        const QJsonValue answer = m_bench.control(method, path, args);
        if (answer.isUndefined())
            throw std::runtime_error("the back end's control side refused " + path.toStdString());
        return answer;
    }

    void signIn() {
        const QString phone = QStringLiteral("44-77%1").arg(QRandomGenerator::global()->bounded(10000000, 99999999));
        await([&](auto done) { OVRINUserNetServicezqv::sendCodeWithdest(phone, AccountKind::Phone, {}, done); });
        const QString code =
            mustControl("GET", QStringLiteral("user/code?dest=") + QString::fromLatin1(QUrl::toPercentEncoding(phone)))
                .toObject()
                .value(QStringLiteral("code"))
                .toString();
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINUserNetServicezqv::ovrin_registerWithAccount(AccountKind::Phone, phone, code, QStringLiteral("Secret-123"),
                                                              done);
        });
        OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
        session.onUpdateToken(made.responseJson().toString());
        m_bench.waitUntil([&session] { return session.user() != nullptr; });
        userId = session.user()->userId;
    }

    void openPositions() {
        const OVRINResponseResultzqv opened = await([](auto done) {
            OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("DEMO"), QString(),
                                                                              OVRINModelClass{}, done);
        });
        accountId = opened.responseJson().toObject().value(QStringLiteral("accountId")).toString();
        OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
        bool synced = false;
        manager.ovrin_syncOpenInfoAndAccountList([&synced] { synced = true; });
        m_bench.waitUntil([&synced] { return synced; });
        int side = 0;
        QHash<QString, int> ofCategory;
        for (const sandbox::MarketSymbol& symbol : sandbox::marketSymbols()) {
            if (ofCategory[symbol.category]++ >= kPositionsPerCategory)
                continue;
            ++positions;
            mustControl("POST", QStringLiteral("market/symbol"), {{"code", symbol.code}, {"open", true}});
            await([&](auto done) {
                OVRINTradeNetServicezqv::openOrderWithSymbolCode(symbol.code, OrderSide(side++ % 2), symbol.minVolume,
                                                                 QString(), QString(), QString(), QString(), QString(),
                                                                 OVRINModelClass{}, done);
            });
        }
        bool refreshed = false;
        manager.asyncPositionAndCapital([&refreshed] { refreshed = true; });
        m_bench.waitUntil([&refreshed] { return refreshed; });
    }

    void watchEverySymbol() {
        OVRINQuotationManagerzqv& quotes = OVRINQuotationManagerzqv::sharedInstance();
        for (const sandbox::MarketSymbol& symbol : sandbox::marketSymbols()) {
            std::optional<bool> saved;
            quotes.addWatch(symbol.code, [&saved](bool success) { saved = success; });
            m_bench.waitUntil([&saved] { return saved.has_value(); });
            if (!*saved)
                throw std::runtime_error("the watch list refused " + symbol.code.toStdString());
        }
    }

    SandboxMarketBench& m_bench;
};

} // namespace benchsupport
