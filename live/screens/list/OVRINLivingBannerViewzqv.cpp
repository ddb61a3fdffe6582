/*
 * Feeds a carousel from one list of mixed records, each a room's list model or a pointer to a
 * broadcast. The list's size sets the number of pages, and the same index then picks the record
 * both when a card is filled and when one is tapped. So m_datasource and the carousel's page count
 * have to change together, which setDatasource does.
 */
#include "live/screens/list/OVRINLivingBannerViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/list/OVRINHomeLivingCollectionCellzqv.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"

namespace {

constexpr int kBannerInset = 15, kBannerRadius = 2;

} // namespace

// The cast cuts the fraction: a shorter side of 375 gives (375 - 30) * 0.5 = 172.5, so 172.
int OVRINLivingBannerViewzqv::bannerHeight() { return int((qj_shorterSide() - 2 * kBannerInset) * 0.5); }

OVRINLivingBannerViewzqv::OVRINLivingBannerViewzqv() {
    const int width = int(qj_shorterSide());
    setGeometry(0, 0, width, bannerHeight());
    m_cycleView = new platform::CycleScrollView(QRect(kBannerInset, 0, width - 2 * kBannerInset, bannerHeight()), this);
    m_cycleView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    m_cycleView->setCornerRadius(kBannerRadius);
    m_cycleView->setClipsToBounds(true);
    m_cycleView->setImageURLStringsGroup({});
    m_cycleView->setAutoScrollTimeInterval(kAutoScrollInterval);
    m_cycleView->setShowPageControl(false);
    addSubview(m_cycleView);
}

void OVRINLivingBannerViewzqv::setDatasource(const QList<Record>& records) {
    // Stored before the page count changes, so that a card asked for during the next call already
    // finds the new records.
    m_datasource = records;
    // One page per record; the pictures come from the cards.
    m_cycleView->setImageURLStringsGroup(QStringList(records.size(), QString()));
}

platform::View* OVRINLivingBannerViewzqv::customCellForCycleScrollView(platform::CycleScrollView&) {
    return new OVRINHomeLivingCollectionCellzqv;
}

void OVRINLivingBannerViewzqv::setupCustomCell(platform::View* cell, int index, platform::CycleScrollView&) {
    auto* card = qobject_cast<OVRINHomeLivingCollectionCellzqv*>(cell);
    // A cell of another class or an index outside the list leaves the cell untouched.
    if (!card || index < 0 || index >= m_datasource.size())
        return;
    const Record& record = m_datasource.at(index);
    if (const auto* live = std::get_if<OVRINLivingListModelzqv>(&record))
        card->setModel(*live);
    else
        card->setBroadcastModel(std::get<OVRINLivingBroadcastModelPtr>(record));
}

void OVRINLivingBannerViewzqv::cycleScrollViewDidSelectItemAtIndex(platform::CycleScrollView&, int index) {
    if (index < 0 || index >= m_datasource.size())
        return;
    const Record& record = m_datasource.at(index);
    if (const auto* live = std::get_if<OVRINLivingListModelzqv>(&record)) {
        // The numeric id travels as text. A null broadcast pointer in the record makes the tap do
        // nothing.
        OVRINLivingManagerzqv::jumpToLivePageWithStatus(live->status, QString::number(live->id));
    } else if (const OVRINLivingBroadcastModelPtr& preview = std::get<OVRINLivingBroadcastModelPtr>(record)) {
        OVRINLivingManagerzqv::jumpToLivePageWithStatus(preview->status, QString::number(preview->id));
    }
}
