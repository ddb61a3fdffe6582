#pragma once

#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "funding/bases/offlineorder/OfflineProofForm.h"

#include <memory>

// The report of a coin transfer for a USDT order: amount sent, TxID, sending address and
// a picture of the transfer. While the order awaits the transfer, the TxID, address and
// picture are kept per order (and per user) when the page goes; under review it may be
// reported again; later it is read-only. An accepted report leads on to the deposit status
// page, or, for an order reached from the order list, back to the root.
class OVRINUSDTUserInfoSubmitViewControllerzqv : public OfflineProofForm {
    Q_OBJECT
public:
    OVRINUSDTUserInfoSubmitViewControllerzqv(std::shared_ptr<OVRINUSDTRemitModelzqv> remitModel, bool isFromRecord);
    ~OVRINUSDTUserInfoSubmitViewControllerzqv() override;

    QString amount, txtId, fromId;

    void ovrin_syncCacheRemitModel();
    void ovrin_updateOrginData();
    void ovrin_saveToCache();

protected:
    QString pageTitle() const override;
    QList<Row> rows() override;
    void prepareValues() override;
    bool valuesPresent() const override;
    void send() override;

private:
    std::shared_ptr<OVRINUSDTRemitModelzqv> m_order;
    bool m_fromRecord = false;
};
