// The feedback form, the deletion identity form, the live chat hand-off, the account
// manager's feedback with pictures and the promotion alert, driven on screen against the
// local back end.

#include "foundation/network/OVRINNetworkConfig.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "foundation/network/OVRINImageUploadHelperzqv.h"
#include "platform/sdk/CustomerChatWidget.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/input/OVRINNomalInputViewzqv.h"
#include "ui/list/OVRINFeedbackImagCellzqv.h"
#include "ui/list/PictureGrid.h"
#include "user/screens/contact/OVRINCommonCodeControllerzqv.h"
#include "user/screens/feedback/OVRINFeedbackViewControllerzqv.h"
#include "user/screens/input/VerificationCodeBoxes.h"
#include "user/screens/customerservice/OVRINLiveChatManagerzqv.h"
#include "user/screens/customerservice/OVRINUserAgentAlert.h"
#include "user/screens/customerservice/OVRINUserAgentEvaluationViewControllerzqv.h"
#include "user/screens/customerservice/OVRINUserAgentImageViewzqv.h"
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"
#include "user/screens/settings/OVRINDrawZotaFillCodeTableViewCellzqv.h"
#include "user/screens/settings/OVRINWriteOffInfoViewControllerzqv.h"
#include "user/screens/settings/OVRINWriteOffReviewSheetViewzqv.h"

#include <QUrlQuery>

namespace {

// Fills in the forms on screen and then asks the back end what it kept, so a test sees both what
// the user is told and what was really sent. Pictures are plain squares of different sizes, which
// lets a test recognise them after an upload.
class MeForms : public usertest::UserScreenSuite {
protected:
    // Faults live in the sandbox, not in the test. Clearing them here also covers a test that
    // stopped early, so the next one gets real answers.
    void TearDown() override {
        sandbox().clearHttpFaults();
        UserScreenSuite::TearDown();
    }
    // Ten seconds at most, for steps that include uploads and answers from the back end.
    bool waitFor(const std::function<bool()>& condition) { return testing_support::spinUntil(condition, 10000); }
    // Looks a button up by the key of its title; null means that none is on screen, which the
    // tests use to see an alert come and go.
    QWidget* button(const QString& key) const {
        return finder().find(platform::WidgetFinder::Role::Button, NSLocalizedString(key));
    }
    // The side is what identifies a picture later on, when its width is read back from the server.
    static QImage picture(int side, QColor colour) {
        QImage image(side, side, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    // Reads the feedback stored for the current user, so it needs a signed-in session whose
    // details are there.
    QJsonArray keptFeedback() const {
        return sandbox().control("GET", QStringLiteral("pay/feedback?userId=") + session().user()->userId).toArray();
    }
};

TEST_F(MeForms, FeedbackGoesOutWithItsContactAndThePicturesInTheirOrder) {
    signInNewUser(AccountKind::Phone, newPhone());
    auto* page = open<OVRINFeedbackViewControllerzqv>(QStringLiteral("ovrin://qvx/app/feedback"));
    ASSERT_TRUE(page);
    FeedbackForm* form = page->feedbackView();
    EXPECT_EQ(page->title(), NSLocalizedString(QStringLiteral("Me_FeedBack")));

    tap(form->confirmB());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("FeedBack_Content_Empty_Tip"))));
    EXPECT_TRUE(keptFeedback().isEmpty()) << "nothing is sent without a description";
    // The tip has to be gone before the form is used further, as it holds the page while it shows.
    ASSERT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("FeedBack_Content_Empty_Tip"))); }));

    // The first slot offers to add; chosen pictures fill the slots in order.
    auto* first = qobject_cast<OVRINFeedbackImagCellzqv*>(form->pictureGrid()->cellForItem({0, 0}));
    ASSERT_TRUE(first);
    // With no pictures chosen, the very first slot is the one that offers to add.
    EXPECT_EQ(first->slot(), OVRINFeedbackImagCellzqv::Slot::Add);
    // Four pictures are offered for three places: those of 60, 90 and 120 are kept and the one of
    // 30 is dropped.
    form->pictureGrid()->addImages(
        {picture(60, Qt::red), picture(90, Qt::blue), picture(120, Qt::green), picture(30, Qt::black)});
    EXPECT_EQ(form->pictureGrid()->images().size(), 3) << "three pictures at most";
    // Takes out the one of 90, so 120 moves up to the second place and the third is free again.
    form->pictureGrid()->removeImage(1);
    settle();
    auto* third = qobject_cast<OVRINFeedbackImagCellzqv*>(form->pictureGrid()->cellForItem({0, 2}));
    ASSERT_TRUE(third);
    EXPECT_EQ(third->slot(), OVRINFeedbackImagCellzqv::Slot::Add) << "deleting moves the later picture forward";

    ASSERT_TRUE(form->countLabel());
    EXPECT_EQ(form->countLabel()->text(), "0/800");
    driver->type(form->textView(), QStringLiteral("abc"));
    settle();
    EXPECT_EQ(form->countLabel()->text(), "3/800");
    // The colour below the limit is remembered, so that the change at the limit can be seen
    // without naming a shade.
    const QColor counting = form->countLabel()->textColor();
    // Emptied first, so that the 810 letters alone run into the limit of 800.
    form->textView()->setText(QString());
    driver->type(form->textView(), QString(810, QLatin1Char('x')));
    settle();
    EXPECT_EQ(form->textView()->text().size(), 800);
    // The limit shows: the counter stands at it, in red.
    EXPECT_EQ(form->countLabel()->text(), "800/800");
    EXPECT_NE(form->countLabel()->textColor(), counting);
    EXPECT_TRUE(platform::WidgetFinder::isShown(form->countLabel()));
    // Replaces the long text with the one the back end is expected to hold at the end.
    form->textView()->setText(QStringLiteral("The chart froze after a rotation."));
    driver->type(form->contactTextField(), QStringLiteral("me@example.com"));
    settle();
    render(QStringLiteral("me_feedback.png"));
    tap(form->confirmB());
    // The form closes itself once the feedback is accepted; nobody taps back.
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == home.get(); }));
    const QJsonArray kept = keptFeedback();
    ASSERT_EQ(kept.size(), 1);
    const QJsonObject sent = kept.at(0).toObject();
    EXPECT_EQ(sent.value("content").toString(), "The chart froze after a rotation.");
    EXPECT_EQ(sent.value("contact").toString(), "me@example.com");
    // The addresses come as one text joined by commas, in the order of the slots.
    const QStringList addresses = sent.value("img").toString().split(u',');
    ASSERT_EQ(addresses.size(), 2);
    // The width tells which picture is stored at an address: 60 first, then 120, so the order
    // survived the removal. Fetching one takes the authorization that goes with its address.
    EXPECT_EQ(testing_support::fetchedImage(addresses.at(0), OVRINNetworkConfig::uploadAuthorization(QUrl(addresses.at(0)))).width(), 60);
    EXPECT_EQ(testing_support::fetchedImage(addresses.at(1), OVRINNetworkConfig::uploadAuthorization(QUrl(addresses.at(1)))).width(), 120);
}

