// The identity screens against the local back end: the identity route into the form, the
// form's region rules, photos uploaded to the back end, the checklist and the submission,
// the reviewer's decision as the banner and the live account see it, the leave alert, the
// identity guard, the region change page and the country picker.

#include "funding/core/identity/RegionPicks.h"
#include "funding/screens/kyc/OVRINCountrySelectViewControllerzqv.h"
#include "funding/screens/kyc/OVRINIdentityRegistration.h"
#include "funding/screens/kyc/OVRINKycInterceptorzqv.h"
#include "funding/screens/kyc/OVRINKycQuitAlertzqv.h"
#include "user/screens/input/OVRINPhoneTextFieldView.h"
#include "funding/screens/kyc/OVRINKycSuccessAlertzqv.h"
#include "funding/screens/kyc/OVRINOpenRealNameFillViewControllerzqv.h"
#include "funding/screens/kyc/OVRINOpenRealNameInfoViewControllerzqv.h"
#include "ui/popup/OVRINBirthdayPickerSheetzqv.h"
#include "funding/screens/kyc/OVRINRegionUpdateViewControllerzqv.h"
#include "funding/screens/kyc/OVRINTradeKYCViewzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/photo/PhotoPickerController.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/funding/FundingTestSupport.h"
#include "ui/helpers/OVRINDatePickerViewzqv.h"
#include "ui/input/OVRINTextFieldView.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINBottomSheetViewzqv.h"

#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using Form = OVRINOpenRealNameFillViewControllerzqv;

// The tests share one pattern: sign in a depositor, put an identity status on the back end, have
// the manager fetch it, push a bare root page and open the screen under test above it. The helpers
// depend on that order, since setStatus() posts the signed-in userId and the tests read a
// navigation stack of one page as "back at the root".
class IdentityScreens : public fundingtest::FundingScreenSuite {
protected:
    // The base fixture is set up first here and torn down last in TearDown(), so the network hooks
    // are replaced only while the rest of the fixture exists.
    void SetUp() override {
        FundingScreenSuite::SetUp();
        ovrin_registerIdentityClasses();
        // picture() writes into this directory. A fatal failure in SetUp() makes the test
        // framework skip the test body, so no test runs without it.
        ASSERT_TRUE(pictures.isValid());
        // The photo picker over the visible screen and the upload's progress, as the app
        // installs them.
        savedHooks = OVRINNetworkHooks::shared();
        // This is a reference to the shared object, so the assignments below change the hooks for
        // the whole process. The copy in savedHooks has to be taken before them, or TearDown()
        // would put the replacements back.
        OVRINNetworkHooks& hooks = OVRINNetworkHooks::shared();
        // The widget passed by the caller is left unused and null is handed on, while the
        // selection limits and the completion go through unchanged. The completion is moved, so it
        // must not be used after this call.
        hooks.selectImages = [](QWidget*, int maxSelect, bool isAvatar, bool directToAlbum, OVRINNetworkHooks::ImagesCompletion done) {
            CommonKit::doImageSelectOn(nullptr, maxSelect, isAvatar, directToAlbum, std::move(done));
        };
        hooks.hideUploadProgress = [](QWidget* view) { dismissHUDLoading(view); };
        hooks.dismissLoading = [](QWidget* view) { dismissHUDLoading(view); };
    }
    void TearDown() override {
        // The whole object is put back, not just the three hooks set above, so a hook that a test
        // changes for itself does not reach the next test either.
        OVRINNetworkHooks::shared() = savedHooks;
        FundingScreenSuite::TearDown();
    }

    void showRoot() { show(std::make_shared<platform::ViewController>()); }

    // A generated picture of a document side, as the user's photo library holds it.
    QString picture(const QString& name, const QColor& colour) {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        painter.drawText(20, 100, name);
        // The painter must be finished before the image is saved, because it still holds the image
        // as its paint device.
        painter.end();
        const QString path = pictures.filePath(name + QStringLiteral(".png"));
        // ASSERT macros return without a value and so cannot be used in a function that returns a
        // string; a failed save is recorded and the path still goes back to the caller.
        EXPECT_TRUE(image.save(path));
        return path;
    }

