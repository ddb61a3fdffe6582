#include "tests/shell/roads/OtherDevice.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "foundation/util/OrderSide.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"
#include "rewards/core/coupons/OVRINCouponsNetServicezqv.h"
#include "platform/core/AppPaths.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/SessionSupport.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QProcess>
#include <QProcessEnvironment>
#include <cstdio>
#include <gtest/gtest.h>

namespace roads {
namespace {

const char* const kOtherDeviceAct = "OVRIN_OTHER_DEVICE_ACT";
const QByteArray kOtherDeviceAnswer = "OTHER_DEVICE_ANSWER ";

// The change of the act, through the app's own services, and what it answers.
QJsonObject otherDeviceMakes(const QJsonObject& act) {
    const QString what = act.value(QStringLiteral("do")).toString();
    const auto text = [&](const char* key) { return act.value(QLatin1String(key)).toVariant().toString(); };
    OVRINResponseResultzqv answer;
    if (what == QLatin1String("placePending")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINTradeNetServicezqv::addPendingOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, text("lots"),
                                                                    text("price"), QString(), QString(), OVRINModelClass{}, done);
        });
    } else if (what == QLatin1String("cancelPending")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINTradeNetServicezqv::cancelPendingOrderWithOrderId(text("orderId"), OVRINModelClass{}, done);
        });
    } else if (what == QLatin1String("openPosition")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, text("lots"), text("price"),
                                                             QString(), QString(), QString(), QString(), OVRINModelClass{}, done);
        });
    } else if (what == QLatin1String("closePosition")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINTradeNetServicezqv::closePositionOrderWithOrderId(text("orderId"), QString(), QString(), OVRINModelClass{}, done);
        });
    } else if (what == QLatin1String("withdraw")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINDrawNetServicezqv::doDrawWithMoney(text("money"), QStringLiteral("101"), OVRINModelClass{}, done);
        });
        if (answer.isSuccess())
            return {{QStringLiteral("withdrawNo"), answer.responseJson().toString()}};
    } else if (what == QLatin1String("undoWithdrawal")) {
        answer = testing_support::awaitAnswer(
            [&](auto done) { OVRINDrawNetServicezqv::ovrin_cancelWithdrawWithNo(text("withdrawNo"), done); });
    } else if (what == QLatin1String("openDemo")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINTradeAccountNetServicezqv::ovrin_openMTAccountWithLiveStatus(QStringLiteral("DEMO"), QString(), OVRINModelClass{}, done);
        });
    } else if (what == QLatin1String("claimCoupon")) {
        answer = testing_support::awaitAnswer(
            [&](auto done) { OVRINCouponsNetServicezqv::ovrin_getRedPacketWithId(text("id"), done); });
    } else if (what == QLatin1String("copyOrder")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINTradeNetServicezqv::openOrderWithSymbolCode(QStringLiteral("EURUSD"), OrderSide::Buy, text("lots"), text("price"),
                                                             QString(), QString(), text("followOrderId"), QString(),
                                                             OVRINModelClass{}, done);
        });
    } else if (what == QLatin1String("sendChat")) {
        // The IM identity comes with the user's information.
        OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
        EXPECT_TRUE(RoadApp::waitFor([&] { return session.imUserId() != QLatin1String("0"); })) << "no IM identity";
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINChatNetServicezqv::ovrin_sendMessageWithChatId(text("chatId"), QStringLiteral("PRIVATE"), text("content"),
                                                               QStringLiteral("TEXT"), QString(), session.imUserId(),
                                                               text("imUserIdTo"), text("userIdTo"), QStringLiteral("0"), {},
                                                               done);
        });
        if (answer.isSuccess())
            return {{QStringLiteral("id"), answer.responseJson().toObject().value(QStringLiteral("id"))}};
    } else if (what == QLatin1String("cancelRemit")) {
        answer = testing_support::awaitAnswer(
            [&](auto done) { OVRINVashelNetServicezqv::cancelRemitWithTransfarId(text("remitId").toLongLong(), done); });
    } else if (what == QLatin1String("addAlert") || what == QLatin1String("changeAlert")) {
        // Once, when EURUSD's bid rises to the price.
        answer = testing_support::awaitAnswer([&](auto done) {
            if (what == QLatin1String("addAlert"))
                OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(
                    WarningRemindType::Once, WarningCompareType::AtOrAbove, WarningDirectionType::Bid, text("price"),
                    QStringLiteral("EURUSD"), done);
            else
                OVRINQuotationWarningNetServicezqv::ovrin_changeWarningWithRemindType(
                    WarningRemindType::Once, WarningCompareType::AtOrAbove, WarningDirectionType::Bid, text("alertId"),
                    text("price"), QStringLiteral("EURUSD"), true, done);
        });
        if (answer.isSuccess())
            return {{QStringLiteral("alertId"), answer.responseJson().toObject().value(QStringLiteral("id"))}};
    } else if (what == QLatin1String("switchAlert")) {
        answer = testing_support::awaitAnswer([&](auto done) {
            OVRINQuotationWarningNetServicezqv::ovrin_updateWarningSwitchWithWarningId(text("alertId"),
                                                                                    act.value(QStringLiteral("on")).toBool(), done);
        });
    } else if (what == QLatin1String("deleteAlert")) {
        answer = testing_support::awaitAnswer(
            [&](auto done) { OVRINQuotationWarningNetServicezqv::ovrin_deleteWarningWithIds({text("alertId")}, done); });
    } else {
        ADD_FAILURE() << "the other device knows no change " << what.toStdString();
        return {};
    }
    EXPECT_EQ(answer.responseCode, 200) << what.toStdString() << ": " << answer.responseMessage.toStdString();
    const QJsonObject data = answer.responseJson().toObject();
    return {{QStringLiteral("orderId"), data.value(QStringLiteral("orderId"))}};
}

} // namespace

