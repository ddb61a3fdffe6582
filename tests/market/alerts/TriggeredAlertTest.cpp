// The route of a triggered price alert against the local back end: the sheet of the
// user's own alert, nothing for a made-up one, and the symbol's page for a tapped push.

#include "market/screens/alerts/OVRINQuotationWarningAlertzqv.h"
#include "market/screens/views/OVRINQuotationDetailHandlerzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/market/alerts/AlertsTestSupport.h"

#include <QJsonDocument>
#include <QUrl>

namespace {

using alertstest::AlertsSuite;

// Stands for the symbol detail page: keeps the code it was opened with.
class TriggeredDetailPage : public platform::ViewController {
    Q_OBJECT
public:
    QString symbolCode;
    OVRIN_ROUTE_PARAMETERS(TriggeredDetailPage, OVRIN_FIELD(symbolCode))
};

class TriggeredAlert : public AlertsSuite {
protected:
    void SetUp() override {
        AlertsSuite::SetUp();
        OVRINRouterzqv::registerClass<OVRINQuotationDetailHandlerzqv>(QStringLiteral("OVRINQuotationDetailHandlerzqv"));
        OVRINRouterzqv::registerClass<TriggeredDetailPage>(QStringLiteral("OVRINQuotationDetailPagerControllerzqv"));
    }
    static QString link(const QJsonObject& triggered, const QString& extra = {}) {
        return QStringLiteral("ovrin://qvx/market/alarm/detail?jsonParam=") +
               QString::fromLatin1(QUrl::toPercentEncoding(QString::fromUtf8(QJsonDocument(triggered).toJson(QJsonDocument::Compact)))) +
               extra;
    }
    OVRINQuotationWarningAlertzqv* shownSheet() const { return window->findChild<OVRINQuotationWarningAlertzqv*>(); }
};

const QJsonObject kTriggered{{"symbolCode", "EURUSD"}, {"bidPrice", "1.10210"}, {"askPrice", "1.10222"},
                             {"direction", "SELL"},    {"compareOperator", "GE"},  {"price", "1.102"},
                             {"time", 1740837900000.0}};

} // namespace

TEST_F(TriggeredAlert, TheSheetShowsOnlyForAnAlertTheUserKeeps) {
    // A made-up alert: the user keeps no such alert.
    EXPECT_TRUE(OVRINRouterzqv::openURLString(link(kTriggered), nullptr));
    settle();
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(shownSheet(), nullptr);
    EXPECT_EQ(requestsTo("/market/alarm/list").size(), 1);

    sandbox().control("POST", "market/symbol", {{"code", "EURUSD"}, {"open", true}});
    sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10000"}});
    const QString id = addAlert("EURUSD", "ONLY_ONCE", "GE", "SELL", "1.102");
    // The user's alert, but it has not fired.
    OVRINRouterzqv::openURLString(link(kTriggered), nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return !requestsTo("/market/alarm/detail").isEmpty(); }));
    settle();
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(shownSheet(), nullptr);

    // The bid reaches the level: the server's alert fires.
    sandbox().control("POST", "market/price", {{"code", "EURUSD"}, {"bid", "1.10300"}});
    const OVRINResponseResultzqv detail = await([&](auto done) {
        OVRINQuotationWarningNetServicezqv::ovrin_warningDetailWithModelClass<OVRINQuotationWarningNotificationModelzqv>(id, done);
    });
    const auto* fired = detail.responseDataAs<OVRINQuotationWarningNotificationModelzqv>();
    ASSERT_TRUE(fired);
    ASSERT_GT(fired->time, 0);
    EXPECT_EQ(fired->bidPrice, "1.10300");

    // Nor one naming an alert id the user does not have.
    QJsonObject named = kTriggered;
    named.insert("id", "999999");
    OVRINRouterzqv::openURLString(link(named), nullptr);
    settle();
    ASSERT_TRUE(testing_support::answersIn());
    EXPECT_EQ(shownSheet(), nullptr);

    // The link's own figures are made up: the sheet shows the firing the server keeps.
    OVRINRouterzqv::openURLString(link(kTriggered), nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shownSheet() != nullptr; }));
    settle();
    OVRINQuotationWarningAlertzqv* sheet = shownSheet();
    EXPECT_EQ(sheet->width(), 248);
    EXPECT_EQ(sheet->titleL()->text(), "EURUSD");
    const QString content = sheet->contentL()->text();
    EXPECT_TRUE(content.startsWith("Bid:" + fired->bidPrice + "  Ask:" + fired->askPrice + "\nPrice alert:≥1.102\nTime:"))
        << content.toStdString();
    EXPECT_FALSE(content.contains("1.10210"));
    EXPECT_EQ(sheet->model().time, fired->time);
    render("alerts-triggered-sheet.png");

    // "View details" closes the sheet, then opens the symbol's page.
    tap(sheet->detailB());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<TriggeredDetailPage>() != nullptr;
    }));
    EXPECT_EQ(topPage<TriggeredDetailPage>()->symbolCode, "EURUSD");
    EXPECT_EQ(shownSheet(), nullptr);
}

TEST_F(TriggeredAlert, ATappedPushOpensTheSymbolsPageAndItsCodeCannotAddParameters) {
    QJsonObject crafted = kTriggered;
    crafted.insert("symbolCode", "EURUSD&desc=phish");
    OVRINRouterzqv::openURLString(link(crafted, "&detailFlag=1"), nullptr);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settle();
        return topPage<TriggeredDetailPage>() != nullptr;
    }));
    EXPECT_EQ(topPage<TriggeredDetailPage>()->symbolCode, "EURUSD&desc=phish");
    EXPECT_EQ(shownSheet(), nullptr);
    // Without a valid "jsonParam" nothing opens.
    nav->popViewController(false);
    settle();
    OVRINRouterzqv::openURLString("ovrin://qvx/market/alarm/detail?detailFlag=1", nullptr);
    OVRINRouterzqv::openURLString("ovrin://qvx/market/alarm/detail?jsonParam=oops&detailFlag=1", nullptr);
    settle();
    EXPECT_EQ(nav->topViewController(), home.get());
}

#include "TriggeredAlertTest.moc"
