#pragma once

// The content of one next-step introducer strip: which step, its texts and what its
// button does.

#include "platform/ui/view/AttributedString.h"

#include <QString>
#include <functional>
#include <optional>

struct OVRINCommonIntroducerModelzqv {
    // The step the strip points to.
    enum class Step : unsigned { Register = 0, FirstDeposit = 2, DepositActivity = 4, Identity = 6 };

    Step type = Step::Register;
    QString title;
    QString content;     // plain text
    // The content with the amount in the introducer's accent; none for a step without one.
    std::optional<platform::AttributedString> attrm;
    QString buttonTitle;
    std::function<void()> block; // the button's action

    static OVRINCommonIntroducerModelzqv ovrin_loginModelWithVoucherAmount(const QString& amount);
    static OVRINCommonIntroducerModelzqv ovrin_firstDepositModelWithBonusAmount(const QString& amount);
    static OVRINCommonIntroducerModelzqv ovrin_activityModel();
    static OVRINCommonIntroducerModelzqv ovrin_kycModelWithBonusAmount(const QString& amount);
};

// A strip that shows the introducer's content; none means no step is offered. The strips
// live with the Home and Me pages; the manager hands every one the same content.
class OVRINIntroducerStrip {
public:
    virtual ~OVRINIntroducerStrip() = default;
    virtual void setIntroducerModel(const OVRINCommonIntroducerModelzqv* model) = 0;
};
