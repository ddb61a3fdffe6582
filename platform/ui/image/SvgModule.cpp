/*
 * Gives callers the SVG renderer by describing its library to the common module loader.
 */
#include "platform/ui/image/SvgModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

// Test the result for null before calling render, as decodeSvg does, returning an empty picture.
SvgModule* svgModule() {
    return sharedModule<SvgModule>({.file = "libovrin_svg.so",
                                    .builtAt = OVRIN_SVG_MODULE,
                                    .entry = "ovrinSvgModule",
                                    .area = "ui",
                                    .missing = "the vector picture renderer cannot be loaded; "
                                               "vector pictures stay empty."});
}

} // namespace platform
