#pragma once

#include "home/core/service/OVRINProfitPostModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
}
class OVRINLabelzqv;

// One deal of the recent deals page: the trader, how long ago the deal closed, symbol and
// lots with the side, the profit, the open and close prices and a Follow button. A long
// press opens the quick order entry for the same symbol and side.
class OVRINTranscationTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void setModel(const OVRINProfitPostModelzqv& model);
    std::function<void()> followBlock;
    void ovrin_followAction();

    platform::Label* phoneLabel() const { return m_phoneLabel; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    OVRINLabelzqv* typeLabel() const { return m_typeLabel; }
    platform::Label* profitAmountLabel() const { return m_profitAmountLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Button* followButton() const { return m_followButton; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINProfitPostModelzqv m_model;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_phoneLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::View* m_lineView = nullptr;
    platform::Label* m_contentLabel = nullptr;
    OVRINLabelzqv* m_typeLabel = nullptr;
    platform::Label* m_profitAmountLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Button* m_followButton = nullptr;
};
