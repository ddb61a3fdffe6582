#pragma once

// The narrow-band speech codec of the voice notes (AMR-NB, opencore-amr) lives in a module
// of its own (ovrin_voice_codec, platform/amrnb), loaded with the first voice note made or
// played: the codec stays out of the app's start. This interface is all the callers and
// the module know of each other; the module answers voiceCodecModule() below with its one
// VoiceCodecModule. Any thread; one coder or decoder is used by one thread at a time.

#include <memory>

namespace platform {

// 20 ms of speech at 8000 Hz: the samples of one frame.
inline constexpr int kVoiceFrameSamples = 160;
// Room enough for any one storage frame, its header byte included.
inline constexpr int kVoiceFrameMaxBytes = 64;

// Encodes at 12.2 kbit/s without discontinuous transmission.
class VoiceEncoder {
public:
    virtual ~VoiceEncoder() = default;
    // One frame of samples into `frame` (kVoiceFrameMaxBytes of room) in the storage form,
    // its header byte first; the bytes written, or 0 or less when none were.
    virtual int encode(const short (&speech)[kVoiceFrameSamples], unsigned char* frame) = 0;
};

class VoiceDecoder {
public:
    virtual ~VoiceDecoder() = default;
    // One storage frame (its header byte first, the frame's bytes all there) into samples.
    virtual void decode(const unsigned char* frame, short (&speech)[kVoiceFrameSamples]) = 0;
};

class VoiceCodecModule {
public:
    virtual ~VoiceCodecModule() = default;
    // None when the codec cannot set up its state.
    virtual std::unique_ptr<VoiceEncoder> createEncoder() = 0;
    virtual std::unique_ptr<VoiceDecoder> createDecoder() = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
VoiceCodecModule* voiceCodecModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::VoiceCodecModule* ovrinVoiceCodecModule();
