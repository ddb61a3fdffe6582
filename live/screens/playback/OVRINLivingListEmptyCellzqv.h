#pragma once

// The placeholder row of the playback room's lists with nothing to show: the no-data
// picture and "Load_Tip_Empty" under it.

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QSize>

namespace platform {
class ImageView;
class Label;
} // namespace platform

class OVRINLivingListEmptyCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // The screen's shorter side less 30 wide, in the picture's proportion plus 40 high.
    static QSize itemSize();

    platform::ImageView* emptyImageV() const { return m_emptyImageV; }
    platform::Label* emptyL() const { return m_emptyL; }

protected:
    void ovrin_onInitViews() override;
    void ovrin_pqd_onLayoutSuviews() override;
    void layoutSubviews() override {
        OVRINBaseTableViewCellzqv::layoutSubviews();
        ovrin_pqd_onLayoutSuviews();
    }

private:
    platform::ImageView* m_emptyImageV = nullptr;
    platform::Label* m_emptyL = nullptr;
};
