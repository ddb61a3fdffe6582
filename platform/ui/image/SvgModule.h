#pragma once

// Vector pictures are drawn by Qt Svg in a module of its own (ovrin_svg, platform/qtsvg),
// loaded with the first picture drawn: a returning start reads the pictures of its first
// frame back from the vector picture cache, so Qt Svg stays out of the app's start. This
// interface is all the callers and the module know of each other; the module answers
// ovrinSvgModule() below with its one SvgModule. Any thread.

#include <QByteArray>
#include <QImage>

namespace platform {

class SvgModule {
public:
    virtual ~SvgModule() = default;
    // The picture drawn at `scale` times its own size (its view box's when it names none),
    // antialiased on transparent pixels, with that pixel ratio; a null image when the bytes
    // are no picture Qt Svg draws or the picture has no size.
    virtual QImage render(const QByteArray& svg, double scale) = 0;
};

// The loaded module, or null (logged once) when it cannot be loaded.
SvgModule* svgModule();

} // namespace platform

// The module's entry, looked up by name when it is loaded.
extern "C" platform::SvgModule* ovrinSvgModule();
