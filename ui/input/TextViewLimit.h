#pragma once

namespace platform {
class TextView;
}

// The length limit of the free-text boxes of the forms (feedback, evaluations).
namespace text_limit {

// Whether an input method is still composing in the box: its text is not final yet, so
// it is neither cut nor counted.
bool isComposing(const platform::TextView& view);

// Cuts the text to `maxLength` characters unless an input method is composing; false
// while it is (nothing done).
bool cutToLength(platform::TextView& view, int maxLength);

} // namespace text_limit