TEST_F(MeForms, AFeedbackPictureThatFailsIsShownAndNothingIsSent) {
    signInNewUser(AccountKind::Phone, newPhone());
    auto* page = open<OVRINFeedbackViewControllerzqv>(QStringLiteral("ovrin://qvx/app/feedback"));
    ASSERT_TRUE(page);
    FeedbackForm* form = page->feedbackView();
    form->pictureGrid()->addImages({picture(50, Qt::yellow)});
    form->textView()->setText(QStringLiteral("The deposit page is blank"));
    // The upload alone is made to fail with a 500. The pictures go first, so the feedback itself
    // must never be sent.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/common/upload"}}));
    tap(form->confirmB());
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Msg_Failed"))); }));
    EXPECT_EQ(nav->topViewController(), page);
    EXPECT_TRUE(keptFeedback().isEmpty());
    // The picture stays in its slot, so the user can try again without choosing it once more.
    EXPECT_EQ(form->pictureGrid()->images().size(), 1);
}

// A refused request is told, with the server's message or, without one, that it failed;
// the page stays with what was typed.
TEST_F(MeForms, ARefusedFeedbackIsToldAndTheFormKept) {
    signInNewUser(AccountKind::Phone, newPhone());
    // The second row has no message from the server, so the app's own words for a failure have to
    // appear.
    const struct {
        const char* message;
        QString shown;
    } cases[] = {{"The desk is closed", QStringLiteral("The desk is closed")},
                 {"", NSLocalizedString(QStringLiteral("Msg_Failed"))}};
    for (const auto& c : cases) {
        auto* page = open<OVRINFeedbackViewControllerzqv>(QStringLiteral("ovrin://qvx/app/feedback"));
        ASSERT_TRUE(page);
        FeedbackForm* form = page->feedbackView();
        form->textView()->setText(QStringLiteral("The calendar is empty"));
        // Faults add up in the sandbox; the one from the row before must not answer in place of
        // the new one.
        sandbox().clearHttpFaults();
        // The request itself succeeds with 200 and the refusal is in the body's code, which is a
        // different path from the failed upload above.
        ASSERT_TRUE(sandbox().addHttpFault(
            {{"action", "status"},
             {"status", 200},
             {"path", "/front/common/feedback"},
             {"body", QStringLiteral(R"({"code":500,"msg":"%1","data":null})").arg(QLatin1String(c.message))},
             {"contentType", "application/json"}}));
        tap(form->confirmB());
        ASSERT_TRUE(waitFor([&] { return showsText(c.shown); })) << c.message;
        EXPECT_EQ(nav->topViewController(), page) << c.message;
        EXPECT_EQ(form->textView()->text(), "The calendar is empty") << c.message;
        EXPECT_TRUE(keptFeedback().isEmpty()) << c.message;
        // Waits until the message is gone, so that it cannot be taken for that of the next row.
        ASSERT_TRUE(waitFor([&] { return !showsText(c.shown); })) << c.message;
        // Each row opens a page of its own, so this one is taken away first.
        nav->popViewController(false);
        settle();
    }
}

