#pragma once

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QByteArray>
#include <QString>

// The raw bytes of a sound clip with its duration text; a plain holder.
struct OVRINAudioModelzqv : OVRINBaseModelzqv {
    QByteArray audioData;
    QString duration;

    OVRIN_MODEL(OVRINAudioModelzqv, OVRIN_FIELD(duration))
};
