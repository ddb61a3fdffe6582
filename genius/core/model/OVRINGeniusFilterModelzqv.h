#pragma once

#include "market/core/model/OVRINCategorySymbolModelzqv.h"

#include <QList>
#include <QString>

// The sort a chip of the feed's filter bar stands for, and the condition the feed sends
// for it.
enum class GeniusFeedSort : unsigned { Time = 0, Profit = 1, Followers = 2, Recommended = 3 };

// One chip of the published-order feed's filter bar: the instrument chip (with an arrow;
// it opens the category pop-up) or a sort chip.
struct OVRINGeniusFilterModelzqv {
    QString name;  // already localised
    bool selected = false;
    bool showArrow = false;
    GeniusFeedSort type = GeniusFeedSort::Time; // not used by the instrument chip

    // "Market_Instruments" with the arrow; "Home_Genius_Filter_Recommend" (selected),
    // "Home_Genius_Filter_Time", "Home_Genius_Filter_Profit", "Home_Genius_Filter_Followers".
    static OVRINGeniusFilterModelzqv all();
    static OVRINGeniusFilterModelzqv recommend();
    static OVRINGeniusFilterModelzqv time();
    static OVRINGeniusFilterModelzqv profit();
    static OVRINGeniusFilterModelzqv follows();
};

// One entry of the category pop-up: a market category, or the all-categories entry (a
// category with only a name).
struct OVRINGeniusCategoryFilterModelzqv {
    OVRINCategorySymbolModelzqv model;
    bool selected = false;
    bool isAll = false;

    // The all-categories entry ("Home_Genius_Filter_All", selected) and then one
    // unselected entry per category, in order.
    static QList<OVRINGeniusCategoryFilterModelzqv> ovrin_modelsWithCategories(
        const QList<OVRINCategorySymbolModelzqv>& categories);
};