TEST_F(MeForms, TheDeletionIdentityFormFlagsWhatIsMissingAndFilesTheRequestForReview) {
    const QString phone = newPhone();
    signInNewUser(AccountKind::Phone, phone);
    // The test holds the page itself, so it outlives being closed and can be pushed a second time
    // further down.
    auto formPage = std::make_shared<OVRINWriteOffInfoViewControllerzqv>();
    nav->pushViewController(formPage, false);
    settle();
    OVRINWriteOffInfoViewControllerzqv* form = formPage.get();
    // The document types come from the back end, and one of them is needed to fill in the form.
    ASSERT_TRUE(waitFor([&] { return !form->documentTypes().isEmpty(); }));
    ASSERT_TRUE(form->inputView(OVRINWriteOffInfoViewControllerzqv::Row::Name));

    // An empty form flags only the name.
    tap(form->submitButton());
    using Row = OVRINWriteOffInfoViewControllerzqv::Row;
    // The line under an input turns red when its value is missing. The card number is empty too
    // but is not flagged at this point.
    EXPECT_EQ(form->inputView(Row::Name)->lineView()->backgroundColor(), QColor(Qt::red));
    EXPECT_NE(form->inputView(Row::CardNumber)->lineView()->backgroundColor(), QColor(Qt::red));

    driver->type(form->inputView(Row::Name)->textField(), QStringLiteral("Mia Lopez"));
    settle();
    EXPECT_EQ(form->form().name, "Mia Lopez");
    // Birth date and document type are handed over directly, in place of the pickers.
    form->setBirth(QDate(1990, 5, 17));
    const OVRINTradeDocumentTypeModelzqv type = form->documentTypes().first();
    form->setDocumentType(type);
    // The row shows the chosen type by its name, so the user can see what was picked.
    EXPECT_EQ(form->inputView(Row::Certificate)->textField()->text(), type.name);
    driver->type(form->inputView(Row::CardNumber)->textField(), QStringLiteral("X1234567"));
    settle();

    // Without a selfie and a code nothing is confirmed.
    tap(form->submitButton());
    // The confirmation is asked only when the form is complete, so there must be no such button
    // yet.
    EXPECT_FALSE(button(QStringLiteral("Btn_Confirm")));

    QString address;
    QImage selfie = picture(80, Qt::darkCyan);
    // Stores the selfie through the app's upload helper and passes the answer on to the form. The
    // address is also kept here, because it is the only sign that the upload has ended.
    OVRINImageUploadHelperzqv::doUploadImage(selfie, OVRINImageUploadTypeUserIdentity, nullptr,
                                             [&](const QImage& image, const QString& stored, const QString& message) {
                                                 address = stored;
                                                 form->setSelfie(image, stored, message);
                                             });
    ASSERT_TRUE(waitFor([&] { return !address.isEmpty(); }));
    EXPECT_TRUE(form->selfieButton()->isSelected());

    // The cell may not exist while its row is out of sight. The table is then scrolled to it and
    // the cell asked for again.
    OVRINDrawZotaFillCodeTableViewCellzqv* codeCell = form->codeCell();
    if (!codeCell) {
        form->tableView()->scrollToRow({1, 0}, platform::TableView::ScrollPosition::Bottom, false);
        settle();
        codeCell = form->codeCell();
    }
    ASSERT_TRUE(codeCell);
    // The sign-up code was sent a moment ago; the back end lets a new one go at once.
    sandbox().control("DELETE", "user/code", {{"dest", session().user()->mobile}});
    tap(codeCell->sendButton());
    // The button is disabled when the countdown begins, which shows that the code was sent.
    ASSERT_TRUE(waitFor([&] { return !codeCell->sendButton()->isEnabled(); }));
    EXPECT_EQ(codeCell->count(), 59);
    // Counts the deletion requests in the sandbox's log; each path that matches adds one. The log
    // is not emptied here, so the counts before and after are compared.
    const auto destructions = [this] {
        int n = 0;
        for (const QJsonValue& request : sandbox().control("GET", QStringLiteral("api/requests")).toArray())
            n += request.toObject().value(QStringLiteral("path")).toString().endsWith(QStringLiteral("/user/auth/destruction"));
        return n;
    };
    // A refused request (a wrong code here) is sent once and the back end's reason is shown.
    const QString code = lastCode(phone);
    // Types six digits that are certain to be wrong, falling back to "111111" if the real code
    // happens to be "000000".
    driver->type(codeCell->field(), code == QLatin1String("000000") ? QStringLiteral("111111") : QStringLiteral("000000"));
    settle();
    tap(form->submitButton());
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Btn_Confirm")) != nullptr; }));
    const int before = destructions();
    tap(button(QStringLiteral("Btn_Confirm")));
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Btn_IKnow")) != nullptr; })) << "a refusal says nothing";
    // Exactly one more request, so the refusal was not followed by a silent second try.
    EXPECT_EQ(destructions(), before + 1);
    tap(button(QStringLiteral("Btn_IKnow")));
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Btn_IKnow")) == nullptr; }));
    // The wrong digits are removed before typing the right ones. The code sent earlier still holds
    // after the failed try, so no new one is asked for.
    codeCell->field()->setText(QString());
    driver->type(codeCell->field(), code);
    settle();
    render(QStringLiteral("me_deletion_identity_form.png"));
    tap(form->submitButton());
    ASSERT_TRUE(waitFor([&] { return button(QStringLiteral("Btn_Confirm")) != nullptr; }));
    tap(button(QStringLiteral("Btn_Confirm")));
    // The confirmation has to close before the waiting for the answer begins.
    ASSERT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("Btn_Confirm"))); }));
    // The loading HUD shows from the confirmation until the back end has answered the request.
    ASSERT_TRUE(waitFor([&] { return !hudShown(); }));
    ASSERT_TRUE(waitFor([] { return OVRINUserManagerzqv::sharedManager().isLogin(); }));
    // Filed: the sheet of a deletion under review, not that of an identity check.
    OVRINWriteOffReviewSheetViewzqv* sheet = nullptr;
    // Looked up again in each round, as the sheet is created only when the answer is in, and it
    // may exist before it is visible.
    ASSERT_TRUE(waitFor([&] {
        sheet = window->findChild<OVRINWriteOffReviewSheetViewzqv*>();
        return sheet && sheet->isVisible();
    })) << "no deletion review sheet";
    // The identity check of an account opening has a title of its own, which must not appear
    // anywhere on screen.
    for (const QString& shown : finder().visibleTexts())
        EXPECT_FALSE(shown.contains(NSLocalizedString(QStringLiteral("Open_Review_Title")))) << shown.toStdString();
    tap(sheet->confirmButton());
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() != form; })) << "closing the sheet goes back";

    // The request is under review: the status says so and a second request is refused.
    const OVRINResponseResultzqv status =
        await([](auto done) { OVRINUserNetServicezqv::ovrin_getDestroyStatusWithCompletionBlock(done); });
    // The request is filed and not yet carried out, which is why the session can go on.
    EXPECT_EQ(status.responseJson().toString(), "SUBMIT");
    // The same page is pushed again with what was filled in before, so the form is complete for a
    // second request.
    nav->pushViewController(formPage, false);
    settle();
    // Starts the deletion directly, without the submit button and the confirmation, since only the
    // refusal matters here.
    form->ovrin_writeOff();
    EXPECT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("Setting_Write_Off_In_Review"))); }));
    EXPECT_TRUE(session().isLogin()) << "the user stays signed in";
}