    // Taps the slot and picks the picture in the picker; waits for the upload.
    void uploadInto(Form* form, Form::PhotoSlot slot, const QString& path) {
        // A failed ASSERT in this helper returns from the helper alone. The calling test runs on
        // and meets the missing photo in its own later checks.
        platform::Button* button = form->slotButton(slot);
        ASSERT_TRUE(button);
        // The slot's own action (the slot may lie below the visible part of the list).
        form->ovrin_onSlotAction(slot);
        // The visible page is one inside the picker, and the picker is that page's navigation
        // controller, hence the cast on navigationController(). It stays null until the picker is
        // on screen, so the lookup is repeated on each turn.
        platform::PhotoPickerController* picker = nullptr;
        ASSERT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            platform::ViewController* top = OVRINRouterzqv::currentViewController();
            picker = top ? qobject_cast<platform::PhotoPickerController*>(top->navigationController()) : nullptr;
            return picker != nullptr;
        }));
        picker->choosePaths({path});
        // The slot's button turning selected is taken as the sign that the upload has ended. This
        // tells something only for a slot that starts empty: one that is already selected would
        // end the wait at once, before the new picture has arrived.
        ASSERT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            return button->isSelected();
        }));
    }

    // Waits until the form has its regions and the chosen region's rules.
    Form* openFormByRoute() {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/account/kyc")));
        Form* form = waitTopPage<Form>();
        // The function returns a pointer, so it records the failure and returns null instead of
        // asserting; callers assert on the result before they use it.
        EXPECT_TRUE(form);
        if (!form)
            return nullptr;
        // Three things are awaited together: the region list, which is an empty optional until it
        // is there, the document types and the front slot. Tests go on to dereference regions()
        // and use the first document type without checking again.
        EXPECT_TRUE(testing_support::spinUntil([&] {
            settleScreens();
            return form->regions().has_value() && !form->documentTypes().isEmpty() && form->slotButton(Form::PhotoSlot::Front);
        }));
        return form;
    }

    // Two steps are needed: the back end gets the new status, then the manager is told to fetch
    // it. Without the fetch the screens would go on showing the status the manager held before.
    // The callback writes to a local variable, so the function waits for it before it returns.
    void setStatus(const QString& status, const QString& reason = {}) {
        // The bonus sent here as 10 is the amount that the banner and the leave alert are later
        // expected to show as "10.00 USD"; a change here must be made in those checks too.
        sandbox().control("POST", "trade/identity", {{"userId", userId}, {"status", status}, {"rejectReason", reason}, {"bonus", "10"}});
        bool done = false;
        manager().ovrin_getKycStatusOnCompletionBlock([&done](bool, const QString&) { done = true; });
        ASSERT_TRUE(testing_support::spinUntil([&done] { return done; }));
    }

    // The directory and the pictures in it are removed when the fixture is destroyed, after the
    // test has ended.
    QTemporaryDir pictures;
    OVRINNetworkHooks savedHooks;
};

