// The invitation pages driven offscreen against the local back end, with renders: the
// invite page with its code alert and posters (the saved poster's QR code read back as the
// invite link), the invitee page binding by code, the progress page with the reminder and
// the red packet, the friends cash page with its one-key receive and the cash history.

#include "services/router/OVRINRouterzqv.h"
#include "funding/screens/kyc/OVRINIdentityRegistration.h"
#include "funding/screens/kyc/OVRINOpenRealNameFillViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/overlay/Pasteboard.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/photo/PhotoLibrary.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/view/TextField.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "rewards/screens/referral/OVRINInviteCashHistoryViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteCodeOrLinkViewzqv.h"
#include "rewards/screens/referral/OVRINInviteFlowViewzqv.h"
#include "rewards/screens/referral/OVRINInviteFriendsCashViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteRegistration.h"
#include "rewards/screens/referral/OVRINInviteViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteeViewControllerzqv.h"
#include "rewards/screens/referral/OVRINSharePosterViewControllerzqv.h"
#include "tests/support/ScreenFixture.h"
#include "tests/trade/TradeTestSupport.h"
#include "trade/core/account/OVRINTradeAccountPresenter.h"
#include "trade/screens/opening/TradeAccountScreens.h"
#include "ui/base/OVRINNavigationControllerzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/state/OVRINPageLoadViewzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QScreen>
#include <QTest>
#include <qrencode.h>

#include <algorithm>

namespace {

// Reads the modules of a QR code out of a picture of it (one quiet module around the
// symbol): a module is dark when the centre of its cell is darker than mid grey.
QList<bool> readQrModules(const QImage& picture, int modules) {
    const QImage rgb = picture.convertToFormat(QImage::Format_ARGB32);
    const double cell = double(rgb.width()) / (modules + 2);
    QList<bool> dark;
    for (int y = 0; y < modules; ++y)
        for (int x = 0; x < modules; ++x)
            dark.append(qGray(rgb.pixel(int((x + 1.5) * cell), int((y + 1.5) * cell))) < 128);
    return dark;
}

// Whether the picture holds the QR code of the text (level M, as the app makes it).
bool pictureEncodes(const QImage& picture, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    QRcode* code = QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0,
                                     QR_ECLEVEL_M);
    if (!code)
        return false;
    QList<bool> expected;
    for (int i = 0; i < code->width * code->width; ++i)
        expected.append((code->data[i] & 1) != 0);
    const int width = code->width;
    QRcode_free(code);
    return !picture.isNull() && readQrModules(picture, width) == expected;
}

class InvitePages : public testing_support::ScreenFixture<tradetest::TradeSandboxSuite> {
protected:
    using Completion = OVRINBaseNetServicezqv::Completion;

    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        ovrin_registerInviteClasses();
        ovrin_registerIdentityClasses();
        home = std::make_shared<platform::ViewController>();
        home->setTitle(QStringLiteral("Home"));
        show<OVRINNavigationControllerzqv>(home);
    }
    void TearDown() override {
        home.reset();
        ScreenFixture::TearDown();
    }
    static QString text(const platform::Label* label) { return label ? label->text() : QStringLiteral("<none>"); }
    // Registers a new user and signs a fresh session in as that user; answers the id.
    static QString newTrader() { return useToken(registerAccount(AccountKind::Phone, newPhone())); }
    static QString useToken(const QString& token) {
        // A fresh session whose user is read again for the token, not kept from before.
        OVRINUserManagerzqv::replaceSharedManager();
        session().onUpdateToken(token);
        bool read = false;
        OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock([&read](const OVRINUserManagerzqv::UserPtr&, bool) { read = true; });
        EXPECT_TRUE(testing_support::spinUntil([&] { return read && session().user(); }, 10000));
        return session().user() ? session().user()->userId : QString();
    }
    static QString inviteCode() {
        const OVRINResponseResultzqv answer = await([](Completion done) {
            OVRINInviteNetServicezqv::ovrin_getInviterDataWithModelClass(OVRINModelClass::of<OVRINInviterDataModelzqv>(), done);
        });
        const auto* model = answer.responseDataAs<OVRINInviterDataModelzqv>();
        return model ? model->inviteCode : QString();
    }
    // An inviter with a live account and an invitee bound by code who verified, deposited
    // and traded 0.1 lots; the session ends as the inviter. Answers the invitee's id.
    QString inviterWithOneFriend() {
        newTrader();
        const QString inviterSession = session().token();
        openAccountOnServer(QStringLiteral("LIVE"));
        const QString code = inviteCode();
        newTrader();
        const QString invitee = session().user()->userId;
        const OVRINResponseResultzqv bound = await([&](Completion done) {
            OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(code, done);
        });
        EXPECT_EQ(bound.responseCode, 200) << bound.responseMessage.toStdString();
        const QString live = openAccountOnServer(QStringLiteral("LIVE"));
        approveIdentity(invitee);
        deposit(live, QStringLiteral("500"));
        syncManager();
        setBid(QStringLiteral("EURUSD"), QStringLiteral("1.10000"));
        openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.1"));
        useToken(inviterSession);
        syncManager();
        return invitee;
    }

    platform::ViewController::Ptr home;
};

} // namespace

