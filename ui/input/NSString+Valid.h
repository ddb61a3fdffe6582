#pragma once

#include <QString>

// Whether the whole text matches the pattern of the type:
//   0 digits, 1 letters, 2 letters and digits, 3 letters and white space,
//   4 letters, digits and white space, 5 letters, digits, white space and the
//   ASCII symbols of the bank and chat inputs.
// An empty or missing text, and any type above 5, always pass.
bool isValidString(const QString& text, quint64 type);
