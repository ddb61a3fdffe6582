#pragma once

// Where the engine takes the published sound from and where it plays what it receives.
// The app uses the device's microphone and speaker; tests and machines without a sound
// card use a generated tone and no output. The environment variables OVRIN_RTC_INPUT
// ("tone") and OVRIN_RTC_OUTPUT ("none") choose the same for a run of the app.

namespace platform::rtc {

enum class RtcAudioInput { Microphone, GeneratedTone };
enum class RtcAudioOutput { Speaker, None };

struct RtcMediaOptions {
    RtcAudioInput input = RtcAudioInput::Microphone;
    // Frequency and loudness (0..1) of the generated tone.
    double toneFrequency = 660;
    double toneVolume = 0.5;
    RtcAudioOutput output = RtcAudioOutput::Speaker;

    // The options engines created from now on use: the last ones set, else those of the
    // environment.
    static RtcMediaOptions current();
    static void setCurrent(const RtcMediaOptions& options);
    // Back to the environment's.
    static void reset();
};

} // namespace platform::rtc
