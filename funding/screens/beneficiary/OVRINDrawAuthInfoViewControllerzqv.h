#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/screens/beneficiary/DrawSummaryPage.h"

#include <QList>
#include <memory>

// The EPAY beneficiary summary: the saved record read-only, as stored, in two titled
// sections (the identity and the bank account the money is paid to; the contact details),
// with the rows of the user's region. Modify goes back to a form already on the stack, or
// opens one on the same record.
class OVRINDrawAuthInfoViewControllerzqv : public DrawSummaryPage {
    Q_OBJECT
public:
    OVRINDrawAuthInfoViewControllerzqv();
    static std::shared_ptr<OVRINDrawAuthInfoViewControllerzqv>
    initDrawModel(const OVRINDrawInfoModelPtr& record, const QString& amount, const OVRINDrawChannelModelPtr& channel);

    OVRINDrawInfoModelPtr drawModel() const { return m_record; }
    // The rows of each section.
    QList<QList<Row>> sections() const;
    // The value of the row with that title key, empty when the page has no such row.
    QString valueOf(const QString& titleKey) const;
    bool hasRow(const QString& titleKey) const;

    // Shows this record (the form saved it).
    void updateInfoModel(const OVRINDrawInfoModelPtr& record);
    void setupDataSource();
    void ovrin_gotoAuthInputController() override;

protected:
    void viewDidLoad() override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }

private:
    OVRINDrawInfoModelPtr m_record;
};
