// The gift banners: one banner per gift in two slots, the same sender's same gift
// counting up while its banner shows, the rest waiting, and gifts that cannot be shown
// handing their slot on.

#include "live/screens/gift/OVRINZegoLiveGiftDisplayView.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/Label.h"
#include "tests/live/LiveTestSupport.h"

using livetest::LiveSuite;
using testing_support::spinUntil;

namespace {

class GiftBanners : public LiveSuite {
protected:
    void SetUp() override {
        LiveSuite::SetUp();
        // The room's gift list, as a room loads it.
        QList<OVRINZegoLiveGiftModel> catalogue = giftCatalogue();
        ASSERT_EQ(catalogue.size(), 4);
        OVRINZegoLiveGiftModel broken = catalogue.first();
        broken.type = QStringLiteral("BROKEN");
        broken.icon = sandbox().httpUrl(QStringLiteral("/images/live/no-such-gift.png")).toString();
        catalogue.append(broken);
        OVRINZegoLiveGiftModel noIcon = catalogue.first();
        noIcon.type = QStringLiteral("NO_ICON");
        noIcon.icon = QString();
        catalogue.append(noIcon);
        OVRINLivingManagerzqv::sharedManager().setGifts(catalogue);
        stage = std::make_unique<platform::View>();
        stage->setBackgroundColor(QColor(40, 44, 60));
        stage->resize(390, 200);
        view = new OVRINZegoLiveGiftDisplayView;
        view->move(0, 40);
        stage->addSubview(view);
        stage->show();
    }
    static OVRINChatModelzqv gift(const char* userId, const char* type, qint64 count, const char* name = "Mia") {
        OVRINChatModelzqv message = OVRINChatModelzqv::ofType(chat_message_type::kGift);
        message.userId = QString::fromLatin1(userId);
        message.nickname = QString::fromLatin1(name);
        message.messageExtra = OVRINChatMessageExtraModel{};
        message.messageExtra->giftType = QString::fromLatin1(type);
        message.messageExtra->giftCount = count;
        return message;
    }
    static bool shown(const OVRINZegoLiveGiftDisplayItemView* item) { return item->state() == GiftBannerState::Shown; }

    std::unique_ptr<platform::View> stage;
    OVRINZegoLiveGiftDisplayView* view = nullptr;
};

} // namespace

TEST_F(GiftBanners, OneGiftSlidesInStaysAndLeaves) {
    view->onReceivedChatMessage(gift("12", "ROSE", 1));
    OVRINZegoLiveGiftDisplayItemView* lower = view->item1();
    ASSERT_TRUE(spinUntil([&] { return shown(lower); }, 5000));
    EXPECT_EQ(lower->x(), 0);
    EXPECT_EQ(lower->y(), 68);
    EXPECT_EQ(lower->titleLabel()->text(), QStringLiteral("Mia"));
    EXPECT_EQ(lower->subtitleLabel()->text(), NSLocalizedString("Living_Sent_Gifts").replace("%@", "Rose"));
    EXPECT_EQ(lower->countText(), QStringLiteral("× 1"));
    EXPECT_EQ(lower->delayTime(), std::chrono::seconds(3));
    EXPECT_EQ(view->item2()->state(), GiftBannerState::Idle);
    // The picture for a person to look at: the banner over the stage.
    const QImage picture = platform::ScreenRender::render(stage.get(), 1.0);
    EXPECT_TRUE(picture.save(testing_support::renderPath(QStringLiteral("live_gift_banner.png"))));
    const QRect banner = lower->geometry().translated(view->pos());
    EXPECT_NE(picture.pixelColor(banner.left() + 30, banner.center().y()), QColor(40, 44, 60)) << "the banner's ground";
    EXPECT_FALSE(lower->giftImageView()->image().isNull()) << "the gift's picture loaded";
    // Display time, then the fade: the queue empties.
    ASSERT_TRUE(spinUntil([&] { return view->getAllObjects().isEmpty(); }, 6000));
    EXPECT_EQ(lower->state(), GiftBannerState::Idle);
    EXPECT_LT(lower->x(), 0);
}

TEST_F(GiftBanners, TheSameSendersSameGiftCountsUpOnItsBanner) {
    view->onReceivedChatMessage(gift("12", "ROSE", 1));
    ASSERT_TRUE(spinUntil([&] { return shown(view->item1()); }, 5000));
    const int width = view->item1()->width();
    view->onReceivedChatMessage(gift("12", "ROSE", 2));
    EXPECT_EQ(view->item1()->countText(), QStringLiteral("× 3"));
    view->onReceivedChatMessage(gift("12", "ROSE", 7));
    EXPECT_EQ(view->item1()->countText(), QStringLiteral("× 10"));
    EXPECT_GT(view->item1()->width(), width) << "a wider count widens the banner to the right";
    EXPECT_EQ(view->getAllObjects().size(), 1);
    EXPECT_EQ(view->item2()->state(), GiftBannerState::Idle);
    // The stay became what was left plus two seconds.
    EXPECT_GT(view->item1()->delayTime(), std::chrono::milliseconds(4000));
    // Another sender's rose, and the same sender's star, are banners of their own.
    view->onReceivedChatMessage(gift("13", "ROSE", 1, "Noa"));
    view->onReceivedChatMessage(gift("12", "STAR", 1));
    ASSERT_TRUE(spinUntil([&] { return shown(view->item2()); }, 5000));
    EXPECT_EQ(view->item2()->titleLabel()->text(), QStringLiteral("Noa"));
    EXPECT_EQ(view->getAllObjects().size(), 3) << "the star waits for a slot";
    // A repeat of the waiting star does not merge into it.
    view->onReceivedChatMessage(gift("12", "STAR", 1));
    EXPECT_EQ(view->getAllObjects().size(), 4);
    // The slot that frees first takes the next gift.
    ASSERT_TRUE(spinUntil([&] { return view->item2()->model() && view->item2()->model()->u_giftType() == "STAR"; }, 8000));
}

TEST_F(GiftBanners, AGiftThatCannotBeShownHandsItsSlotOn) {
    view->onReceivedChatMessage(gift("12", "NOT_IN_THE_LIST", 1));
    view->onReceivedChatMessage(gift("13", "NO_ICON", 1));
    view->onReceivedChatMessage(gift("14", "HEART", 1));
    ASSERT_TRUE(spinUntil([&] { return view->getAllObjects().size() == 1; }, 5000));
    EXPECT_EQ(view->getAllObjects().first()->u_giftType(), QStringLiteral("HEART"));
    ASSERT_TRUE(spinUntil([&] { return shown(view->item1()) || shown(view->item2()); }, 5000));
    // A picture that fails to load still lets the banner in, at the square width.
    view->onReceivedChatMessage(gift("15", "BROKEN", 1));
    ASSERT_TRUE(spinUntil([&] { return shown(view->item1()) && shown(view->item2()); }, 8000));
    OVRINZegoLiveGiftDisplayItemView* broken =
        view->item1()->model()->u_giftType() == "BROKEN" ? view->item1() : view->item2();
    EXPECT_EQ(broken->giftImageView()->width(), 50);
    // Not a gift: ignored.
    OVRINChatModelzqv text = OVRINChatModelzqv::ofType(chat_message_type::kText);
    view->onReceivedChatMessage(text);
    EXPECT_EQ(view->getAllObjects().size(), 2);
}
