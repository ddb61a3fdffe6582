/*
 * Answers the pager's question for a container with null, so PagerView makes a plain scroll view.
 */
#include "ui/pager/OVRINNestPagerViewControllerzqv.h"

OVRINNestPagerViewControllerzqv::OVRINNestPagerViewControllerzqv() = default;

platform::ScrollView* OVRINNestPagerViewControllerzqv::scrollViewInListContainer(PagerView&) { return nullptr; }
