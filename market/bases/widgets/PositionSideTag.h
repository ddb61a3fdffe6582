#pragma once

// The small framed tag that names an order's side ("Buy" or "Sell") in the rows of the
// user's positions and orders: the side's colour for the text and the hairline frame,
// the same colour faint behind it.

#include <QString>

class OVRINLabelzqv;

namespace position_side_tag {

// A new tag, empty until shown.
OVRINLabelzqv* make();
// Shows the side of the direction ("BUY" a buy, any other text a sell).
void show(OVRINLabelzqv& tag, const QString& direction);

} // namespace position_side_tag
