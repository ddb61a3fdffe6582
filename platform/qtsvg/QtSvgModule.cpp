// The vector picture module: pictures drawn by Qt Svg (see platform/ui/image/SvgModule.h).

#include "platform/ui/image/SvgModule.h"

#include <QPainter>
#include <QSvgRenderer>

namespace platform {
namespace {

class QtSvgModule : public SvgModule {
public:
    QImage render(const QByteArray& svg, double scale) override {
        QSvgRenderer renderer(svg);
        if (!renderer.isValid())
            return {};
        QSizeF size = renderer.defaultSize();
        // A picture that gives no size of its own takes that of its view box; with neither there
        // is nothing to scale.
        if (size.isEmpty())
            size = renderer.viewBoxF().size();
        if (size.isEmpty())
            return {};
        // A 24 by 24 picture at scale 1.5 gets 36 by 36 pixels. Tiny sizes that round to 0 are
        // raised to 1.
        QImage image((size * scale).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the image is changed and returned.
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            renderer.render(&p);
        }
        image.setDevicePixelRatio(scale);
        return image;
    }
};

} // namespace
} // namespace platform

extern "C" Q_DECL_EXPORT platform::SvgModule* ovrinSvgModule() {
    static platform::QtSvgModule module;
    return &module;
}
