#pragma once

#include "funding/core/payment/OVRINAuditStepModelzqv.h"

#include <QList>

class QColor;
class QString;

namespace platform {
class AttributedString;
struct IndexPath;
class TableView;
class TableViewCell;
} // namespace platform

// The rows the audit result pages (a deposit's, a withdrawal's) share: the steps of the
// review, and the remark under the details.
namespace audit_rows {

// The row of one step of the review, drawn against the other steps.
platform::TableViewCell* stepCell(platform::TableView& table, const platform::IndexPath& path,
                                  const QList<OVRINAuditStepModelzqv>& steps);

// Shows the remark in small type across the row on the light background, in the colour
// given; the row's label is made the first time.
void fillRemark(platform::TableViewCell& cell, const QString& text, const QColor& color);
// The same with a styled text.
void fillRemark(platform::TableViewCell& cell, const platform::AttributedString& text);

} // namespace audit_rows