TEST_F(IdentityScreens, TheFormSendsTheIdentityForReviewAndApprovalFreesTheLiveAccount) {
    signInDepositor();
    setStatus(QStringLiteral("REJECTED"), QStringLiteral("The photo is blurred"));
    showRoot();
    Form* form = openFormByRoute();
    ASSERT_TRUE(form);
    // The user's region is among the accepted ones: it is chosen, with its own rules.
    EXPECT_FALSE(form->region().code.isEmpty());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_Real_Title"))));
    render(QStringLiteral("identity_form.png"));

    // Singapore asks for 18 years, a proof of address and a selfie.
    OVRINRegionModelzqv singapore;
    // The optional can be dereferenced because openFormByRoute() has waited for it. If the list
    // has no SG entry, the model keeps its default code and the assertion after the loop stops the
    // test before a blank region is chosen.
    for (const OVRINRegionModelzqv& r : *form->regions())
        if (r.code == QLatin1String("SG"))
            singapore = r;
    ASSERT_EQ(singapore.code, "SG");
    form->ovrin_handleRegion(singapore);
    // Choosing the region does not change the form at once. The selfie slot has no button until
    // the rules ask for one, and needAddress comes from the same rules, so both are awaited before
    // anything is filled in.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return form->slotButton(Form::PhotoSlot::Selfie) != nullptr && form->values().needAddress;
    }));

    // The name takes at most 80 characters.
    OVRINTextFieldView* name = form->inputView(Form::RowKind::Name);
    ASSERT_TRUE(name);
    // 85 characters are typed and 80 are kept, so the last five are dropped.
    driver->type(name->field(), QString(85, u'a'));
    EXPECT_EQ(form->values().name.size(), 80);
    // The field is emptied first, because it is full at 80 characters and would take nothing of
    // the next name.
    name->setText(QString());
    driver->type(name->field(), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(form->values().name, "Ada Lovelace");

    // The date of birth from its picker, which ends at the limit's day.
    tap(form->inputView(Form::RowKind::Birthday)->parentWidget()->findChild<platform::Button*>(QStringLiteral("pickButton")));
    // The button was looked up under the field's parent because the birthday and document type
    // rows each have a child named pickButton; a search from the whole form could return the wrong
    // one.
    auto* birthday = tradetest::shownSheet<OVRINBirthdayPickerSheetzqv>();
    ASSERT_TRUE(birthday);
    // The limit moves with the day of the run: on 1 March 2030 the last date offered would be 1
    // March 2012. It is therefore computed here and not written as a fixed date.
    EXPECT_EQ(birthday->picker()->maximumDate().date(), QDate::currentDate().addYears(-18));
    birthday->picker()->setDate(QDateTime(QDate(1990, 5, 6), QTime(0, 0)));
    // The date was set from code, so the test sends the value change itself, as turning the wheel
    // would, before it taps Done.
    birthday->picker()->sendActions(platform::ControlEvent::ValueChanged);
    tap(birthday->doneButton());
    EXPECT_EQ(form->values().birthString, "1990-05-06");
    EXPECT_EQ(form->inputView(Form::RowKind::Birthday)->text(), "1990-05-06");

    // The document type from the server's list.
    tap(form->inputView(Form::RowKind::DocumentType)->parentWidget()->findChild<platform::Button*>(QStringLiteral("pickButton")));
    auto* types = tradetest::shownSheet<OVRINBottomSheetViewzqv>();
    ASSERT_TRUE(types);
    ASSERT_EQ(types->actions().size(), 3);
    // The action's block is called directly and not through a tap on its row, so the test also has
    // to close the sheet itself on the next line.
    types->actions().first()->selectBlock();
    types->doDismissAlertAndSheetView();
    EXPECT_EQ(form->values().certType, "PASSPORT");
    driver->type(form->inputView(Form::RowKind::DocumentNumber)->field(), QStringLiteral("S9911223"));

    // Submit with the back photo missing: the back slot is what is missing, nothing goes on.
    uploadInto(form, Form::PhotoSlot::Front, picture(QStringLiteral("front"), Qt::darkCyan));
    tap(form->submitButton());
    EXPECT_EQ(topPage<Form>(), form);
    // At this point the address and selfie photos are missing as well. Getting BackPhoto as the
    // answer therefore also fixes the order in which gaps are looked for: back before address and
    // selfie.
    EXPECT_EQ(identity_form::firstMissingInput(form->values()), identity_form::IdentityInput::BackPhoto);
    uploadInto(form, Form::PhotoSlot::Back, picture(QStringLiteral("back"), Qt::darkMagenta));
    uploadInto(form, Form::PhotoSlot::Address, picture(QStringLiteral("address"), Qt::darkYellow));
    uploadInto(form, Form::PhotoSlot::Selfie, picture(QStringLiteral("selfie"), Qt::darkGreen));
    render(QStringLiteral("identity_form_filled.png"));

    // The checklist shows what goes out, with the account's contact.
    tap(form->submitButton());
    auto* checklist = waitTopPage<OVRINOpenRealNameInfoViewControllerzqv>();
    ASSERT_TRUE(checklist);
    // The rows' label and value, top to bottom.
    const auto rows = [checklist] {
        // Only the cells on screen are read, so the check for four rows below also requires that
        // all of them fit without scrolling.
        QStringList texts;
        for (platform::TableViewCell* cell : checklist->tableView()->visibleCells())
            texts << cell->textLabel()->text() + QStringLiteral("=") + cell->detailTextLabel()->text();
        return texts;
    };
    EXPECT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        // The order of the conditions matters: openInfo() may still be null and the list may still
        // be short, so both are tested before the fourth row and the email are read.
        return manager().openInfo() && rows().size() == 4
               && rows().at(3) == NSLocalizedString(QStringLiteral("Open_Data_Email")) + "=" + manager().openInfo()->email;
    })) << rows().join(u'|').toStdString();
    // value() gives an empty string for a missing row, so a short list fails the comparison
    // instead of reading past its end.
    EXPECT_EQ(rows().value(0), NSLocalizedString(QStringLiteral("Open_Data_RealName")) + "=Ada Lovelace");
    EXPECT_EQ(rows().value(1), NSLocalizedString(QStringLiteral("Open_Data_Certificate")) + "=S9911223");
    // Every value is shown whole: its label is at least as wide as its text.
    settleScreens();
    for (platform::TableViewCell* cell : checklist->tableView()->visibleCells()) {
        // The width of the text is measured with the label's own font; a label narrower than that
        // would cut off part of the value.
        QLabel* value = cell->detailTextLabel();
        EXPECT_GE(value->width(), value->fontMetrics().horizontalAdvance(value->text())) << value->text().toStdString();
    }
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Open_Data_Title"))));
    render(QStringLiteral("identity_checklist.png"));

    tap(checklist->nextButton());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return tradetest::shownSheet<OVRINKycSuccessAlertzqv>() != nullptr;
    }));
    // One page left means that the form and the checklist have both been taken off the stack and
    // only the root remains beneath the alert.
    EXPECT_EQ(nav->viewControllers().size(), 1);
    auto* submitted = tradetest::shownSheet<OVRINKycSuccessAlertzqv>();
    // A tap beside this alert must not close it, which leaves its button as the way on that the
    // test uses.
    EXPECT_FALSE(submitted->backgoundTapDismissEnable());
    render(QStringLiteral("identity_submitted.png"));
    tap(submitted->button());

    // The back end holds the submission in review, four photos in order.
    const QJsonObject held = sandbox().control("GET", "identity/submission?userId=" + userId).toObject();
    EXPECT_EQ(held.value("status").toString(), "PENDING_REVIEW");
    const QJsonObject submission = held.value("submission").toObject();
    EXPECT_EQ(submission.value("region").toString(), "SG");
    EXPECT_EQ(submission.value("birthday").toString(), "1990-05-06");
    // Only the number of photos is checked here. The test that reopens the form with its photos
    // compares them address by address.
    EXPECT_EQ(submission.value("photos").toArray().size(), 4);
    // The submission was just read from the back end itself, while the manager keeps its own copy
    // of the status, so it is brought up to date before it is compared.
    syncManager();
    EXPECT_EQ(manager().openInfoStatus(), OVRINOpenInfoStatus::PendingReview);
    // The flag collects over the user's accounts: one account under review is enough to make it
    // true. After approval the same loop must leave it false, which then says that none of them is
    // under review.
    bool underReview = false;
    for (const QJsonValue& account : sandbox().control("GET", "trade/accounts?userId=" + userId).toArray())
        underReview |= account.toObject().value("underReview").toBool();
    EXPECT_TRUE(underReview);

    // The reviewer approves: the live account is free.
    ASSERT_EQ(sandbox().control("POST", "identity/review", {{"userId", userId}, {"result", "APPROVED"}}).toObject().value("status"),
              "APPROVED");
    syncManager();
    EXPECT_EQ(manager().openInfoStatus(), OVRINOpenInfoStatus::Approved);
    // The flag is cleared before the second pass; since the loop only ever adds to it, the true
    // from before the approval would otherwise stay.
    underReview = false;
    for (const QJsonValue& account : sandbox().control("GET", "trade/accounts?userId=" + userId).toArray())
        underReview |= account.toObject().value("underReview").toBool();
    EXPECT_FALSE(underReview);
}

