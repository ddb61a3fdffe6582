#pragma once

#include "funding/core/payment/OVRINDrawChannelModelzqv.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"

#include <memory>

namespace platform {
class Button;
class Label;
} // namespace platform

// The EPAY beneficiary summary: the holder, bank and account the money goes to, the
// contact details. Modify opens the form on the same record (going back to a form already
// on the stack); Next asks for the preview and opens the confirmation sheet, whose
// withdrawal number opens the withdrawal's status page in this page's place.
class OVRINDrawAuthInfoViewControllerzqv : public OVRINBaseViewControllerzqv {
    Q_OBJECT
public:
    static std::shared_ptr<OVRINDrawAuthInfoViewControllerzqv>
    initDrawModel(const OVRINDrawInfoModelPtr& record, const QString& amount, const OVRINDrawChannelModelPtr& channel);

    OVRINDrawInfoModelPtr drawModel() const { return m_record; }
    QString amount() const { return m_amount; }
    platform::Button* nextButton() const { return m_next; }
    platform::Button* modifyButton() const { return m_modify; }
    // The value shown for the row of that title key.
    QString valueOf(const QString& titleKey) const;

    // Shows the record again (after the form changed it).
    void ovrin_reload();
    void ovrin_onModifyAction();
    void ovrin_onNextAction();
    // The status page of the new withdrawal, in this page's place.
    void ovrin_openStatus(const QString& withdrawNo);

protected:
    void viewDidLoad() override;

private:
    OVRINDrawInfoModelPtr m_record;
    QString m_amount;
    OVRINDrawChannelModelPtr m_channel;
    platform::Button* m_next = nullptr;
    platform::Button* m_modify = nullptr;
    QList<std::pair<QString, platform::Label*>> m_rows;
};
