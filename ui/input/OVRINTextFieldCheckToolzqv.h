#pragma once

// The filter every amount, price and lot field with the app's number keyboard consults
// before a key press reaches the field.

#include "platform/ui/view/TextField.h"

class OVRINTextFieldCheckToolzqv {
public:
    // Whether the field may apply the change itself: only digits and one point (none
    // when `decimalNumber` is 0 or less), no point first or twice, a lone leading zero
    // replaced by the next digit typed (the filter sets that text itself and answers
    // no), never two leading zeros, and never more than `decimalNumber` digits after the
    // point in the text the change would leave, wherever the caret is. Deletions always
    // pass, so a text set by code with too many decimals can be corrected. With
    // `integerDigits` above 0, no more digits before the point than that either (leading
    // zeros not counted).
    static bool isValidAboutInputText(platform::TextField* textField, const platform::TextChange& change,
                                      qint64 decimalNumber, qint64 integerDigits = 0);
};
