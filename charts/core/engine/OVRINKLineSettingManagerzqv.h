#pragma once

// The indicator settings of the app: loaded from what the user saved (user defaults
// "kLineCustomeSettingKey") or, when nothing is saved, from the shipped defaults
// "KLineSetting.json"; every save writes the whole list and posts
// "kLineSettingChangedNotification", on which the K-line charts rebuild their indicators.
// Main thread only.

#include "charts/core/engine/OVRINKLineIndicatorszqv.h"

#include <QList>
#include <QString>
#include <memory>

// Posted by the indicator settings store after it saved; every K-line chart rebuilds both
// slots on it, so their layers read the new parameters.
inline const QString kLineSettingChangedNotification = QStringLiteral("kLineSettingChangedNotification");

class OVRINKLineSettingManagerzqv {
public:
    using Indicator = std::shared_ptr<OVRINKLineIndicatorszqv>;

    static constexpr const char* kCustomSettingKey = "kLineCustomeSettingKey";

    // The one store, loaded on first use.
    static OVRINKLineSettingManagerzqv& sharedManager();

    // Loads the list: the saved one when it holds at least one indicator (the defaults are
    // then not read at all), else the defaults, which are written at the first save.
    void ovrin_getConfigSetting();

    // The first indicator with exactly this code; none for an empty code or no match.
    Indicator indicatrorsWithCode(const QString& code) const;

    // Writes the whole list and posts the change; an empty list writes nothing.
    void save();

    const QList<Indicator>& indicatorsArray() const { return m_indicators; }
    void setIndicatorsArray(const QList<Indicator>& indicators) { m_indicators = indicators; }

private:
    OVRINKLineSettingManagerzqv();
    static QList<Indicator> defaultIndicators();

    QList<Indicator> m_indicators;
};
