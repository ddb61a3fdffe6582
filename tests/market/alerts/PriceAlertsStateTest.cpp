// The one record per alert that the alert screens share: a later load changes the record the
// screens already hold, a fired alert's push switches off an alert that reminds once (and
// only that kind), and links that are no fired alert change nothing.

#include "market/core/warnings/PriceAlertsState.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Checks that the shared state keeps one record per alert id: adopt writes later data into the
// object already held, noteLink acts on a fired alert's link and answers whether it was one, and
// forget drops the record. The tests build their input with alertOf and firedLink and watch the
// changed signal with a spy. The state lives as long as the process and there is no fixture to
// clear it, so each test uses ids of its own and forgets them at the end.
OVRINQuotationWarningModelPtr alertOf(const QString& id, const QString& remind, bool on) {
    auto alert = OVRINQuotationWarningModelzqv::ovrin_newWarningDefaultModel();
    alert->id = id;
    alert->symbolCode = QStringLiteral("EURUSD");
    alert->alarmType = remind;
    alert->price = QStringLiteral("1.10100");
    alert->switchFlag = on;
    return alert;
}

// The JSON has to be percent-encoded to survive as one query value: {"id":"7201"} becomes
// %7B%22id%22%3A%227201%22%7D.
QString firedLink(const QJsonObject& fired) {
    return QStringLiteral("ovrin://qvx/market/alarm/detail?jsonParam=")
           + QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(QJsonDocument(fired).toJson(QJsonDocument::Compact))));
}

TEST(PriceAlertsState, ALaterLoadChangesTheRecordTheScreensHold) {
    PriceAlertsState& state = PriceAlertsState::shared();
    // value(0) gives a null pointer for an empty list where first() would be invalid, so the check
    // below can report it.
    const OVRINQuotationWarningModelPtr first = state.adopt({alertOf(QStringLiteral("7101"), QStringLiteral("ONLY_ONCE"), true)}).value(0);
    ASSERT_TRUE(first);
    const OVRINQuotationWarningModelPtr fresh = alertOf(QStringLiteral("7101"), QStringLiteral("ONLY_ONCE"), false);
    fresh->price = QStringLiteral("1.20000");
    const QList<OVRINQuotationWarningModelPtr> again = state.adopt({fresh});
    ASSERT_EQ(again.size(), 1);
    // Compares pointers, not contents: screens hold this object, and a second one would leave them
    // showing old data.
    EXPECT_EQ(again.first(), first) << "a second object for the same alert";
    // Read through the pointer from the first load, although the new values came in with the other
    // object.
    EXPECT_FALSE(first->switchFlag);
    EXPECT_EQ(first->price, QStringLiteral("1.20000"));
    EXPECT_EQ(state.find(QStringLiteral("7101")), first);
    state.forget({QStringLiteral("7101")});
    EXPECT_EQ(state.find(QStringLiteral("7101")), nullptr);
}

TEST(PriceAlertsState, AFiredAlertIsSwitchedOffOnlyWhenItRemindsOnce) {
    struct Case {
        const char* id;
        const char* remind;
        bool onAfter;
    };
    const Case cases[] = {{"7201", "ONLY_ONCE", false}, {"7202", "DAY_ONCE", true}, {"7203", "EVERY_ONCE", true}};
    PriceAlertsState& state = PriceAlertsState::shared();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remind);
        const OVRINQuotationWarningModelPtr held =
            state.adopt({alertOf(QString::fromLatin1(c.id), QString::fromLatin1(c.remind), true)}).value(0);
        // Created after adopt, so a signal from adopting is not counted.
        QSignalSpy changed(&state, &PriceAlertsState::changed);
        EXPECT_TRUE(state.noteLink(firedLink({{"id", c.id}, {"symbolCode", "EURUSD"}, {"price", "1.10100"}})));
        // The signal comes once for all three kinds, also when the switch stays on.
        EXPECT_EQ(changed.count(), 1);
        EXPECT_EQ(held->switchFlag, c.onAfter);
        state.forget({QString::fromLatin1(c.id)});
    }
}

TEST(PriceAlertsState, LinksThatAreNoFiredAlertChangeNothing) {
    PriceAlertsState& state = PriceAlertsState::shared();
    const OVRINQuotationWarningModelPtr held = state.adopt({alertOf(QStringLiteral("7301"), QStringLiteral("ONLY_ONCE"), true)}).value(0);
    // In order: no parameter, a parameter that is not JSON, another path, and another scheme and
    // host. The last two carry the id of the held alert, so matching on the id alone would wrongly
    // switch it off.
    const QStringList links{
        QStringLiteral("ovrin://qvx/market/alarm/detail"),
        QStringLiteral("ovrin://qvx/market/alarm/detail?jsonParam=not-json"),
        QStringLiteral("ovrin://qvx/app/im/chat/detail?jsonParam=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("{\"id\":\"7301\"}"))),
        QStringLiteral("https://example.test/market/alarm/detail?jsonParam=") + QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("{\"id\":\"7301\"}"))),
    };
    QSignalSpy changed(&state, &PriceAlertsState::changed);
    for (const QString& link : links)
        EXPECT_FALSE(state.noteLink(link)) << link.toStdString();
    EXPECT_EQ(changed.count(), 0);
    EXPECT_TRUE(held->switchFlag);
    state.forget({QStringLiteral("7301")});
}

} // namespace
