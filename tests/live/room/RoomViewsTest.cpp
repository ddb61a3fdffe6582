// The real-time room's views on their own: host bar, tool bar, input bar rules, like
// emitter, double-tap tip, covers and the co-host voice card.

#include "live/screens/room/OVRINPDEmitterViewzqv.h"
#include "live/screens/room/OVRINZegoLiveDoubleClickTipView.h"
#include "live/screens/room/OVRINZegoLiveEndBlurView.h"
#include "live/screens/room/OVRINZegoLiveInputBarView.h"
#include "live/screens/room/OVRINZegoLiveNavigationView.h"
#include "live/screens/room/OVRINZegoLiveToolBarView.h"
#include "live/screens/room/OVRINZegoLiveVoiceView.h"
#include "platform/core/Clock.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"

#include <QLocale>
#include <QPainter>
#include <QUrlQuery>
#include <QtMath>
#include <gtest/gtest.h>

namespace {

// The record is handed over as a shared pointer, so a test can change it through the bar's model()
// and then ask for a refresh. Likes, follow state and name are the inputs the host bar's tests
// vary; other fields keep the record's defaults.
OVRINLivingPlaybackModelPtr hostRecord(qint64 likes, bool followed, const QString& teacher = QStringLiteral("Ada Moreau")) {
    auto record = std::make_shared<OVRINLivingPlaybackModelzqv>();
    record->liveTeacher = teacher;
    record->repeatableSupportCount = likes;
    record->subscribeFlag = followed;
    return record;
}

// The voice card looks up its sound level by stream id, so the level maps in the card's test must
// use this same "9_5_cohost". The extra information is passed on raw, which lets a test hand over
// text that is not JSON at all.
platform::rtc::RtcStream coHostStream(const QString& extraInfo) {
    return platform::rtc::RtcStream{QStringLiteral("9_5_cohost"), {QStringLiteral("5"), QStringLiteral("Co Host")}, extraInfo};
}

} // namespace

// Likes and viewers are counted in full, so that every like booked shows in the bar.
TEST(LiveHostBar, LikesAndViewersAreGroupedInFull) {
    // The expected texts group with commas, so the default locale is pinned to US English before a
    // bar is built. The default is shared by the whole process, which is why the test ends by
    // setting the C locale.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    struct Case {
        qint64 likes;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1,000"}, Case{1234, "1,234"}, Case{999999, "999,999"}}) {
        OVRINZegoLiveNavigationView bar(hostRecord(c.likes, false));
        EXPECT_EQ(bar.likeNumTextLabel()->text(), QString::fromLatin1(c.shown)) << c.likes;
    }
    // Eight likes booked on a count of 1,234 show as such.
    {
        OVRINZegoLiveNavigationView bar(hostRecord(1234, false));
        // Changing the record alone does not touch the label: updateLikeNum() has to run
        // afterwards to write the new count, 1,234 + 8 = 1,242.
        bar.model()->repeatableSupportCount += 8;
        bar.updateLikeNum();
        EXPECT_EQ(bar.likeNumTextLabel()->text(), QStringLiteral("1,242"));
    }
    OVRINZegoLiveNavigationView bar(hostRecord(1, false));
    bar.setRoomUserCount(1234567);
    EXPECT_EQ(bar.peopleNumTextLabel()->text(), QStringLiteral("1,234,567"));
    EXPECT_EQ(bar.width(), 390) << "as wide as the portrait screen";
    QLocale::setDefault(QLocale::c());
}

