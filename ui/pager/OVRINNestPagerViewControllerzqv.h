#pragma once

#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

// The pager used where pagers sit inside pagers (the outer and the inner ones alike). It
// behaves as the common pager in every respect but one: its page container is a plain
// scroll view, which shares a rightward swipe with the back swipe only at its left edge.
//
// Screens built on it follow one convention: a nested pager that is a page of another
// answers PagerViewListViewDelegate itself (its own view, its own pager's main table),
// and every page of an outer pager with inner pagers answers ovrin_nestContentScrollView
// with the outer pager's page container, so that the outer main table never scrolls
// together with a swipe between the outer pages.
class OVRINNestPagerViewControllerzqv : public OVRINCommonPagerViewControllerzqv {
    Q_OBJECT
public:
    OVRINNestPagerViewControllerzqv();

    platform::ScrollView* scrollViewInListContainer(PagerView& pager) override;
};
