#pragma once

// The band that a pager nested in the quote tab (Markets, AI tracking) pins above its
// pages: its title bar across the top, 10 points of the background under it.

class CategoryTitleView;

namespace platform {
class View;
}

double pinnedTitleBandHeight(const CategoryTitleView* bar);
// The band holding the bar; the bar spans the band's width whatever width it was made with.
platform::View* makePinnedTitleBand(CategoryTitleView* bar);
