#include "chat/screens/browser/OVRINChatPhotoBrowserHeaderzqv.h"
#include "chat/screens/browser/OVRINChatPhotoBrowserQuoteViewzqv.h"
#include "chat/screens/browser/OVRINChatPhotoBrowserViewControllerzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"

#include <QDateTime>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

class ChatPhotoBrowser : public chattest::ChatScreenSuite {
protected:
    std::shared_ptr<OVRINChatPhotoBrowserViewControllerzqv> present(const QImage& image) {
        OVRINChatMessageDataModelzqv message;
        message.setFileType(TypePic);
        message.imUserFromNickname = QStringLiteral("Ana");
        message.sendTime = double(QDateTime(QDate(2025, 3, 5), QTime(14, 5)).toMSecsSinceEpoch());
        auto browser = std::make_shared<OVRINChatPhotoBrowserViewControllerzqv>(image, message);
        home->presentViewController(browser, false);
        settle();
        return browser;
    }
};

} // namespace

TEST(ChatPhotoBrowserTime, TheHeaderTimeIsTwentyFourHourWithoutAMarker) {
    const auto at = [](int h, int m) { return double(QDateTime(QDate(2025, 3, 5), QTime(h, m)).toMSecsSinceEpoch()); };
    EXPECT_EQ(OVRINChatPhotoBrowserHeaderzqv::timeText(at(14, 5)), "14:05");
    EXPECT_EQ(OVRINChatPhotoBrowserHeaderzqv::timeText(at(9, 30)), "09:30");
}

// A wide picture is fitted to the width and centred; pinching stays between half and twice
// its size; the reply field hands its text (also empty) to the quote block after closing.
TEST_F(ChatPhotoBrowser, FitsZoomsAndHandsTheReplyBack) {
    QImage wide(600, 200, QImage::Format_RGB32);
    wide.fill(QColor(200, 80, 40));
    auto browser = present(wide);
    platform::ScrollView* scroll = browser->scrollView();
    const int width = scroll->width();
    EXPECT_EQ(browser->imageView()->width(), width);
    EXPECT_EQ(browser->imageView()->height(), width / 3);
    EXPECT_NEAR(scroll->contentInset().top(), (scroll->height() - width / 3.0) / 2, 1);
    EXPECT_EQ(browser->header()->nicknameLabel()->text(), "Ana");
    EXPECT_EQ(browser->header()->timeLabel()->text(), "14:05");
    render("chat_photo_browser.png");

    browser->setZoomScale(5);
    EXPECT_DOUBLE_EQ(browser->zoomScale(), 2.0);
    browser->setZoomScale(0.1);
    EXPECT_DOUBLE_EQ(browser->zoomScale(), 0.5);
    EXPECT_NEAR(scroll->contentInset().left(), (width - width * 0.5) / 2, 1) << "zoomed out, it stays centred";

    // Without a quote block the Send key does nothing and the browser stays.
    browser->quoteView()->shouldReturn(*browser->quoteView()->textField());
    settle();
    EXPECT_EQ(home->presentedViewController(), browser.get());
    std::optional<QString> reply;
    browser->setQuoteBlock([&](const QString& text) { reply = text; });
    browser->quoteView()->shouldReturn(*browser->quoteView()->textField());
    ASSERT_TRUE(spinUntil([&] { return reply.has_value(); }, 5000));
    EXPECT_EQ(*reply, "");
    EXPECT_EQ(home->presentedViewController(), nullptr);

    auto second = present(wide);
    bool shared = false;
    second->setShareBlock([&] { shared = true; });
    second->header()->shareButton()->sendActions(platform::ControlEvent::TouchUpInside);
    ASSERT_TRUE(spinUntil([&] { return shared; }, 5000));
    EXPECT_EQ(home->presentedViewController(), nullptr);
}

// The browser covers the conversation whole: nothing of the page beneath shows through
// its backdrop.
TEST_F(ChatPhotoBrowser, TheBackdropIsOpaque) {
    home->view()->setBackgroundColor(QColor(0, 200, 0));
    QImage picture(300, 100, QImage::Format_RGB32);
    picture.fill(QColor(200, 80, 40));
    auto browser = present(picture);
    const QImage shot = platform::ScreenRender::render(window.get(), 1.0);
    // Below the picture and above the reply bar, where only the backdrop lies.
    const QPoint at(20, browser->view()->height() - 200);
    const QColor seen = shot.pixelColor(at);
    EXPECT_FALSE(seen.green() > seen.red() + 40 && seen.green() > seen.blue() + 40)
        << "the page beneath shows through: " << seen.name().toStdString();
    render("chat_photo_browser_backdrop.png");
}

// The phone's back closes the browser as its close button does, and the conversation
// underneath stays where it was.
TEST_F(ChatPhotoBrowser, BackClosesTheBrowserAndLeavesThePageBelow) {
    QImage picture(300, 300, QImage::Format_RGB32);
    picture.fill(QColor(40, 80, 200));
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_Escape, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Left, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        auto browser = present(picture);
        ASSERT_EQ(home->presentedViewController(), browser.get());
        const int depth = int(nav->viewControllers().size());
        driver->key(window.get(), key, modifiers);
        settle();
        EXPECT_EQ(home->presentedViewController(), nullptr);
        EXPECT_EQ(int(nav->viewControllers().size()), depth);
    }
}
