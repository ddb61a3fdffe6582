// The live manager's tables, tags and chat lines, and its shared operations against the
// back end.

#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "platform/ui/controller/Window.h"
#include "tests/live/LiveTestSupport.h"

using livetest::LiveSuite;

// Checks the live manager in two halves. Plain tests call its lookups for expression codes, tag
// styles and gifts directly, while the LiveManagerOnline tests run subscribing and sending against
// the sandbox back end. There the fixture installs a presenter that writes what the manager asks
// to show into the list `shown`, in order. The answers come later, so a test starts a call, spins
// until a counter, an optional or an entry changes, and then compares the list.
TEST(LiveManager, OnlyAWholeCodeIsACustomExpression) {
    OVRINLivingManagerzqv& manager = OVRINLivingManagerzqv::sharedManager();
    ASSERT_EQ(manager.customExpression1Codes().size(), OVRINLivingManagerzqv::kCustomExpressionCount);
    EXPECT_TRUE(manager.isCustomExpression(QStringLiteral("[emo&0;]")));
    // 0 and 26 are accepted and 27 is not, so the numbering starts at 0 and 26 is the last code.
    EXPECT_TRUE(manager.isCustomExpression(QStringLiteral("[emo&26;]")));
    EXPECT_FALSE(manager.isCustomExpression(QStringLiteral("[emo&27;]")));
    EXPECT_FALSE(manager.isCustomExpression(QStringLiteral("[emo&3;] hello")));
    // value_or turns a missing name into an empty text, so a miss fails the comparison instead of
    // reading an empty optional.
    EXPECT_EQ(manager.expressionImageName(QStringLiteral("[emo&26;]")).value_or(QString()),
              QStringLiteral("ovrin_image_expression_custom_26"));
    EXPECT_FALSE(manager.expressionImageName(QStringLiteral("[emo&27;]")));
    ASSERT_TRUE(manager.emojis());
    EXPECT_GT(manager.emojis()->size(), 50) << "the Emoji resource is read";
}

TEST(LiveManager, AChatLineThatIsACodeShowsItsPictureAfterOneSpace) {
    const platform::AttributedString code = OVRINLivingManagerzqv::ovrin_chatCellText(12, QStringLiteral("[emo&4;]"));
    // One space and one character that stands for the picture: the eight characters of "[emo&4;]"
    // are gone from the text.
    EXPECT_EQ(code.length(), 2);
    EXPECT_EQ(code.string().at(0), QLatin1Char(' '));
    EXPECT_TRUE(code.hasAttachments());
    ASSERT_TRUE(code.paragraphStyle());
    // The first argument comes back as the indent of the first line, here 12.
    EXPECT_EQ(code.paragraphStyle()->firstLineHeadIndent, 12);
    EXPECT_EQ(code.paragraphStyle()->lineSpacing, 3);
    const platform::AttributedString text = OVRINLivingManagerzqv::ovrin_chatCellText(0, QStringLiteral("[emo&4;] hi"));
    EXPECT_EQ(text.string(), QStringLiteral("[emo&4;] hi")) << "a code inside longer text stays text";
    EXPECT_FALSE(text.hasAttachments());
}

TEST(LiveManager, TagStylesFollowTheirType) {
    EXPECT_EQ(OVRINLivingManagerzqv::ovrin_livingTagSizeForType(LivingTagType::LiveNow), QSize(60, 18));
    EXPECT_EQ(OVRINLivingManagerzqv::ovrin_livingTagSizeForType(LivingTagType::Broadcast), QSize(42, 18));
    EXPECT_FALSE(OVRINLivingManagerzqv::ovrin_livingTagImageForType(LivingTagType::LiveNow).isNull());
    EXPECT_EQ(OVRINLivingManagerzqv::ovrin_livingTagBackgourdColorForType(LivingTagType::Broadcast),
              QColor(0xFE, 0x91, 0x10));
    // QColor keeps alpha as an integer, so 0.7 need not come back exactly: 179 of 255, for
    // instance, reads as about 0.702, which the tolerance allows.
    EXPECT_NEAR(OVRINLivingManagerzqv::ovrin_livingTagBackgourdColorForType(LivingTagType::Playback)->alphaF(), 0.7, 0.01);
    // A cast value reaches the fallbacks: no background colour, an empty text, white letters and
    // the same 42 by 18 size as Broadcast.
    const auto outside = LivingTagType(3);
    EXPECT_FALSE(OVRINLivingManagerzqv::ovrin_livingTagBackgourdColorForType(outside));
    EXPECT_TRUE(OVRINLivingManagerzqv::ovrin_livingTagTextForType(outside).isEmpty());
    EXPECT_EQ(OVRINLivingManagerzqv::ovrin_livingTagTextColorForType(outside), QColor(Qt::white));
    EXPECT_EQ(OVRINLivingManagerzqv::ovrin_livingTagSizeForType(outside), QSize(42, 18));
}

TEST(LiveManager, TheFirstGiftOfATypeIsFound) {
    OVRINLivingManagerzqv& manager = OVRINLivingManagerzqv::sharedManager();
    OVRINZegoLiveGiftModel rose;
    rose.id = 1;
    rose.type = QStringLiteral("ROSE");
    OVRINZegoLiveGiftModel car = rose;
    car.id = 2;
    car.type = QStringLiteral("CAR");
    OVRINZegoLiveGiftModel secondRose = rose;
    secondRose.id = 3;
    manager.setGifts({rose, car, secondRose});
    // Gifts 1 and 3 are both ROSE, and the earlier one in the list wins, so the order given to
    // setGifts matters.
    EXPECT_EQ(manager.getGiftWithType(QStringLiteral("ROSE"))->id, 1);
    EXPECT_EQ(manager.getGiftWithType(QStringLiteral("CAR"))->id, 2);
    EXPECT_FALSE(manager.getGiftWithType(QStringLiteral("PLANE")));
    // An emptied table finds nothing, and the shared manager is left without this test's gifts.
    manager.setGifts({});
    EXPECT_FALSE(manager.getGiftWithType(QStringLiteral("ROSE")));
}

