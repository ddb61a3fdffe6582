/*
 * Sets the theme background in a virtual build step run after construction, so a derived card's
 * override is reached.
 */
#include "trade/screens/accountcards/OVRINTradeBaseAccountCardzqv.h"

#include "config/OVRINThemeManagerzqv.h"

OVRINTradeBaseAccountCardzqv::OVRINTradeBaseAccountCardzqv(QWidget* parent) : platform::View(parent) {}

void OVRINTradeBaseAccountCardzqv::onInitView() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
}
