#pragma once

#include <QByteArray>

class QImage;

namespace sandbox {

// The picture as PNG file bytes (the generated pictures the back end serves).
QByteArray pngBytes(const QImage& image);

} // namespace sandbox
