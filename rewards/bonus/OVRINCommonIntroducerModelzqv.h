#pragma once

// The content of one next-step introducer strip: which step, its texts and what its
// button does.

#include <QString>
#include <functional>

struct OVRINCommonIntroducerModelzqv {
    // The step the strip points to.
    enum class Step : unsigned { Register = 0, FirstDeposit = 2, DepositActivity = 4, Identity = 6 };

    Step type = Step::Register;
    QString title;
    QString content;     // plain text
    QString attrm;       // the content as rich text, the amount in the introducer's accent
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
