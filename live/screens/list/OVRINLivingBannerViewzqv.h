#pragma once

// The carousel at the top of the live page: one card per record, the rooms live now or,
// when none is, the announced broadcasts. A tap opens the record in its room.

#include "live/core/model/OVRINLivingBroadcastModelzqv.h"
#include "live/core/model/OVRINLivingListModelzqv.h"
#include "platform/ui/list/CycleScrollView.h"
#include "platform/ui/view/View.h"

#include <variant>

class OVRINLivingBannerViewzqv : public platform::View, public platform::CycleScrollViewDelegate {
    Q_OBJECT
public:
    using Record = std::variant<OVRINLivingListModelzqv, OVRINLivingBroadcastModelPtr>;
    static constexpr std::chrono::milliseconds kAutoScrollInterval{5000};

    OVRINLivingBannerViewzqv();

    const QList<Record>& datasource() const { return m_datasource; }
    void setDatasource(const QList<Record>& records);
    platform::CycleScrollView* cycleView() const { return m_cycleView; }
    // (W - 30) x 0.5: the carousel's height and the banner's.
    static int bannerHeight();

    platform::View* customCellForCycleScrollView(platform::CycleScrollView& view) override;
    void setupCustomCell(platform::View* cell, int index, platform::CycleScrollView& view) override;
    void cycleScrollViewDidSelectItemAtIndex(platform::CycleScrollView& view, int index) override;

private:
    QList<Record> m_datasource;
    platform::CycleScrollView* m_cycleView = nullptr;
};