TEST_F(MeForms, TheLiveChatGetsTheGroupAndTheDeviceButNoContactOrDocument) {
    signInNewUser(AccountKind::Phone, newPhone());
    QList<QUrl> opened;
    CustomerChatWidget& widget = CustomerChatWidget::shared();
    // Takes the address the widget would open and puts it in a list, so no chat has to load. The
    // callback refers to a local list and is therefore removed at the end of the test.
    widget.setDelegate({}, [&opened](const QUrl& url) { opened.append(url); });
    widget.setChatAddress(sandbox().httpUrl(QStringLiteral("/support-chat/")));
    // A null info and an empty one are different cases, so a flag tells them apart: null leaves
    // the group to the language, empty is passed on as it is.
    struct Case {
        QString language;
        QString info;
        bool nullInfo;
        QString group;
    };
    const QString before = OVRINLocalizedzqv::sharedInstance().currentLanguage();
    // The language decides in three rows: "vi" gives 2, "zh-Hant-TW" gives 5 and "en" gives 1.
    // With an info of "7" the language "ja" no longer counts, and an empty info gives an empty
    // group.
    const QList<Case> cases{{"vi", {}, true, "2"}, {"zh-Hant-TW", {}, true, "5"}, {"en", {}, true, "1"},
                            {"ja", "7", false, "7"}, {"en", "", false, ""}};
    for (const Case& c : cases) {
        OVRINLocalizedzqv::sharedInstance().setLanguage(c.language);
        OVRINLiveChatManagerzqv::show(c.nullInfo ? QString() : c.info);
        EXPECT_EQ(widget.group(), c.group) << c.language.toStdString();
    }
    // The language is shared with the other tests, so the earlier one is put back before anything
    // can fail and stop this one.
    OVRINLocalizedzqv::sharedInstance().setLanguage(before);
    // Each call has to open the chat exactly once, the one with the empty group included.
    ASSERT_EQ(opened.size(), cases.size());
    const QUrlQuery query(opened.last());
    EXPECT_EQ(opened.last().path(), "/support-chat/");
    // Only the ending is compared: a dash and the user's nickname close the name.
    EXPECT_TRUE(query.queryItemValue("name").endsWith("-" + session().user()->nickname));
    EXPECT_EQ(query.queryItemValue("var.id"), session().user()->userId);
    EXPECT_FALSE(query.queryItemValue("var.zoneOffset").isEmpty()) << "numbers reach the chat as text";
    // Contact, document and device identifiers must be missing altogether; an empty value under
    // one of these keys would fail too.
    for (const QString& key : {"email", "var.mobile", "var.email", "var.documentNo", "var.idfa", "var.idfv",
                               "var.aliasId", "var.appVersion", "var.channel", "var.appChannel"})
        EXPECT_FALSE(query.hasQueryItem(key)) << key.toStdString();

    // The customer-service entry of the kit opens the same chat.
    KitHooks::shared().showLiveChat = [](const QString& info) { OVRINLiveChatManagerzqv::show(info); };
    KitHooks::presentLiveChat(QStringLiteral("3"));
    // The hook is shared by the whole app and is emptied once the call is made.
    KitHooks::shared().showLiveChat = {};
    ASSERT_EQ(opened.size(), cases.size() + 1);
    // The info given to the kit's entry arrives as the group, as in the direct call with "7".
    EXPECT_EQ(QUrlQuery(opened.last()).queryItemValue("group"), "3");
    widget.setDelegate({}, {});
}

