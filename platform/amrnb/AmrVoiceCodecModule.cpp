// The voice codec module: AMR-NB on opencore-amr (see platform/media/VoiceCodecModule.h).

#include "platform/media/VoiceCodecModule.h"

#include <QtGlobal>

extern "C" {
#include <opencore-amrnb/interf_dec.h>
#include <opencore-amrnb/interf_enc.h>
}

namespace platform {
namespace {

class AmrVoiceEncoder : public VoiceEncoder {
public:
    explicit AmrVoiceEncoder(void* state) : m_state(state) {}
    ~AmrVoiceEncoder() override { Encoder_Interface_exit(m_state); }
    int encode(const short (&speech)[kVoiceFrameSamples], unsigned char* frame) override {
        return Encoder_Interface_Encode(m_state, MR122, speech, frame, 0);
    }

private:
    void* m_state;
};

class AmrVoiceDecoder : public VoiceDecoder {
public:
    explicit AmrVoiceDecoder(void* state) : m_state(state) {}
    ~AmrVoiceDecoder() override { Decoder_Interface_exit(m_state); }
    void decode(const unsigned char* frame, short (&speech)[kVoiceFrameSamples]) override {
        Decoder_Interface_Decode(m_state, frame, speech, 0);
    }

private:
    void* m_state;
};

class AmrVoiceCodecModule : public VoiceCodecModule {
public:
    std::unique_ptr<VoiceEncoder> createEncoder() override {
        void* state = Encoder_Interface_init(0);
        if (!state)
            return nullptr;
        return std::make_unique<AmrVoiceEncoder>(state);
    }
    std::unique_ptr<VoiceDecoder> createDecoder() override {
        void* state = Decoder_Interface_init();
        if (!state)
            return nullptr;
        return std::make_unique<AmrVoiceDecoder>(state);
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::VoiceCodecModule* ovrinVoiceCodecModule() {
    static platform::AmrVoiceCodecModule module;
    return &module;
}