TEST(LiveHostBar, AFollowedHostHasNoFollowButtonAndTheCapsuleEndsElevenPointsAfterItsText) {
    // With animations off, a width can be read straight after layout instead of at some point on
    // its way. The switch is process-wide, so it is turned on again at the end of the test.
    platform::Animations::setEnabled(false);
    OVRINZegoLiveNavigationView followed(hostRecord(3, true));
    followed.resize(390, 44);
    followed.layoutIfNeeded();
    // QRect::right() is the last column inside the rectangle, not the edge after it, hence the +
    // 1. If the wider text starts at 40 and is 80 wide, right() gives 119, the edge is 120 and the
    // capsule must be 131 wide. The longer of name and like count decides.
    const int textRight = std::max(followed.hosterNicknameLabel()->geometry().right(),
                                   followed.likeNumTextLabel()->geometry().right()) + 1;
    EXPECT_EQ(followed.followButton()->width(), 0);
    EXPECT_EQ(followed.hosterInfoView()->width(), textRight + 11);

    OVRINZegoLiveNavigationView notFollowed(hostRecord(3, false));
    notFollowed.resize(390, 44);
    notFollowed.layoutIfNeeded();
    EXPECT_EQ(notFollowed.followButton()->width(), int(notFollowed.followButtonRealWidth()));
    // A refresh that follows now folds the button away; the same flag again changes nothing.
    notFollowed.setModel(hostRecord(3, true));
    // The new record marks the bar for layout at most; the frames are read after this pass,
    // otherwise the button's old width could still be seen.
    notFollowed.layoutIfNeeded();
    EXPECT_TRUE(notFollowed.followButton()->isHidden());
    EXPECT_EQ(notFollowed.followButton()->width(), 0);
    // The folded width is kept as the yardstick for the second, identical record: a fold applied
    // twice would make the capsule narrower than this.
    const int folded = notFollowed.hosterInfoView()->width();
    notFollowed.setModel(hostRecord(3, true));
    notFollowed.layoutIfNeeded();
    EXPECT_EQ(notFollowed.hosterInfoView()->width(), folded);

    // A long name is cut at 80 points.
    OVRINZegoLiveNavigationView longName(hostRecord(3, false, QStringLiteral("Augustina Bartholomew-Cavendish the Third")));
    longName.resize(390, 44);
    longName.layoutIfNeeded();
    EXPECT_EQ(longName.hosterNicknameLabel()->width(), 80);
    platform::Animations::setEnabled(true);
}

TEST(LiveHostBar, TheTeacherPageEncodesTheNameOnce) {
    // The page address is built from this setting, and the setting outlives the test, so the
    // configuration is reloaded at the end.
    platform::DeploymentConfig::set(QStringLiteral("webDomain"), QStringLiteral("https://h5.example.com/"));
    const QString address = OVRINZegoLiveNavigationView::teacherPageAddress(QStringLiteral("Ada & Co Moreau"));
    const QUrl url(address);
    ASSERT_TRUE(url.isValid());
    EXPECT_TRUE(address.startsWith(QLatin1String("https://h5.example.com/"))) << "the address stays an address";
    EXPECT_TRUE(address.contains(QLatin1String("live-share#/teacherPublicity?teacher=")));
    // The question mark comes after the '#', so for QUrl the parameters belong to the fragment and
    // url.query() would be empty. They are cut out of the fragment by hand, from the first '?' on.
    // An ampersand left bare in the name would end the value at "Ada ", which the comparison below
    // would show.
    const QString query = url.fragment().section(QLatin1Char('?'), 1);
    EXPECT_EQ(QUrlQuery(query).queryItemValue(QStringLiteral("teacher"), QUrl::FullyDecoded), QStringLiteral("Ada & Co Moreau"));
    // "%25" is an encoded percent sign. The name contains none, so finding one would mean that an
    // escape was itself escaped, as when a space becomes %20 and then %2520.
    EXPECT_FALSE(address.contains(QLatin1String("%25"))) << "nothing is encoded twice";
    platform::DeploymentConfig::reload();
}

