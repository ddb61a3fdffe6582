#pragma once

#include <QImage>
#include <QString>

namespace platform {

// The system's general pasteboard, on the application clipboard: what one screen copies
// another (or another program) can paste.
class Pasteboard {
public:
    static Pasteboard& general();

    // The text on the pasteboard; null when it holds none.
    QString string() const;
    // Puts the text on the pasteboard, replacing whatever was there (a null text clears it).
    void setString(const QString& text);
    bool hasStrings() const;

    QImage image() const;
    void setImage(const QImage& image);
    bool hasImages() const;

private:
    Pasteboard() = default;
};

} // namespace platform
