#pragma once

// What the price-alert tests share: the sign-in area's screen suite (a phone window with a
// navigation stack, the local back end and the session), a signed-in user with the
// switches loaded and notifications allowed, and calls that keep alerts on the back end.

#include "config/ConfigHooks.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "market/screens/alerts/OVRINAlertsRegistration.h"
#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/core/warnings/OVRINQuotationWarningNetServicezqv.h"
#include "platform/core/AppState.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SystemSettings.h"
#include "platform/ui/view/Button.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QJsonArray>
#include <QJsonObject>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }

namespace alertstest {

class AlertsSuite : public usertest::UserScreenSuite {
protected:
    void SetUp() override {
        UserScreenSuite::SetUp();
        ovrin_registerAlertsClasses();
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
        settingsOpened = 0;
        SystemSettings::setOpener([this] { ++settingsOpened; });
        // The switch manager's refusals show over the top page, as the app installs it.
        ConfigHooks::shared().showMessage = [](const QString& text) { UIViewHud::showHUDMessage(text); };
        signInNewUser(AccountKind::Phone, newPhone());
        userId = session().user() ? session().user()->userId : QString();
        loadSwitches();
        sandbox().control("DELETE", "api/requests");
    }
    void TearDown() override {
        SystemSettings::setOpener({});
        ConfigHooks::shared().showMessage = {};
        UserScreenSuite::TearDown();
    }

    // The user's switches as the server keeps them, loaded afresh.
    static void loadSwitches() {
        OVRINCommonSwitchManagerzqv::replaceSharedManager();
        EXPECT_TRUE(testing_support::spinUntil([] { return OVRINCommonSwitchManagerzqv::sharedManager().isSetted; }));
    }
    static void setAlarmMessages(bool on) {
        const OVRINResponseResultzqv changed = await([&](auto done) {
            OVRINCommonNetService::updateCommonSwitchWithType(QStringLiteral("MARKET_ALARM"), on, done);
        });
        EXPECT_EQ(changed.responseCode, 200);
        loadSwitches();
    }

    // An alert of the signed-in user, made on the back end; answers its id.
    static QString addAlert(const QString& symbol, const char* type, const char* compare, const char* direction,
                            const QString& price) {
        const OVRINResponseResultzqv made = await([&](auto done) {
            OVRINQuotationWarningNetServicezqv::ovrin_newWarningWithRemindType(
                OVRINQuotationWarningManagerzqv::ovrin_remindTypeWithKeyString(QLatin1String(type)),
                OVRINQuotationWarningManagerzqv::ovrin_compareTypeWithKeyString(QLatin1String(compare)),
                OVRINQuotationWarningManagerzqv::ovrin_directionTypeWithKeyString(QLatin1String(direction)), price,
                symbol, done);
        });
        EXPECT_EQ(made.responseCode, 200) << made.responseMessage.toStdString();
        return made.responseJson().toObject().value(QStringLiteral("id")).toString();
    }
    static QList<OVRINQuotationWarningModelPtr> serverAlerts(const QString& symbol) {
        const OVRINResponseResultzqv listed = await([&](auto done) {
            OVRINQuotationWarningNetServicezqv::ovrin_warningsListWithModelClass<OVRINQuotationWarningModelPtr>(symbol, done);
        });
        const auto* list = listed.responseDataAs<QList<OVRINQuotationWarningModelPtr>>();
        return list ? *list : QList<OVRINQuotationWarningModelPtr>();
    }
    // The requests the back end saw on the path since the test began, oldest first.
    static QList<QJsonObject> requestsTo(const QString& path) {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox().control("GET", QStringLiteral("api/requests")).toArray())
            if (request.toObject().value(QStringLiteral("path")).toString() == path)
                found.append(request.toObject());
        return found;
    }
    static QJsonObject paramsOf(const QJsonObject& request) {
        return request.value(QStringLiteral("params")).toObject();
    }

    // A button of the alert shown now (its own buttons only).
    platform::Button* alertButton(const QString& title) const {
        const QList<OVRINAlertViewzqv*> alerts = window->findChildren<OVRINAlertViewzqv*>();
        for (OVRINAlertViewzqv* alert : alerts)
            if (QWidget* button = platform::WidgetFinder(alert).find(platform::WidgetFinder::Role::Button, title))
                return qobject_cast<platform::Button*>(button);
        return nullptr;
    }

    QString userId;
    int settingsOpened = 0;
};

} // namespace alertstest
