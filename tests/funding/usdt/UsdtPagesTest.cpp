// The USDT deposit against the local back end, driven offscreen: the networks split by the
// amount (exact decimals, no maximum when none is set), the order with its wallet address
// as text and as a QR code read back module by module, cancelling, and the transfer proof.

#include "funding/bases/offlineorder/OVRINRemitOrderInfoCellzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/screens/usdt/OVRINUSDTListViewControllerzqv.h"
#include "funding/screens/usdt/OVRINUSDTReceiverTableViewCellzqv.h"
#include "funding/screens/usdt/OVRINUSDTRechargeInfoViewControllerzqv.h"
#include "funding/screens/usdt/OVRINUSDTUserInfoSubmitViewControllerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/view/Label.h"
#include "tests/funding/OfflineTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/input/OVRINTextFieldView.h"

#include <qrencode.h>

namespace {

// Reads the QR picture back against the code of the text: the dark modules' bounding box
// spans the code's width in modules, and each module's centre pixel must match.
bool qrShowsText(const QImage& picture, const QString& text) {
    // The text is encoded a second time here, so the check compares modules and never decodes the
    // picture. It matches only when the picture was made from the same UTF-8 bytes with the same
    // error correction level, because another level gives a different module pattern for the same
    // text.
    const QByteArray bytes = text.toUtf8();
    // The deleter QRcode_free releases the code on each return below. Version 0 lets libqrencode
    // choose the smallest symbol that holds the bytes, so a longer address may give a wider code.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
        QRcode_free);
    if (!code || picture.isNull())
        return false;
    const QImage gray = picture.convertToFormat(QImage::Format_Grayscale8);
    // The box starts inside out, with right and bottom at -1, so the first dark pixel sets all
    // four sides. A picture with no dark pixel leaves right at -1, which is refused below.
    int left = gray.width(), top = gray.height(), right = -1, bottom = -1;
    for (int y = 0; y < gray.height(); ++y)
        for (int x = 0; x < gray.width(); ++x)
            if (qGray(gray.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    const int modules = code->width;
    // The finder patterns in three corners of a QR code are dark up to its edge, so the dark box
    // is exactly as wide as the code and any quiet zone drops out. A box 290 pixels wide around 29
    // modules gives a cell of 10 pixels.
    const double cell = double(right - left + 1) / modules;
    // The cell may be a fraction of a pixel, so width and height need to agree only within half a
    // pixel per module. This also turns away an empty box and a picture stretched in one
    // direction.
    if (right < 0 || std::abs(cell - double(bottom - top + 1) / modules) > 0.5)
        return false;
    for (int my = 0; my < modules; ++my)
        for (int mx = 0; mx < modules; ++mx) {
            // In libqrencode's data the lowest bit of each byte is the module's colour. The other
            // bits describe what kind of module it is and have to be masked off.
            const bool dark = code->data[my * modules + mx] & 1;
            // Sampling the middle keeps clear of blurred module edges. With left at 20 and a cell
            // of 10, column 3 is read at 20 + 35 = 55.
            const QPoint centre(left + int((mx + 0.5) * cell), top + int((my + 0.5) * cell));
            if ((qGray(gray.pixel(centre)) < 128) != dark)
                return false;
        }
    return true;
}

// The steps that the tests below share: opening the list of networks for an amount, and going from
// that list to an order's page. Both helpers use EXPECT and may return null, so a caller has to
// assert the pointer before using it.
class UsdtPages : public fundingtest::OfflineScreenSuite {
protected:
    // The channel is built by hand and not fetched, so the link to the networks page can be opened
    // without going through a channel list first.
    static OVRINChannelModelzqv usdtChannel() {
        OVRINChannelModelzqv channel;
        channel.channelId = fundingtest::Usdt;
        channel.type = QStringLiteral("USDT");
        channel.openType = QStringLiteral("USDT");
        channel.commission = QStringLiteral("1");
        return channel;
    }
    // The page is opened by its link through the router, and the amount travels in that link. The
    // split into available and unavailable networks therefore depends on the text given here.
    OVRINUSDTListViewControllerzqv* openNetworks(const QString& amount) {
        OVRINRouterzqv::openURLString(deposit_links::usdtNetworks(usdtChannel(), amount), root.get());
        auto* list = waitTopPage<OVRINUSDTListViewControllerzqv>();
        EXPECT_TRUE(list);
        // The two lists are filled after the page appears. Their sum is awaited because it does
        // not depend on the amount: 30 gives one and one, 60 gives two and none.
        if (list)
            EXPECT_TRUE(testing_support::spinUntil(
                [&] {
                    settleScreens();
                    return list->available().size() + list->unavailable().size() == 2;
                },
                10000));
        return list;
    }
    // The list must have at least one available network, since the cell at section 0, row 0 is
    // tapped without a check. This makes a real order in the back end, and the order's page is on
    // top on return.
    OVRINUSDTRechargeInfoViewControllerzqv* orderThroughFirstNetwork(OVRINUSDTListViewControllerzqv* list) {
        tap(list->tableView()->cellForRow(platform::IndexPath(0, 0)));
        // Choosing a row is what enables Next; the order test checks that it is disabled before
        // that.
        EXPECT_TRUE(list->nextButton()->isEnabled());
        tap(list->nextButton());
        auto* page = waitTopPage<OVRINUSDTRechargeInfoViewControllerzqv>();
        EXPECT_TRUE(page);
        // The page is pushed before its order has loaded, so infoModel is null at first. Callers
        // read the order number from it right after this returns.
        if (page)
            EXPECT_TRUE(testing_support::spinUntil(
                [&] {
                    settleScreens();
                    return page->infoModel() != nullptr;
                },
                10000));
        settleScreens();
        return page;
    }
};

} // namespace

// Both limits are inclusive: 20 and 100000 pass, while a cent below or above them fails. A null
// maximum and a maximum of "0" both mean that there is no upper limit, so 5000000 is admitted
// under either.
TEST(UsdtNetworks, LimitsAreExactDecimalsAndAMissingMaximumIsNone) {
    OVRINChannelModelzqv network;
    network.limitMinMoney = QStringLiteral("20");
    network.limitMaxMoney = QStringLiteral("100000");
    EXPECT_TRUE(OVRINUSDTListViewControllerzqv::admits(network, "20"));
    EXPECT_TRUE(OVRINUSDTListViewControllerzqv::admits(network, "100000"));
    EXPECT_FALSE(OVRINUSDTListViewControllerzqv::admits(network, "19.99"));
    EXPECT_FALSE(OVRINUSDTListViewControllerzqv::admits(network, "100000.01"));
    // Single precision would call 16777217 equal to 16777216.
    network.limitMaxMoney = QStringLiteral("16777216");
    // A float has 24 significant bits and 2 to the power of 24 is 16777216, so the next whole
    // number is the first that it cannot hold.
    EXPECT_FALSE(OVRINUSDTListViewControllerzqv::admits(network, "16777217"));
    network.limitMaxMoney = QString();
    EXPECT_TRUE(OVRINUSDTListViewControllerzqv::admits(network, "5000000"));
    network.limitMaxMoney = QStringLiteral("0");
    EXPECT_TRUE(OVRINUSDTListViewControllerzqv::admits(network, "5000000"));
}

// One order is followed from the choice of network to the accepted proof. The steps build on one
// another: the address shown is the one encoded in the QR code and copied, and the order number
// read from the page is used to look at the back end's own record.
TEST_F(UsdtPages, AnOrderShowsItsWalletAsTextAndQrCodeAndTakesTheProof) {
    OVRINUSDTListViewControllerzqv* list = openNetworks(QStringLiteral("30"));
    ASSERT_TRUE(list);
    // TRC20 takes 30 (from 20); ERC20 does not (from 50).
    ASSERT_EQ(list->available().size(), 1);
    // Two networks were awaited in all, so one available leaves one unavailable and both lists can
    // be read at index 0.
    EXPECT_EQ(list->available().at(0).name, "TRC20");
    EXPECT_EQ(list->unavailable().at(0).name, "ERC20");
    EXPECT_FALSE(list->nextButton()->isEnabled());
    render(QStringLiteral("usdt_networks.png"));
    EXPECT_TRUE(showsText(QStringLiteral("TRC20")));

    OVRINUSDTRechargeInfoViewControllerzqv* page = orderThroughFirstNetwork(list);
    ASSERT_TRUE(page);
    // The deposit amount is the amount asked, not the total with its fee.
    auto* summary = qobject_cast<OVRINRemitOrderInfoCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(summary);
    // The figures belong together: 30.00 is the deposit, 0.30 the fee, and their sum 30.30 is what
    // the rate line starts with and what the proof form carries.
    EXPECT_EQ(summary->amountView()->valueLabel()->text(), "30.00USD");
    EXPECT_EQ(summary->feeView()->valueLabel()->text(), "0.30USD");
    // The check stops at the equals sign, so the converted figure after it is not pinned to a
    // rate.
    EXPECT_TRUE(summary->rateView()->valueLabel()->text().startsWith(QStringLiteral("30.30USD=")))
        << summary->rateView()->valueLabel()->text().toStdString();
    const QString address = page->infoModel()->receiveAddress;
    // TRON addresses in their usual text form begin with T, so this ties the address to the TRC20
    // network that was chosen.
    ASSERT_TRUE(address.startsWith(QLatin1Char('T')));
    auto* wallet = qobject_cast<OVRINUSDTReceiverTableViewCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(1, 0)));
    ASSERT_TRUE(wallet);
    EXPECT_EQ(wallet->addresLabel()->text(), address);
    const QImage qr = wallet->aImageView()->image();
    EXPECT_GE(qr.width(), 256);
    EXPECT_TRUE(qrShowsText(qr, address));
    // The counter-check: one added character must make the comparison fail. Without it, a helper
    // that accepted any picture would pass unnoticed.
    EXPECT_FALSE(qrShowsText(qr, address + QLatin1Char('x')));
    // The action is sent straight to the button, and what it has to leave behind is the bare
    // address on the pasteboard, with no label around it.
    wallet->addresButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(platform::Pasteboard::general().string(), address);
    EXPECT_TRUE(page->cancelButton() && page->confirmButton() && page->recordButton());
    render(QStringLiteral("usdt_order.png"));
    EXPECT_TRUE(showsText(address));

    // Confirming takes two steps. The button raises an alert, and the alert's OK opens the proof
    // form.
    tap(page->confirmButton());
    tap(waitButton("Remit_OKAlert_Btn_OK"));
    auto* form = waitTopPage<OVRINUSDTUserInfoSubmitViewControllerzqv>();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->amount, "30.30");
    // Nothing has been typed for this order yet, so no transaction id is brought back. The cancel
    // test covers the opposite case.
    EXPECT_TRUE(form->txtId.isNull());
    settleScreens();
    // Box 1 holds the transaction id, which the form exposes as txtId, and box 2 the sender's
    // wallet.
    typeText(form->box(1)->field(), QStringLiteral("0xabc123"));
    typeText(form->box(2)->field(), QStringLiteral("TSenderWallet"));
    // No picture yet: the upload area shakes and nothing goes.
    tap(form->submitButton());
    const QString orderNo = page->infoModel()->orderNo;
    // The order still stands at ORDER, which shows that the refused submit did not reach it.
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "ORDER");
    const auto [picture, url] = uploadReceipt();
    // The result of the upload is handed to the form directly, so no picture is chosen through the
    // screen. From here the form has all it needs to be sent.
    form->ovrin_didUpload(picture, url, QString());
    // The back end takes the proof but its answer is cut on the way back: before saying
    // anything the app asks the back end what became of it, and goes on as the proof was
    // taken; nothing is sent twice.
    sandbox().control("DELETE", "api/requests");
    // The count of 1 limits the fault to one request on this path. The log of requests was emptied
    // just before, so the counts at the end cover this submit alone.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/pay/digital/currency/transferInfo"}, {"count", 1}}));
    tap(form->submitButton());
    EXPECT_FALSE(form->submitButton()->isEnabled()) << "held off from the tap";
    ASSERT_TRUE(waitTopPage<fundingtest::StatusPageStandIn>());
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "WAIT") << "taken";
    // One report and one question about its outcome: a blind retry would show up here as a second
    // report.
    EXPECT_EQ(requestsTo(QStringLiteral("/pay/digital/currency/transferInfo")).size(), 1);
    EXPECT_EQ(requestsTo(QStringLiteral("/front/request/outcome")).size(), 1);
}

