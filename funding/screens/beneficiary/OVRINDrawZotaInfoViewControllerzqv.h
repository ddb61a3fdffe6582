#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "funding/screens/beneficiary/DrawSummaryPage.h"

#include <QList>
#include <utility>

// The ZOTA account summary: the saved bank account (the rows of the user's region, the
// number in full) before a withdrawal. Without a record given it loads the saved one once.
// Change goes back to a form already on the stack, or opens one on this record.
class OVRINDrawZotaInfoViewControllerzqv : public DrawSummaryPage {
    Q_OBJECT
public:
    OVRINDrawZotaInfoViewControllerzqv();

    void setInfoModel(const OVRINDrawZotaInfoModelPtr& record) { m_infoModel = record; }
    OVRINDrawZotaInfoModelPtr infoModel() const { return m_infoModel; }
    void setAmount(const QString& amount) { m_amount = amount; }
    void setChannelModel(const OVRINDrawChannelModelPtr& channel) { m_channelModel = channel; }

    // The rows shown: localised title and value.
    QList<std::pair<QString, QString>> rows() const;

    void ovrin_setupDataSource();
    void ovrin_request();
    void ovrin_gotoAuthInputController() override;

protected:
    void viewDidLoad() override;

private:
    OVRINDrawZotaInfoModelPtr m_infoModel;
};
