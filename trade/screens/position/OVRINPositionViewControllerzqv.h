#pragma once

#include "trade/screens/position/OVRINPositionListView.h"
#include "trade/screens/tab/OVRINTradeBaseStatusViewControllerzqv.h"

#include <QPointer>

// The Trade tab's first page: it frames the open-position list, which follows the
// trading-account manager by itself (account switches reach it through the manager's
// list callback).
class OVRINPositionViewControllerzqv : public OVRINTradeBaseStatusViewControllerzqv {
    Q_OBJECT
public:
    OVRINPositionViewControllerzqv();

    OVRINPositionListView* positionListView() const { return m_positionListView; }

protected:
    void viewDidLoad() override;

private:
    QPointer<OVRINPositionListView> m_positionListView;
};
