#include "genius/core/model/OVRINGeniusFilterModelzqv.h"

#include "config/OVRINBundleExzqv.h"

namespace {

OVRINGeniusFilterModelzqv geniusFilterChip(const char* key, GeniusFeedSort type, bool arrow, bool selected) {
    OVRINGeniusFilterModelzqv chip;
    chip.name = NSLocalizedString(QString::fromLatin1(key));
    chip.type = type;
    chip.showArrow = arrow;
    chip.selected = selected;
    return chip;
}

} // namespace

OVRINGeniusFilterModelzqv OVRINGeniusFilterModelzqv::all() {
    return geniusFilterChip("Market_Instruments", GeniusFeedSort::Time, true, false);
}

OVRINGeniusFilterModelzqv OVRINGeniusFilterModelzqv::recommend() {
    return geniusFilterChip("Home_Genius_Filter_Recommend", GeniusFeedSort::Recommended, false, true);
}

OVRINGeniusFilterModelzqv OVRINGeniusFilterModelzqv::time() {
    return geniusFilterChip("Home_Genius_Filter_Time", GeniusFeedSort::Time, false, false);
}

OVRINGeniusFilterModelzqv OVRINGeniusFilterModelzqv::profit() {
    return geniusFilterChip("Home_Genius_Filter_Profit", GeniusFeedSort::Profit, false, false);
}

OVRINGeniusFilterModelzqv OVRINGeniusFilterModelzqv::follows() {
    return geniusFilterChip("Home_Genius_Filter_Followers", GeniusFeedSort::Followers, false, false);
}

QList<OVRINGeniusCategoryFilterModelzqv> OVRINGeniusCategoryFilterModelzqv::ovrin_modelsWithCategories(
    const QList<OVRINCategorySymbolModelzqv>& categories) {
    OVRINGeniusCategoryFilterModelzqv everything;
    everything.model.categoryName = NSLocalizedString(QStringLiteral("Home_Genius_Filter_All"));
    everything.selected = true;
    everything.isAll = true;
    QList<OVRINGeniusCategoryFilterModelzqv> items{everything};
    for (const OVRINCategorySymbolModelzqv& category : categories)
        items.append(OVRINGeniusCategoryFilterModelzqv{category, false, false});
    return items;
}
