#pragma once

#include <QString>

// The MT5 password rule: 8 to 16 characters with at least two of the four classes digit,
// lower-case letter, upper-case letter and ASCII punctuation other than the backslash.
namespace mt5_password {
bool isValid(const QString& password);
}
