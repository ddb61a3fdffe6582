#pragma once

#include "trade/screens/position/OVRINPositionListView.h"
#include "trade/screens/tab/OVRINTradeBaseStatusViewControllerzqv.h"

#include <QPointer>

// The Trade tab's first page: it frames the open-position list, which is bound to the book's
// positions by itself; the page's coming in sight (the pager settling on it) reads them again.
class OVRINPositionViewControllerzqv : public OVRINTradeBaseStatusViewControllerzqv {
    Q_OBJECT
public:
    OVRINPositionViewControllerzqv();

    OVRINPositionListView* positionListView() const { return m_positionListView; }
    void loadListData() override;

protected:
    void viewDidLoad() override;

private:
    QPointer<OVRINPositionListView> m_positionListView;
};
