// The media module of the live room fuzz target: the media framework "starts", sound and
// pictures fed to it are dropped and nothing is captured. Built as the module file the
// engine loads beside its program, so that the engine runs without GStreamer.
#include "platform/rtc/RtcMediaModule.h"

namespace {

using namespace platform::rtc;

class DroppedFeed : public RtcMediaFeed {
public:
    void push(QByteArrayView) override {}
};

class NoCapture : public RtcSoundCapture {
public:
    void setMuted(bool) override {}
};

class SilentMediaModule : public RtcMediaModule {
public:
    bool start(QString*) override { return true; }
    std::unique_ptr<RtcMediaFeed> playSound(RtcAudioOutput, std::function<void(double)>,
                                            std::function<void(const QString&)>, QString*) override {
        return std::make_unique<DroppedFeed>();
    }
    std::unique_ptr<RtcMediaFeed> decodePictures(std::function<void(const QImage&)>, QString*) override {
        return std::make_unique<DroppedFeed>();
    }
    std::unique_ptr<RtcSoundCapture> captureSound(const RtcMediaOptions&, bool, std::function<void(const QByteArray&)>,
                                                  QString*) override {
        return std::make_unique<NoCapture>();
    }
};

} // namespace

extern "C" Q_DECL_EXPORT platform::rtc::RtcMediaModule* ovrinRtcMediaModule() {
    static SilentMediaModule module;
    return &module;
}
