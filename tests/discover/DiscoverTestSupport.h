#pragma once

// What the calendar, news and analysis tests share: the sign-in area's screen suite (a
// phone window with a navigation stack, the local back end and the session) with the
// discover screens registered, and the back end's control calls that play the other side
// (a release added or fired, an analysis or article published).

#include "config/ConfigHooks.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "discover/screens/calendar/OVRINCalendarRegistration.h"
#include "discover/screens/news/OVRINNewsRegistration.h"
#include "platform/core/Clock.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/state/UIView+Hud.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <source_location>

namespace discovertest {

class DiscoverSuite : public usertest::UserScreenSuite {
protected:
    void SetUp() override {
        UserScreenSuite::SetUp();
        ovrin_registerCalendarClasses();
        ovrin_registerNewsClasses();
        ConfigHooks::shared().showMessage = [](const QString& text) { UIViewHud::showHUDMessage(text); };
        LocalNotifier::shared().clear();
        LocalNotifier::shared().setAuthorizationStatus(NotificationAuthorization::Authorized);
        sandbox().control("DELETE", "api/requests");
    }
    void TearDown() override {
        ConfigHooks::shared().showMessage = {};
        LocalNotifier::shared().clear();
        UserScreenSuite::TearDown();
    }

    void signIn() {
        signInNewUser(AccountKind::Phone, newPhone());
        OVRINCommonSwitchManagerzqv::replaceSharedManager();
        EXPECT_TRUE(testing_support::spinUntil([] { return OVRINCommonSwitchManagerzqv::sharedManager().isSetted; }));
    }
    QString userId() const { return session().user() ? session().user()->userId : QString(); }

    // A release of the indicator at the time (ms), figures as decimal texts or none.
    static QJsonObject addRelease(const QString& indicator, qint64 eventTime, const QString& forecast = {},
                                  const QString& previous = {}, const QString& actual = {}) {
        QJsonObject args{{"indicator", indicator}, {"eventTime", QString::number(eventTime)}};
        if (!forecast.isEmpty())
            args.insert("forecast", forecast);
        if (!previous.isEmpty())
            args.insert("previous", previous);
        if (!actual.isEmpty())
            args.insert("actual", actual);
        return sandbox().control("POST", "calendar/event", args).toObject();
    }
    static QJsonObject fire(const QString& id, const QString& actual = {}) {
        QJsonObject args{{"id", id}};
        if (!actual.isEmpty())
            args.insert("actual", actual);
        return sandbox().control("POST", "calendar/fire", args).toObject();
    }
    // The requests the back end saw on the path since the test began, oldest first.
    static QList<QJsonObject> requestsTo(const QString& path) {
        QList<QJsonObject> found;
        for (const QJsonValue& request : sandbox().control("GET", QStringLiteral("api/requests")).toArray())
            if (request.toObject().value(QStringLiteral("path")).toString() == path)
                found.append(request.toObject());
        return found;
    }
    // The first or the last request to the path; an empty one when there was none.
    static QJsonObject firstRequestTo(const QString& path) { return requestsTo(path).value(0); }
    static QJsonObject lastRequestTo(const QString& path) {
        const QList<QJsonObject> found = requestsTo(path);
        return found.isEmpty() ? QJsonObject() : found.last();
    }
    static QJsonObject paramsOf(const QJsonObject& request) { return request.value(QStringLiteral("params")).toObject(); }
    static qint64 nowMs() { return QDateTime::currentMSecsSinceEpoch(); }
    // Today at the hour and minute, local time, in ms.
    static qint64 todayAt(int hour, int minute) {
        return QDateTime(QDate::currentDate(), QTime(hour, minute)).toMSecsSinceEpoch();
    }

    template <class Page>
    std::shared_ptr<Page> push(std::shared_ptr<Page> page) {
        nav->pushViewController(page, false);
        settle();
        return page;
    }
    // Spins until the condition holds; a failure names the test line that waited.
    void waitFor(const std::function<bool()>& condition, int timeoutMs = 10000,
                 std::source_location where = std::source_location::current()) {
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                settle();
                return condition();
            },
            timeoutMs))
            << "waited at " << where.file_name() << ":" << where.line();
    }
    // The text of the message HUD on screen; empty when none shows.
    QString shownHudMessage() const {
        for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
            if (platform::WidgetFinder::isShown(hud) && hud->label() && !hud->label()->text().isEmpty())
                return hud->label()->text();
        return QString();
    }
};

} // namespace discovertest
