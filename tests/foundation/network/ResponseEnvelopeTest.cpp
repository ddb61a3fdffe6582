/*
 * Checks how a response body becomes a result: the code, the message, and a payload mapped by its
 * JSON shape to a list, a single model or raw JSON. Bodies go straight into the parser, so no
 * server is needed. On the main thread the completion runs before the parser returns, which lets
 * the helper hand back a plain value; from a worker it has to wait for the main loop. The account
 * alert is replaced by a counter in the shared hooks, which are cleared after a test.
 */
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A small model with a text and a number, enough to show mapping by field name and the reading of
// text as a number.
struct Item {
    QString name;
    qint64 count = 0;
    OVRIN_MODEL(Item, OVRIN_FIELD(name), OVRIN_FIELD(count))
};

// The envelope as the base service hands it to a completion, from the given body.
OVRINResponseResultzqv parsed(const QByteArray& body, const OVRINModelClass& modelClass = {}) {
    std::optional<OVRINResponseResultzqv> out;
    OVRINBaseNetServicezqv::parseOCResponseObject(body, modelClass, std::nullopt,
                                                  [&](const OVRINResponseResultzqv& r) { out = r; });
    EXPECT_TRUE(out.has_value()); // on the main thread the completion runs at once
    return out.value_or(OVRINResponseResultzqv{});
}

class ResponseEnvelope : public ::testing::Test {
protected:
    void SetUp() override {
        OVRINNetworkHooks::shared() = OVRINNetworkHooks{};
        // The code 540 triggers this hook; counting the calls stands in for the alert and lets a
        // test see when it comes.
        OVRINNetworkHooks::shared().showAccountRestrictedAlert = [this](const auto&) { ++m_alerts; };
    }
    void TearDown() override { OVRINNetworkHooks::shared() = OVRINNetworkHooks{}; }
    int m_alerts = 0;
};

} // namespace

// An object that has both "list" and "haveNext" is a page and gives a list of models; another
// object gives one model. The typed getter returns null when the payload holds a different type,
// so the checks for null also prove which shape was chosen.
TEST_F(ResponseEnvelope, PayloadIsMappedByItsShape) {
    const OVRINModelClass items = OVRINModelClass::of<Item>();

    const OVRINResponseResultzqv page = parsed(
        R"({"code":200,"msg":"ok","data":{"list":[{"name":"a","count":"2"},{"name":"b"}],"haveNext":true,"total":9}})",
        items);
    EXPECT_EQ(page.responseCode, 200);
    EXPECT_TRUE(page.haveNext);
    ASSERT_NE(page.responseDataAs<QList<Item>>(), nullptr);
    EXPECT_EQ(page.responseDataAs<QList<Item>>()->size(), 2);
    EXPECT_EQ(page.responseDataAs<QList<Item>>()->first().count, 2); // text read as a number

    const OVRINResponseResultzqv one = parsed(R"({"code":200,"data":{"name":"x","count":3}})", items);
    ASSERT_NE(one.responseDataAs<Item>(), nullptr);
    EXPECT_EQ(one.responseDataAs<Item>()->name, "x");
    EXPECT_TRUE(one.responseMessage.isNull());

    // A null payload and an absent one are treated alike: there is no data.
    EXPECT_FALSE(parsed(R"({"code":200,"data":null})", items).hasResponseData());
    EXPECT_FALSE(parsed(R"({"code":200})", items).hasResponseData());
    // Text and numbers can't fill a model, so they stay raw JSON even though a model type was
    // given.
    EXPECT_EQ(parsed(R"({"code":200,"data":"plain"})", items).responseJson(), QJsonValue("plain"));
    EXPECT_EQ(parsed(R"({"code":200,"data":7})", items).responseJson(), QJsonValue(7));
    // A page whose haveNext is null: no further page.
    EXPECT_FALSE(parsed(R"({"code":200,"data":{"list":[],"haveNext":null}})", items).haveNext);
    // An object with a list but no haveNext is an ordinary object.
    EXPECT_NE(parsed(R"({"code":200,"data":{"list":[]}})", items).responseDataAs<Item>(), nullptr);

    // Without a model type the payload stays raw.
    const OVRINResponseResultzqv raw = parsed(R"({"code":"200","msg":"ok","data":{"k":"v"}})");
    EXPECT_EQ(raw.responseCode, 200);
    EXPECT_EQ(raw.responseJson(), QJsonValue(QJsonObject{{"k", "v"}}));
    // The bytes received are kept unchanged beside the parsed values, with the code still as the
    // text "200".
    EXPECT_EQ(raw.originResponseData, QByteArray(R"({"code":"200","msg":"ok","data":{"k":"v"}})"));
}

