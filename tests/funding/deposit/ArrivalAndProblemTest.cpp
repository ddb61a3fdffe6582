// The deposit-arrived alert, which opens only for a link a push brought, once, with the
// rewards of its query; and the payment problem page, which sends its report with the
// pictures' addresses and says so when a picture or the request fails.

#include "funding/screens/deposit/OVRINArriveDepositAlertzqv.h"
#include "funding/screens/deposit/OVRINPaymentProblemViewController.h"
#include "services/router/QZRRouterOpenInterceptor.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "foundation/network/OVRINNetworkConfig.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/list/PictureGrid.h"

#include <QImage>
#include <QPainter>

using namespace fundingtest;

namespace {

// Stands for the tab switch of the main route; keeps the links it was asked to open.
struct TabSwitchStandIn : QZRRouterOpenInterceptor {
    // The router is handed the class and not an object, so the links go into a static list that a
    // test can read without knowing the instance. The list outlives a test, which is why SetUp
    // empties it.
    static inline QStringList opened;
    // Answers true for whatever link comes, so a link missing from the list was not turned away
    // here.
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) override { return true; }
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) override {
        opened.append(url.toString());
    }
};

// One reward has two decimals and the other has one, so the alert's texts show whether amounts are
// brought to two decimals: 3.5 has to read 3.50.
const QString kArrived = QStringLiteral("ovrin://qvx/deposit/arrived?orderNo=D20250101&cashBonus=60.00&cashback=3.5");

class ArrivalAndProblem : public FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        OVRINRouterzqv::registerClass<TabSwitchStandIn>(QStringLiteral("OVRINAppTabHandlerzqv"));
        TabSwitchStandIn::opened.clear();
        home = show(std::make_shared<platform::ViewController>());
    }
    // Looks the sheet up anew on each call and gives nullptr while none is shown, so it can be
    // polled in spinUntil. A pointer taken from it should not be used once the sheet was closed.
    static OVRINArriveDepositAlertzqv* alert() { return tradetest::shownSheet<OVRINArriveDepositAlertzqv>(); }
    // A plain colour with an ellipse drawn inside the rectangle from (40, 40) to (240, 160). The
    // corner keeps the fill colour, and the order test relies on that when it reads pixel (2, 2)
    // to tell the pictures apart.
    static QImage picture(QColor colour) {
        QImage image(320, 240, QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        painter.drawEllipse(40, 40, 200, 120);
        return image;
    }
    // The page at the bottom of the stack. A test sees that the problem page closed when this one
    // is on top again.
    std::shared_ptr<platform::ViewController> home;
};

} // namespace

// Opens the link four times: not admitted, admitted but with another amount, admitted, and
// admitted but already shown. The altered link in the second step must not use up the admission,
// or the third step would find no alert.
TEST_F(ArrivalAndProblem, OnlyALinkAPushBroughtShowsTheAlertAndOnlyOnce) {
    signInDepositor();
    // The same link from a page or a deep link: nothing.
    OVRINRouterzqv::openURLString(kArrived, nullptr);
    // An alert that must not come can only be checked after waiting. Without these two steps the
    // check would pass simply because nothing had had time to open.
    ASSERT_TRUE(testing_support::answersIn());
    settleScreens();
    EXPECT_EQ(alert(), nullptr);

    // Admits exactly this link. The next one differs in cashBonus alone, 6000.00 for 60.00, and
    // has to be refused although its order number is the admitted one.
    OVRINDepositArrivedPushes::shared().admit(kArrived);
    // Amounts changed on the way are not the pushed link's.
    OVRINRouterzqv::openURLString(QString(kArrived).replace("60.00", "6000.00"), nullptr);
    ASSERT_TRUE(testing_support::answersIn());
    settleScreens();
    EXPECT_EQ(alert(), nullptr);

    // Another scheme and another order of the query items, yet the same route and values. This
    // link has to count as the admitted one, so a plain comparison of the two strings would not
    // do.
    OVRINRouterzqv::openURLString(
        QStringLiteral("tradix://qvx/deposit/arrived?cashback=3.5&orderNo=D20250101&cashBonus=60.00"), nullptr);
    ASSERT_TRUE(testing_support::spinUntil([] { return alert() != nullptr; }));
    ASSERT_TRUE(testing_support::answersIn());
    settleScreens();
    OVRINArriveDepositAlertzqv* shown = alert();
    EXPECT_EQ(shown->titleLabel()->text(), NSLocalizedString("Received_Deposit_Title"));
    EXPECT_EQ(shown->tipLabel()->text(), NSLocalizedString("Received_Deposit_Subtitle"));
    // The bonus comes first although the opened link names the cashback first, so the order of the
    // lines does not follow the query. The leading space belongs to each line.
    EXPECT_EQ(shown->model().lines(), (QStringList{" 60.00 USD " + NSLocalizedString("Ranking_Bonus"),
                                                   " 3.50 USD " + NSLocalizedString("Bonus_CashBack")}));
    EXPECT_EQ(shown->tradeButton()->currentTitle(), NSLocalizedString("Btn_Trade_Now"));
    render(QStringLiteral("deposit-arrived-alert.png"));

    tap(shown->closeButton());
    // The first alert must be gone before the link is opened again, or it would be taken for a
    // second one.
    EXPECT_TRUE(testing_support::spinUntil([] { return alert() == nullptr; }));
    OVRINRouterzqv::openURLString(kArrived, nullptr);
    ASSERT_TRUE(testing_support::answersIn());
    settleScreens();
    EXPECT_EQ(alert(), nullptr) << "a push opens its alert once";
}

