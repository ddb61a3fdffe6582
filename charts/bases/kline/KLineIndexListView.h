#pragma once

// The indicator list beside the landscape chart, as the chart container uses it. The
// indicator engine's list (the class registered in the type registry as
// "OVRINChartIndexTableViewzqv" with this base) lists the indicators of the chart's two
// slots, switches a slot with the chart's setIndex and marks the selected names; its
// settings row runs the settings callback. Without a registered class the landscape
// chart shows no list.

#include "platform/ui/view/View.h"

#include <functional>

class OVRINKLineChartzqv;

class KLineIndexListView : public platform::View {
    Q_OBJECT
public:
    explicit KLineIndexListView(QWidget* parent = nullptr) : platform::View(parent) {}

    // The chart whose indicators the list switches; not owned, may be null.
    virtual void setKChart(OVRINKLineChartzqv* chart) = 0;
    // Called when the user asks for the indicator settings from the list.
    virtual void setOnSettingEventBlock(std::function<void()> block) = 0;
    // Shows the chart's current selection again.
    virtual void reloadData() = 0;
};

inline const QString kKLineIndexListClassName = QStringLiteral("OVRINChartIndexTableViewzqv");
