#include "funding/screens/remit/OVRINRemitUserSubmitOptionalCellzqv.h"

#include "funding/bases/offlineorder/RemitMetrics.h"
#include "platform/ui/view/TextField.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

void OVRINRemitUserSubmitOptionalCellzqv::ovrin_onInitViews() {
    TransferProofCell::ovrin_onInitViews();
    addTimeField(QStringLiteral("Remit_UserInfo_TimePlaceHolder"));
    m_remarkView = addField(QStringLiteral("Remit_UserInfo_RemarkPlaceHolder"), platform::KeyboardType::Default);
    layoutFields({timeField(), m_remarkView});
}

QString OVRINRemitUserSubmitOptionalCellzqv::time() const { return timeField()->textField()->text(); }

QString OVRINRemitUserSubmitOptionalCellzqv::remak() const { return m_remarkView->textField()->text(); }

void OVRINRemitUserSubmitOptionalCellzqv::setTime(const QString& time) {
    if (!time.isEmpty())
        fill(timeField(), time);
}

void OVRINRemitUserSubmitOptionalCellzqv::setRemak(const QString& remark) { fill(m_remarkView, remark); }

QDateTime OVRINRemitUserSubmitOptionalCellzqv::earliestTime() const {
    return QDateTime(QDate(remit_metrics::kProofRowsOptionalEarliestYear, remit_metrics::kProofRowsOptionalEarliestMonth, 1),
                     QTime(0, 0));
}

void OVRINRemitUserSubmitOptionalCellzqv::ovrin_pickedTime(const QString& text) {
    setTime(text);
    if (onTimeValueChangeBlock)
        onTimeValueChangeBlock(text);
}

void OVRINRemitUserSubmitOptionalCellzqv::ovrin_onValueUpdate() {
    // Typed edits come from the remark only: the time is picked.
    if (onRemarkValueChagneBlock)
        onRemarkValueChagneBlock(m_remarkView->textField()->text());
}