TEST_F(IdentityScreens, ARejectionShowsItsReasonOnTheBanner) {
    signInDepositor();
    // A null pointer means that the part is not checked in that case. For the button an empty
    // string means "must be hidden", while for the subtitle an empty string is skipped just like
    // null.
    struct Case {
        const char* status;
        const char* reason;
        const char* title;
        const char* button; // empty: hidden
        const char* subtitle;
    };
    const Case cases[] = {
        {"REJECTED", "The photo is blurred", "Mine_Kyc_Review_Error", "Withdrawal_Modify", "The photo is blurred"},
        {"PENDING_REVIEW", "", "Mine_Kyc_Review", "", nullptr},
        {"APPROVED", "", nullptr, nullptr, ""},
    };
    for (const Case& c : cases) {
        setStatus(QString::fromLatin1(c.status), QString::fromLatin1(c.reason));
        // A new banner is built for each case after the status has been fetched, so nothing from
        // the case before can remain in its labels.
        OVRINTradeKYCViewzqv banner;
        banner.resize(390, 80);
        if (c.title)
            EXPECT_EQ(banner.titleLabel()->text(), NSLocalizedString(QString::fromLatin1(c.title))) << c.status;
        if (c.button) {
            // With "Withdrawal_Modify" the name is not empty, so isHidden() must be false; with ""
            // it must be true. The banner itself is not shown by this test, so isVisible() would
            // be false in both cases and could not tell them apart.
            EXPECT_EQ(banner.button()->isHidden(), QString::fromLatin1(c.button).isEmpty()) << c.status;
            if (*c.button)
                EXPECT_EQ(banner.button()->currentTitle(), NSLocalizedString(QString::fromLatin1(c.button)));
        }
        if (c.subtitle && *c.subtitle)
            EXPECT_EQ(banner.subtitleLabel()->text(), QString::fromLatin1(c.subtitle)) << c.status;
        // This subtitle carries an amount within a longer sentence, so the test looks for the
        // formatted bonus inside it instead of comparing the whole text.
        if (c.status == QLatin1String("PENDING_REVIEW"))
            EXPECT_TRUE(banner.subtitleLabel()->text().contains(QStringLiteral("10.00 USD"))) << banner.subtitleLabel()->text().toStdString();
    }
}

TEST_F(IdentityScreens, TheFormReopenedAfterARejectionKeepsTheAnswersSent) {
    signInDepositor();
    sandbox().control("POST", "trade/identity",
                      {{"userId", userId}, {"status", "REJECTED"}, {"rejectReason", "The photo is blurred"},
                       {"name", "Ada Lovelace"}, {"documentType", "PASSPORT"}, {"documentNo", "P7654321"}});
    // setStatus() sends no name or document, so this test posts them itself and then has to repeat
    // the fetch that setStatus() would have done.
    bool done = false;
    manager().ovrin_getKycStatusOnCompletionBlock([&done](bool, const QString&) { done = true; });
    ASSERT_TRUE(testing_support::spinUntil([&done] { return done; }));
    syncManager();
    ASSERT_TRUE(manager().openInfo());
    showRoot();
    Form* form = openFormByRoute();
    ASSERT_TRUE(form);
    // The earlier answers may reach the form after openFormByRoute() has returned, so the name is
    // awaited; the other answers are then expected to be there with it.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return form->values().name == "Ada Lovelace";
    }));
    EXPECT_EQ(form->values().documentId, "P7654321");
    EXPECT_EQ(form->values().certType, "PASSPORT");
    EXPECT_EQ(form->inputView(Form::RowKind::Name)->field()->text(), "Ada Lovelace");
    // Why the documents were not accepted, at the top of the form.
    const QString why = NSLocalizedString(QStringLiteral("Mine_Kyc_Review_Error")) + QStringLiteral(": The photo is blurred");
    EXPECT_TRUE(showsText(why)) << shownTexts().join(QLatin1Char('|')).toStdString();
    render(QStringLiteral("identity_form_rejected.png"));
}

