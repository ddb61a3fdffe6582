/*
 * Turns an order's status string into the steps of a progress view. The string is mapped to a
 * number by `statusCode`, and a switch on it appends two steps to a fixed first one, so a
 * withdrawal or a deposit always yields three. A step's own status is a different scale from the
 * order's: 0 is still to come, 1 is passed, 2 is the current or final step and 3 is one that ended
 * badly.
 */
#include "funding/core/payment/OVRINAuditStepModelzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/payment/DepositText.h"
#include "funding/core/payment/OVRINVashelHelperzqv.h"

OVRINAuditStepModelzqv OVRINAuditStepModelzqv::step(const QString& title, const QString& content,
                                                    const QString& imageName, qint64 status) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    OVRINAuditStepModelzqv model;
    model.title = title;
    model.content = content;
    model.imageName = imageName;
    model.status = status;
    // Steps at 2 or 3 stand out in the title colour; those passed or still to come get the
    // subtitle colour. The colour is fixed when the step is made, so steps built before a theme
    // change keep the old one.
    model.textColor = status >= 2 ? theme.titleColor : theme.subTitleColor;
    return model;
}

namespace draw_audit {

qint64 statusCode(const QString& status) { return OVRINVashelHelperzqv::ovrin_vashelOrderStatusWithStatuString(status); }

QString remainTimeText() { return QStringLiteral("1-3 %1").arg(NSLocalizedString(QStringLiteral("WorkingDay(s)"))); }

// The waiting text is prepared up front but used only by the statuses still in progress.
QList<OVRINAuditStepModelzqv> withdrawalSteps(const QString& status) {
    const auto text = [](const char* key) { return NSLocalizedString(QLatin1String(key)); };
    const QString empty(QLatin1String(""));
    QList<OVRINAuditStepModelzqv> steps{OVRINAuditStepModelzqv::step(text("WithDraw_Step_Init"), empty, empty, 1)};
    const QString dealing = deposit_text::format(text("WithDraw_Step_DealingTips"), {remainTimeText()});
    switch (statusCode(status)) {
    // All three count as under review here, while `depositSteps` treats 3 as a stage of its own.
    case 1:
    case 2:
    case 3:
        steps << OVRINAuditStepModelzqv::step(text("Recharge_History_StatusReview"), dealing,
                                              QStringLiteral("audit_step_progress"), 2)
              << OVRINAuditStepModelzqv::step(text("WithDraw_Step_AuditComplete"), empty, empty, 0);
        break;
    case 9:
        steps << OVRINAuditStepModelzqv::step(text("Withdrawal_History_Paying"), dealing,
                                              QStringLiteral("audit_step_progress"), 2)
              << OVRINAuditStepModelzqv::step(text("WithDraw_Step_AuditComplete"), empty, empty, 0);
        break;
    case 4:
        steps << OVRINAuditStepModelzqv::step(text("Recharge_History_StatusReview"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("WithDraw_Step_Success"), empty, QStringLiteral("audit_step_success"), 2);
        break;
    case 7:
        // Undone by the user: the money went back, nothing failed.
        steps << OVRINAuditStepModelzqv::step(text("Recharge_History_StatusReview"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("Record_Status_USER_CANCEL"), empty, empty, 2);
        break;
    // A refunded withdrawal ends in the error step, unlike a refunded deposit, which ends in a
    // plain final step.
    case 8:
        steps << OVRINAuditStepModelzqv::step(text("Withdrawal_History_refunding"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("Recharge_History_StatusRefunded"), empty,
                                              QStringLiteral("audit_step_error"), 3);
        break;
    // Each code without a case of its own, such as 5 or 6, is shown as a failed withdrawal. A new
    // status that is not a failure needs its own case.
    default:
        steps << OVRINAuditStepModelzqv::step(text("Recharge_History_StatusReview"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("WithDraw_Step_Faile"), empty, QStringLiteral("audit_step_error"), 3);
    }
    return steps;
}

// Between 1 and 119 minutes gives the two-hours text; anything longer is given in days.
QString remainTimeWithMinutes(qint64 minutes) {
    if (minutes > 0 && minutes < 120)
        return NSLocalizedString(QStringLiteral("Audit_TwoHours"));
    // Adding 1439 before the division rounds up to whole days: 120 and 1440 minutes give 1, 1441
    // gives 2. Zero or negative minutes give 0 days.
    const qint64 days = minutes <= 0 ? 0 : (minutes + 1439) / 1440;
    return QStringLiteral("%1%2").arg(days).arg(NSLocalizedString(QStringLiteral("WorkingDays")));
}

// Unlike a withdrawal's fixed "1-3" days, the waiting time comes from `expectMinutes`.
QList<OVRINAuditStepModelzqv> depositSteps(const QString& status, qint64 expectMinutes) {
    const auto text = [](const char* key) { return NSLocalizedString(QLatin1String(key)); };
    const QString empty(QLatin1String(""));
    const QString progress = QStringLiteral("audit_step_progress");
    const QString error = QStringLiteral("audit_step_error");
    QList<OVRINAuditStepModelzqv> steps{OVRINAuditStepModelzqv::step(text("Audit_Step_Submited"), empty, empty, 1)};
    const QString dealing =
        deposit_text::format(text("Audit_Step_DealingTips"), {remainTimeWithMinutes(expectMinutes)});
    switch (statusCode(status)) {
    case 1:
    case 2:
    case 9:
        // Made, paid and under review, or being processed: the money is on its way.
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Dealing"), dealing, progress, 2)
              << OVRINAuditStepModelzqv::step(text("Audit_Step_TopupResult"), empty, empty, 0);
        break;
    case 3:
        // The review passed; the deposit is being credited.
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Review"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("Audit_Step_Dealing"), dealing, progress, 2);
        break;
    case 8:
        // The money went back to the payer: nothing failed that a new payment would mend.
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Review"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("Record_Status_REFUNDED"), empty, empty, 2);
        break;
    case 4:
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Review"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("Audit_Step_TopupSuccess"), empty,
                                              QStringLiteral("audit_step_success"), 2);
        break;
    // The failure sits in the middle step and the result step stays at 0, because the order ended
    // before it had a result; a cancelled order below is built the same way.
    case 5:
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Overdure"), text("Audit_Step_OverdureTips"), error, 3)
              << OVRINAuditStepModelzqv::step(text("Audit_Step_TopupResult"), empty, empty, 0);
        break;
    case 7:
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Cancel"), empty, error, 3)
              << OVRINAuditStepModelzqv::step(text("Audit_Step_TopupResult"), empty, empty, 0);
        break;
    // Codes without a case, 6 among them, are shown as reviewed and then failed.
    default:
        steps << OVRINAuditStepModelzqv::step(text("Audit_Step_Review"), empty, empty, 1)
              << OVRINAuditStepModelzqv::step(text("Audit_Step_TopupFaile"), empty, error, 3);
    }
    return steps;
}

} // namespace draw_audit
