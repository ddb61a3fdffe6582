/*
 * Reaches the media engine through sharedModule(), naming the library file, its entry function and
 * the message for when it cannot be loaded.
 */
#include "platform/media/MediaModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

MediaModule* mediaModule() {
    return sharedModule<MediaModule>({.file = "libovrin_media.so",
                                      .builtAt = OVRIN_MEDIA_MODULE,
                                      .entry = "ovrinMediaModule",
                                      .area = "media",
                                      .missing = "the media engine cannot be loaded; sound and video stay silent."});
}

} // namespace platform
