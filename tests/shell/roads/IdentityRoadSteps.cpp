/*
 * Drives the app's identity check through its own screens, as one finger would, and asks the
 * sandbox back end for codes and decisions. Widgets are looked up by object name or visible text,
 * and those on the long form are dragged into sight before they are tapped. The void steps use
 * gtest's fatal assertions, which leave only the function they stand in, so a step that calls
 * another one and goes on has to look at HasFatalFailure. The lookup helpers return a widget,
 * where such assertions can't be used, so they return null and leave the assertion to the caller.
 * Both the first submission and the corrected one end in the same checklist and alert.
 */
#include "tests/shell/roads/IdentityRoadSteps.h"

#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Control.h"
#include "platform/ui/view/TextField.h"
#include "tests/shell/roads/ChatRoadSteps.h"
#include "ui/helpers/OVRINDatePickerViewzqv.h"

#include <QApplication>
#include <QDate>
#include <QJsonArray>
#include <QWidget>
#include <gtest/gtest.h>

namespace roads {

namespace {

// The steps wait for these exact texts, so the app has to be running in English.
const QString kIdentityFormTitle = QStringLiteral("Verify your identity");
const QString kIdentityChecklistTitle = QStringLiteral("Check your data");
const QString kIdentitySubmitted = QStringLiteral("Submitted for review");

// Whether the widget's centre lies in the form's visible part: below the bar, above the
// Submit button that stays at the bottom.
bool inSightOnTheForm(RoadApp& app, QWidget* widget) {
    QWidget* window = app.window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    int bottom = window->height();
    // Submit itself is measured against the window's foot, since its centre lies below its own top
    // edge and would never pass. With a window 800 high and Submit's top at 700, another widget's
    // centre passes from 101 to 699.
    if (QWidget* submit = reachableNamed(app, QStringLiteral("submitButton")); submit && submit != widget)
        bottom = submit->mapTo(window, QPoint(0, 0)).y();
    return centre.y() > 100 && centre.y() < bottom;
}

// The named widget, dragging the form up or down until it is in sight and a finger reaches it.
QWidget* reachedOnTheForm(RoadApp& app, const QString& objectName) {
    QWidget* found = nullptr;
    for (int drags = 0; drags < 10; ++drags) {
        // The lookup is repeated on every poll, and the pointer is returned only when the widget
        // is reachable and in sight at the same moment. The short wait leaves time for a drag to
        // come to rest.
        if (RoadApp::waitFor([&] { return (found = reachableNamed(app, objectName)) != nullptr && inSightOnTheForm(app, found); },
                             1500))
            return found;
        QWidget* form = reachableNamed(app, QStringLiteral("identityForm"));
        if (!form)
            return nullptr;
        // Above the visible part: the content goes down; else up.
        QWidget* target = app.window()->findChild<QWidget*>(objectName);
        // A plain findChild also finds a widget that can't be reached now, which gives the
        // direction to drag. If there is none yet, the form is dragged up to look further down.
        const bool above = target && target->mapTo(app.window(), target->rect().center()).y() <= 100;
        app.drag(form, 0, above ? 220 : -220);
    }
    return nullptr;
}

// The form's row of the kind: its picker button.
QWidget* pickerOfRow(RoadApp& app, int kind) {
    // The kinds used here are 1 for the date of birth, 2 for the document type and 3 for the
    // document number.
    QWidget* row = reachedOnTheForm(app, QStringLiteral("identityRow%1").arg(kind));
    if (!row)
        return nullptr;
    for (QWidget* candidate : row->findChildren<QWidget*>(QStringLiteral("pickButton")))
        if (app.reachable(candidate))
            return candidate;
    return nullptr;
}

// The photo slot's picture from the album: the slot, the album's one picture, Done.
void choosePhotoFor(RoadApp& app, int slot) {
    QWidget* button = reachedOnTheForm(app, QStringLiteral("photoSlot%1").arg(slot));
    ASSERT_TRUE(button) << "the form shows no photo slot " << slot << ": "
                        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.tap(button);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Photos")));
    QWidget* photo = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (photo = reachableNamed(app, QStringLiteral("photoCell"))) != nullptr; }))
        << "the album shows no picture: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.tap(photo);
    // The album either offers Done or closes by itself after the tap, so the wait accepts both and
    // the second check tells which came. A timeout isn't a failure here: the wait for the selected
    // slot below decides.
    if (RoadApp::waitFor([&] { return app.showsText(QStringLiteral("Done (1)")) || !app.showsText(QStringLiteral("Photos")); },
                         5000) &&
        app.showsText(QStringLiteral("Done (1)"))) {
        ASSERT_TRUE(app.tap(QStringLiteral("Done (1)")));
    }
    // Uploaded: the slot shows the picture, selected.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        // The slot is looked up again on each poll instead of using the button tapped earlier, so
        // a rebuilt form does no harm.
        auto* shown = qobject_cast<platform::Control*>(reachableNamed(app, QStringLiteral("photoSlot%1").arg(slot)));
        return shown && shown->isSelected();
    }, 15000))
        << "the photo of slot " << slot << " was not taken: " << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
}

