#pragma once

#include "funding/core/payment/OVRINChannelModelzqv.h"
#include "platform/core/Timer.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINLabelzqv;

// A pay method of the deposit activity: logo, name, limits, the check mark of the chosen
// one, and for a pay method with a reward its badge and how long it lasts (whole days
// while three or more remain, a ticking clock below that). The row only reflects its
// model; configuring it stops any clock it ran for another pay method.
class OVRINPaymentMethodCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINPaymentMethodCellzqv() override;
    static constexpr double rowHeight() { return 76; }

    OVRINChannelModelPtr model() const { return m_model; }
    void setModel(const OVRINChannelModelPtr& model);
    void ovrin_handleTimer();
    platform::Timer& timer();
    qint64 seconds() const { return m_seconds; }

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* limitL() const { return m_limitL; }
    platform::ImageView* selectedImageV() const { return m_selectedImageV; }
    OVRINLabelzqv* cashBonusL() const { return m_cashBonusL; }
    OVRINLabelzqv* countdownL() const { return m_countdownL; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINChannelModelPtr m_model;
    platform::ImageView* m_logoImageV = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_limitL = nullptr;
    platform::ImageView* m_selectedImageV = nullptr;
    OVRINLabelzqv* m_cashBonusL = nullptr;
    OVRINLabelzqv* m_countdownL = nullptr;
    std::unique_ptr<platform::Timer> m_timer;
    qint64 m_seconds = 0;
};