// The networks' Next makes one order, and the proof's Submit sends one report, however each
// is tapped twice: again while the request is out, and a double tap's second press right
// after a fast answer, while the page goes on.
TEST_F(UsdtPages, TwoTapsOnNextAndOnTheProofsSubmitMakeOneOrderAndOneReport) {
    const QString orderPath = QStringLiteral("/pay/digital/currency/order");
    const QString proofPath = QStringLiteral("/pay/digital/currency/transferInfo");
    // The first pass presses again before the answer, the second right after it. Each pass makes
    // its own order from a fresh list.
    for (const bool beforeTheAnswer : {true, false}) {
        const char* when = beforeTheAnswer ? "again while it is out" : "a double tap";
        OVRINUSDTListViewControllerzqv* list = openNetworks(QStringLiteral("60"));
        ASSERT_TRUE(list);
        tap(list->tableView()->cellForRow(platform::IndexPath(0, 0)));
        // Orders of the earlier pass stay in the back end, so the count is taken before the tap
        // and compared as one more, not as an absolute number.
        const qsizetype orders = backEndOrders().size();
        sandbox().control("DELETE", "api/requests");
        // This tells tapTwice when the page has moved on from the list; formLeft does the same for
        // the proof form.
        const auto listLeft = [&] { return nav->topViewController() != list; };
        tapTwice(list->nextButton(), orderPath, beforeTheAnswer, listLeft);
        auto* page = waitTopPage<OVRINUSDTRechargeInfoViewControllerzqv>();
        ASSERT_TRUE(page) << when;
        // Both sides are counted. The back end's orders show what was made, and the request log
        // shows what was sent, so a duplicate request that the back end absorbed would still be
        // noticed.
        EXPECT_EQ(backEndOrders().size(), orders + 1) << "Next, " << when;
        EXPECT_EQ(requestsTo(orderPath).size(), 1) << "Next, " << when;

        ASSERT_TRUE(testing_support::spinUntil(
            [&] {
                settleScreens();
                return page->infoModel() != nullptr;
            },
            10000));
        const QString orderNo = page->infoModel()->orderNo;
        tap(page->confirmButton());
        tap(waitButton("Remit_OKAlert_Btn_OK"));
        auto* form = waitTopPage<OVRINUSDTUserInfoSubmitViewControllerzqv>();
        ASSERT_TRUE(form) << when;
        settleScreens();
        typeText(form->box(1)->field(), QStringLiteral("0xabc123"));
        typeText(form->box(2)->field(), QStringLiteral("TSenderWallet"));
        const auto [picture, url] = uploadReceipt();
        form->ovrin_didUpload(picture, url, QString());
        // The log is emptied again, so that the count below holds the proof's requests and nothing
        // from the order.
        sandbox().control("DELETE", "api/requests");
        const auto formLeft = [&] { return nav->topViewController() != form; };
        tapTwice(form->submitButton(), proofPath, beforeTheAnswer, formLeft);
        ASSERT_TRUE(waitTopPage<fundingtest::StatusPageStandIn>()) << when;
        EXPECT_EQ(requestsTo(proofPath).size(), 1) << "Submit, " << when;
        EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "WAIT") << when;
        // Back at the root, the next pass opens its own list and does not find a page of this one
        // on top.
        nav->popToRootViewController(false);
        settleScreens();
    }
}

