#pragma once

// The small card of the real-time room that shows who speaks as co-host: the co-host's
// picture in a ring, the name and a microphone icon (muted, silent or speaking). It reads
// what the co-host's app wrote into the stream's extra information: the picture's address
// ("guestUserAvatar") and the mute state ("guestAudioMuted").
//
// Extra information is data only: a picture address is loaded only from the app's image
// domains over https (in a build against the local back end, from the back end itself).

#include "platform/rtc/RtcTypes.h"
#include "platform/ui/view/View.h"

#include <optional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINZegoLiveVoiceView : public platform::View {
    Q_OBJECT
public:
    OVRINZegoLiveVoiceView();

    const std::optional<platform::rtc::RtcStream>& stream() const { return m_stream; }
    void setStream(const std::optional<platform::rtc::RtcStream>& stream);
    const std::optional<platform::rtc::RtcSoundLevels>& soundLevels() const { return m_soundLevels; }
    void setSoundLevels(const std::optional<platform::rtc::RtcSoundLevels>& levels);
    bool isMute() const { return m_isMute; }
    void setIsMute(bool mute);

    // The name of the microphone icon shown: "..._mute", "..._normal" or "..._active".
    QString voiceImageName() const { return m_voiceImageName; }
    // Whether a picture address from a co-host's extra information may be loaded.
    static bool isTrustedImageAddress(const QString& address);

    platform::ImageView* avatarImageView() const { return m_avatar; }
    platform::Label* nameLabel() const { return m_name; }

protected:
    void layoutSubviews() override;

private:
    void setVoiceImage(const QString& name);
    void showPlaceholder();

    std::optional<platform::rtc::RtcStream> m_stream;
    std::optional<platform::rtc::RtcSoundLevels> m_soundLevels;
    bool m_isMute = false;
    QString m_voiceImageName;
    platform::ImageView* m_ring = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::ImageView* m_voice = nullptr;
    platform::Label* m_name = nullptr;
};