QJsonObject onTheOtherDevice(QJsonObject act) {
    act.insert(QStringLiteral("email"), readNote(QStringLiteral("email")));
    // The other device keeps its own folder from one change to the next: signed in once.
    const QString data = platform::AppPaths::dataDir() + QStringLiteral("/other-device");
    QDir().mkpath(data);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OVRIN_ROAD_LAUNCH"), QStringLiteral("OtherDevice_makesTheChange"));
    environment.insert(QStringLiteral("OVRIN_ROAD_DATA"), data);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QString::fromLatin1(kOtherDeviceAct), QString::fromUtf8(QJsonDocument(act).toJson(QJsonDocument::Compact)));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=RoadLaunch.Run"), QStringLiteral("--gtest_brief=1")});
    if (!process.waitForStarted(10000) || !process.waitForFinished(90000)) {
        process.kill();
        process.waitForFinished(5000);
        ADD_FAILURE() << "the other device did not make its change in time:\n" << process.readAll().toStdString();
        return {};
    }
    const QByteArray output = process.readAll();
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !output.contains("1 test")) {
        ADD_FAILURE() << "the other device failed:\n" << output.toStdString();
        return {};
    }
    for (const QByteArray& line : output.split('\n'))
        if (line.startsWith(kOtherDeviceAnswer))
            return QJsonDocument::fromJson(line.mid(kOtherDeviceAnswer.size())).object();
    return {};
}

} // namespace roads

// The other device's process: signed in as the road's user (once), the change made.
ROAD_LAUNCH(OtherDevice_makesTheChange) {
    const QJsonObject act = QJsonDocument::fromJson(qgetenv("OVRIN_OTHER_DEVICE_ACT")).object();
    roads::RoadApp app;
    ASSERT_TRUE(app.launch());
    roads::skipTheLaunchAdvertisementIfShown(app);
    if (::testing::Test::HasFatalFailure())
        return;
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        app.tapTab(2);
        ASSERT_TRUE(app.waitForText(QStringLiteral("Sign in now")));
        roads::signIn(app, act.value(QStringLiteral("email")).toString());
        if (::testing::Test::HasFatalFailure())
            return;
    }
    // The trade services act on the current account: the session's accounts in first. A
    // coupon or a price alert is the user's, whatever account is current (the user may have none).
    const QString what = act.value(QStringLiteral("do")).toString();
    if (what != QLatin1String("claimCoupon") && !what.endsWith(QLatin1String("Alert"))) {
        OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
        ASSERT_TRUE(roads::RoadApp::waitFor([&] { return manager.hasAccount(); }, 20000)) << "no usable account on the other device";
    }
    const QJsonObject answered = roads::otherDeviceMakes(act);
    std::printf("%s%s\n", roads::kOtherDeviceAnswer.constData(), QJsonDocument(answered).toJson(QJsonDocument::Compact).constData());
    std::fflush(stdout);
}