TEST_F(ResponseEnvelope, BodiesThatAreNotAJsonObjectGiveCodeZero) {
    // The array and the string are valid JSON but not objects, and the last body is cut off in the
    // middle. All end the same way, with no message and no payload.
    for (const QByteArray& body : {QByteArray("<html></html>"), QByteArray("[1]"), QByteArray("\"text\""),
                                  QByteArray(""), QByteArray("{\"code\":200,")}) {
        const OVRINResponseResultzqv result = parsed(body);
        EXPECT_EQ(result.responseCode, 0) << body.constData();
        EXPECT_TRUE(result.responseMessage.isNull()) << body.constData();
        EXPECT_FALSE(result.hasResponseData()) << body.constData();
    }
    EXPECT_EQ(parsed(R"({"msg":"no code"})").responseCode, 0);
    EXPECT_EQ(parsed(R"({"code":null})").responseCode, 0);
}

// Fractions are cut towards zero: 200.7 gives 200 and "-3.9" gives -3. Doubles of about 8.9e18 are
// 1024 apart, so a large code read through one could change. The highest code is
// 9223372036854775807, about 9.22e18, so 9.3e18 is just beyond it and gives 0, as do the texts
// "nan" and "-inf".
TEST_F(ResponseEnvelope, CodeIsTheWholeNumberAsWrittenAndZeroBeyondWhatACodeHolds) {
    struct Case {
        const char* body;
        qint64 code;
    };
    const QList<Case> cases{
        {R"({"code":540})", 540},
        {R"({"code":"606"})", 606},
        {R"({"code":200.7})", 200},
        {R"({"code":"-3.9"})", -3},
        // Digits a double does not hold: the code is the number written.
        {R"({"code":8888888888888888200})", 8888888888888888200},
        {R"({"code":-9223372036854775807})", -9223372036854775807},
        {R"({"code":1e30})", 0},
        {R"({"code":-1e19})", 0},
        {R"({"code":"1e30"})", 0},
        {R"({"code":"nan"})", 0},
        {R"({"code":"-inf"})", 0},
        {R"({"code":9.3e18})", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(parsed(c.body).responseCode, c.code) << c.body;
}

TEST_F(ResponseEnvelope, CompletionComesOnTheMainThreadAndTheAlertAfterIt) {
    std::optional<OVRINResponseResultzqv> result;
    bool onMain = false;
    QThread* worker = QThread::create([&] {
        OVRINBaseNetServicezqv::parseOCResponseObject(QByteArray(R"({"code":540,"msg":"restricted"})"), {},
                                                      std::nullopt, [&](const OVRINResponseResultzqv& r) {
                                                          // Compares with the application's thread, because
                                                          // the call itself is made on the worker.
                                                          onMain = QThread::currentThread() == QCoreApplication::instance()->thread();
                                                          result = r;
                                                      });
    });
    worker->start();
    // The main thread is blocked here, so the completion can't have run on it yet; the spin below
    // lets it through, and then the alert.
    worker->wait();
    delete worker;
    ASSERT_TRUE(testing_support::spinUntil([&] { return result.has_value() && m_alerts == 1; }));
    EXPECT_TRUE(onMain);
    EXPECT_EQ(result->responseCode, 540);

    // On the main thread the completion runs before the alert is shown.
    int alertsSeenByCompletion = -1;
    OVRINBaseNetServicezqv::parseOCResponseObject(QByteArray(R"({"code":540})"), {}, std::nullopt,
                                                  [&](const auto&) { alertsSeenByCompletion = m_alerts; });
    // One alert is left from the first half. Seeing 1 and not 2 shows that the new alert had not
    // been shown when the completion ran.
    EXPECT_EQ(alertsSeenByCompletion, 1);
    // The second alert may still be waiting in the event loop when the parser returns, so the loop
    // is run until it is counted.
    EXPECT_TRUE(testing_support::spinUntil([&] { return m_alerts == 2; }));
}
