#pragma once

// The remittance and USDT pages against the local back end: the funding screens' suite
// with the real card, remittance and USDT pages registered, and helpers that wait for
// sheets, read the navigation stack and upload a picture as the proof forms do.

#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "funding/screens/savedcards/OVRINCardRegistration.h"
#include "funding/screens/usdt/OVRINUSDTRegistration.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/TextField.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINNVAlertViewzqv.h"

#include <QImage>
#include <QPainter>

namespace fundingtest {

class OfflineScreenSuite : public FundingScreenSuite {
protected:
    void SetUp() override {
        FundingScreenSuite::SetUp();
        ovrin_registerCardClasses();
        ovrin_registerOfflineDepositClasses();
        signInDepositor();
        root = show(std::make_shared<HistoryPageStandIn>());
    }
    template <class Sheet>
    Sheet* waitSheet() {
        Sheet* found = nullptr;
        testing_support::spinUntil(
            [&] {
                settleScreens();
                return (found = tradetest::shownSheet<Sheet>()) != nullptr;
            },
            10000);
        return found;
    }
    // The button of the shown alert with the localised text of the key.
    QWidget* waitButton(const char* key) {
        QWidget* found = nullptr;
        testing_support::spinUntil(
            [&] {
                settleScreens();
                auto* alert = tradetest::shownSheet<OVRINAlertViewzqv>();
                found = alert ? platform::WidgetFinder(alert).find(platform::WidgetFinder::Role::Button,
                                                                   NSLocalizedString(QString::fromLatin1(key)))
                              : nullptr;
                return found != nullptr;
            },
            10000);
        return found;
    }
    // The button of the shown stock alert (the order page's cancel confirmation) with the
    // localised text of the key.
    QWidget* waitStockAlertButton(const char* key) {
        QWidget* found = nullptr;
        testing_support::spinUntil(
            [&] {
                settleScreens();
                for (OVRINNVAlertViewzqv* alert : window->findChildren<OVRINNVAlertViewzqv*>())
                    if (platform::WidgetFinder::isShown(alert))
                        found = platform::WidgetFinder(alert).find(platform::WidgetFinder::Role::Button,
                                                                   NSLocalizedString(QString::fromLatin1(key)));
                return found != nullptr;
            },
            10000);
        return found;
    }
    // A receipt picture uploaded for real; its address.
    static std::pair<QImage, QString> uploadReceipt() {
        QImage picture(120, 80, QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter(&picture).fillRect(10, 10, 50, 30, Qt::darkGreen);
        QString address, failure;
        bool done = false;
        OVRINImageUploadHelperzqv::doUploadImage(picture, OVRINImageUploadTypeFeedBack, nullptr,
                                                 [&](const QImage&, const QString& url, const QString& message) {
                                                     address = url;
                                                     failure = message;
                                                     done = true;
                                                 });
        EXPECT_TRUE(testing_support::spinUntil([&] { return done; }, 15000));
        EXPECT_TRUE(failure.isEmpty()) << failure.toStdString();
        return {picture, address};
    }
    void typeText(platform::TextField* field, const QString& text) {
        ASSERT_TRUE(field);
        ASSERT_TRUE(field->becomeFirstResponder());
        driver->type(field, text);
        settleScreens();
    }
    // The back end's view of one of the user's orders.
    QJsonObject backEndOrder(const QString& orderNo) const {
        for (const QJsonValue& order : backEndOrders())
            if (order.toObject().value(QStringLiteral("orderNo")).toString() == orderNo)
                return order.toObject();
        return {};
    }

    std::shared_ptr<HistoryPageStandIn> root;
};

} // namespace fundingtest
