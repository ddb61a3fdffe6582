#pragma once

#include <memory>

// The horizontal layout of a title and value row: the title's width as a fraction of the
// row's width, the title's distance from the row's left edge and the gap before the value.
// A configuration made by a caller starts at 0, 0, 0.
struct OVRINTitleValueViewConfigzqv {
    using Ptr = std::shared_ptr<OVRINTitleValueViewConfigzqv>;

    double titleLabelWidhtPercent = 0;
    double titleLabelXpadding = 0;
    double valueLabelXpadding = 0;

    // What a row given no configuration uses: 45 % wide, 4 points in, no gap.
    static Ptr rowDefault();
};
