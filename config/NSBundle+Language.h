#pragma once

#include <QString>

// Points the main bundle's string lookup at the language folder "<code>.lproj". A null
// code, or a code without folder, detaches it, so texts come from the normal lookup.
void setLanguage(const QString& code);
