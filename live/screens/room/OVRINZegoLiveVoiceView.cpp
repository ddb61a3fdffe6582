/*
 * Turns a co-host's stream and the room's sound levels into a picture, a name and a microphone
 * icon. setStream stores the stream and reads its extra information; setSoundLevels then uses the
 * stored stream's ID to find that speaker's level, so levels that arrive without a stream are kept
 * but change nothing on screen. Icon changes all pass through setVoiceImage, and a picture address
 * has to pass isTrustedImageAddress before it is loaded.
 */
#include "live/screens/room/OVRINZegoLiveVoiceView.h"

#include "config/OVRINThemeManagerzqv.h"
#include "live/screens/room/LiveRoomMetrics.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QUrl>

using namespace live_room_m;

namespace {

const QString kVoiceImagePrefix = QStringLiteral("ovrin_image_zego_voice_");
const QString kAvatarPlaceholder = QStringLiteral("qzr_avatar_default");

// Scheme, host and port as one text for comparison. The port appears only when the address spells
// it out, so an address with port 443 written in it differs from the same one without.
QString origin(const QUrl& url) {
    return url.scheme().toLower() + QStringLiteral("://") + url.host().toLower()
           + (url.port() >= 0 ? QStringLiteral(":%1").arg(url.port()) : QString());
}

} // namespace

OVRINZegoLiveVoiceView::OVRINZegoLiveVoiceView() {
    setGeometry(0, 0, kVoiceWidth, kVoiceHeight);
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.darkSheet);
    // One physical pixel in logical units: 0.5 on a screen with ratio 2. Without a screen the
    // ratio counts as 1.
    const double pixel = 1.0 / (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    setCornerRadius(kVoiceRadius);
    setBorder(pixel, OVRINThemeManagerzqv::sharedManager().live.voiceBorder);
    m_ring = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_zego_avatar_circle")));
    addSubview(m_ring);
    m_avatar = new platform::ImageView(platform::Images::named(kAvatarPlaceholder));
    m_avatar->setCornerRadius(kVoiceAvatar / 2.0);
    m_avatar->setClipsToBounds(true);
    m_avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
    addSubview(m_avatar);
    m_voice = new platform::ImageView;
    m_voice->setContentMode(platform::ContentMode::ScaleAspectFit);
    addSubview(m_voice);
    // Needs m_voice to exist already, as setVoiceImage writes to it.
    setVoiceImage(kVoiceImagePrefix + QStringLiteral("normal"));
    m_name = new platform::Label;
    m_name->setFont(platform::Fonts::system(live_room_m::kZegoLiveVoiceViewNameFont));
    m_name->setTextColor(Qt::white);
    m_name->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_name->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    addSubview(m_name);
}

void OVRINZegoLiveVoiceView::layoutSubviews() {
    platform::View::layoutSubviews();
    m_ring->setGeometry((width() - kVoiceRing) / 2, kVoiceRingTop, kVoiceRing, kVoiceRing);
    const QPoint centre = m_ring->geometry().center();
    // QRect::center() rounds down for an even size, and the + 1 makes up for it. A ring at 10 with
    // size 60 has its centre at 39; a picture of 50 then starts at 39 - 25 + 1 = 15 and leaves 5
    // on either side.
    m_avatar->setGeometry(centre.x() - kVoiceAvatar / 2 + 1, centre.y() - kVoiceAvatar / 2 + 1, kVoiceAvatar, kVoiceAvatar);
    m_voice->setGeometry(kVoiceIconLeft, m_ring->geometry().bottom() + 1 + kVoiceIconTop, kVoiceIcon, kVoiceIcon);
    const int nameLeft = m_voice->geometry().right() + 1 + kVoiceNameGap;
    // The name ends at the ring's right edge and is never narrower than 0. It reaches 2 above and
    // 2 below the icon, so both share a middle line.
    m_name->setGeometry(nameLeft, m_voice->y() - 2, std::max(m_ring->geometry().right() + 1 - nameLeft, 0), kVoiceIcon + 4);
}

