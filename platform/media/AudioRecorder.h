#pragma once

#include "platform/media/WavFile.h"

#include <QIODevice>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QTimer;

namespace platform {

class MediaSoundInput;

// Records linear PCM into a WAV file, as the phone's audio recorder does: from the default
// microphone (Qt Multimedia), or from the input the app was given instead (tests give a
// generated tone). Sound is written as it arrives; stopping finishes the file and reports
// the end of the recording once, on a later turn of the main loop. Main thread only.
class AudioRecorder : public QObject {
    Q_OBJECT
public:
    // Opens an input of sound in the format; none when there is none.
    using InputFactory = std::function<std::unique_ptr<QIODevice>(const PcmFormat& format)>;
    // Replaces the microphone for recorders started from now on; empty: the microphone.
    static void setInputFactory(InputFactory factory);
    static bool hasInputFactory();

    AudioRecorder(const QString& path, const PcmFormat& format, QObject* parent = nullptr);
    ~AudioRecorder() override;

    QString path() const { return m_path; }
    const PcmFormat& format() const { return m_format; }

    // Creates the file and opens the input; false (with the reason) when either fails.
    bool prepareToRecord(QString* error = nullptr);
    // Starts (preparing first when needed); false when it cannot.
    bool record(QString* error = nullptr);
    bool isRecording() const { return m_recording; }
    // Ends the recording: what the input still holds is written, the file is finished and
    // finishedRecording() follows. Nothing happens when it does not record.
    void stop();
    // Seconds of sound written so far.
    double currentTime() const;

    void setMeteringEnabled(bool enabled) { m_metering = enabled; }
    bool isMeteringEnabled() const { return m_metering; }
    // The loudness of the latest sound in decibels below full scale (-160 for silence).
    double averagePower() const { return m_averagePower; }

signals:
    // The recording ended and its file is complete (false: it is not).
    void finishedRecording(bool success);
    // Writing the sound failed while recording.
    void encodeErrorDidOccur(const QString& error);

private:
    void drain();
    void measure(const QByteArray& samples);
    void closeInput();

    QString m_path;
    PcmFormat m_format;
    std::unique_ptr<WavWriter> m_writer;
    std::unique_ptr<QIODevice> m_ownedInput;
    std::unique_ptr<MediaSoundInput> m_source;
    QPointer<QIODevice> m_input;
    QTimer* m_pump = nullptr;
    bool m_recording = false;
    bool m_metering = false;
    bool m_writeFailed = false;
    double m_averagePower = -160;
};

} // namespace platform
