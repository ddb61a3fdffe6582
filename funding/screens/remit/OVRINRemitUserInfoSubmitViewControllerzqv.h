#pragma once

#include "funding/core/offlineorders/OVRINRemitListModelzqv.h"
#include "funding/bases/offlineorder/OfflineProofForm.h"

#include <memory>

// The report of a bank transfer for a remittance order: amount sent, payer's account
// number and name, transfer time and a receipt picture. While the order awaits payment
// the values are kept per order (and per user) when the page goes, and the payer of the
// user's last accepted report is offered; under review it may be reported again; later it
// shows the report read-only. An accepted report leads on to the deposit status page, or,
// for an order reached from the order list, back to the root.
class OVRINRemitUserInfoSubmitViewControllerzqv : public OfflineProofForm {
    Q_OBJECT
public:
    OVRINRemitUserInfoSubmitViewControllerzqv(std::shared_ptr<OVRINRemitListModelzqv> remitModel, bool isFromRecord);
    ~OVRINRemitUserInfoSubmitViewControllerzqv() override;

    QString amount, account, name, time, remakr;

    void ovrin_syncCacheRemitModel();
    void ovrin_updateOrginData();
    void ovrin_saveToCache();

protected:
    QString pageTitle() const override;
    QList<Row> rows() override;
    void prepareValues() override;
    bool valuesPresent() const override;
    void send() override;
    QString sectionTitle() const override;

private:
    std::shared_ptr<OVRINRemitListModelzqv> m_order;
    bool m_fromRecord = false;
};
