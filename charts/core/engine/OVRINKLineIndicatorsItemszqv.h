#pragma once

// One parameter of an indicator: its label's localisation key, its range, its default,
// the committed value the chart uses and the editing copy the settings page changes.

#include "foundation/util/OVRINBaseModelzqv.h"

#include <QString>

class OVRINKLineIndicatorsItemszqv : public OVRINBaseModelzqv {
public:
    QString name;
    qint64 minValue = 0;
    qint64 maxValue = 0;
    qint64 defaultValue = 0;
    // The editing copy; setting it leaves the committed value alone.
    qint64 tmpValue = 0;

    // The committed value; setting it sets the editing copy to the same number.
    qint64 value() const { return m_value; }
    void setValue(qint64 value) {
        m_value = value;
        tmpValue = value;
    }

    // Restoring an archive sets each field directly, the committed value and the editing
    // copy independently.
    OVRIN_MODEL(OVRINKLineIndicatorsItemszqv, OVRIN_FIELD(name), OVRIN_FIELD(minValue), OVRIN_FIELD(maxValue),
                OVRIN_FIELD(defaultValue), ::platform::field("value", "value", &ModelSelf::m_value),
                OVRIN_FIELD(tmpValue))

private:
    qint64 m_value = 0;
};
