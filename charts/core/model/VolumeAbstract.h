#pragma once

#include <QDateTime>

// An element with a volume, as the volume scalers read it.
class VolumeAbstract {
public:
    virtual ~VolumeAbstract() = default;
    virtual double ggVolume() const = 0;
    virtual QDateTime ggVolumeDate() const = 0;
};
