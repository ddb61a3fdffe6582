#include "platform/rtc/RtcMediaOptions.h"

#include <QString>
#include <QtGlobal>
#include <optional>

namespace platform::rtc {
namespace {

std::optional<RtcMediaOptions>& chosenOptions() {
    static std::optional<RtcMediaOptions> options;
    return options;
}

RtcMediaOptions environmentOptions() {
    RtcMediaOptions options;
    if (qEnvironmentVariable("OVRIN_RTC_INPUT") == QLatin1String("tone"))
        options.input = RtcAudioInput::GeneratedTone;
    if (qEnvironmentVariable("OVRIN_RTC_OUTPUT") == QLatin1String("none"))
        options.output = RtcAudioOutput::None;
    return options;
}

} // namespace

RtcMediaOptions RtcMediaOptions::current() { return chosenOptions().value_or(environmentOptions()); }

void RtcMediaOptions::setCurrent(const RtcMediaOptions& options) { chosenOptions() = options; }

void RtcMediaOptions::reset() { chosenOptions().reset(); }

} // namespace platform::rtc
