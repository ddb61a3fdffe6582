// The price-alert service against the local back end: what each call sends and what the
// back end keeps.

#include "market/core/warnings/OVRINQuotationWarningAllModelzqv.h"
#include "tests/market/alerts/AlertsTestSupport.h"

namespace {

using alertstest::AlertsSuite;
using Service = OVRINQuotationWarningNetServicezqv;

// Adds nothing to the shared suite; it only gives these tests a name of their own.
class WarningService : public AlertsSuite {};

} // namespace

// One scenario in a fixed order: add, list, change, switch, delete. Later steps use the two ids
// created first and the state left by the step before, so moving a step changes what the next one
// should see.
TEST_F(WarningService, EachCallSendsItsParametersAndTheBackEndKeepsTheUsersAlerts) {
    const QString id = addAlert("EURUSD", "DAY_ONCE", "LE", "BUY", "1.23450");
    ASSERT_FALSE(id.isEmpty());
    // The whole object is compared, so a parameter sent in excess fails as well as a missing one.
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/add").last()),
              (QJsonObject{{"alarmType", "DAY_ONCE"}, {"compareOperator", "LE"}, {"direction", "BUY"},
                           {"price", "1.23450"}, {"symbolCode", "EURUSD"}}));
    // The second symbol gives the group list something to separate, the category filter something
    // to select and the deletion a second id.
    const QString gold = addAlert("XAUUSD", "ONLY_ONCE", "GE", "SELL", "2500");

    QList<OVRINQuotationWarningModelPtr> listed = serverAlerts("EURUSD");
    ASSERT_EQ(listed.size(), 1);
    EXPECT_EQ(listed.first()->id, id);
    EXPECT_EQ(listed.first()->price, "1.23450");   // exactly as sent
    EXPECT_TRUE(listed.first()->switchFlag);
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/list").last()), (QJsonObject{{"symbolCode", "EURUSD"}}));

    // All alerts: no category for an empty code, one group per symbol.
    for (const QString& category : {QString(), QStringLiteral("")}) {
        // The call answers through a callback; await hands it one and returns the result, so the
        // checks below run in plain sequence.
        const OVRINResponseResultzqv all = await([&](auto done) {
            Service::ovrin_allWarningsWithModelClass<OVRINQuotationWarningAllModelPtr>(category, done);
        });
        const auto* groups = all.responseDataAs<QList<OVRINQuotationWarningAllModelPtr>>();
        ASSERT_TRUE(groups);
        ASSERT_EQ(groups->size(), 2);
        EXPECT_EQ(groups->at(0)->u_symbolCode(), "EURUSD");
        EXPECT_EQ(groups->at(1)->u_symbolCode(), "XAUUSD");
        EXPECT_FALSE(groups->at(0)->bidPrice.isEmpty());
        EXPECT_TRUE(paramsOf(requestsTo("/market/alarm/allAlarm").last()).isEmpty());
    }
    const OVRINResponseResultzqv metals = await([&](auto done) {
        Service::ovrin_allWarningsWithModelClass<OVRINQuotationWarningAllModelPtr>(QStringLiteral("METAL"), done);
    });
    EXPECT_EQ(metals.responseDataAs<QList<OVRINQuotationWarningAllModelPtr>>()->size(), 1);
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/allAlarm").last()), (QJsonObject{{"categoryCode", "METAL"}}));

    // A change sends every value, the switch as a boolean.
    const OVRINResponseResultzqv changed = await([&](auto done) {
        // Frequency, operator, side, price and switch all differ from what the alert was created
        // with, so an old value that survived would show.
        Service::ovrin_changeWarningWithRemindType(WarningRemindType::EveryTime, WarningCompareType::AtOrAbove,
                                                  WarningDirectionType::Bid, id, QStringLiteral("1.3"),
                                                  QStringLiteral("EURUSD"), false, done);
    });
    EXPECT_EQ(changed.responseCode, 200);
    const QJsonObject update = paramsOf(requestsTo("/market/alarm/update").last());
    EXPECT_EQ(update.value("alarmType").toString(), "EVERY_ONCE");
    EXPECT_EQ(update.value("direction").toString(), "SELL");
    EXPECT_EQ(update.value("id").toString(), id);
    // The text form tells the encodings apart: a JSON false would read as "false" here, while 0
    // reads as "0".
    EXPECT_EQ(update.value("switchFlag").toVariant().toString(), "0");   // a boolean number
    // Reads the alert back from the server, which proves that the change was kept and not merely
    // sent.
    const OVRINResponseResultzqv detail = await([&](auto done) {
        Service::ovrin_warningDetailWithModelClass<OVRINQuotationWarningModelPtr>(id, done);
    });
    const auto* read = detail.responseDataAs<OVRINQuotationWarningModelPtr>();
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)->price, "1.3");
    EXPECT_FALSE((*read)->switchFlag);

    EXPECT_EQ(await([&](auto done) { Service::ovrin_updateWarningSwitchWithWarningId(id, true, done); }).responseCode, 200);
    EXPECT_TRUE(serverAlerts("EURUSD").first()->switchFlag);

    // Deleting joins the ids with "," and no space; an empty list sends no ids at all.
    EXPECT_EQ(await([&](auto done) { Service::ovrin_deleteWarningWithIds({id, gold}, done); }).responseCode, 200);
    EXPECT_EQ(paramsOf(requestsTo("/market/alarm/del").last()), (QJsonObject{{"ids", id + "," + gold}}));
    EXPECT_TRUE(serverAlerts("EURUSD").isEmpty());
    // The request still goes out with an empty list and the back end refuses it. Had nothing been
    // sent, the last recorded deletion would still be the one with two ids and the next check
    // would fail.
    EXPECT_NE(await([&](auto done) { Service::ovrin_deleteWarningWithIds({}, done); }).responseCode, 200);
    EXPECT_TRUE(paramsOf(requestsTo("/market/alarm/del").last()).isEmpty());
}

// The first twenty alerts, priced "2.0" to "2.19", fill the limit, and the twenty-first must be
// refused.
TEST_F(WarningService, TheBackEndsAlertLimitAnswers1501) {
    for (int i = 0; i < 20; ++i)
        addAlert("GBPUSD", "ONLY_ONCE", "GE", "SELL", QStringLiteral("2.%1").arg(i));
    // Calls the service directly because the response code is what matters here, while the helper
    // used above returns an id.
    const OVRINResponseResultzqv refused = await([&](auto done) {
        Service::ovrin_newWarningWithRemindType(WarningRemindType::Once, WarningCompareType::AtOrAbove,
                                               WarningDirectionType::Bid, QStringLiteral("3"), QStringLiteral("GBPUSD"),
                                               done);
    });
    EXPECT_EQ(refused.responseCode, 1501);
}