TEST_F(InvitePages, TheInvitePageShowsTheLinkAndSharesAPosterWhoseQrCodeIsTheLink) {
    newTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    auto page = push(std::make_shared<OVRINInviteViewControllerzqv>());
    waitFor([&] { return page->isLoaded() && page->dataModel().has_value(); }, "the summary");
    OVRINInviteViewzqv* view = page->inviteView();
    ASSERT_TRUE(view && view->hasCard());
    const OVRINInviterDataModelzqv data = *page->dataModel();
    EXPECT_EQ(text(view->linkOrCodeView()->linkItemView()->valueLabel()), data.inviteAddress);
    EXPECT_EQ(text(view->linkOrCodeView()->codeItemView()->valueLabel()), data.inviteCode);
    EXPECT_EQ(text(view->progressView()->valueLabel()), "--") << "nothing earned yet";
    EXPECT_EQ(view->flowView()->cells().size(), 4);
    EXPECT_FALSE(view->flowView()->cells().first()->topLineShown());
    EXPECT_FALSE(view->flowView()->cells().last()->bottomLineShown());
    EXPECT_TRUE(view->flowView()->cells().at(1)->subtitleLabel()->text().contains(QStringLiteral("5.00 USD")))
        << "the identity step's reward from the configuration";
    EXPECT_EQ(view->ruleLabel()->size(), view->guidelineLabel()->size()) << "both tabs take the larger size";
    EXPECT_TRUE(view->inviteProgressView()->tagLabel()->isHidden());
    EXPECT_EQ(text(view->inviteeView()->valueLabel()), NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Bind")));
    ASSERT_TRUE(page->bottomView());
    EXPECT_FALSE(page->openLiveButton());
    render(QStringLiteral("invite-page.png"));

    // Copying the code puts exactly the code on the pasteboard.
    view->linkOrCodeView()->codeItemView()->ccopyButton()->sendActions(platform::ControlEvent::TouchUpInside);
    settle();
    EXPECT_EQ(platform::Pasteboard::general().string(), data.inviteCode);

    // The code button shows the link as a QR code.
    tap(page->bottomView()->codeButton());
    auto* alert = window->findChild<OVRINInviteCodeAlertzqv*>();
    ASSERT_TRUE(alert);
    EXPECT_EQ(alert->width(), 245);
    EXPECT_TRUE(pictureEncodes(alert->codeImageView()->image(), data.inviteAddress));
    render(QStringLiteral("invite-code-alert.png"));
    tap(alert->closeButton());
    waitFor([&] { return !window->findChild<OVRINInviteCodeAlertzqv*>(); }, "the alert to close");

    // Share: the posters, the third design last, no wrapping.
    tap(page->bottomView()->shareButton());
    waitFor([&] { return qobject_cast<OVRINSharePosterViewControllerzqv*>(page->presentedViewController()); }, "the posters");
    auto* posters = qobject_cast<OVRINSharePosterViewControllerzqv*>(page->presentedViewController());
    ASSERT_TRUE(posters);
    settle();
    ASSERT_EQ(posters->posters().size(), 3);
    EXPECT_EQ(posters->posters().first()->designName(), "QZRPosterView3");
    EXPECT_EQ(posters->posters().last()->designName(), "QZRPosterView1");
    EXPECT_EQ(text(posters->indexLabel()), NSLocalizedString(QStringLiteral("Poster")) + QStringLiteral(" 1/3"));
    auto* amount = posters->posters().first()->findChild<platform::Label*>(QStringLiteral("posterAmount"));
    ASSERT_TRUE(amount);
    ASSERT_FALSE(posters->infoModel.totalWelcomeBonus.isEmpty());
    EXPECT_TRUE(amount->text().startsWith(OVRINQuotationUtilzqv::currencyString(posters->infoModel.totalWelcomeBonus)))
        << amount->text().toStdString();
    render(QStringLiteral("invite-poster.png"));
    posters->scrollToPage(1);
    EXPECT_EQ(text(posters->indexLabel()), NSLocalizedString(QStringLiteral("Poster")) + QStringLiteral(" 2/3"));
    posters->scrollToPage(7);
    EXPECT_EQ(text(posters->indexLabel()), NSLocalizedString(QStringLiteral("Poster")) + QStringLiteral(" 3/3"));

    // Saving puts the poster in view into the picture folder; its QR code is the link.
    posters->scrollToPage(1);
    tap(posters->saveButton());
    const QString saved = posters->lastSavedPath();
    ASSERT_FALSE(saved.isEmpty());
    ASSERT_TRUE(QFileInfo::exists(saved));
    const QImage file(saved);
    OVRINPosterViewzqv* shown = posters->posters().at(1);
    EXPECT_EQ(shown->designName(), "QZRPosterView4");
    ASSERT_FALSE(file.isNull());
    const double scale = double(file.width()) / shown->width();
    platform::ImageView* qr = shown->codeView()->codeImageView();
    const QRect qrRect(qr->mapTo(shown, QPoint(0, 0)), qr->size());
    const QImage qrPicture = file.copy(QRect(int(qrRect.x() * scale), int(qrRect.y() * scale), int(qrRect.width() * scale),
                                             int(qrRect.height() * scale)));
    EXPECT_TRUE(pictureEncodes(qrPicture, data.inviteAddress)) << "the saved poster's code reads back as the invite link";
    EXPECT_TRUE(pictureEncodes(qr->image(), data.inviteAddress));
    const auto messageShown = [&](const QString& message) {
        return platform::WidgetFinder(window.get()).visibleTexts().contains(message);
    };

    // A save the picture library refuses is said so, and nothing counts as saved.
    const QString blocker = testing_support::testDataDir() + QStringLiteral("/blocked");
    QFile blockerFile(blocker);
    ASSERT_TRUE(blockerFile.open(QIODevice::WriteOnly));
    blockerFile.close();
    const QString pictures = platform::PhotoLibrary::folder();
    platform::PhotoLibrary::setFolder(blocker + QStringLiteral("/Pictures"));
    // The first save's message covers the button for a moment.
    waitFor([&] { return driver->widgetAt(driver->centerOf(posters->saveButton())) == posters->saveButton(); },
            "the save button to be free");
    tap(posters->saveButton());
    EXPECT_TRUE(posters->lastSavedPath().isEmpty());
    waitFor([&] { return messageShown(NSLocalizedString(QStringLiteral("Msg_SaveFailed"))); }, "the refusal");
    platform::PhotoLibrary::setFolder(pictures);

    // Between the poster and the share panel, where the index and Save lie, the invite
    // page's texts do not show through: what the screen shows there is the band's colour.
    waitFor([&] { return !messageShown(NSLocalizedString(QStringLiteral("Msg_SaveFailed"))); }, "the refusal gone");
    platform::View* band = posters->bandView();
    ASSERT_TRUE(band && platform::WidgetFinder::isShown(band));
    const QRect bandFrame(band->mapTo(window.get(), QPoint(0, 0)), band->size());
    const QRect indexFrame(posters->indexLabel()->mapTo(window.get(), QPoint(0, 0)), posters->indexLabel()->size());
    EXPECT_TRUE(bandFrame.contains(indexFrame)) << "the index lies on the band";
    EXPECT_EQ(band->backgroundColor().alpha(), 255);
    window->repaint();
    const QImage onScreen = window->screen()->grabWindow(window->winId()).toImage();
    const double ratio = double(onScreen.width()) / window->width();
    for (int x = bandFrame.left(); x < indexFrame.left(); ++x)
        for (int y = bandFrame.top(); y <= bandFrame.bottom(); ++y)
            ASSERT_EQ(onScreen.pixelColor(QPoint(x, y) * ratio), band->backgroundColor()) << x << "," << y;
    render(QStringLiteral("invite-poster-band.png"));

    // Escape, the phone's back, is the share panel's Cancel.
    QTest::keyClick(window.get(), Qt::Key_Escape);
    waitFor([&] { return page->presentedViewController() == nullptr; }, "the posters to close");
    EXPECT_EQ(nav->topViewController(), page.get()) << "the invite page stays";
}

TEST_F(InvitePages, WithoutALiveAccountThePageLeadsToOpeningOne) {
    newTrader();
    auto page = push(std::make_shared<OVRINInviteViewControllerzqv>());
    waitFor([&] { return page->isLoaded(); }, "the loads");
    ASSERT_TRUE(page->openLiveButton());
    EXPECT_EQ(page->openLiveButton()->currentTitle(), NSLocalizedString(QStringLiteral("Please_Open_Live_First")));
    EXPECT_FALSE(page->bottomView());
    EXPECT_FALSE(page->inviteView()->hasCard());
    EXPECT_EQ(page->inviteView()->flowView()->cells().size(), 4);
    render(QStringLiteral("invite-page-no-live.png"));

    // The live account opened meanwhile: the page turns into the sharing page in place.
    openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    waitFor([&] { return page->bottomView() != nullptr; }, "the sharing bar");
    EXPECT_FALSE(page->openLiveButton());
    waitFor([&] { return page->inviteView()->hasCard(); }, "the invite card");
    waitFor([&] {
        OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(page->view());
        return !overlay || !overlay->isVisible();
    }, "the reload");
    EXPECT_FALSE(page->dataModel().value_or(OVRINInviterDataModelzqv{}).inviteCode.isEmpty());
    render(QStringLiteral("invite-page-live-opened.png"));
}

// Each enabled button of an invitee coupon does what its title says: "Use" and the first
// step run the coupon's action (for a user nobody invited: bind first), the claims claim.
TEST_F(InvitePages, EveryEnabledInviteeCouponButtonActs) {
    const struct {
        const char* status;
        const char* ran;
    } cases[] = {{"INIT", "init"}, {"TO_USE", "init"}, {"CAN_RECEIVE", "receive"},
                 {"LOSS_PROTECTION_CAN_RECEIVE", "receive"}, {"RECEIVED", ""}, {"USED", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        OVRINInviteeCouponsCellzqv cell;
        cell.resize(160, 150);
        OVRINCouponsModelzqv model;
        model.status = QString::fromLatin1(c.status);
        model.rewardMoney = QStringLiteral("10");
        cell.setModel(model);
        QString ran;
        cell.initBlock = [&ran] { ran = QStringLiteral("init"); };
        cell.receiveBlock = [&ran] { ran = QStringLiteral("receive"); };
        EXPECT_EQ(cell.button()->isEnabled(), *c.ran != 0);
        cell.actionBtnTapped();
        EXPECT_EQ(ran, QString::fromLatin1(c.ran));
    }
}

TEST_F(InvitePages, AnInvitedUserBindsByCodeAndThePagesFollow) {
    newTrader();
    const QString code = inviteCode();
    newTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    syncManager();
    auto invite = push(std::make_shared<OVRINInviteViewControllerzqv>());
    waitFor([&] { return invite->isLoaded(); }, "the invite page");
    auto page = push(std::make_shared<OVRINInviteeViewControllerzqv>());
    waitFor([&] { return page->loads() == 1; }, "the invitee page");
    OVRINInviteeInputViewzqv* input = page->inputView();
    ASSERT_TRUE(input);
    EXPECT_FALSE(input->submitButton()->isEnabled()) << "nothing typed";
    ASSERT_TRUE(page->couponsView());
    ASSERT_EQ(page->couponsView()->cells().size(), 1);
    // Unbound, the coupon only tells to bind first.
    EXPECT_EQ(page->couponsView()->cells().first()->button()->currentTitle(),
              NSLocalizedString(QStringLiteral("Coupons_Status_Init")));

    // A wrong code is refused and stays in the field.
    driver->type(input->inputField(), QStringLiteral("ZZZZZ9"));
    settle();
    EXPECT_TRUE(input->submitButton()->isEnabled());
    tap(input->submitButton());
    waitFor([&] { return !hudShown() || page->bindInfoModel().has_value(); }, "the refusal");
    EXPECT_FALSE(page->bindInfoModel().has_value());
    EXPECT_EQ(input->inputField()->text(), "ZZZZZ9");

    input->inputField()->setText(code);
    input->ovrin_onFieldTextChanged();
    render(QStringLiteral("invite-invitee-input.png"));
    tap(input->submitButton());
    waitFor([&] { return page->loads() == 2 && page->bindInfoModel().has_value(); }, "the binding and the reload");
    settle(); // the replaced header and footer go
    EXPECT_FALSE(page->inputView()) << "bound: the summary replaces the input";
    auto* display = window->findChild<OVRINInviteeDisplayViewzqv*>();
    ASSERT_TRUE(display);
    EXPECT_EQ(display->height(), 203);
    EXPECT_TRUE(display->datas().at(1).second.startsWith(QStringLiteral("0 ")));
    ASSERT_TRUE(page->couponsView());
    OVRINInviteeCouponsCellzqv* coupon = page->couponsView()->cells().first();
    EXPECT_EQ(coupon->button()->currentTitle(), NSLocalizedString(QStringLiteral("Coupons_Status_Receive")));
    render(QStringLiteral("invite-invitee-bound.png"));
    tap(coupon->button());
    waitFor([&] { return !page->couponsView()->cells().first()->button()->isEnabled(); }, "the claim");
    EXPECT_EQ(page->couponsView()->cells().first()->button()->currentTitle(),
              NSLocalizedString(QStringLiteral("Coupons_Status_Received")));
    // The invite page, still open below, marks the user as bound.
    EXPECT_EQ(text(invite->inviteView()->inviteeView()->valueLabel()),
              NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Binded")));
}

TEST_F(InvitePages, TheProgressPageRemindsAndReceivesWhenTheServerAccepts) {
    inviterWithOneFriend();
    // A second friend who has not deposited yet, to remind.
    const QString inviterSession = session().token();
    const QString code = inviteCode();
    newTrader();
    await([&](Completion done) { OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(code, done); });
    useToken(inviterSession);

    auto page = push(std::make_shared<OVRINInviteProgressViewControllerzqv>());
    waitFor([&] { return page->isLoaded() && page->invitees().size() == 2; }, "the progress page");
    EXPECT_EQ(text(page->avatarView()->numberLabel()), "2");
    EXPECT_EQ(text(page->ruleView()->dataView()->cashBonusLabel()), "50.00 USD") << "10 % of the 500 deposit";
    EXPECT_FALSE(text(page->ruleView()->textView()).isEmpty()) << "the rules from the configuration";
    settle();
    OVRINInviteProgressCellzqv* waiting = nullptr;
    OVRINInviteProgressCellzqv* verified = nullptr;
    for (int row = 0; row < 2; ++row) {
        page->tableView()->scrollToRow(platform::IndexPath(0, row), platform::TableView::ScrollPosition::Bottom, false);
        settle();
        auto* cell = qobject_cast<OVRINInviteProgressCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, row)));
        ASSERT_TRUE(cell);
        (cell->depositItem()->remindButton()->isHidden() ? verified : waiting) = cell;
    }
    ASSERT_TRUE(waiting && verified);
    EXPECT_TRUE(waiting->depositItem()->remindButton()->isEnabled());
    EXPECT_FALSE(verified->depositItem()->completeImageView()->isHidden());
    EXPECT_EQ(text(verified->depositItem()->amountLabel()), "+50.00 USD");
    EXPECT_TRUE(verified->kycItem()->receiveButton()->isEnabled());
    EXPECT_TRUE(verified->phoneLabel()->text().contains(QStringLiteral("****")));
    render(QStringLiteral("invite-progress.png"));

    // A red packet the server does not pay keeps the button.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 503}, {"path", "/activity/invite/getRedPackage"},
                                        {"count", 1}}));
    tap(verified->kycItem()->receiveButton());
    waitFor([&] { return !hudShown(); }, "the refused receive");
    sandbox().clearHttpFaults();
    auto status = [&](const QString& which) {
        for (const OVRINInviteeListModelzqv& invitee : page->invitees())
            if (invitee.firstDeposit == (which == QLatin1String("verified")))
                return invitee;
        return OVRINInviteeListModelzqv{};
    };
    EXPECT_EQ(status("verified").kycRedPackageStatus, "CAN_RECEIVE") << "a failure keeps the button";

    const QString verifiedId = status("verified").inviteesId;
    page->ovrin_receive(verifiedId);
    // Processing at once, and then what the server holds, read again after the claim.
    waitFor([&] {
        const QString shown = status("verified").kycRedPackageStatus;
        return shown == QLatin1String("RECEIVE_PROCESSING") || shown == QLatin1String("RECEIVED");
    }, "the receive");
    page->ovrin_remind(status("waiting").inviteesId);
    waitFor([&] { return status("waiting").firstDepositRemindStatus; }, "the reminder");
    settle();

    // The filter asks again; only completed friends remain.
    tap(page->header()->chips().at(2));
    waitFor([&] { return page->invitees().size() == 1; }, "the completed friends");
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/invite/inviteesList")).last().value("inviteProgressType").toString(),
              "COMPLETED");
    EXPECT_EQ(page->invitees().first().kycRedPackageStatus, "RECEIVED");
    render(QStringLiteral("invite-progress-completed.png"));
}

