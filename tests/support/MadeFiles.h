#pragma once

// Files the tests make with the machine's own tools: compressed sounds and videos
// (GStreamer's command line) and office documents (LibreOffice's headless converter). Each answers an empty path
// when its tool is missing or fails; `why` then says which.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace testing_support {

// A tone of `seconds` at 44.1 kHz, mono, encoded by the GStreamer pipeline's encoder:
// "mp3" (LAME), "ogg" (Vorbis), "aac" (ADTS) or "m4a" (AAC in an MP4 box).
inline QString madeSound(const QString& path, const QString& kind, double seconds, QString* why = nullptr) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (launcher.isEmpty()) {
        if (why)
            *why = QStringLiteral("gst-launch-1.0 (gstreamer1.0-tools) is not installed");
        return {};
    }
    QStringList encoder;
    if (kind == QLatin1String("mp3"))
        encoder = {QStringLiteral("lamemp3enc")};
    else if (kind == QLatin1String("ogg"))
        encoder = {QStringLiteral("vorbisenc"), QStringLiteral("!"), QStringLiteral("oggmux")};
    else if (kind == QLatin1String("m4a"))
        encoder = {QStringLiteral("avenc_aac"), QStringLiteral("!"), QStringLiteral("aacparse"), QStringLiteral("!"),
                   QStringLiteral("mp4mux")};
    else
        encoder = {QStringLiteral("avenc_aac"), QStringLiteral("!"), QStringLiteral("aacparse"), QStringLiteral("!"),
                   QStringLiteral("audio/mpeg,stream-format=adts")};
    const int buffers = int(seconds * 44100 / 1024);
    QStringList arguments{QStringLiteral("-q"), QStringLiteral("audiotestsrc"), QStringLiteral("num-buffers=%1").arg(buffers),
                          QStringLiteral("samplesperbuffer=1024"), QStringLiteral("freq=440"), QStringLiteral("!"),
                          QStringLiteral("audio/x-raw,rate=44100,channels=1"), QStringLiteral("!"),
                          QStringLiteral("audioconvert"), QStringLiteral("!")};
    arguments += encoder;
    arguments += {QStringLiteral("!"), QStringLiteral("filesink"), QStringLiteral("location=") + path};
    QProcess process;
    process.start(launcher, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0 || QFileInfo(path).size() == 0) {
        if (why)
            *why = QStringLiteral("gst-launch-1.0 could not make the %1 file: ").arg(kind)
                   + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return path;
}

// A video of `frames` frames of one colour ("red", "green", "blue": the test source's
// patterns) at 320 x 240 and 15 frames a second, VP8 in WebM.
inline QString madeVideo(const QString& path, const QString& colour, int frames, QString* why = nullptr) {
    const QString launcher = QStandardPaths::findExecutable(QStringLiteral("gst-launch-1.0"));
    if (launcher.isEmpty()) {
        if (why)
            *why = QStringLiteral("gst-launch-1.0 (gstreamer1.0-tools) is not installed");
        return {};
    }
    QProcess process;
    process.start(launcher, {QStringLiteral("-q"), QStringLiteral("videotestsrc"), QStringLiteral("pattern=") + colour,
                             QStringLiteral("num-buffers=%1").arg(frames), QStringLiteral("!"),
                             QStringLiteral("video/x-raw,width=320,height=240,framerate=15/1"), QStringLiteral("!"),
                             QStringLiteral("videoconvert"), QStringLiteral("!"), QStringLiteral("vp8enc"), QStringLiteral("!"),
                             QStringLiteral("webmmux"), QStringLiteral("!"), QStringLiteral("filesink"),
                             QStringLiteral("location=") + path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0 || QFileInfo(path).size() == 0) {
        if (why)
            *why = QStringLiteral("gst-launch-1.0 could not make the video: ") + QString::fromLocal8Bit(process.readAllStandardError());
        return {};
    }
    return path;
}

// The file `source` (plain text, CSV for a spreadsheet, or a flat presentation file)
// turned by LibreOffice into `format` ("docx", "xlsx", "pptx") beside it, on a profile of
// its own.
inline QString madeOfficeFile(const QString& source, const QString& format, QString* why = nullptr) {
    QString program = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (program.isEmpty()) {
        if (why)
            *why = QStringLiteral("LibreOffice's converter (soffice) is not installed");
        return {};
    }
    QTemporaryDir profile;
    const QString folder = QFileInfo(source).absolutePath();
    QProcess process;
    process.start(program, {QStringLiteral("-env:UserInstallation=") + QUrl::fromLocalFile(profile.path()).toString(),
                            QStringLiteral("--headless"), QStringLiteral("--norestore"), QStringLiteral("--convert-to"),
                            format, QStringLiteral("--outdir"), folder, source});
    const QString made = QDir(folder).filePath(QFileInfo(source).completeBaseName() + u'.' + format);
    if (!process.waitForFinished(90000) || process.exitCode() != 0 || QFileInfo(made).size() == 0) {
        if (why)
            *why = QStringLiteral("LibreOffice could not make the %1 file").arg(format);
        return {};
    }
    return made;
}

} // namespace testing_support