TEST(LiveInputBar, WhoMayTypeWhat) {
    const QString letter = QStringLiteral("a");
    // The emoji lies outside the basic plane, so this one character takes two QChars in the
    // string, while the accented letter below takes one. A rule that judges QChars one by one must
    // therefore recognise the pair.
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString accented = QString::fromUtf8("\xC3\xA9");
    struct Case {
        const char* name;
        QString replacement;
        bool textAllowed;
        bool accepted;
    };
    // Without permission to type text, an emoji and a deletion (an empty replacement) still pass.
    // With it, plain ASCII letters, digits and punctuation pass too, but an accented letter does
    // not. The replacement is judged as a whole: "caf" would pass alone, yet the accented letter
    // after it has the entire piece refused.
    const QList<Case> cases = {
        {"viewer letter", letter, false, false}, {"viewer emoji", emoji, false, true},
        {"viewer deletes", QString(), false, true}, {"host letter", letter, true, true},
        {"host punctuation", QStringLiteral("Hi, 5!"), true, true}, {"host emoji", emoji, true, true},
        {"host text and emoji", QStringLiteral("Hello ") + emoji, true, true},
        {"host accented", accented, true, false}, {"host text and accented", QStringLiteral("caf") + accented, true, false},
        {"host deletes", QString(), true, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(OVRINZegoLiveInputBarView::acceptsReplacement(c.replacement, c.textAllowed), c.accepted) << c.name;

    OVRINZegoLiveInputBarView bar;
    QStringList sent;
    bar.setSendBlock([&sent](const QString& text) { sent.append(text); });
    EXPECT_TRUE(bar.shouldReturn(*bar.input()));
    // A list holding one empty string is not an empty list: the comparison proves that the send
    // block ran exactly once, with empty text.
    EXPECT_EQ(sent, QStringList{QString()}) << "an empty field still sends";
    EXPECT_FALSE(bar.isExpressionKeyboard());
    bar.emojiButton()->sendActions(platform::ControlEvent::TouchUpInside);
    bar.emojiButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_FALSE(bar.isExpressionKeyboard()) << "two taps go back to the system keyboard";
}

// On a view of 300 by 400 a heart starts at the middle of the bottom edge, (150, 400), and drifts
// right by 0 to 49 points on its way to y = 0. The ranges are checked instead of exact values
// because the random source is left as it is. The small allowance on the duration covers
// floating-point rounding.
TEST(LiveEmitter, HeartsReuseTheirLayersAndEndOnTheTopEdge) {
    OVRINPDEmitterViewzqv emitter;
    emitter.resize(300, 400);
    EXPECT_EQ(emitter.emitterWidth(), 30);
    emitter.sendUpEmitter();
    ASSERT_EQ(emitter.flights().size(), 1);
    const OVRINPDEmitterViewzqv::Flight flight = emitter.flights().first();
    EXPECT_EQ(flight.start, QPointF(150, 400));
    EXPECT_EQ(flight.end.y(), 0);
    EXPECT_GE(flight.end.x(), 150);
    EXPECT_LE(flight.end.x(), 199);
    EXPECT_GE(flight.duration, 1.2);
    EXPECT_LE(flight.duration, 2.0 + 1e-9);
    EXPECT_EQ(flight.key, QStringLiteral("animation1"));
    // A flight lasts 2.0 at most, so a step of 2.1 ends it whatever duration was drawn. Its layer
    // is then parked rather than dropped.
    emitter.advance(2.1);
    EXPECT_EQ(emitter.flyingCount(), 0);
    EXPECT_EQ(emitter.parkedCount(), 1);
    emitter.sendUpEmitterWithOrign(QPointF(20, 300));
    EXPECT_EQ(emitter.layerCount(), 1) << "a parked layer is reused";

    // One heart is already in flight and no layer is parked, so each of these nine needs a new
    // one: 1 + 9 = 10. After they have all landed, the next ten find ten parked layers.
    for (int i = 0; i < 9; ++i)
        emitter.sendUpEmitterWithOrign(QPointF(20 * i, 300));
    EXPECT_EQ(emitter.layerCount(), 10);
    emitter.advance(2.1);
    EXPECT_EQ(emitter.parkedCount(), 10);
    for (int i = 0; i < 10; ++i)
        emitter.sendUpEmitter();
    EXPECT_EQ(emitter.layerCount(), 10) << "ten more hearts make no layer";
}

TEST(LiveEmitter, AStartAtTheTopEdgeDrawsNoVerticalRandomTermAndTheCountWraps) {
    OVRINPDEmitterViewzqv emitter;
    emitter.resize(300, 400);
    QList<quint32> draws;
    // A source that answers 7 each time makes the path predictable: a start at x = 100 must end at
    // x = 107.
    emitter.setRandomSource([&draws] {
        draws.append(7);
        return quint32(7);
    });
    // Starts at 0, 0.4 and -3 leave no whole point of height above them, so there is no vertical
    // range to draw from. Both control points must then lie on the top edge instead of taking a
    // random term.
    for (const double y : {0.0, 0.4, -3.0}) {
        const OVRINPDEmitterViewzqv::Flight flight = emitter.animationKeyFrameWithOrign(QPointF(100, y));
        EXPECT_EQ(flight.control1.y(), 0) << y;
        EXPECT_EQ(flight.control2.y(), 0) << y;
        EXPECT_EQ(flight.end, QPointF(107, 0));
    }
    // The next count would be 2,147,483,647, the largest signed 32-bit value, and at that point it
    // goes back to 0. The flight's key is made from the count after the step, so it reads
    // "animation0" here and "animation1" for a fresh emitter's first heart.
    emitter.setZanCount(2147483646);
    emitter.sendUpEmitterWithOrign(QPointF(10, 0.2));
    EXPECT_EQ(emitter.zanCount(), 0);
    EXPECT_EQ(emitter.flights().last().key, QStringLiteral("animation0"));
}

TEST(LiveEmitter, TheShapeOfAPictureIsItsPixelsThatAreNotClear) {
    // The marks are painted with alpha 1, the faintest a pixel can be without being clear, so a
    // shape search with a higher threshold would miss them. QRect's bottom and right are
    // inclusive, hence the <= in the loops: QRect(5, 4, 3, 2) covers x 5 to 7 and y 4 to 5.
    const auto picture = [](QImage::Format format, const QList<QRect>& marks) {
        QImage image(40, 30, format);
        image.fill(Qt::transparent);
        for (const QRect& mark : marks) {
            for (int y = mark.top(); y <= mark.bottom(); ++y) {
                for (int x = mark.left(); x <= mark.right(); ++x)
                    image.setPixel(x, y, qRgba(200, 10, 10, 1));
            }
        }
        return image;
    };
    // Several marks give one rectangle around them all: (12, 3) together with (20, 17) and (21,
    // 17) spans x 12 to 21 and y 3 to 17, so 10 by 15. Two opposite corners give the whole 40 by
    // 30. A format without alpha counts as fully covered, while a wholly clear or null image has
    // an empty shape.
    const struct {
        QImage image;
        QRect bounds;
    } cases[] = {
        {picture(QImage::Format_ARGB32_Premultiplied, {QRect(5, 4, 3, 2)}), QRect(5, 4, 3, 2)},
        {picture(QImage::Format_ARGB32, {QRect(0, 29, 1, 1), QRect(39, 0, 1, 1)}), QRect(0, 0, 40, 30)},
        {picture(QImage::Format_ARGB32, {QRect(12, 3, 1, 1), QRect(20, 17, 2, 1)}), QRect(12, 3, 10, 15)},
        {picture(QImage::Format_ARGB32_Premultiplied, {}), QRect()},
        {QImage(8, 6, QImage::Format_RGB32), QRect(0, 0, 8, 6)},
        {QImage(), QRect()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OVRINPDEmitterViewzqv::shapeBounds(c.image), c.bounds) << c.image.size().width();
    const QImage heart = platform::Images::named(QStringLiteral("ovrin_image_emitter_1"));
    ASSERT_FALSE(heart.isNull());
    const QRect shape = OVRINPDEmitterViewzqv::shapeBounds(heart);
    EXPECT_LT(shape.width() * shape.height(), heart.width() * heart.height() * 3 / 4)
        << "a heart's square is a quarter clear or more";
}

// A heart is drawn from the part of its picture that holds the shape; on screen it is
// the whole picture turned and scaled at its place, pixel for pixel.
TEST(LiveEmitter, AHeartShowsItsWholePictureTurnedWithItsPath) {
    platform::Animations::setEnabled(true);
    OVRINPDEmitterViewzqv emitter;
    emitter.resize(200, 300);
    // The first heart's picture, then its end, its controls, its times: a path leaving
    // its start up and to the right, so the heart is turned.
    QList<quint32> draws = {0, 10, 49, 250, 20, 40, 0, 0};
    emitter.setRandomSource([&draws] { return draws.isEmpty() ? 0u : draws.takeFirst(); });
    const QPointF origin(90, 260);
    emitter.sendUpEmitterWithOrign(origin);
    ASSERT_EQ(emitter.flights().size(), 1);
    const OVRINPDEmitterViewzqv::Flight flight = emitter.flights().first();
    const QPointF heading = flight.control1 - flight.start;
    // The picture points up when it is not turned, and up is -90 degrees for atan2 because y grows
    // downwards; adding 90 makes that 0. A heading of (1, -1), up and to the right, gives -45 + 90
    // = 45 degrees clockwise.
    const double angle = qRadiansToDegrees(std::atan2(heading.y(), heading.x())) + 90;
    // With an almost upright heart, a drawing that ignored the rotation could still pass the pixel
    // comparison.
    ASSERT_GT(std::abs(angle), 5.0) << "the heart is turned";

    const auto canvas = [&emitter] {
        // Twice the size with a device pixel ratio of 2 lets both painters work in points: 200 by
        // 300 points on 400 by 600 pixels. Both images come from this one lambda, so their
        // backgrounds match.
        QImage image(emitter.size() * 2, QImage::Format_ARGB32_Premultiplied);
        image.setDevicePixelRatio(2);
        image.fill(Qt::black);
        return image;
    };
    QImage shown = canvas();
    {
        QPainter painter(&shown);
        emitter.render(&painter);
    }
    shown.save(testing_support::renderPath(QStringLiteral("live_emitter_turned_heart.png")));
    // The whole picture at the start of the flight: 1.1 times its side, fully opaque.
    QImage expected = canvas();
    {
        QPainter painter(&expected);
        // QPainter applies the transform set last to the coordinates first. The picture, centred
        // on zero by the -side / 2 offsets, is therefore scaled and turned about its own centre
        // and then moved to the start point. Rotating before translating would swing it around the
        // view's corner.
        painter.translate(origin);
        painter.rotate(angle);
        painter.scale(1.1, 1.1);
        const double side = emitter.emitterWidth();
        painter.drawImage(QRectF(-side / 2, -side / 2, side, side),
                          platform::Images::named(QStringLiteral("ovrin_image_emitter_1")));
    }
    int heartPixels = 0;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb a = shown.pixel(x, y);
            const QRgb b = expected.pixel(x, y);
            // Heart pixels are counted in the expected image, where red stands out from black. The
            // count guards against two blank canvases agreeing with each other.
            heartPixels += qRed(b) > 100;
            const int apart = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                        std::abs(qBlue(a) - qBlue(b))});
            // The worst of the three channels decides, and a distance of up to 8 of 255 is put
            // down to rounding in smoothing. Of 2,000 heart pixels, at most 10 may be further
            // apart.
            differing += apart > 8;
        }
    }
    EXPECT_GT(heartPixels, 1500) << "a heart of 33 points at two pixels a point";
    EXPECT_LE(differing, heartPixels / 200) << "pixels unlike the whole picture's, of " << heartPixels;
    platform::Animations::setEnabled(false);
}