// The count of friends heads the list it counts: a friend who signed up meanwhile comes with
// a pull, in the list and in the count. A friend without a phone (signed up by e-mail) or
// without a name shows no empty brackets, here and on the friends cash row; the cashback
// the identity check pays reads as an amount and its word.
TEST_F(InvitePages, TheProgressCountFollowsItsListAndRowsShowNoEmptyBrackets) {
    newTrader();
    const QString inviterSession = session().token();
    const QString code = inviteCode();
    auto page = push(std::make_shared<OVRINInviteProgressViewControllerzqv>());
    waitFor([&] { return page->isLoaded(); }, "the progress page");
    EXPECT_EQ(text(page->avatarView()->numberLabel()), "0");
    EXPECT_TRUE(page->invitees().isEmpty());

    useToken(registerAccount(AccountKind::Email, newEmail()));
    const OVRINResponseResultzqv bound =
        await([&](Completion done) { OVRINInviteNetServicezqv::ovrin_postToBindInviterWithInviteCode(code, done); });
    ASSERT_EQ(bound.responseCode, 200) << bound.responseMessage.toStdString();
    useToken(inviterSession);
    ovrin_startPullDownRefresh(page->tableView());
    waitFor([&] { return page->invitees().size() == 1; }, "the friend after the pull");
    waitFor([&] { return text(page->avatarView()->numberLabel()) == QLatin1String("1"); }, "the count of one friend");
    settle();
    auto* row = qobject_cast<OVRINInviteProgressCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    render(QStringLiteral("invite-progress-one-friend.png"));
    EXPECT_TRUE(row->kycItem()->subtitleLabel()->text().startsWith(u'+'));
    EXPECT_TRUE(row->kycItem()->subtitleLabel()->text().endsWith(u' ' + NSLocalizedString(QStringLiteral("Bonus_CashBack"))))
        << row->kycItem()->subtitleLabel()->text().toStdString();
    OVRINInviteeListModelzqv blankName = page->invitees().first();
    blankName.name = QStringLiteral(" ");
    row->setModel(blankName);
    EXPECT_EQ(row->kycItem()->titleLabel()->text(), "KYC") << "no empty brackets after KYC";

    auto* cashRow = OVRINBaseTableViewCellzqv::make<OVRINInviteFriendsCashCellzqv>();
    OVRINInviterDataMonthModelzqv friendByMail;
    friendByMail.nickname = QStringLiteral("Trader0042");
    friendByMail.name = QStringLiteral(" ");
    cashRow->setModel(friendByMail);
    EXPECT_EQ(text(cashRow->nameLabel()), "Trader0042");
    EXPECT_TRUE(text(cashRow->phoneLabel()).isEmpty()) << "no phone, no brackets";
    friendByMail.mobile = QStringLiteral("44-7700900123");
    friendByMail.name = QStringLiteral("Ada Byron");
    cashRow->setModel(friendByMail);
    EXPECT_EQ(text(cashRow->phoneLabel()), "(770****0123)");
    EXPECT_EQ(text(cashRow->nameLabel()), "Trader0042(A** B****)");
    delete cashRow;
}

