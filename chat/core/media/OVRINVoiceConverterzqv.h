#pragma once

#include <QString>
#include <QVariantMap>

// Converts voice files between WAV (8000 Hz, 1 channel, 16-bit PCM, as the recorder makes
// them) and AMR-NB (the single-channel storage format "#!AMR\n" of RFC 4867) with the
// voice codec module (platform/media/VoiceCodecModule.h), loaded with the first conversion;
// where it cannot be loaded, every conversion gives false. A conversion writes a new file
// whole or not at all: the target is written aside and moved into place only when at least
// one frame was converted, and it never replaces its own source. Paths that cannot be written in ASCII are refused, as the
// codec layer takes plain ASCII paths.
class OVRINVoiceConverterzqv {
public:
    static constexpr int kSampleRate = 8000;
    static constexpr int kSamplesPerFrame = 160; // 20 ms

    // Encodes every full block of 160 samples at 12.2 kbit/s without discontinuous
    // transmission (a last shorter block is dropped); true when at least one frame was
    // written. The WAV must be 16-bit mono at kSampleRate.
    static bool ConvertWavToAmr(const QString& wavPath, const QString& amrSavePath);
    // Decodes every frame (160 samples each) of an AMR file whose frames all have the first
    // frame's mode; true when at least one frame was decoded. A file not starting with
    // "#!AMR\n" gives false and no WAV.
    static bool ConvertAmrToWav(const QString& amrPath, const QString& wavSavePath);
    // The recorder settings: linear PCM, 8000 Hz, 16 bits, 1 channel.
    static QVariantMap ovrin_GetAudioRecorderSettingDict();

    // The bytes of one AMR-NB storage frame (its header byte included) for a mode 0 to 15;
    // 0 for modes without speech data that this format cannot carry here.
    static int frameBytesForMode(int mode);
};