TEST_F(MeForms, FeedbackAboutTheManagerAsksForAnotherOneWithACodeAndKeepsThePictures) {
    const QString phone = newPhone();
    signInNewUser(AccountKind::Phone, phone);
    auto agentPage = std::make_shared<OVRINUserAgentViewControllerzqv>();
    // Makes the manager's page the only one on the stack, so coming back to it ends the flow.
    nav->setViewControllers({agentPage}, false);
    settle();
    // The feedback button depends on who the manager is, so the details have to arrive first.
    ASSERT_TRUE(waitFor([&] { return agentPage->userAgentInfo() != nullptr; }));
    tap(agentPage->feedbackButton());
    auto* page = topPage<OVRINUserAgentEvaluationViewControllerzqv>();
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->isFeedback());
    // The same page also serves for rating; opened for feedback it has no rating view at all.
    EXPECT_FALSE(page->ratingView());
    ASSERT_TRUE(page->exchangeRow()) << "the manager allows a change";
    OVRINUserAgentImageViewzqv* grid = page->imageView();
    EXPECT_EQ(grid->imageNumLabel()->text(), "0/3");

    tap(page->submitButton());
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("User_Agent_Feedback_Placeholder"))));
    // The reminder must disappear before the form is filled in, or it would still hold the page.
    ASSERT_TRUE(waitFor([&] { return !showsText(NSLocalizedString(QStringLiteral("User_Agent_Feedback_Placeholder"))); }));
    grid->pictureGrid()->addImages({picture(70, Qt::magenta), picture(110, Qt::cyan)});
    EXPECT_EQ(grid->imageNumLabel()->text(), "2/3");
    // Of 250 letters 200 remain, and the counter shows the same limit.
    driver->type(page->textView(), QString(250, QLatin1Char('c')));
    settle();
    EXPECT_EQ(page->textView()->text().size(), 200);
    EXPECT_EQ(page->textNumLabel()->text(), "200/200");
    page->textView()->setText(QStringLiteral("Answers come late"));
    // The text was set by code and not typed, so the page is told of the change by hand before it
    // is submitted.
    page->didChange(*page->textView());
    tap(page->exchangeRow());
    // Tapping the row marks the wish for another manager, and that is what makes the submit ask
    // for a code.
    EXPECT_TRUE(page->isExchangeAgent());
    // A code sent earlier to this number would hold back the one that the next page needs.
    sandbox().control("DELETE", "user/code", {{"dest", session().user()->mobile}});
    render(QStringLiteral("me_agent_feedback.png"));
    tap(page->submitButton());
    // Submitting leads to the code page first; the feedback is sent from there, with the pictures
    // and the text still in hand.
    ASSERT_TRUE(waitFor([&] { return topPage<OVRINCommonCodeControllerzqv>() != nullptr; }));
    auto* codePage = topPage<OVRINCommonCodeControllerzqv>();
    driver->type(codePage->codeBoxes()->field(), lastCode(phone));
    settle();
    tap(codePage->submitButton());
    // Both the code page and the form close after the code is accepted.
    ASSERT_TRUE(waitFor([&] { return nav->topViewController() == agentPage.get(); }));
    const QJsonArray kept =
        sandbox().control("GET", QStringLiteral("agent/feedback?userId=") + session().user()->userId).toArray();
    ASSERT_EQ(kept.size(), 1);
    const QJsonObject sent = kept.at(0).toObject();
    EXPECT_TRUE(sent.value("applyChangeAgent").toBool());
    EXPECT_EQ(sent.value("content").toString(), "Answers come late");
    const QStringList addresses = sent.value("image").toString().split(u',');
    ASSERT_EQ(addresses.size(), 2);
    // The widths 70 and 110 show that the pictures arrived in the order in which they were added.
    EXPECT_EQ(testing_support::fetchedImage(addresses.at(0), OVRINNetworkConfig::uploadAuthorization(QUrl(addresses.at(0)))).width(), 70);
    EXPECT_EQ(testing_support::fetchedImage(addresses.at(1), OVRINNetworkConfig::uploadAuthorization(QUrl(addresses.at(1)))).width(), 110);
}