TEST(LiveDoubleClickTip, FillsThePortraitScreenAndClosesOnlyWithItsButton) {
    platform::Animations::setEnabled(false);
    platform::View room;
    room.resize(390, 844);
    auto* tip = new OVRINZegoLiveDoubleClickTipView;
    room.addSubview(tip);
    room.layoutIfNeeded();
    tip->layoutIfNeeded();
    EXPECT_EQ(tip->size(), QSize(390, 844));
    EXPECT_GT(tip->button()->y(), tip->textLabel()->geometry().bottom());
    // The tip deletes itself after the tap, so the plain pointer must not be used from then on.
    // The QPointer turns null when the object is gone, which is what the wait below looks for.
    QPointer<OVRINZegoLiveDoubleClickTipView> guard(tip);
    tip->button()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(testing_support::spinUntil([&guard] {
        // Ordinary event processing can leave a deferred deletion waiting for an outer event loop,
        // so these events are delivered explicitly on each turn.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return guard.isNull();
    }));
    platform::Animations::setEnabled(true);
}

TEST(LiveCover, TimeLinesOfTheNotStartedAndTheEndedRoom) {
    // 18:30 in the device's zone, written with the 12-hour clock in English.
    const QDateTime planned(QDate(2026, 1, 4), QTime(18, 30));
    const QString line = OVRINZegoLiveEndBlurView::notStartedTimeLine(QString::number(planned.toMSecsSinceEpoch()));
    EXPECT_TRUE(line.startsWith(QStringLiteral("06:30 PM, 04 Jan 2026  "))) << line.toStdString();
    EXPECT_TRUE(OVRINZegoLiveEndBlurView::notStartedTimeLine(QString()).contains(QStringLiteral("1970")));
    EXPECT_TRUE(OVRINZegoLiveEndBlurView::durationTimeLine(0, 25.0 * 3600 * 1000).endsWith(QStringLiteral("  25:00:00")));
    // 3,725,000 ms are 3,725 seconds: 3,600 + 2 x 60 + 5, so 01:02:05. The start is not zero,
    // which shows that the difference counts. Hours do not roll over into days, as the 25:00:00
    // above shows.
    EXPECT_TRUE(OVRINZegoLiveEndBlurView::durationTimeLine(36e6, 36e6 + 3725000).endsWith(QStringLiteral("01:02:05")));

    // A frozen clock gives "now" a known value. The room started 90,000 ms before it and its end
    // of 0 lies before the start, so the end becomes now and the length 00:01:30.
    platform::Clock::freeze(QDateTime::fromMSecsSinceEpoch(1'800'000'000'000));
    auto record = std::make_shared<OVRINLivingPlaybackModelzqv>();
    record->startTime = 1'800'000'000'000 - 90'000;
    record->endTime = 0;
    OVRINZegoLiveEndBlurView cover(QRect(0, 0, 390, 844));
    // The flag has to be set before the record, because setDetailModel() builds the time line
    // according to it.
    cover.setNotStartFlag(false);
    cover.setDetailModel(record);
    EXPECT_EQ(record->endTime, 1'800'000'000'000) << "an end before the start is taken as now";
    EXPECT_TRUE(cover.timeLabel()->text().endsWith(QStringLiteral("00:01:30")));
    // The flag set afterwards changes nothing already built.
    cover.setNotStartFlag(true);
    EXPECT_TRUE(cover.timeLabel()->text().endsWith(QStringLiteral("00:01:30")));
    platform::Clock::reset();
}

