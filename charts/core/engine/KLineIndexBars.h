/*
 * Adapts the chart's bar list to IndexBarSeries, holding the list as a member. A bar's identity is
 * the address its shared pointer holds, and retainBar() hands out that same pointer, so a retained
 * bar's address cannot be reused.
 */
#pragma once

// The chart's bars as the indicator engine reads them.

#include "charts/core/engine/IndexBarSeries.h"
#include "charts/core/model/OVRINKLineDatazqv.h"

class KLineIndexBars : public IndexBarSeries {
public:
    explicit KLineIndexBars(const KLineBars& bars) : m_bars(bars) {}

    qsizetype count() const override { return m_bars.size(); }
    const void* identity(qsizetype i) const override { return m_bars.at(i).get(); }
    QString price(qsizetype i, IndexBarField field) const override {
        const OVRINKLineDatazqv& bar = *m_bars.at(i);
        switch (field) {
        case IndexBarField::Open:
            return bar.ggOpen();
        case IndexBarField::High:
            return bar.ggHigh();
        case IndexBarField::Low:
            return bar.ggLow();
        // Close and any field without a case of its own, Volume included, give the closing price.
        default:
            return bar.ggClose();
        }
    }
    double volume(qsizetype i) const override { return m_bars.at(i)->ggVolume(); }
    std::shared_ptr<const void> retainBar(qsizetype i) const override { return m_bars.at(i); }

private:
    KLineBars m_bars;
};