TEST_F(MeForms, ThePromotionAlertIs280PointsWideAndOpensTheAccountManager) {
    signInNewUser(AccountKind::Phone, newPhone());
    // Connects the kit's hook for addresses to the router, so that the alert's button can reach a
    // page. The hook is shared, so it is emptied again at the end.
    KitHooks::shared().openURL = [](const QString& url, platform::ViewController* from, const QVariantMap&) {
        return OVRINRouterzqv::openURLString(url, from);
    };
    auto* alert = new OVRINUserAgentAlert;
    EXPECT_EQ(alert->width(), 280);
    alert->showAlertViewStyleOnParentController(nav->topViewController());
    settle();
    ASSERT_TRUE(waitFor([&] { return showsText(NSLocalizedString(QStringLiteral("User_Agent_Contact"))); }));
    // Measured once more after showing, as the layout inside the page could have stretched the
    // alert.
    EXPECT_EQ(alert->width(), 280);
    EXPECT_EQ(alert->claimButton()->height(), 42);
    render(QStringLiteral("me_agent_promotion.png"));
    tap(alert->claimButton());
    // The page is awaited, since it is on top only after the alert has handed over to the router.
    EXPECT_TRUE(waitFor([&] { return topPage<OVRINUserAgentViewControllerzqv>() != nullptr; }));
    KitHooks::shared().openURL = {};
}

} // namespace
