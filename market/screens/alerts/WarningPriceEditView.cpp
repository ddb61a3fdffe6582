/*
 * Sets up a price stepper whose minimum and default are the same lowest alert level.
 */
#include "market/screens/alerts/WarningPriceEditView.h"

#include "market/screens/alerts/AlertsMetrics.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

WarningPriceEditView::WarningPriceEditView(QWidget* parent) : OVRINDigitalEditViewzqv(parent) {
    setMinValue(QLatin1String(alerts_metrics::kMinimumLevel));
    setDefaultValue(QLatin1String(alerts_metrics::kMinimumLevel));
}

bool WarningPriceEditView::shouldBeginEditing(platform::TextField&) {
    const QString text = textField()->text();
    // Only an empty text or exactly "0" is blanked; a text such as "0.5" stays for editing.
    if (text.isEmpty() || text == QStringLiteral("0"))
        showAndReport(QStringLiteral(""));
    return true;
}