TEST(LiveVoiceCard, TheCoHostsExtraInformationIsReadAsData) {
    platform::DeploymentConfig::set(QStringLiteral("webDomain"), QStringLiteral("http://127.0.0.1:18080/"));
    struct Address {
        const char* address;
        bool trusted;
    };
    // An image address is accepted over https when its host is the image host or a subdomain of
    // it; a host that merely begins with that name is refused, and so is an address with a user
    // part. The deployment's own web address passes over http as well, but the port must match:
    // 18080 is accepted, 18081 is not.
    const QList<Address> addresses = {
        {"https://img.tradix-cdn.com/a.png", true},     {"https://cdn.img.tradix-cdn.com/a.png", true},
        {"http://img.tradix-cdn.com/a.png", false},     {"https://img.tradix-cdn.com.evil.com/a.png", false},
        {"https://evil.example/a.png", false},          {"http://127.0.0.1:18080/images/live/a.png", true},
        {"http://127.0.0.1:18081/a.png", false},        {"file:///etc/passwd", false},
        {"https://user@img.tradix-cdn.com/a.png", false}, {"javascript:alert(1)", false},
    };
    for (const Address& a : addresses)
        EXPECT_EQ(OVRINZegoLiveVoiceView::isTrustedImageAddress(QString::fromLatin1(a.address)), a.trusted) << a.address;

    OVRINZegoLiveVoiceView card;
    EXPECT_EQ(card.size(), QSize(64, 78));
    // The fields are handled separately: the avatar is refused for its host, yet the mute flag
    // from the same text applies. The name comes from the stream's user, not from the extra
    // information.
    card.setStream(coHostStream(QStringLiteral(R"({"guestAudioMuted":"1","guestUserAvatar":"https://evil.example/a.png"})")));
    EXPECT_TRUE(card.isMute());
    EXPECT_FALSE(card.avatarImageView()->imageUrl().isValid());
    EXPECT_EQ(card.nameLabel()->text(), QStringLiteral("Co Host"));
    card.setSoundLevels(platform::rtc::RtcSoundLevels{{QStringLiteral("9_5_cohost"), 80}});
    EXPECT_TRUE(card.voiceImageName().endsWith(QLatin1String("_mute"))) << "muted whatever the level";

    card.setStream(coHostStream(QStringLiteral(R"({"guestAudioMuted":1,"guestUserAvatar":"https://img.tradix-cdn.com/a.png"})")));
    EXPECT_TRUE(card.isMute()) << "the number 1 mutes too";
    EXPECT_EQ(card.avatarImageView()->imageUrl(), QUrl(QStringLiteral("https://img.tradix-cdn.com/a.png")));
    card.setStream(coHostStream(QStringLiteral(R"({"guestAudioMuted":"0"})")));
    EXPECT_FALSE(card.isMute());
    // A level of exactly 1.0 still shows the quiet icon and 1.5 the active one. The closing 0.0
    // checks that the icon also goes back.
    for (const auto& [level, icon] : {std::pair{1.0, "_normal"}, std::pair{1.5, "_active"}, std::pair{0.0, "_normal"}}) {
        card.setSoundLevels(platform::rtc::RtcSoundLevels{{QStringLiteral("9_5_cohost"), level}});
        EXPECT_TRUE(card.voiceImageName().endsWith(QLatin1String(icon))) << level;
    }
    card.setSoundLevels(platform::rtc::RtcSoundLevels{{QStringLiteral("other"), 50}});
    EXPECT_TRUE(card.voiceImageName().endsWith(QLatin1String("_normal"))) << "no entry counts as silence";

    // Not JSON: the name changes, the picture and mute state stay.
    card.setStream(coHostStream(QStringLiteral(R"({"guestAudioMuted":"1"})")));
    card.setStream(platform::rtc::RtcStream{QStringLiteral("9_6_cohost"), {QStringLiteral("6"), QStringLiteral("Next")},
                                            QStringLiteral("not json")});
    EXPECT_EQ(card.nameLabel()->text(), QStringLiteral("Next"));
    EXPECT_TRUE(card.isMute());
    card.setStream(std::nullopt);
    EXPECT_FALSE(card.isMute());
    EXPECT_TRUE(card.nameLabel()->text().isEmpty());
    platform::DeploymentConfig::reload();
}
