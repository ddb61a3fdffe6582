#pragma once

#include "platform/core/Timer.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>
#include <memory>

namespace platform {
class Label;
class TextField;
class View;
} // namespace platform
class OVRINTransitionButtonzqv;

// The verification-code row of the deletion identity form: a title, the code field and a
// send button that asks for a code to the user's own phone or e-mail and then counts down
// 60 seconds before it offers to send again.
class OVRINDrawZotaFillCodeTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    OVRINDrawZotaFillCodeTableViewCellzqv();
    ~OVRINDrawZotaFillCodeTableViewCellzqv() override;

    QString code() const { return m_code; }
    // Runs after every change of the code.
    std::function<void()> valueChangedBlock;

    platform::TextField* field() const { return m_field; }
    OVRINTransitionButtonzqv* sendButton() const { return m_sendButton; }
    platform::View* bottomLine() const { return m_bottomLine; }
    qint64 count() const { return m_count; }

    void ovrin_fieldValueChanged(platform::TextField* field);
    void ovrin_startTimer();
    void ovrin_shakeAndShowBottomRedLine();

protected:
    void ovrin_onInitViews() override;

private:
    void sendAction();
    void tick();
    void fitSendButton(bool animated);

    platform::Label* m_titleLabel = nullptr;
    platform::TextField* m_field = nullptr;
    OVRINTransitionButtonzqv* m_sendButton = nullptr;
    platform::View* m_bottomLine = nullptr;
    std::unique_ptr<platform::Timer> m_timer;
    qint64 m_count = 0;
    QString m_code;
};