// The submission is made through the net service, not through the form, so whatever the reopened
// form shows must have come back from the server and not from an earlier page.
TEST_F(IdentityScreens, TheFormReopenedAfterARejectionShowsTheBirthdayRegionAndPhotosSent) {
    signInDepositor();
    // Four photos of the user, uploaded and sent for Singapore; the reviewer rejects them.
    const QList<QColor> colours{QColor(0, 128, 128), QColor(128, 0, 128), QColor(128, 128, 0), QColor(0, 100, 0)};
    QStringList addresses;
    // The pictures go up one at a time, each awaited before the next. The addresses therefore end
    // up in the order of the colours, and later checks use the same index for colour, address and
    // slot.
    for (const QColor& colour : colours) {
        QImage image(320, 200, QImage::Format_RGB32);
        image.fill(colour);
        QString address;
        bool done = false;
        OVRINImageUploadHelperzqv::doUploadImage(image, OVRINImageUploadTypeUserIdentity, nullptr,
                                                [&](const QImage&, const QString& uploaded, const QString&) {
                                                    address = uploaded;
                                                    done = true;
                                                });
        ASSERT_TRUE(testing_support::spinUntil([&] { return done; }));
        ASSERT_FALSE(address.isEmpty());
        addresses.append(address);
    }
    OVRINUserNetServicezqv::IdentityAudit audit;
    audit.name = QStringLiteral("Ada Lovelace");
    audit.birthday = QStringLiteral("1990-05-06");
    // A document of this user's own.
    const QString documentNo = QStringLiteral("S") + userId;
    audit.documentNo = documentNo;
    audit.documentType = QStringLiteral("PASSPORT");
    audit.region = QStringLiteral("SG");
    audit.photos = addresses;
    ASSERT_EQ(await([&](auto done) { OVRINUserNetServicezqv::updateIdenfierAuditWithName(audit, OVRINModelClass{}, done); })
                  .responseCode,
              200);
    ASSERT_EQ(sandbox()
                  .control("POST", "identity/review",
                           {{"userId", userId}, {"result", "REJECTED"}, {"rejectReason", "The selfie is blurred"}})
                  .toObject()
                  .value("status"),
              "REJECTED");
    bool fetched = false;
    manager().ovrin_getKycStatusOnCompletionBlock([&fetched](bool, const QString&) { fetched = true; });
    ASSERT_TRUE(testing_support::spinUntil([&fetched] { return fetched; }));
    syncManager();
    ASSERT_TRUE(OVRINUserManagerzqv::sharedManager().user());
    // If the user's own region were SG, the form would show SG by default and the test could not
    // tell that it was restored from the submission.
    ASSERT_NE(OVRINUserManagerzqv::sharedManager().user()->regionCode, "SG") << "the region comes from the submission";

    showRoot();
    Form* form = openFormByRoute();
    ASSERT_TRUE(form);
    // This order must match that of the colours and uploaded addresses: front, back, address,
    // selfie.
    const Form::PhotoSlot photoSlots[] = {Form::PhotoSlot::Front, Form::PhotoSlot::Back, Form::PhotoSlot::Address,
                                     Form::PhotoSlot::Selfie};
    // openFormByRoute() waits only for some region's rules and the front slot, so the form may
    // still be showing the default region here. A slot's button can be null until the rules ask
    // for it, hence the null check before isSelected().
    EXPECT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        if (form->region().code != "SG")
            return false;
        for (Form::PhotoSlot which : photoSlots)
            if (!form->slotButton(which) || !form->slotButton(which)->isSelected())
                return false;
        return true;
    })) << form->region().code.toStdString();
    const identity_form::IdentityFormValues v = form->values();
    EXPECT_EQ(v.name, "Ada Lovelace");
    EXPECT_EQ(v.birthString, "1990-05-06");
    EXPECT_EQ(form->inputView(Form::RowKind::Birthday)->text(), "1990-05-06");
    EXPECT_EQ(v.documentId, documentNo);
    EXPECT_EQ(v.certType, "PASSPORT");
    EXPECT_EQ(v.countryCode, "SG");
    EXPECT_EQ((QStringList{v.frontImageUrl, v.backImageUrl, v.addressImageUrl, v.selfieImageUrl}), addresses);
    // Each slot shows the picture sent into it, as the server keeps it.
    for (int i = 0; i < 4; ++i) {
        const std::optional<QImage> shown = form->slotButton(photoSlots[i])->backgroundImage(platform::ControlState::Normal);
        // Both cases are ruled out before a pixel is read: no picture set for this state, and a
        // picture that is null.
        ASSERT_TRUE(shown && !shown->isNull()) << i;
        // (Uploaded as JPEG: the colours within a few steps.)
        const QColor pixel = shown->pixelColor(shown->width() / 2, shown->height() / 2);
        const QColor sent = colours.at(i);
        // The three channel differences are added up. The closest two colours sent, such as
        // (0,128,128) and (0,100,0), are 28 + 128 = 156 apart, so a limit of 24 allows for JPEG
        // loss and still catches two photos that have changed places.
        EXPECT_LE(std::abs(pixel.red() - sent.red()) + std::abs(pixel.green() - sent.green()) + std::abs(pixel.blue() - sent.blue()), 24)
            << i << ": " << pixel.name().toStdString() << " for " << sent.name().toStdString();
    }
    EXPECT_EQ(identity_form::firstMissingInput(v), std::nullopt) << "the form can be sent again as it is";
    form->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Top, false);
    render(QStringLiteral("identity_form_reopened.png"));
    EXPECT_TRUE(showsText("1990-05-06"));
    // Another answer changed (the form lays itself out again): the photos stay in their
    // slots, one under the other right below the footer's tip, the footer as tall as they.
    form->setDocumentType(form->documentTypes().value(1));
    // The first type is chosen again, so the answers end up as they were while the form has gone
    // through two changes.
    form->setDocumentType(form->documentTypes().value(0));
    EXPECT_EQ(form->values().certType, "PASSPORT");
    platform::View* foot = form->footView();
    ASSERT_TRUE(foot);
    // The footer lies at the end of the list, so the list is scrolled all the way down before the
    // slots are checked for being visible.
    form->tableView()->setContentOffset(form->tableView()->maximumContentOffset(), false);
    settleScreens();
    render(QStringLiteral("identity_form_reopened_photos.png"));
    platform::Label* tip = nullptr;
    for (platform::Label* label : foot->findChildren<platform::Label*>())
        if (label->text() == NSLocalizedString(QStringLiteral("Open_Real_PngTip")))
            tip = label;
    ASSERT_TRUE(tip);
    // bottom() of a rectangle is its last row of pixels, y + height - 1, which is why the gaps
    // below subtract one more. With a tip ending at row 29, a slot at y = 45 gives 45 - 29 - 1 =
    // 15.
    int above = tip->geometry().bottom();
    for (Form::PhotoSlot which : photoSlots) {
        platform::Button* slot = form->slotButton(which);
        // Positions are relative to the parent, so they can be compared with each other only if
        // each slot sits directly in the footer.
        ASSERT_EQ(slot->parentWidget(), foot);
        EXPECT_TRUE(slot->isVisible());
        EXPECT_EQ(slot->height(), 173) << int(which);
        EXPECT_EQ(slot->y() - above - 1, 15) << int(which) << ": the gap above the slot";
        above = slot->geometry().bottom();
    }
    // Continuing the example with the first slot at 45: each next one is 173 + 15 = 188 lower, the
    // fourth starts at 609 and ends at row 781, and the footer must be 792 high, as 792 - 781 - 1
    // = 10.
    EXPECT_EQ(foot->height() - above - 1, 10) << "the footer ends under the last slot";
}

