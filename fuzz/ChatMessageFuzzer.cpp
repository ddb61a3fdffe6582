// Reads arbitrary text as a chat message the socket delivers and checks that decoding it
// never fails hard and that a decoded message's own JSON decodes to the same message.
#include "fuzz/FuzzCheck.h"
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatGroupCreateModelzqv.h"
#include "chat/core/model/OVRINChatGroupInviteModelzqv.h"
#include "platform/core/ModelJson.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

using fuzz::check;

template <class T>
void roundTrip(const QString& text) {
    const std::optional<T> model = platform::modelFromJsonText<T>(text);
    if (!model)
        return;
    const QString again = platform::modelToJsonText(*model);
    const std::optional<T> reread = platform::modelFromJsonText<T>(again);
    check(reread.has_value());
    check(platform::modelToJsonText(*reread) == again);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    roundTrip<OVRINChatMessageDataModelzqv>(text);
    // The events a group notice carries in its extension.
    roundTrip<OVRINChatGroupCreateModelzqv>(text);
    roundTrip<OVRINChatGroupInviteModelzqv>(text);
    return 0;
}
