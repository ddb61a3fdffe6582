#pragma once

// What the market's tests share: one local back end (its market not running) for a whole
// test suite, and readings of the symbols and of the back end's market socket.

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "support/SandboxFixture.h"
#include "ui/popup/KitNoticePresenter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

namespace markettest {

template <class Base = ::testing::Test>
class MarketSandboxSuite : public Base {
protected:
    static void SetUpTestSuite() {
        s_sandbox = std::make_unique<testing_support::SandboxFixture>(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
        // The cores' notices show as in the app.
        kit::installNoticePresenter();
    }
    static void TearDownTestSuite() { s_sandbox.reset(); }
    static testing_support::SandboxFixture& sandbox() { return *s_sandbox; }

    static inline std::unique_ptr<testing_support::SandboxFixture> s_sandbox;
};

inline QStringList codesOf(const QList<OVRINSymbolModelPtr>& symbols) {
    QStringList codes;
    for (const OVRINSymbolModelPtr& s : symbols)
        codes.append(s->symbolCode);
    return codes;
}

// The destinations the back end's market socket holds subscriptions to, sorted.
inline QStringList marketSubscriptions(const testing_support::SandboxFixture& sandbox) {
    QStringList destinations;
    for (const QJsonValue& session : sandbox.sessions(QStringLiteral("/webSocket/market")))
        for (const QJsonValue& sub : session.toObject().value(QStringLiteral("subscriptions")).toArray())
            destinations.append(sub.toObject().value(QStringLiteral("destination")).toString());
    destinations.sort();
    return destinations;
}

} // namespace markettest
