#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform

// The channel an amount page pays through: a heading, the channel's icon and name, its
// limits (deposit channels) and the switch arrow, which the page hides where switching is
// not allowed. The row reacts to nothing; the page treats a tap as a switch request.
class OVRINVashelPaxyWayTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    OVRINChannelModelPtr channelModel() const { return m_channelModel; }
    void setChannelModel(const OVRINChannelModelPtr& channel);
    OVRINDrawChannelModelPtr drawChannelModel() const { return m_drawChannelModel; }
    void setDrawChannelModel(const OVRINDrawChannelModelPtr& channel);

    platform::View* container() const { return m_container; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* logoImageView() const { return m_logoImageView; }
    platform::Label* channelLabel() const { return m_channelLabel; }
    platform::Label* limitLabel() const { return m_limitLabel; }
    platform::View* exchangeImageV() const { return m_exchangeImageV; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINChannelModelPtr m_channelModel;
    OVRINDrawChannelModelPtr m_drawChannelModel;
    platform::View* m_container = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_logoImageView = nullptr;
    platform::Label* m_channelLabel = nullptr;
    platform::Label* m_limitLabel = nullptr;
    platform::View* m_exchangeImageV = nullptr;
};
