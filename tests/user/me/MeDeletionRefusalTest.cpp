// The back end keeps an account with an open position from being deleted, and deletes it
// once the position is closed.

#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"

namespace {

// Trades on a demo account and tries to delete the user before and after closing the position,
// going through the app's network services without any page.
class MeDeletionRefusal : public tradetest::TradeSandboxSuite {
protected:
    // Deletes the signed-in user with a freshly sent code. The old code is removed first, because
    // this runs twice within the minute and the second sending would be refused.
    static OVRINResponseResultzqv deleteWithCode(const QString& dest) {
        sandbox().control("DELETE", "user/code", {{"dest", dest}});
        // await() hands in the completion and returns its result, so the requests run one after
        // the other.
        const OVRINResponseResultzqv sent = await([](auto done) { OVRINUserNetServicezqv::sendCode(done); });
        EXPECT_EQ(sent.responseCode, 200) << sent.responseMessage.toStdString();
        OVRINUserNetServicezqv::Destruction request;
        request.serverType = QStringLiteral("DEMO");
        request.verificationCode = lastCode(dest);
        request.type = QStringLiteral("PHONE");
        return await([&](auto done) { OVRINUserNetServicezqv::ovrin_destructionWithServerType(request, done); });
    }
};

TEST_F(MeDeletionRefusal, AnOpenPositionKeepsTheAccountUntilItIsClosed) {
    signInTrader();
    const QString phone = session().user()->mobile;
    openAccountOnServer(QStringLiteral("DEMO"));
    syncManager();
    setBid(QStringLiteral("EURUSD"), QStringLiteral("1.08000"));
    const qint64 order = openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.01"));
    ASSERT_GT(order, 0);

    const OVRINResponseResultzqv refused = deleteWithCode(phone);
    EXPECT_EQ(refused.responseCode, 612);
    EXPECT_TRUE(refused.responseMessage.contains(QStringLiteral("open positions"))) << refused.responseMessage.toStdString();
    // A request that needs a valid session still succeeds, so the refusal has neither deleted the
    // account nor signed it out.
    const OVRINResponseResultzqv stillThere =
        await([](auto done) { OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass({}, done); });
    EXPECT_EQ(stillThere.responseCode, 200);

    // Closes the same 0.01 that was opened, so nothing of the position remains to hold back the
    // deletion.
    const OVRINResponseResultzqv closed = await([&](auto done) {
        OVRINTradeNetServicezqv::closePositionOrderWithOrderId(QString::number(order), QStringLiteral("0.01"), QString(),
                                                               OVRINModelClass{}, done);
    });
    ASSERT_EQ(closed.responseCode, 200) << closed.responseMessage.toStdString();
    const OVRINResponseResultzqv deleted = deleteWithCode(phone);
    EXPECT_EQ(deleted.responseCode, 200) << deleted.responseMessage.toStdString();
    const OVRINResponseResultzqv gone =
        await([](auto done) { OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass({}, done); });
    // The very request that gave 200 before is now unauthorised: the session went with the
    // account.
    EXPECT_EQ(gone.responseCode, 401);
}

} // namespace
