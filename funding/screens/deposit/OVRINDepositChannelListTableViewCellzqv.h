#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "platform/core/Timer.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
class View;
} // namespace platform
class OVRINLabelzqv;

// The card of one payment channel in a list: icon, name, fee, limits, remark, the hot
// tag, the opening-time badge and, for a deposit channel with a reward, a strip with the
// reward and a live countdown to its deadline. Filled from a deposit channel
// (`setChannelModel`) or from a withdrawal channel (`setDrawChannelModel`: icon, name,
// remark, limits, fee and hot tag only). The row reacts to no tap; its border shows
// whether the table has it selected. It sizes itself to its content.
//
// The countdown ticks every second on its own timer, created paused on first use and
// ended by every new filling, so a reused row never carries another channel's countdown.
class OVRINDepositChannelListTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINDepositChannelListTableViewCellzqv() override;

    OVRINChannelModelPtr channelModel() const { return m_channelModel; }
    void setChannelModel(const OVRINChannelModelPtr& channel);
    OVRINDrawChannelModelPtr drawChannelModel() const { return m_drawChannelModel; }
    void setDrawChannelModel(const OVRINDrawChannelModelPtr& channel);

    void setSelected(bool selected, bool animated = false) override;

    // The one-second tick.
    void ovrin_handleTimer();
    // The countdown's timer, made paused on first use.
    platform::Timer& timer();
    bool timerRunning() const { return m_timer && m_timerRunning; }
    qint64 seconds() const { return m_seconds; }

    platform::View* container() const { return m_container; }
    platform::ImageView* logoImageView() const { return m_logoImageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::View* tagImageView() const { return m_tagImageView; }
    platform::Label* feeLabel() const { return m_feeLabel; }
    platform::Label* limitLabel() const { return m_limitLabel; }
    platform::Label* descriptionLabel() const { return m_descriptionLabel; }
    platform::View* cashContainer() const { return m_cashContainer; }
    OVRINLabelzqv* countdownLabel() const { return m_countdownLabel; }
    OVRINLabelzqv* cashBonusL() const { return m_cashBonusL; }
    OVRINLabelzqv* openTimeLabel() const { return m_openTimeLabel; }
    // Whether the title is raised over the reward strip.
    bool titleRaised() const { return m_titleRaised; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    void layout();
    void fillCommon(const QString& icon, const QString& name, const QString& remark, const QString& minimum,
                    const QString& maximum, const QString& tag);
    void stopTimer();
    void startTimer();
    void hideRewardStrip();
    void placeTitle(bool raised);

    OVRINChannelModelPtr m_channelModel;
    OVRINDrawChannelModelPtr m_drawChannelModel;
    platform::View* m_container = nullptr;
    platform::ImageView* m_logoImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::View* m_tagImageView = nullptr;
    platform::Label* m_feeLabel = nullptr;
    platform::View* m_seperator = nullptr;
    platform::Label* m_limitLabel = nullptr;
    platform::Label* m_descriptionLabel = nullptr;
    platform::View* m_cashContainer = nullptr;
    OVRINLabelzqv* m_countdownLabel = nullptr;
    OVRINLabelzqv* m_cashBonusL = nullptr;
    OVRINLabelzqv* m_openTimeLabel = nullptr;
    std::unique_ptr<platform::Timer> m_timer;
    bool m_timerRunning = false;
    qint64 m_seconds = 0;
    bool m_titleRaised = false;
};