TEST_F(ArrivalAndProblem, WithoutRewardsTheAlertSaysOnlyThatTheDepositArrivedAndTradeNowOpensTheMarkets) {
    signInDepositor();
    // Both reward items are there but empty. An empty value has to give no line at all, not a line
    // of 0.00 USD.
    const QString plain = QStringLiteral("ovrin://qvx/deposit/arrived?orderNo=D2&cashBonus=&cashback=");
    OVRINDepositArrivedPushes::shared().admit(plain);
    OVRINRouterzqv::openURLString(plain, nullptr);
    ASSERT_TRUE(testing_support::spinUntil([] { return alert() != nullptr; }));
    EXPECT_TRUE(alert()->model().lines().isEmpty());
    // Trimmed, so that a text of blanks counts as no text too.
    EXPECT_TRUE(alert()->subtitleLabel()->text().trimmed().isEmpty());
    tap(alert()->tradeButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return !TabSwitchStandIn::opened.isEmpty(); }));
    // Comparing the whole list also shows that one tap opened one link and not two.
    EXPECT_EQ(TabSwitchStandIn::opened, QStringList{"ovrin://qvx/app/main?tab=quotation"});
    EXPECT_TRUE(testing_support::spinUntil([] { return alert() == nullptr; }));
}

// Confirm first meets an empty description, then a filled form. The second tap uploads the
// pictures, sends the report with their addresses and closes the page; what the back end kept is
// then compared with what was entered.
TEST_F(ArrivalAndProblem, AProblemReportIsSentWithThePicturesAndThePageCloses) {
    signInDepositor();
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/payment/problem"), nullptr);
    auto* page = waitTopPage<OVRINPaymentProblemViewController>();
    ASSERT_TRUE(page);
    FeedbackForm* form = page->feedbackView();
    EXPECT_EQ(page->title(), NSLocalizedString("Payment_Problem"));

    // Nothing is sent without a description.
    tap(form->confirmB());
    EXPECT_TRUE(showsText(NSLocalizedString("FeedBack_Content_Empty_Tip")));
    EXPECT_TRUE(requestsTo("/front/common/feedback").isEmpty());
    // A message can lie over the form for a while, so the tip has to be gone before the form is
    // used again.
    ASSERT_TRUE(
        testing_support::spinUntil([&] { return !showsText(NSLocalizedString("FeedBack_Content_Empty_Tip")); }, 10000));

    form->pictureGrid()->addImages({picture(Qt::yellow), picture(Qt::cyan), picture(Qt::magenta), picture(Qt::red)});
    EXPECT_EQ(form->pictureGrid()->images().size(), 3) << "three pictures at most";
    // Index 2 is the last of the three pictures kept, so two remain, and the report has to carry
    // two addresses.
    form->pictureGrid()->removeImage(2);
    driver->type(form->textView(), QStringLiteral("Paid 100 USD by online banking at noon; nothing arrived."));
    settleScreens();
    render(QStringLiteral("deposit-payment-problem.png"));
    tap(form->confirmB());
    // The page has left the stack at this point, so page and form are not touched again; the rest
    // is read from the back end.
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == home.get(); }, 10000));
    const QJsonArray kept = sandbox().control("GET", QStringLiteral("pay/feedback?userId=") + userId).toArray();
    ASSERT_EQ(kept.size(), 1);
    const QJsonObject report = kept.at(0).toObject();
    EXPECT_EQ(report.value("type").toString(), "DEPOSIT");
    EXPECT_EQ(report.value("content").toString(), "Paid 100 USD by online banking at noon; nothing arrived.");
    // The addresses travel as one string joined by commas. Splitting an empty string would still
    // give one empty entry, so the count and the start of each address are both checked.
    const QStringList addresses = report.value("img").toString().split(',');
    EXPECT_EQ(addresses.size(), 2);
    for (const QString& address : addresses)
        EXPECT_TRUE(address.startsWith(sandbox().frontDomain() + "/uploads/")) << address.toStdString();
}

