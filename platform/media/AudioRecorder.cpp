/*
 * Moves PCM from an input device into a WAV file until stopped. prepareToRecord() opens the input,
 * from the shared factory or the module's microphone, and then the writer; record() has both
 * readyRead and a timer call drain(), which meters and writes. stop() drains once more, closes the
 * input, finishes the file and queues the result.
 */
#include "platform/media/AudioRecorder.h"

#include "platform/media/MediaModule.h"

#include <QTimer>
#include <chrono>
#include <QtEndian>
#include <cmath>

namespace platform {
namespace {

constexpr std::chrono::milliseconds kRecorderPump{20};

AudioRecorder::InputFactory& recorderInputFactory() {
    static AudioRecorder::InputFactory factory;
    return factory;
}

} // namespace

void AudioRecorder::setInputFactory(InputFactory factory) { recorderInputFactory() = std::move(factory); }
bool AudioRecorder::hasInputFactory() { return bool(recorderInputFactory()); }

AudioRecorder::AudioRecorder(const QString& path, const PcmFormat& format, QObject* parent)
    : QObject(parent), m_path(path), m_format(format) {}

AudioRecorder::~AudioRecorder() {
    // Destroying a recorder that still records finishes its file but emits no finishedRecording().
    closeInput();
    if (m_writer)
        m_writer->finish();
}

bool AudioRecorder::prepareToRecord(QString* error) {
    if (m_writer)
        return true;
    auto fail = [error](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (!m_format.isValid())
        return fail(QStringLiteral("unsupported format"));
    if (const InputFactory& factory = recorderInputFactory()) {
        m_ownedInput = factory(m_format);
        if (!m_ownedInput || !m_ownedInput->isOpen())
            return fail(QStringLiteral("the input could not be opened"));
        m_input = m_ownedInput.get();
    } else {
        MediaModule* media = mediaModule();
        m_source = media ? media->openSoundInput(m_format) : nullptr;
        if (!m_source)
            return fail(QStringLiteral("no microphone takes this format"));
        m_input = m_source->start();
        if (!m_input)
            return fail(QStringLiteral("the microphone could not be opened"));
    }
    auto writer = std::make_unique<WavWriter>(m_path, m_format);
    if (!writer->open()) {
        closeInput();
        return fail(QStringLiteral("the file could not be created"));
    }
    // Set last, once input and file are both open, so a non-null m_writer means prepared; after a
    // failure the next call tries again.
    m_writer = std::move(writer);
    return true;
}

bool AudioRecorder::record(QString* error) {
    if (m_recording)
        return true;
    if (!prepareToRecord(error))
        return false;
    m_recording = true;
    if (m_input)
        connect(m_input, &QIODevice::readyRead, this, &AudioRecorder::drain);
    // Polling every 20 ms also picks up sound from a device that does not emit readyRead.
    m_pump = new QTimer(this);
    m_pump->setInterval(kRecorderPump);
    connect(m_pump, &QTimer::timeout, this, &AudioRecorder::drain);
    m_pump->start();
    return true;
}

void AudioRecorder::drain() {
    if (!m_recording || !m_input || !m_writer)
        return;
    const QByteArray samples = m_input->readAll();
    if (samples.isEmpty())
        return;
    if (m_metering)
        measure(samples);
    // The error is signalled once; later blocks are still tried, and the flag makes stop() report
    // failure.
    if (!m_writer->append(samples) && !m_writeFailed) {
        m_writeFailed = true;
        emit encodeErrorDidOccur(QStringLiteral("the sound could not be written"));
    }
}

void AudioRecorder::measure(const QByteArray& samples) {
    if (m_format.bitsPerSample != 16 || samples.size() < 2)
        return;
    const qsizetype count = samples.size() / 2;
    double sum = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double value = qFromLittleEndian<qint16>(samples.constData() + 2 * i) / 32768.0;
        sum += value * value;
    }
    const double rms = std::sqrt(sum / double(count));
    // Samples are scaled to -1..1, so a steady 16384 has an rms of 0.5 and gives about -6 dB. Zero
    // has no logarithm and takes the floor of -160.
    m_averagePower = rms > 0 ? qMax(-160.0, 20 * std::log10(rms)) : -160.0;
}

double AudioRecorder::currentTime() const {
    if (!m_writer || m_format.bytesPerSecond() <= 0)
        return 0;
    return double(m_writer->dataBytes()) / m_format.bytesPerSecond();
}

void AudioRecorder::stop() {
    if (!m_recording)
        return;
    // Must run while m_recording is set, as drain() returns at once without it.
    drain();
    m_recording = false;
    if (m_pump) {
        m_pump->stop();
        // stop() can be reached from this timer's own timeout, through a slot on the error signal,
        // so the timer must not be deleted on the spot.
        m_pump->deleteLater();
        m_pump = nullptr;
    }
    closeInput();
    // finish() stands before the m_writeFailed test so that the file is finished even after a
    // failed write.
    const bool success = m_writer && m_writer->finish() && !m_writeFailed;
    m_writer.reset();
    // With `this` as context, the queued call is dropped if the recorder is destroyed first.
    QMetaObject::invokeMethod(this, [this, success] { emit finishedRecording(success); }, Qt::QueuedConnection);
}

void AudioRecorder::closeInput() {
    if (m_input)
        disconnect(m_input, nullptr, this, nullptr);
    // The microphone's end stops it and lets it go on a later turn of the loop.
    m_source.reset();
    m_input.clear();
    m_ownedInput.reset();
}

} // namespace platform
