#pragma once

// The sign-in area's screens against the local back end: a phone window whose root is a
// navigation stack over a plain page, the router with the app's route table and the
// area's screens and guards, and a finger to drive them.

#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "tests/support/ScreenFixture.h"
#include "tests/user/UserTestSupport.h"
#include "ui/input/OVRINTextFieldView.h"
#include "user/screens/route/OVRINUserRegistration.h"

namespace usertest {

// The callback parameters of the events logged under the name's token, oldest first.
inline QList<QMap<QString, QString>> loggedEvents(const QList<AttributionEvent>& events, const QString& name) {
    QList<QMap<QString, QString>> found;
    for (const AttributionEvent& event : events) {
        if (event.token != OVRINAnalyticszqv::eventTokenForEvent(name))
            continue;
        QMap<QString, QString> params;
        for (const auto& [key, value] : event.callbackParameters)
            params.insert(key, value);
        found.append(params);
    }
    return found;
}

class UserScreenSuite : public testing_support::ScreenFixture<UserSandboxSuite> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ovrin_registerWebClasses();
        ovrin_registerUserClasses();
        OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
        events.clear();
        OVRINAnalyticszqv::setTracker([this](const AttributionEvent& event) { events.append(event); });
        home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        show(home);
    }
    void TearDown() override {
        home.reset();
        OVRINAnalyticszqv::setTracker({});
        ScreenFixture::TearDown();
    }

    // Opens a router link from the top page and waits for the page of the class.
    template <class Page>
    Page* open(const QString& link) {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(link, nav->topViewController()));
        settle();
        return topPage<Page>();
    }

    void type(OVRINTextFieldView* input, const QString& text) {
        input->setText(QString());
        driver->type(input->field(), text);
        settle();
    }
    // The callback parameters of the events logged under the name's token.
    QList<QMap<QString, QString>> logged(const QString& name) const { return loggedEvents(events, name); }

    platform::ViewController::Ptr home;
    QList<AttributionEvent> events;
};

} // namespace usertest
