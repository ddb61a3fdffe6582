#pragma once

#include <QString>

// "#abc" becomes "#aabbcc"; a text of any other length comes back unchanged.
QString hx_hexStringTransformFromThreeCharacters(const QString& text);
