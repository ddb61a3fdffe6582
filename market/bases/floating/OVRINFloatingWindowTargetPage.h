#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QString>

// What the floating windows ask of a symbol page parked in them. A page that shows a
// symbol answers which one; a page that can switch to another symbol does so when its
// window is tapped after the user moved it to another symbol.
class OVRINSymbolModelProvider {
public:
    virtual ~OVRINSymbolModelProvider() = default;
    virtual OVRINSymbolModelPtr symbolModel() const = 0;
};

class OVRINSymbolCodeResettable {
public:
    virtual ~OVRINSymbolCodeResettable() = default;
    // Switches the page to the symbol (with no description) and reloads it.
    virtual void resetSymbolCode(const QString& symbolCode) = 0;
};