TEST_F(IdentityScreens, LeavingTheFormAsksAndContinueKeepsEverything) {
    signInDepositor();
    setStatus(QStringLiteral("REJECTED"), QStringLiteral("Blurred"));
    showRoot();
    Form* form = openFormByRoute();
    ASSERT_TRUE(form);
    driver->type(form->inputView(Form::RowKind::Name)->field(), QStringLiteral("Grace Hopper"));
    // A back swipe asks as the back button does (across the form's header, where no
    // control takes the finger).
    driver->swipe(QPointF(150, 160), QPointF(350, 160), 100, 10);
    settleScreens();
    auto* alert = tradetest::shownSheet<OVRINKycQuitAlertzqv>();
    ASSERT_TRUE(alert);
    // The page must still be at the left edge: the swipe brings up the question and does not drag
    // the form away before the user has answered.
    EXPECT_EQ(form->view()->x(), 0);
    EXPECT_TRUE(alert->titleLabel()->text().contains(QStringLiteral("10.00 USD")));
    EXPECT_EQ(topPage<Form>(), form);
    tap(alert->continueButton());
    ASSERT_TRUE(testing_support::spinUntil([] { return tradetest::shownSheet<OVRINKycQuitAlertzqv>() == nullptr; }));
    EXPECT_EQ(topPage<Form>(), form);
    EXPECT_EQ(form->values().name, "Grace Hopper");
    nav->backButtonTapped();
    settleScreens();
    // The first alert has been closed, so its pointer must not be used again; the one raised by
    // the back button is looked up anew.
    alert = tradetest::shownSheet<OVRINKycQuitAlertzqv>();
    ASSERT_TRUE(alert);
    tap(alert->giveupButton());
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return nav->viewControllers().size() == 1;
    }));
}