TEST_F(UsdtPages, ACancelledOrderReturnsToTheNetworksAndAnUnsentProofComesBack) {
    OVRINUSDTListViewControllerzqv* list = openNetworks(QStringLiteral("60"));
    ASSERT_TRUE(list);
    // 60 lies above both lower limits, 20 for TRC20 and 50 for ERC20, so neither network is turned
    // away.
    EXPECT_EQ(list->available().size(), 2);
    OVRINUSDTRechargeInfoViewControllerzqv* page = orderThroughFirstNetwork(list);
    ASSERT_TRUE(page);
    const QString orderNo = page->infoModel()->orderNo;

    // A TxID typed and left unsent comes back when the form opens again.
    tap(page->confirmButton());
    tap(waitButton("Remit_OKAlert_Btn_OK"));
    auto* form = waitTopPage<OVRINUSDTUserInfoSubmitViewControllerzqv>();
    ASSERT_TRUE(form);
    settleScreens();
    typeText(form->box(1)->field(), QStringLiteral("tx-unsent"));
    // The form is left by going back, without Submit, so the typed id has to be kept somewhere
    // that outlives this form.
    nav->popViewController(false);
    settleScreens();
    // The same page object must be on top again, which keeps the pointer valid for the second
    // confirm and for the cancel.
    ASSERT_EQ(topPage<OVRINUSDTRechargeInfoViewControllerzqv>(), page);
    tap(page->confirmButton());
    tap(waitButton("Remit_OKAlert_Btn_OK"));
    auto* again = waitTopPage<OVRINUSDTUserInfoSubmitViewControllerzqv>();
    ASSERT_TRUE(again);
    // The id is already in the new form without any typing, so it was restored when the form
    // opened.
    EXPECT_EQ(again->txtId, "tx-unsent");
    nav->popViewController(false);
    settleScreens();

    // Cancelling also asks first, and the alert's confirm button is what cancels the order.
    tap(page->cancelButton());
    tap(waitStockAlertButton("Btn_Confirm"));
    // The page that appears must be the very list the order came from, not a new one pushed above
    // it.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] {
            settleScreens();
            return topPage<OVRINUSDTListViewControllerzqv>() == list;
        },
        10000));
    EXPECT_EQ(backEndOrder(orderNo).value(QStringLiteral("status")).toString(), "CANCEL");
}