namespace {

// Writes down what the manager asked to show.
class RecordingPresenter : public LivePresenter {
public:
    explicit RecordingPresenter(QStringList& shown) : m_shown(shown) {}
    void showLoading(platform::ViewController*) override { m_shown.append(QStringLiteral("loading")); }
    void dismissLoading(platform::ViewController*) override { m_shown.append(QStringLiteral("dismiss")); }
    // The prefix keeps a message's words apart from the fixed entries, even if the message were
    // "tip".
    void showMessage(const QString& message) override { m_shown.append(QStringLiteral("message:") + message); }
    void showSubscribedTip(platform::ViewController*) override { m_shown.append(QStringLiteral("tip")); }

private:
    // A reference to the test's own list, so a test can read and clear it while the manager holds
    // the presenter. The list has to live as long as calls can arrive.
    QStringList& m_shown;
};

// Over a page in a window: the manager shows its loading and tips on the page in front.
class LiveManagerOnline : public LiveSuite {
protected:
    void SetUp() override {
        LiveSuite::SetUp();
        window = std::make_unique<platform::Window>();
        window->setRootViewController(std::make_shared<platform::ViewController>());
        window->makeKeyAndVisible();
        // Installed after the base set-up, so this is the last presenter put in place before the
        // test body runs.
        LivePresenter::install(std::make_shared<RecordingPresenter>(shown));
    }
    void TearDown() override {
        window.reset();
        LiveSuite::TearDown();
    }
    std::unique_ptr<platform::Window> window;
    // GoogleTest builds a new fixture for each test, so the list starts empty every time.
    QStringList shown;
};

} // namespace

TEST_F(LiveManagerOnline, SubscribingNeedsASignedInUserAndTipsOnlyWhenSubscribing) {
    // Counts over the whole test, so the checks below compare running totals: 0 signed out, 1 and
    // 2 after the accepted calls, and still 2 after the refusal.
    int completions = 0;
    OVRINLivingManagerzqv::subscribeWithId(1, true, [&completions] { ++completions; });
    EXPECT_EQ(completions, 0);
    EXPECT_TRUE(shown.isEmpty());

    signInTrader();
    OVRINLivingManagerzqv::subscribeWithId(1, true, [&completions] { ++completions; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return completions == 1; }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("loading"), QStringLiteral("dismiss"), QStringLiteral("tip")}));
    shown.clear();
    OVRINLivingManagerzqv::subscribeWithId(1, false, [&completions] { ++completions; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return completions == 2; }));
    EXPECT_EQ(shown, (QStringList{QStringLiteral("loading"), QStringLiteral("dismiss")})) << "no tip when leaving";
    shown.clear();
    // A refused subscription calls nothing back.
    OVRINLivingManagerzqv::subscribeWithId(987654, true, [&completions] { ++completions; });
    // With no completion to wait for, the end of the loading is the sign that the answer has come.
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown.contains(QStringLiteral("dismiss")); }));
    EXPECT_EQ(completions, 2);
    EXPECT_FALSE(shown.contains(QStringLiteral("tip")));
    const QList<QJsonObject> sent = liveRequests(QStringLiteral("/live/orderColumn"));
    // Four calls were made but three requests arrived: the signed-out one never reached the
    // server.
    ASSERT_EQ(sent.size(), 3);
    // The first request is the signed-in subscription, and its true travels as 1. Going through
    // QVariant accepts a number or a text.
    EXPECT_EQ(sent[0].value(QStringLiteral("orderFlag")).toVariant().toString(), QStringLiteral("1"));
}

TEST_F(LiveManagerOnline, ARefusedMessageShowsTheServersWordsAndReportsFailure) {
    signInTrader();
    const qint64 roomId = newRoom();
    // Empty means no answer yet, which a plain bool could not tell from a failure. It is reset
    // before each further call, or the spin would end at once on the previous answer.
    std::optional<bool> outcome;
    OVRINLivingManagerzqv::sendMessageOrGift(QString::number(roomId), QStringLiteral("👍"), QStringLiteral("TEXT"),
                                             std::nullopt, [&outcome](bool ok) { outcome = ok; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return outcome.has_value(); }));
    EXPECT_TRUE(*outcome);
    // Success is silent: unlike subscribing, sending shows no loading either.
    EXPECT_TRUE(shown.isEmpty());
    outcome.reset();
    // A viewer's letters: the server holds viewers to emoji as the input bar does.
    OVRINLivingManagerzqv::sendMessageOrGift(QString::number(roomId), QStringLiteral("hello"), QStringLiteral("TEXT"),
                                             std::nullopt, [&outcome](bool ok) { outcome = ok; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(shown, QStringList{QStringLiteral("message:Viewers can only send emoji here")});
    shown.clear();
    outcome.reset();
    // The same letters as before, but the room does not exist, and the message is then about the
    // room and not about emoji.
    OVRINLivingManagerzqv::sendMessageOrGift(QStringLiteral("424242"), QStringLiteral("hello"), QStringLiteral("TEXT"),
                                             std::nullopt, [&outcome](bool ok) { outcome = ok; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return outcome.has_value(); }));
    EXPECT_FALSE(*outcome);
    EXPECT_EQ(shown, QStringList{QStringLiteral("message:There is no such room")});
}
