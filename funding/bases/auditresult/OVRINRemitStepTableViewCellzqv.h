#pragma once

#include "funding/core/payment/OVRINAuditStepModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

// One step of an order's progress list: the marker (dot, or icon) on the connector, the
// title and the line under it. Consecutive rows make one card.
class OVRINRemitStepTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void ovrin_updateStepModelWithindex(int index, const QList<OVRINAuditStepModelzqv>& steps);

    platform::Label* nameLabel() const { return m_nameLabel; }
    platform::Label* infoLabel() const { return m_infoLabel; }
    platform::ImageView* circleImageView() const { return m_circleImageView; }
    platform::View* circleView() const { return m_circleView; }
    platform::View* topLineView() const { return m_topLineView; }
    platform::View* bottomLineView() const { return m_bottomLineView; }

protected:
    void ovrin_onInitViews() override;

private:
    platform::View* m_container = nullptr;
    platform::Label* m_nameLabel = nullptr;
    platform::Label* m_infoLabel = nullptr;
    platform::ImageView* m_circleImageView = nullptr;
    platform::View* m_circleView = nullptr;
    platform::View* m_topLineView = nullptr;
    platform::View* m_bottomLineView = nullptr;
};
