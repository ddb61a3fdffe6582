#include "chat/core/emoji/NSString+emotion.h"
#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/core/emoji/UIImage+chat.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/input/NSString+Emoji.h"

#include <gtest/gtest.h>

TEST(ChatEmoji, CustomCodesBecomePicturesAndOthersStayText) {
    const QFont font = platform::Fonts::system(16);
    const platform::AttributedString text = OVRINFaceManagerzqv::ovrin_transferMessageString(QStringLiteral("Hi [emo&3;]!"), font, 20);
    // "Hi " + " " + picture + " " + "!"
    ASSERT_EQ(text.string().size(), 7);
    EXPECT_EQ(text.string().left(4), "Hi  ");
    const auto picture = text.attributesAt(4).attachment;
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->bounds, QRectF(0, -3, 17, 17));
    EXPECT_EQ(picture->image.cacheKey(), platform::Images::named("ovrin_image_expression_custom_3").cacheKey());
    EXPECT_EQ(text.string().mid(5), " !");
    EXPECT_EQ(text.attributesAt(3).font, font);

    for (const char* untouched : {"[emo&27;]", "[emo&x;]", "[emo&;]", "[EMO&3;]"}) {
        const platform::AttributedString kept = OVRINFaceManagerzqv::ovrin_transferMessageString(QLatin1String(untouched), font, 20);
        EXPECT_EQ(kept.string(), QLatin1String(untouched));
        EXPECT_FALSE(kept.hasAttachments());
    }
}

TEST(ChatEmoji, TwoCodesAreBothReplacedAndTheTextBetweenStays) {
    const platform::AttributedString text = OVRINFaceManagerzqv::ovrin_transferMessageString(
        QStringLiteral("[emo&0;]mid[emo&26;]"), platform::Fonts::system(16), 20);
    EXPECT_EQ(text.string().size(), 3 + 3 + 3);
    EXPECT_EQ(text.string().mid(3, 3), "mid");
    EXPECT_TRUE(text.attributesAt(1).attachment);
    EXPECT_TRUE(text.attributesAt(7).attachment);
}

TEST(ChatEmoji, TheSetsHoldTheTableAndTheCustomExpressions) {
    const auto emoji = OVRINFaceManagerzqv::emojiEmotion();
    ASSERT_TRUE(emoji);
    ASSERT_FALSE(emoji->isEmpty());
    EXPECT_EQ(emojiDecode(emoji->first().code), QString::fromUcs4(U"\U0001F600"));
    const QList<OVRINEmotionzqv>& custom = OVRINFaceManagerzqv::customEmotion();
    ASSERT_EQ(custom.size(), 27);
    EXPECT_EQ(custom.at(26).face_id, "[emo&26;]");
    EXPECT_EQ(custom.at(26).face_name, "ovrin_image_expression_custom_26");
    for (const OVRINEmotionzqv& item : custom)
        EXPECT_TRUE(platform::Images::exists(item.face_name)) << item.face_name.toStdString();
    EXPECT_FALSE(OVRINFaceManagerzqv::gifEmotion());
}

TEST(ChatEmoji, PlistReaderTakesOnlyAnArrayOfTexts) {
    EXPECT_EQ(OVRINFaceManagerzqv::readStringArrayPlist("<plist><array><string>a</string><string>b</string></array></plist>"),
              QStringList({"a", "b"}));
    EXPECT_FALSE(OVRINFaceManagerzqv::readStringArrayPlist("<plist><dict><key>a</key></dict></plist>"));
    EXPECT_FALSE(OVRINFaceManagerzqv::readStringArrayPlist("<plist><array><array/></array></plist>"));
    EXPECT_FALSE(OVRINFaceManagerzqv::readStringArrayPlist("not xml"));
}

TEST(ChatEmoji, EmotionsAreEqualByPictureElseByCode) {
    OVRINEmotionzqv a, b;
    a.face_name = b.face_name = QStringLiteral("x");
    a.code = QStringLiteral("1");
    b.code = QStringLiteral("2");
    EXPECT_TRUE(a == b);
    OVRINEmotionzqv c, d;
    c.code = d.code = QStringLiteral("\\ud83d");
    EXPECT_TRUE(c == d);
    EXPECT_FALSE(OVRINEmotionzqv{} == OVRINEmotionzqv{});
}

TEST(ChatText, EmojiCharactersFromCodes) {
    EXPECT_EQ(emoji(QStringLiteral("0x1f603")), QString::fromUcs4(U"\U0001F603"));
    EXPECT_EQ(emojiWithStringCode(QStringLiteral("1F680zz")), QString::fromUcs4(U"\U0001F680"));
    EXPECT_EQ(ovrin_emojiWithIntCode(0x263A), QString(QChar(0x263A)));
    EXPECT_EQ(emojiWithStringCode(QStringLiteral("zz")), QString(QChar(0)));
}

TEST(ChatText, NamesSplitAtUnderscores) {
    EXPECT_EQ(originName(QStringLiteral("abc_def_ghi")), "def_ghi");
    EXPECT_EQ(originName(QStringLiteral("abc")), "abc");
    EXPECT_EQ(ovrin_firstStringSeparatedByString(QStringLiteral("a.b.c"), QStringLiteral(".")), "a");
    EXPECT_EQ(ovrin_firstStringSeparatedByString(QStringLiteral("abc"), QStringLiteral(".")), "abc");
    EXPECT_EQ(currentName().size(), 14);
}