bool OVRINZegoLiveVoiceView::isTrustedImageAddress(const QString& address) {
    // Strict mode rejects a malformed address instead of repairing it. An address with a user name
    // or password is refused whatever its host.
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    // The local back end serves its own pictures in a build against it.
    const QUrl web(platform::DeploymentConfig::string(QStringLiteral("webDomain")));
    // Stands before the https test so that a back end on plain http can pass, but only with the
    // same scheme, host and port.
    if (web.isValid() && !web.host().isEmpty() && origin(url) == origin(web))
        return true;
    if (url.scheme().toLower() != QLatin1String("https"))
        return false;
    const QStringList domains = platform::DeploymentConfig::value(QStringLiteral("imageDomains")).toStringList();
    const QString host = url.host().toLower();
    // The added dot limits the match to real subdomains: for "pics.test", "a.pics.test" passes and
    // "mypics.test" does not. With no domains configured the result is false.
    return std::any_of(domains.cbegin(), domains.cend(), [&](const QString& domain) {
        return host == domain.toLower() || host.endsWith(QLatin1Char('.') + domain.toLower());
    });
}

void OVRINZegoLiveVoiceView::showPlaceholder() {
    // The running load is cancelled first, or its picture could arrive later and replace the
    // placeholder.
    m_avatar->cancelImageLoad();
    m_avatar->setImage(platform::Images::named(kAvatarPlaceholder));
}

void OVRINZegoLiveVoiceView::setStream(const std::optional<platform::rtc::RtcStream>& stream) {
    m_stream = stream;
    if (!stream) {
        // An empty stream clears the mute state, name and picture, so the next co-host does not
        // start with the last one's.
        setIsMute(false);
        m_name->setText(QString());
        showPlaceholder();
        return;
    }
    m_name->setText(stream->user.userName);
    const QJsonDocument document = QJsonDocument::fromJson(stream->extraInfo.toUtf8());
    // If the text is not a JSON object, only the name has been updated; picture and mute state
    // stay as they were.
    if (!document.isObject())
        return;
    const QJsonObject info = document.object();
    if (info.contains(QLatin1String("guestUserAvatar"))) {
        const QString address = info.value(QLatin1String("guestUserAvatar")).toString();
        if (isTrustedImageAddress(address))
            m_avatar->setImageUrl(QUrl(address), platform::Images::named(kAvatarPlaceholder));
        else
            showPlaceholder();
    }
    const QJsonValue muted = info.value(QLatin1String("guestAudioMuted"));
    // The flag may come as a number or as text, and both 1 and "1" end up as "1". A missing flag
    // gives an empty text, which means not muted.
    const QString mutedText = muted.isDouble() ? QString::number(muted.toDouble()) : muted.toString();
    setIsMute(mutedText == QLatin1String("1"));
}

void OVRINZegoLiveVoiceView::setIsMute(bool mute) {
    m_isMute = mute;
    setVoiceImage(kVoiceImagePrefix + (mute ? QStringLiteral("mute") : QStringLiteral("normal")));
}

void OVRINZegoLiveVoiceView::setSoundLevels(const std::optional<platform::rtc::RtcSoundLevels>& levels) {
    m_soundLevels = levels;
    if (!levels || !m_stream || m_stream->streamID.isEmpty())
        return;
    // A stream missing from the levels counts as 0, so it shows as silent. Mute wins over any
    // level; otherwise 1 is still "normal" and 1.5 is "active".
    const double level = levels->value(m_stream->streamID, 0);
    if (m_isMute)
        setVoiceImage(kVoiceImagePrefix + QStringLiteral("mute"));
    else
        setVoiceImage(kVoiceImagePrefix + (level > 1 ? QStringLiteral("active") : QStringLiteral("normal")));
}

void OVRINZegoLiveVoiceView::setVoiceImage(const QString& name) {
    // Sound levels ask for the same icon again and again; comparing names avoids looking up and
    // setting the image each time.
    if (name == m_voiceImageName)
        return;
    m_voiceImageName = name;
    m_voice->setImage(platform::Images::named(name));
}