TEST_F(InvitePages, FriendsCashListsTheMonthAndReceivesOnce) {
    inviterWithOneFriend();
    auto page = push(std::make_shared<OVRINInviteFriendsCashViewControllerzqv>());
    waitFor([&] { return page->isLoaded() && page->friends().size() == 1 && page->ruleView(); }, "the friends cash page");
    OVRINFriendCashRulesViewzqv* rules = page->ruleView();
    EXPECT_TRUE(rules->cashButton()->isEnabled()) << "1.00 USD can be received";
    EXPECT_TRUE(text(rules->cashLabel()).endsWith(QStringLiteral("1.00 USD")));
    EXPECT_EQ(text(page->avatarView()->numberLabel()), "1.00 USD");
    const QString yearMonth = QDate::currentDate().toString(QStringLiteral("yyyy-MM"));
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/invite/monthInviteesList")).last().value("yearMonth").toString(), yearMonth);
    page->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Bottom, false);
    settle();
    auto* row = qobject_cast<OVRINInviteFriendsCashCellzqv*>(page->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(row);
    EXPECT_EQ(text(row->amountLabel()), "+0.50 USD(+0.50 USD)");
    EXPECT_FALSE(row->coinsImageView()->isHidden());
    EXPECT_TRUE(row->indexLabel()->isHidden() && row->indexImageView()->isHidden()) << "no rank in the current month";
    EXPECT_TRUE(text(row->lotsLabel()).startsWith(QStringLiteral("0.1 ")));
    // The page's loading overlay goes half a second after the loads.
    waitFor([&] {
        OVRINPageLoadViewzqv* overlay = t_pageLoadView(page->view());
        return !overlay || !platform::WidgetFinder::isShown(overlay);
    }, "the overlay to go");
    rules->detailButton()->sendActions(platform::ControlEvent::TouchUpInside);
    settle();
    EXPECT_TRUE(rules->isUnfolded());
    EXPECT_TRUE(rules->detailButton()->isSelected()) << "the arrow turns up";
    render(QStringLiteral("invite-friends-cash.png"));

    // The back end pays but the answer is lost: the next press sends the same claim with the
    // same key, answered with the first payment.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "body"}, {"path", "/activity/invite/receiveCash"}, {"count", 1}}));
    rules->cashButton()->sendActions(platform::ControlEvent::TouchUpInside);
    rules->cashButton()->sendActions(platform::ControlEvent::TouchUpInside);
    waitFor([&] { return requestsTo(QStringLiteral("/activity/invite/receiveCash")).size() == 1 && !hudShown(); },
            "the lost answer");
    EXPECT_EQ(requestsTo(QStringLiteral("/activity/invite/receiveCash")).size(), 1) << "one claim while it is out";
    rules->cashButton()->sendActions(platform::ControlEvent::TouchUpInside);
    waitFor([&] { return page->model() && page->model()->monthCanReceiveCash == QLatin1String("0.00") && !hudShown(); },
            "the receive");
    EXPECT_FALSE(rules->cashButton()->isEnabled());
    const QList<QJsonObject> claims = requestsTo(QStringLiteral("/activity/invite/receiveCash"));
    EXPECT_EQ(claims.size(), 2);

    // A past month chosen while this month's list is asked for again: this month's late
    // answer is not shown over the past month's list.
    ASSERT_TRUE(sandbox().addHttpFault(
        {{"action", "delay"}, {"path", "/activity/invite/monthInviteesList"}, {"delayMs", 800}, {"count", 1}}));
    ovrin_startPullDownRefresh(page->tableView());
    page->sectionHeader()->selectMonth(QDate::currentDate().addMonths(-1));
    waitFor([&] { return page->friends().isEmpty(); }, "last month's empty list");
    waitFor([] { return platform::HttpClient::requestsInFlight() == 0; }, "this month's late answer");
    settle();
    EXPECT_TRUE(page->friends().isEmpty()) << "this month's late answer is not shown";
    // The two asks travel side by side, so the back end may take them in either order.
    const QString pastMonth = QDate::currentDate().addMonths(-1).toString(QStringLiteral("yyyy-MM"));
    const QList<QJsonObject> asks = requestsTo(QStringLiteral("/activity/invite/monthInviteesList"));
    EXPECT_TRUE(std::any_of(asks.cbegin(), asks.cend(),
                            [&](const QJsonObject& ask) { return ask.value("yearMonth").toString() == pastMonth; }))
        << "the past month is asked for";

    // The history lists this month's three payments once unfolded, asked for once.
    tap(window->findChild<platform::Button*>(QStringLiteral("friendsHistoryButton")));
    waitFor([&] { return qobject_cast<OVRINInviteCashHistoryViewControllerzqv*>(nav->topViewController()); }, "the history");
    auto* history = qobject_cast<OVRINInviteCashHistoryViewControllerzqv*>(nav->topViewController());
    ASSERT_TRUE(history);
    waitFor([&] { return history->dataSourceArray().size() >= 1 && text(history->header()->amountLabel()) == "51.00 USD"; },
            "the months");
    history->tableView()->scrollToRow(platform::IndexPath(0, 0), platform::TableView::ScrollPosition::Bottom, false);
    settle();
    auto* month = qobject_cast<OVRINCashHistoryCellzqv*>(history->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(month);
    tap(month->recordContainer());
    waitFor([&] { return history->monthAt(0).u_flows.has_value(); }, "the month's payments");
    settle();
    month = qobject_cast<OVRINCashHistoryCellzqv*>(history->tableView()->cellForRow(platform::IndexPath(0, 0)));
    ASSERT_TRUE(month);
    EXPECT_EQ(month->flowRows().size(), 3) << "column titles and the two payments";
    render(QStringLiteral("invite-cash-history.png"));
    month->ovrin_fold();
    month->ovrin_fold();
    settle();
    const QList<QJsonObject> flowRequests = requestsTo(QStringLiteral("/activity/invite/rewardFlow"));
    EXPECT_EQ(flowRequests.size(), 1) << "unfolding again asks nothing";
    EXPECT_EQ(flowRequests.value(0).value("yearMonth").toString(), yearMonth) << "one month format for every request";
}

// The card carries the identity status banner in the invite colours while the identity is
// not approved: a rejection names the reviewer's reason and its button leads back into the
// identity form; once approved the card has no banner.
TEST_F(InvitePages, TheCardCarriesTheIdentityBannerUntilTheIdentityIsApproved) {
    const QString userId = newTrader();
    openAccountOnServer(QStringLiteral("LIVE"));
    sandbox().control("POST", "trade/identity",
                      {{"userId", userId}, {"status", "REJECTED"}, {"rejectReason", "The photo is blurred"},
                       {"name", "Ada Lovelace"}, {"documentType", "PASSPORT"}, {"documentNo", "P7654321"}});
    syncManager();
    auto page = push(std::make_shared<OVRINInviteViewControllerzqv>());
    waitFor([&] { return page->isLoaded() && page->inviteView()->kycView(); }, "the identity banner");
    OVRINInviteViewzqv* view = page->inviteView();
    platform::View* banner = view->kycView();
    ASSERT_TRUE(banner);
    const auto labelIn = [banner](const char* name) {
        return banner->findChild<platform::Label*>(QString::fromLatin1(name));
    };
    EXPECT_EQ(text(labelIn("kycTitle")), NSLocalizedString(QStringLiteral("Mine_Kyc_Review_Error")));
    EXPECT_EQ(text(labelIn("kycSubtitle")), "The photo is blurred");
    auto* button = banner->findChild<platform::Button*>(QStringLiteral("kycButton"));
    ASSERT_TRUE(button);
    EXPECT_EQ(button->currentTitle(), NSLocalizedString(QStringLiteral("Withdrawal_Modify")));
    // At the top of the card, above the link and code, in sight.
    EXPECT_LT(banner->geometry().bottom(), view->linkOrCodeView()->y());
    EXPECT_GT(banner->height(), 0);
    // Scrolled to the card, the banner is in sight and takes a finger.
    page->tableView()->setContentOffset(QPointF(0, banner->mapTo(view, QPoint()).y() - 120));
    settle();
    EXPECT_EQ(driver->widgetAt(driver->centerOf(button)), button);
    EXPECT_TRUE(platform::WidgetFinder::isShown(labelIn("kycTitle")));
    render(QStringLiteral("invite-page-identity-rejected.png"));

    // The trading screens show the identity form the gate opens.
    ovrin_installTradeAccountScreens();
    tap(button);
    waitFor([&] { return qobject_cast<OVRINOpenRealNameFillViewControllerzqv*>(nav->topViewController()); },
            "the identity form");
    OVRINTradeAccountPresenter::install(nullptr);
    nav->popToRootViewController(false);
    settle();

    approveIdentity(userId);
    syncManager();
    auto approved = push(std::make_shared<OVRINInviteViewControllerzqv>());
    waitFor([&] { return approved->isLoaded(); }, "the loads");
    ASSERT_TRUE(approved->inviteView()->hasCard());
    EXPECT_FALSE(approved->inviteView()->kycView()) << "nothing to do once approved";
}