// The photo slots the region's rules show on the form.
QList<int> photoSlotsShown(RoadApp& app) {
    // Slots are counted by their presence in the window, not by reach, so those scrolled out of
    // sight are included. If only photoSlot0 and photoSlot2 exist, the result is 0 and 2.
    QList<int> shownSlots;
    for (int slot = 0; slot < 4; ++slot)
        if (app.window()->findChild<QWidget*>(QStringLiteral("photoSlot%1").arg(slot)))
            shownSlots.append(slot);
    return shownSlots;
}

// The date of birth: its picker opens on the latest date allowed; the year wheel dragged
// down goes back some years, and Confirm closes the sheet on the date taken.
void pickTheDateOfBirth(RoadApp& app) {
    QWidget* birthday = pickerOfRow(app, 1);
    ASSERT_TRUE(birthday);
    app.tap(birthday);
    turnTheYearWheel(app, 200);
    if (::testing::Test::HasFatalFailure())
        return;
    app.screenshot(QStringLiteral("road-identity-birthday.png"));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
    ASSERT_TRUE(RoadApp::waitFor([&] {
        auto* row = app.window()->findChild<QWidget*>(QStringLiteral("identityRow1"));
        auto* field = row ? row->findChild<platform::TextField*>() : nullptr;
        return field && !field->text().isEmpty();
    })) << "no date of birth was taken";
}

// Every photo the region asks for, from the album.
void chooseEveryPhoto(RoadApp& app) {
    // The list is taken once, before the first photo, so the slots must already be on the form.
    for (const int slot : photoSlotsShown(app)) {
        choosePhotoFor(app, slot);
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

// Submit on the form, the checklist with the name and number, its Submit, the alert.
void submitThroughTheChecklist(RoadApp& app, const QString& documentNo) {
    QWidget* submit = reachedOnTheForm(app, QStringLiteral("submitButton"));
    ASSERT_TRUE(submit);
    app.tap(submit);
    // The checklist must repeat both the name and the number typed before anything is sent.
    ASSERT_TRUE(app.waitForText(kIdentityChecklistTitle));
    ASSERT_TRUE(app.waitForText(kRoadName));
    ASSERT_TRUE(app.waitForText(documentNo));
    app.screenshot(QStringLiteral("road-identity-checklist.png"));
    QWidget* next = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (next = reachableNamed(app, QStringLiteral("nextButton"))) != nullptr; }));
    app.tap(next);
    ASSERT_TRUE(app.waitForText(kIdentitySubmitted));
    app.screenshot(QStringLiteral("road-identity-submitted.png"));
    QWidget* confirm = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (confirm = reachableNamed(app, QStringLiteral("confirmButton"))) != nullptr; }));
    app.tap(confirm);
    // Waits until the alert has gone, so that the caller's next step doesn't meet it.
    ASSERT_TRUE(RoadApp::waitFor([&] { return !app.showsText(kIdentitySubmitted); }));
}

} // namespace

void bindThePhone(RoadApp& app, const RoadSandbox& sandbox) {
    ASSERT_TRUE(app.waitForText(QStringLiteral("Bind your phone number")));
    app.screenshot(QStringLiteral("road-identity-bind-phone.png"));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Phone number"), kRoadPhone));
    ASSERT_TRUE(app.tap(QStringLiteral("Get code")));
    QString code;
    // The code is there only once the back end has handled the request, so an empty answer means
    // asking again.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        code = sandbox.lastCode(kRoadPhone);
        return !code.isEmpty();
    }));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Verification code"), code));
    ASSERT_TRUE(app.tap(QStringLiteral("Confirm")));
}

