#pragma once

#include <QString>

// Shared texts of the symbol screens.
class OVRINSymbolManagerzqv {
public:
    // The placeholder of a value not known yet.
    static QString dashes() { return QStringLiteral("-"); }
};
