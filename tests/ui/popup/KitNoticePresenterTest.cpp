// The notices the cores ask for, shown by the kit's presenter once it is installed, and
// nothing before.

#include "PopupFixture.h"

#include "foundation/util/NoticePresenter.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/ProgressHUD.h"
#include "ui/popup/KitNoticePresenter.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <gtest/gtest.h>

namespace {

class KitNotices : public kittest::PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        NoticePresenter::install(nullptr);
    }
    void TearDown() override {
        NoticePresenter::install(nullptr);
        PopupFixture::TearDown();
    }
    OVRINCommonToastViewzqv* toast() const { return window->findChild<OVRINCommonToastViewzqv*>(); }
    OVRINAlertViewzqv* alert() const { return window->findChild<OVRINAlertViewzqv*>(); }
    QString hudText(QWidget* over) const {
        platform::ProgressHUD* hud = platform::ProgressHUD::forView(over);
        return hud && hud->label() ? hud->label()->text() : QString();
    }
};

} // namespace

TEST_F(KitNotices, NothingShowsBeforeThePresenterIsInstalled) {
    notice::showToast(ToastStyle::Error, QStringLiteral("Signed out"), QString());
    notice::showAlert(QStringLiteral("Closed"), QStringLiteral("The market is closed"), {{.title = QStringLiteral("OK")}},
                      screen.get());
    notice::showMessage(QStringLiteral("Not saved"), screen->view());
    settle();
    EXPECT_EQ(toast(), nullptr);
    EXPECT_EQ(alert(), nullptr);
    EXPECT_EQ(platform::ProgressHUD::forView(screen->view()), nullptr);
}

TEST_F(KitNotices, AToastShowsItsStyleAndTextsAndATapRunsTheBlock) {
    kit::installNoticePresenter();
    int tapped = 0;
    notice::showToast(ToastStyle::ForcedClose, QStringLiteral("Position closed"), QStringLiteral("EURUSD at 1.08"),
                      [&] { ++tapped; });
    settle();
    OVRINCommonToastViewzqv* shown = toast();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->style(), ToastStyle::ForcedClose);
    EXPECT_EQ(shown->titleLabel()->text(), "Position closed");
    EXPECT_EQ(shown->subtitle(), "EURUSD at 1.08");
    driver->tap(shown->titleLabel());
    settle();
    EXPECT_EQ(tapped, 1);
}

TEST_F(KitNotices, AnAlertKeepsItsButtonsInOrderAndRunsTheChosenOne) {
    kit::installNoticePresenter();
    QStringList ran;
    notice::showAlert(QStringLiteral("Bind a phone"), QStringLiteral("A phone number is needed"),
                      {{.title = QStringLiteral("Cancel"), .block = [&] { ran << "cancel"; }},
                       {.title = QStringLiteral("Confirm"), .primary = true, .block = [&] { ran << "confirm"; }}},
                      screen.get());
    settle();
    OVRINAlertViewzqv* shown = alert();
    ASSERT_NE(shown, nullptr);
    expectShows(shown, {QStringLiteral("Bind a phone"), QStringLiteral("A phone number is needed")});
    ASSERT_EQ(shown->buttons().size(), 2);
    EXPECT_EQ(shown->buttons().at(0)->currentTitle(), "Cancel");
    EXPECT_EQ(shown->buttons().at(1)->currentTitle(), "Confirm");
    driver->tap(shown->buttons().at(1));
    settle();
    EXPECT_EQ(ran, QStringList{"confirm"});
    EXPECT_TRUE(closed());
}

TEST_F(KitNotices, AMessageAndTheSpinnerShowOverTheViewTheyAreAskedFor) {
    kit::installNoticePresenter();
    notice::showBusy(screen->view());
    settle();
    platform::ProgressHUD* busy = platform::ProgressHUD::forView(screen->view());
    ASSERT_NE(busy, nullptr);
    EXPECT_EQ(busy->mode(), platform::ProgressHUD::Mode::Indeterminate);
    notice::hideBusy(screen->view());
    notice::showMessage(QStringLiteral("Not saved"), screen->view());
    settle();
    EXPECT_EQ(hudText(screen->view()), "Not saved");
}