// Submit with fields empty says "Required" under each empty field's box, not under a
// filled one, and a field's mark goes as soon as it is filled; nothing goes on.
TEST_F(IdentityScreens, SubmitMarksEveryEmptyFieldAtItsBoxUntilItIsFilled) {
    signInDepositor();
    setStatus(QStringLiteral("REJECTED"), QStringLiteral("Blurred"));
    showRoot();
    Form* form = openFormByRoute();
    ASSERT_TRUE(form);
    OVRINTextFieldView* name = form->inputView(Form::RowKind::Name);
    OVRINTextFieldView* number = form->inputView(Form::RowKind::DocumentNumber);
    OVRINTextFieldView* birthday = form->inputView(Form::RowKind::Birthday);
    OVRINTextFieldView* region = form->inputView(Form::RowKind::Region);
    ASSERT_TRUE(name && number && birthday && region);
    // The fields have to start empty, or the marks expected after Submit would not follow from
    // what the test did.
    ASSERT_TRUE(form->values().name.isEmpty() && form->values().documentId.isEmpty() &&
                form->values().birthString.isEmpty());
    ASSERT_FALSE(form->values().countryCode.isEmpty()) << "the region is chosen by default";
    // Both conditions are needed: a hidden label may still hold a text, and a visible one may show
    // some other message.
    const auto marked = [](OVRINTextFieldView* box) {
        return platform::WidgetFinder::isShown(box->errorMsgLabel()) &&
               box->errorMsgLabel()->text() == NSLocalizedString(QStringLiteral("WithDraw_Auth_Required"));
    };
    EXPECT_FALSE(marked(name)) << "nothing is marked before Submit";
    tap(form->submitButton());
    settleScreens();
    EXPECT_EQ(topPage<Form>(), form);
    EXPECT_TRUE(marked(name));
    EXPECT_TRUE(marked(number));
    EXPECT_TRUE(marked(birthday));
    EXPECT_FALSE(marked(region)) << "a filled field is not marked";
    render(QStringLiteral("identity_form_required.png"));

    driver->type(name->field(), QStringLiteral("Grace Hopper"));
    settleScreens();
    EXPECT_FALSE(marked(name));
    EXPECT_TRUE(marked(number)) << "the others stay marked";
    form->setBirthDate(QDate(1990, 5, 6));
    settleScreens();
    // The boxes are fetched from the form again and not taken from the pointers above, because a
    // changed answer can make the form lay itself out anew.
    EXPECT_FALSE(marked(form->inputView(Form::RowKind::Birthday)));
    EXPECT_TRUE(marked(form->inputView(Form::RowKind::DocumentNumber)));
    // The typed name must survive the change made by setting the date.
    EXPECT_EQ(form->values().name, "Grace Hopper");
}

TEST_F(IdentityScreens, TheGuardOpensOnlyForAnApprovedIdentity) {
    signInDepositor();
    showRoot();
    OVRINKycInterceptorzqv guard;
    const OVRINRouterItemzqv item;
    const QUrl url(QStringLiteral("ovrin://qvx/account/withdrawal"));
    // Nothing held yet: the guard asks the server and then says so.
    manager().reset();
    // With no status held the guard cannot wait for the server inside this call. It refuses at
    // once, and the alert follows when the reply has come, which is why the alert is awaited.
    EXPECT_FALSE(guard.ovrin_checkHasValidAccessBeforeOpenWithURL(url, item));
    ASSERT_TRUE(testing_support::spinUntil([] {
        settleScreens();
        return tradetest::shownSheet<OVRINAlertViewzqv>() != nullptr;
    }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Mine_Kyc_To_Withdraw"))));
    // The alert is closed before the next step, so that the one found there can only come from the
    // second check.
    tradetest::shownSheet<OVRINAlertViewzqv>()->doDismissAlertAndSheetView();
    setStatus(QStringLiteral("PENDING_REVIEW"));
    EXPECT_FALSE(guard.ovrin_checkHasValidAccessBeforeOpenWithURL(url, item));
    settleScreens();
    // Here the status is already held, so the alert is there after the screens settle, with no
    // server reply to wait for.
    EXPECT_TRUE(tradetest::shownSheet<OVRINAlertViewzqv>());
    tradetest::shownSheet<OVRINAlertViewzqv>()->doDismissAlertAndSheetView();
    setStatus(QStringLiteral("APPROVED"));
    EXPECT_TRUE(guard.ovrin_checkHasValidAccessBeforeOpenWithURL(url, item));
    // Signing out forgets the status: the next user is not let through on it.
    session().logout();
    // Signing out takes effect later than the call, so the manager is looked at only after the
    // session reports that it has ended.
    ASSERT_TRUE(testing_support::spinUntil([] { return !session().isLogin(); }));
    EXPECT_EQ(manager().openInfoStatus(), OVRINOpenInfoStatus::NotSubmitted);
    EXPECT_FALSE(manager().kycInfo());
}

TEST_F(IdentityScreens, TheCountryPickerListsSearchesAndRemembersPicksPerUser) {
    signInDepositor();
    showRoot();
    auto picker = std::make_shared<OVRINCountrySelectViewControllerzqv>();
    QString picked;
    // Of the three values handed over only the last, the calling code, is kept; it comes without a
    // plus sign, as in "65".
    picker->selectBlock = [&picked](const QString&, const QString&, const QString& phoneCode) { picked = phoneCode; };
    nav->pushViewController(picker, false);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return !picker->dataSourceArray().isEmpty();
    }));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Region_Commoniy"))));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Region_Other"))));
    // Before anything is picked, the list of recent regions holds one entry, the region the app is
    // running with.
    ASSERT_EQ(picker->cacheSelectArray().size(), 1);
    EXPECT_EQ(picker->cacheSelectArray().first().code, OVRINRunInfozqv::sharedManager().regionModel.code);
    EXPECT_TRUE(platform::WidgetFinder::isShown(picker->searchField()));
    EXPECT_GE(picker->searchField()->height(), 40);
    // The two widgets may have different parents, so the field's position is converted to the
    // picker's view first. The list must start at least 40 below the field's top, so that it does
    // not run under it.
    EXPECT_GE(picker->tableView()->geometry().top(), picker->searchField()->mapTo(picker->view(), QPoint(0, 0)).y() + 40);
    render(QStringLiteral("country_picker.png"));

    // Were SG already the current region, picking it would add no second code and the stored order
    // below would show nothing.
    ASSERT_NE(OVRINRunInfozqv::sharedManager().regionModel.code, "SG");
    driver->type(picker->searchField(), QStringLiteral("+65"));
    settleScreens();
    EXPECT_FALSE(picker->resultTableView()->isHidden());
    ASSERT_EQ(picker->resultArray().size(), 1);
    EXPECT_EQ(picker->resultArray().first().code, "SG");
    render(QStringLiteral("country_picker_search.png"));
    // The page has a main list and a result list, and the table passed in tells it which of them
    // the row belongs to.
    picker->didSelectRow(*picker->resultTableView(), platform::IndexPath(0, 0));
    settleScreens();
    EXPECT_EQ(picked, "65");
    const QString firstUserCodes = region_picks::storedRecentCodes();
    // The latest pick comes first and codes are separated by commas: with GB as the running
    // region, the stored text would be "SG,GB".
    EXPECT_EQ(firstUserCodes, QStringLiteral("SG,") + OVRINRunInfozqv::sharedManager().regionModel.code);

    // Another user starts from their own picks.
    const QString firstUser = userId;
    session().logout();
    // The user has to be gone as well as the login, so that the next sign-in does not begin with
    // the first user still in place.
    ASSERT_TRUE(testing_support::spinUntil([] { return !session().isLogin() && !session().user(); }));
    signInDepositor();
    // This guards the check after it: with the same user signed in again, the recent codes would
    // rightly not be empty.
    ASSERT_NE(userId, firstUser);
    EXPECT_TRUE(region_picks::storedRecentCodes().isEmpty());
}

