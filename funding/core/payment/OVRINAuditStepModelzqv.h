#pragma once

#include <QColor>
#include <QList>
#include <QString>

// One step of an order's progress list: its title and line under it, the marker image
// (empty for the plain dot) and its state: 0 pending, 1 passed, 2 reached, 3 failed.
struct OVRINAuditStepModelzqv {
    QColor textColor;
    QString imageName;
    QString title;
    QString content;
    qint64 status = 0;

    static OVRINAuditStepModelzqv step(const QString& title, const QString& content, const QString& imageName,
                                       qint64 status);
};

namespace draw_audit {

// The status word's code: ORDER 1, WAIT 2, VERIFY_PASS 3, SUCCESS 4, TIMEOUT 5, FAIL 6,
// CANCEL 7, REFUNDED 8, PROCESSING 9, anything else 0.
qint64 statusCode(const QString& status);
// "1-3 working days".
QString remainTimeText();
// The three steps of a withdrawal in that status.
QList<OVRINAuditStepModelzqv> withdrawalSteps(const QString& status);
// The time a deposit still takes: "2 hours" under 120 minutes, else whole working days
// rounded up (none for no time).
QString remainTimeWithMinutes(qint64 minutes);
// The three steps of a deposit order in that status, expected in that many minutes: made,
// under review, verified or being processed is on its way; refunded ends as refunded, not
// as failed.
QList<OVRINAuditStepModelzqv> depositSteps(const QString& status, qint64 expectMinutes);

} // namespace draw_audit
