#include "support/TestSupport.h"

// The two paths come in as definitions of this file alone: every other file of the tests
// compiles the same in any checkout, so the compiler cache serves them across checkouts.

namespace testing_support {

QString sourceDir() { return QStringLiteral(OVRIN_SOURCE_DIR); }

QString binaryDir() { return QStringLiteral(OVRIN_BINARY_DIR); }

} // namespace testing_support
