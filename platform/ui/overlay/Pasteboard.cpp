/*
 * Reads and writes the application clipboard on each call and keeps no copy, so what another
 * program puts there is seen by the next call. The QGuiApplication must exist first.
 */
#include "platform/ui/overlay/Pasteboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace platform {

Pasteboard& Pasteboard::general() {
    static Pasteboard board;
    return board;
}

QString Pasteboard::string() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    // A clipboard holding only a picture gives a null string, which callers can tell from an empty
    // text.
    if (!data || !data->hasText())
        return QString();
    return data->text();
}

void Pasteboard::setString(const QString& text) {
    if (text.isNull()) {
        QGuiApplication::clipboard()->clear();
        return;
    }
    // An empty text is still a text: copying an absent value leaves "" to paste.
    auto* data = new QMimeData;
    data->setText(text);
    // The clipboard takes ownership of the mime data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

bool Pasteboard::hasStrings() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasText();
}

QImage Pasteboard::image() const {
    return QGuiApplication::clipboard()->image();
}

void Pasteboard::setImage(const QImage& image) {
    QGuiApplication::clipboard()->setImage(image);
}

bool Pasteboard::hasImages() const {
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data && data->hasImage();
}

} // namespace platform