// Takes one form through two failures, first at the upload and then at the report itself. After
// each, the page must still be on top with its contents, so that the user can try again without
// entering them anew.
TEST_F(ArrivalAndProblem, AFailedPictureOrRequestIsShownAndTheFormKept) {
    signInDepositor();
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/payment/problem"), nullptr);
    auto* page = waitTopPage<OVRINPaymentProblemViewController>();
    ASSERT_TRUE(page);
    FeedbackForm* form = page->feedbackView();
    form->pictureGrid()->addImages({picture(Qt::green)});
    driver->type(form->textView(), QStringLiteral("The money left my bank but did not arrive."));
    settleScreens();

    // The picture does not arrive: nothing is sent.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/common/upload"}}));
    tap(form->confirmB());
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(NSLocalizedString("Msg_Failed")); }, 10000));
    // The report needs the addresses the uploads return, so a failed upload has to stop it before
    // its request goes out.
    EXPECT_TRUE(requestsTo("/front/common/feedback").isEmpty());
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_EQ(form->pictureGrid()->images().size(), 1);
    // The upload fault was added without a count. It is taken away here so that the next tap gets
    // past the upload and reaches the report's request.
    sandbox().clearHttpFaults();

    // The request fails: its message shows and the form stays.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"},
                                        {"status", 200},
                                        {"path", "/front/common/feedback"},
                                        {"body", R"({"code":500,"msg":"The desk is closed","data":null})"},
                                        {"contentType", "application/json"}}));
    // The upload's message covers the button for a moment.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return driver->widgetAt(driver->centerOf(form->confirmB())) == form->confirmB(); }, 10000));
    tap(form->confirmB());
    // This answer has HTTP status 200; the failure is the code 500 in its body. The page must look
    // at the body and show its msg, not take the status for success.
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText("The desk is closed"); }, 10000));
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_EQ(form->textView()->text(), "The money left my bank but did not arrive.");
    EXPECT_TRUE(sandbox().control("GET", QStringLiteral("pay/feedback?userId=") + userId).toArray().isEmpty());
}

// Uploads can finish in another order than they began. With the first one held back by 400 ms,
// addresses collected as they arrive would put the yellow picture last.
TEST_F(ArrivalAndProblem, TheReportsPicturesKeepTheOrderTheyWerePickedInWhateverOrderTheyArrive) {
    signInDepositor();
    OVRINRouterzqv::openURLString(QStringLiteral("tradix://qvx/account/payment/problem"), nullptr);
    auto* page = waitTopPage<OVRINPaymentProblemViewController>();
    ASSERT_TRUE(page);
    FeedbackForm* form = page->feedbackView();
    form->pictureGrid()->addImages({picture(Qt::yellow), picture(Qt::cyan), picture(Qt::magenta)});
    driver->type(form->textView(), QStringLiteral("Three screenshots of the payment."));
    settleScreens();
    // The first picture's upload is answered last.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 400}, {"count", 1}, {"path", "/common/upload"}}));
    tap(form->confirmB());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() == home.get(); }, 10000));
    const QJsonArray kept = sandbox().control("GET", QStringLiteral("pay/feedback?userId=") + userId).toArray();
    ASSERT_EQ(kept.size(), 1);
    const QStringList addresses = kept.at(0).toObject().value("img").toString().split(',');
    // Must hold before the loop, which reads the entries 0 to 2.
    ASSERT_EQ(addresses.size(), 3);
    const QList<QColor> picked{Qt::yellow, Qt::cyan, Qt::magenta};
    for (int i = 0; i < 3; ++i) {
        // The picture is fetched from the address in the report, with the authorization made for
        // that same address, so the check covers what the address really leads to.
        const QImage image = testing_support::fetchedImage(
            addresses.at(i), OVRINNetworkConfig::uploadAuthorization(QUrl(addresses.at(i))));
        ASSERT_FALSE(image.isNull()) << addresses.at(i).toStdString();
        // The stored picture is a JPEG: its colour is the nearest of the three.
        const QColor got = image.pixelColor(2, 2);
        // Sum of the differences in red, green and blue. Yellow, cyan and magenta lie 510 apart
        // from one another, so the small shifts of JPEG compression cannot make a wrong colour the
        // nearest.
        const auto distance = [&](const QColor& c) {
            return std::abs(c.red() - got.red()) + std::abs(c.green() - got.green()) + std::abs(c.blue() - got.blue());
        };
        int nearest = 0;
        for (int j = 1; j < 3; ++j)
            if (distance(picked.at(j)) < distance(picked.at(nearest)))
                nearest = j;
        EXPECT_EQ(nearest, i) << "picture " << i;
    }
}