// The order page follows the order's status as the server moves it: the proof checked
// elsewhere, then the deposit failed by the back office.
TEST_F(UsdtPages, TheOrderPageFollowsItsStatusAsTheServerMovesIt) {
    // 30 leaves TRC20 as the one network on offer, and its order starts with both the cancel and
    // the confirm button.
    OVRINUSDTListViewControllerzqv* list = openNetworks(QStringLiteral("30"));
    ASSERT_TRUE(list);
    OVRINUSDTRechargeInfoViewControllerzqv* page = orderThroughFirstNetwork(list);
    ASSERT_TRUE(page);
    ASSERT_TRUE(page->cancelButton() && page->confirmButton());
    const QString orderNo = page->infoModel()->orderNo;

    // The status is changed in the back end first, and only then is the app told that the order
    // changed. In the other order the app could read the old status again.
    sandbox().control("POST", "pay/status", {{"orderNo", orderNo}, {"status", "WAIT"}});
    FundingOrders::shared().serverChanged(orderNo);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->infoModel()->remittanceStatus == "WAIT"; }, 10000));
    settleScreens();
    // The buttons are expected to be null, not merely disabled, so the page must drop them when
    // the status changes.
    EXPECT_FALSE(page->cancelButton()) << "an order under review is no longer cancelled here";
    EXPECT_FALSE(page->confirmButton());
    // Under review, the proof button takes the place of the two that went.
    ASSERT_TRUE(page->proofButton());
    EXPECT_TRUE(showsText(page->proofButton()->currentTitle()));

    sandbox().control("POST", "pay/status", {{"orderNo", orderNo}, {"status", "FAIL"}});
    FundingOrders::shared().serverChanged(orderNo);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->infoModel()->remittanceStatus == "FAIL"; }, 10000));
    settleScreens();
    // A failed order cannot be cancelled either, so the button must not come back with this second
    // change.
    EXPECT_FALSE(page->cancelButton());
    render(QStringLiteral("usdt_order_failed.png"));
}
