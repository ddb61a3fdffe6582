#include "platform/ui/image/SvgModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtSvgModule() {
#ifdef OVRIN_SVG_MODULE
    return QStringLiteral(OVRIN_SVG_MODULE);
#else
    return {};
#endif
}

SvgModule* loadSvgModule() {
    return loadModule<SvgModule>(
        QStringLiteral("libovrin_svg.so"), builtSvgModule(), "ovrinSvgModule", QStringLiteral("ui"),
        QStringLiteral("the vector picture renderer cannot be loaded; vector pictures stay empty."));
}

} // namespace

SvgModule* svgModule() {
    static SvgModule* const module = loadSvgModule();
    return module;
}

} // namespace platform