TEST_F(IdentityScreens, APhoneInputTakesItsCallingCodeFromThePicker) {
    signInDepositor();
    showRoot();
    // The page's view is the parent and deletes the input with itself, so the test does not. The
    // view is already on screen, and a child added to it then needs its own show().
    auto* phone = new OVRINPhoneTextFieldView(nav->topViewController()->view());
    phone->setGeometry(20, 200, 330, 60);
    phone->show();
    // The value is the calling code, a hyphen and the number. It is set before the change block is
    // installed, so what the block reports later comes from the pick.
    phone->setRegionPhone(QStringLiteral("44-7700900123"));
    QString reported;
    phone->setInputValueChangeBlock([&reported](const QString& text, const QString&, const QString&) { reported = text; });
    tap(phone->regionButton());
    OVRINCountrySelectViewControllerzqv* picker = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        picker = topPage<OVRINCountrySelectViewControllerzqv>();
        // The push has to be finished as well, because typing into a page that is still sliding in
        // could miss the search field.
        return picker && !picker->dataSourceArray().isEmpty() && !nav->isTransitioning();
    }));
    EXPECT_TRUE(picker->hidesBottomBarWhenPushed());
    driver->type(picker->searchField(), QStringLiteral("+65"));
    settleScreens();
    ASSERT_EQ(picker->resultArray().size(), 1);
    picker->didSelectRow(*picker->resultTableView(), platform::IndexPath(0, 0));
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return nav->viewControllers().size() == 1 && !nav->isTransitioning();
    }));
    EXPECT_EQ(phone->regionCode(), "65");
    EXPECT_EQ(phone->regionButton()->currentTitle(), "+65");
    // Only the calling code is replaced: "44-7700900123" becomes "65-7700900123" with the number
    // untouched. The plus sign appears on the button's title alone, not in regionCode() or in the
    // reported text.
    EXPECT_EQ(reported, "65-7700900123");
}

// The test covers the refusal: with a live account a different region can be chosen and saving can
// be tapped, yet nothing is sent.
TEST_F(IdentityScreens, TheRegionChangesOnlyForADemoAccount) {
    signInDepositor(); // a live account is current
    showRoot();
    auto page = std::make_shared<OVRINRegionUpdateViewControllerzqv>();
    bool saved = false;
    page->onUpdateSuccessBlock = [&saved] { saved = true; };
    nav->pushViewController(page, false);
    ASSERT_TRUE(testing_support::spinUntil([&] {
        settleScreens();
        return !page->dataSourceArray().isEmpty();
    }));
    const QString before = OVRINRunInfozqv::sharedManager().regionModel.code;
    // A row other than the current region is needed, so that there is something to save: if row 0
    // is the current one, row 1 is taken, otherwise row 0.
    const int other = page->rowAt<OVRINRegionModelzqv>(0).code == before ? 1 : 0;
    page->didSelectRow(*page->tableView(), platform::IndexPath(0, other));
    EXPECT_TRUE(page->saveItem()->isEnabled());
    page->ovrin_onChangeLanguaeAction();
    settleScreens();
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Setting_RegionUpdate_ConnectService"))));
    // The message alone would not prove the refusal, so the test also checks that no update
    // request went out and that the success block was not called.
    EXPECT_TRUE(requestsTo(QStringLiteral("/user/region/update")).isEmpty());
    EXPECT_FALSE(saved);
}

} // namespace