TEST(ChatImage, ScreenFittedSizes) {
    const platform::DeviceProfile saved = platform::DeviceProfile::current();
    platform::DeviceProfile phone = saved;
    phone.screenSize = QSizeF(390, 844);
    platform::DeviceProfile::setCurrent(phone);
    EXPECT_EQ(handleImage(QSizeF(400, 300)), QSizeF(390, 292.5));
    EXPECT_EQ(handleImage(QSizeF(300, 400)), QSizeF(633, 844));
    QImage picture(400, 300, QImage::Format_RGB32);
    picture.fill(Qt::red);
    const QImage fitted = simpleImage(picture);
    EXPECT_NEAR(fitted.deviceIndependentSize().width(), 390, 0.5);
    EXPECT_NEAR(fitted.deviceIndependentSize().height(), 292.5, 0.5);
    EXPECT_FALSE(fitted.hasAlphaChannel());
    platform::DeviceProfile::setCurrent(saved);
}

TEST(ChatImage, BubbleOutlineHasTheArrowOnTheSendersSide) {
    const QPainterPath sender = getBezierPath(true, QSizeF(100, 40));
    EXPECT_TRUE(sender.contains(QPointF(99, 18)));
    EXPECT_FALSE(sender.contains(QPointF(99, 30)));
    EXPECT_TRUE(sender.contains(QPointF(93, 35)));
    EXPECT_EQ(sender.boundingRect(), QRectF(0, 0, 100, 40));
    const QPainterPath receiver = getBezierPath(false, QSizeF(100, 40));
    EXPECT_TRUE(receiver.contains(QPointF(1, 18)));
    EXPECT_FALSE(receiver.contains(QPointF(3, 35)));
    EXPECT_EQ(receiver.boundingRect(), QRectF(0, 0, 100, 40));

    QImage picture(50, 20, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QImage masked = ovrin_makeArrowImageWithSize(QSizeF(100, 40), picture, true);
    const double scale = masked.devicePixelRatio();
    EXPECT_EQ(masked.pixelColor(int(50 * scale), int(20 * scale)), QColor(Qt::blue));
    EXPECT_EQ(masked.pixelColor(int(99 * scale), int(35 * scale)).alpha(), 0);
}

TEST(ChatImage, OverlaysAreCentred) {
    QImage background(80, 40, QImage::Format_ARGB32);
    background.fill(Qt::white);
    QImage overlay(10, 10, QImage::Format_ARGB32);
    overlay.fill(Qt::black);
    const QImage one = addImage(overlay, background);
    EXPECT_EQ(one.size(), QSize(80, 40));
    EXPECT_EQ(one.pixelColor(40, 20), QColor(Qt::black));
    EXPECT_EQ(one.pixelColor(30, 20), QColor(Qt::white));
    const QImage quarter = addImage2(overlay, background);
    EXPECT_EQ(quarter.pixelColor(31, 16), QColor(Qt::black));
    EXPECT_EQ(quarter.pixelColor(28, 20), QColor(Qt::white));
    EXPECT_FALSE(ovrin_videoFramerateWithPath(QStringLiteral("/nonexistent/clip.mov")));
}

namespace {

class HandlingResponder : public QObject, public QZRChatRouterEventResponder {
public:
    using QObject::QObject;
    void ovrin_routerEventWithName(const QString& name, const QVariantMap& info) override {
        heard.append(name + ":" + info.value(VideoPathKey).toString());
    }
    QStringList heard;
};

} // namespace

TEST(ChatRouterEvents, TheNearestRespondingAncestorGetsTheEventAndItGoesNoFurther) {
    HandlingResponder top;
    QObject screen(&top);
    QObject cell(&screen);
    QObject label(&cell);
    QStringList seenByScreen;
    ovrin_setRouterEventHandler(&screen, [&](const QString& name, const QVariantMap&) { seenByScreen.append(name); });
    ovrin_routerEventWithName(&label, JVWRouterEventVideoRecordFinish, {{VideoPathKey, "/v.mp4"}});
    EXPECT_EQ(seenByScreen, QStringList({JVWRouterEventVideoRecordFinish}));
    EXPECT_TRUE(top.heard.isEmpty());

    ovrin_setRouterEventHandler(&screen, {});
    ovrin_routerEventWithName(&label, JVWRouterEventVideoRecordFinish, {{VideoPathKey, "/v.mp4"}});
    EXPECT_EQ(top.heard, QStringList({"JVWRouterEventVideoRecordFinish:/v.mp4"}));

    QObject lonely;
    ovrin_routerEventWithName(&lonely, JVWRouterEventURLSkip, {{"url", "https://x"}}); // runs off the end
    {
        QObject shortLived(&top);
        ovrin_setRouterEventHandler(&shortLived, [&](const QString&, const QVariantMap&) { seenByScreen.append("gone"); });
    }
    QObject after(&top);
    ovrin_routerEventWithName(&after, JVWRouterEventScanFile);
    EXPECT_EQ(top.heard.size(), 2);
}
