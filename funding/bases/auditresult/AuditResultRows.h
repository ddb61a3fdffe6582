#pragma once

#include "funding/core/payment/OVRINAuditStepModelzqv.h"

#include <QList>

class QColor;
class QString;

namespace platform {
class AttributedString;
struct IndexPath;
class View;
class TableView;
class TableViewCell;
} // namespace platform

// The rows the audit result pages (a deposit's, a withdrawal's) share: the steps of the
// review on one white card (its titled top, the steps, its bottom), and the remark under
// the details.
namespace audit_rows {

inline constexpr double kProgressHeaderHeight = 62;
inline constexpr double kProgressFooterHeight = 10;
// The card's top with "Deposit_Progress", over the light background.
platform::View* progressHeader();
// The card's rounded bottom under the last step.
platform::View* progressFooter();

// The row of one step of the review, drawn against the other steps.
platform::TableViewCell* stepCell(platform::TableView& table, const platform::IndexPath& path,
                                  const QList<OVRINAuditStepModelzqv>& steps);

// Shows the remark in small type across the row on the light background, in the colour
// given; the row's label is made the first time.
void fillRemark(platform::TableViewCell& cell, const QString& text, const QColor& color);
// The same with a styled text.
void fillRemark(platform::TableViewCell& cell, const platform::AttributedString& text);

} // namespace audit_rows