void fillAndSubmitTheIdentityForm(RoadApp& app, const QString& documentNo) {
    ASSERT_TRUE(app.waitForText(kIdentityFormTitle));
    // The title can show before the photo slots do, and chooseEveryPhoto would pass over slots
    // that come later.
    ASSERT_TRUE(RoadApp::waitFor([&] { return !photoSlotsShown(app).isEmpty(); }))
        << app.visibleTexts().join(QStringLiteral(" | ")).toStdString();
    app.screenshot(QStringLiteral("road-identity-form.png"));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Name as on your document"), kRoadName));

    pickTheDateOfBirth(app);
    if (::testing::Test::HasFatalFailure())
        return;

    // The document type from the back end's list.
    QWidget* type = pickerOfRow(app, 2);
    ASSERT_TRUE(type);
    app.tap(type);
    ASSERT_TRUE(app.waitForText(QStringLiteral("Choose a document type")));
    ASSERT_TRUE(app.tap(QStringLiteral("Passport")));
    ASSERT_TRUE(app.typeInto(QStringLiteral("Number on your document"), documentNo));

    chooseEveryPhoto(app);
    if (::testing::Test::HasFatalFailure())
        return;
    app.screenshot(QStringLiteral("road-identity-form-filled.png"));
    submitThroughTheChecklist(app, documentNo);
}

void correctAndResubmitTheIdentityForm(RoadApp& app, const QString& documentNo) {
    ASSERT_TRUE(app.waitForText(kIdentityFormTitle));
    // The answers sent before are there.
    ASSERT_TRUE(app.waitForText(kRoadName));
    app.screenshot(QStringLiteral("road-identity-form-again.png"));
    QWidget* number = reachedOnTheForm(app, QStringLiteral("identityRow3"));
    ASSERT_TRUE(number);
    platform::TextField* field = number->findChild<platform::TextField*>();
    ASSERT_TRUE(field);
    // The tap gives the field the focus, which the Backspace keys below need: they go to whichever
    // widget holds it.
    app.tap(field);
    // The number sent before, erased key by key.
    for (qsizetype i = field->text().size(); i > 0; --i)
        app.finger().key(QApplication::focusWidget(), Qt::Key_Backspace);
    RoadApp::settle();
    EXPECT_TRUE(field->text().isEmpty()) << field->text().toStdString();
    app.type(documentNo);
    // The date of birth and the photos are asked again.
    pickTheDateOfBirth(app);
    if (::testing::Test::HasFatalFailure())
        return;
    chooseEveryPhoto(app);
    if (::testing::Test::HasFatalFailure())
        return;
    submitThroughTheChecklist(app, documentNo);
}

void turnTheYearWheel(RoadApp& app, double dy) {
    OVRINDatePickerViewzqv* wheels = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] {
        for (auto* candidate : app.window()->findChildren<OVRINDatePickerViewzqv*>())
            if (app.reachable(candidate))
                wheels = candidate;
        return wheels != nullptr;
    })) << "no date wheels show";
    // A sixth of the width is the middle of the left third, where the year wheel is: wheels 300
    // wide are dragged at x = 50, halfway down.
    const QPointF yearWheel = wheels->mapTo(app.window(), QPoint(wheels->width() / 6, wheels->height() / 2));
    app.finger().swipe(yearWheel, yearWheel + QPointF(0, dy), 400, 12, 150);
    RoadApp::settle();
}

void reviewTheIdentity(const RoadSandbox& sandbox, const QString& userId, const QString& result, const QString& reason) {
    QJsonObject args{{QStringLiteral("userId"), userId}, {QStringLiteral("result"), result}};
    if (!reason.isEmpty())
        args.insert(QStringLiteral("rejectReason"), reason);
    // An answer that isn't an object becomes an empty one, whose status reads as an empty string
    // and so fails the comparison with the result asked for.
    const QJsonObject decided = sandbox.control("POST", QStringLiteral("identity/review"), args).toObject();
    ASSERT_EQ(decided.value(QStringLiteral("status")).toString(), result);
}

QJsonObject identitySubmissionOf(const RoadSandbox& sandbox, const QString& userId) {
    // Gives an empty object when the back end's answer isn't an object.
    return sandbox.control("GET", QStringLiteral("identity/submission?userId=") + userId).toObject();
}

} // namespace roads
