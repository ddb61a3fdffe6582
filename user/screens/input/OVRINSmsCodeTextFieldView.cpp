#include "user/screens/input/OVRINSmsCodeTextFieldView.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Timer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "user/screens/input/UserInputMetrics.h"

namespace {

constexpr qint64 kCodeSendRefusedCode = 632;

QWidget* codeFieldPageView() {
    platform::ViewController* page = CommonKit::currentViewController();
    return page ? page->view() : nullptr;
}

} // namespace

OVRINSmsCodeTextFieldView::OVRINSmsCodeTextFieldView(QWidget* parent) : OVRINTextFieldView(Unbuilt{}, parent) {
    build();
    field()->setKeyboardType(platform::KeyboardType::NumberPad);
}

OVRINSmsCodeTextFieldView::~OVRINSmsCodeTextFieldView() = default;

void OVRINSmsCodeTextFieldView::setRightView() {
    using namespace user_input_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    m_sendButton = new platform::Button;
    m_sendButton->setObjectName(QStringLiteral("sendCodeButton"));
    m_sendButton->setFrame(QRect(0, 0, kSendButtonWidth, kFieldHeight));
    m_sendButton->setFont(platform::Fonts::system(user_input_metrics::kSmsCodeTextFieldViewSendButtonFont, platform::FontWeight::Medium));
    m_sendButton->setTitleColor(theme.themeMainColor, platform::ControlState::Normal);
    m_sendButton->setTitleColor(theme.lightTitleColor, platform::ControlState::Disabled);
    ovrin_makeLayouts(m_sendButton, [](platform::ConstraintMaker& make) {
        make.width().equalTo(kSendButtonWidth);
        make.height().equalTo(kFieldHeight);
    });
    showSendTitle(NSLocalizedString(QStringLiteral("Login_Send_Code")));
    addEvents(m_sendButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { sendCode(); }));
    field()->setRightView(m_sendButton);
    field()->setRightViewMode(platform::FieldViewMode::Always);
}

void OVRINSmsCodeTextFieldView::showSendTitle(const QString& title) {
    m_sendButton->setTitle(title, platform::ControlState::Normal);
    m_sendButton->setTitle(title, platform::ControlState::Disabled);
}

void OVRINSmsCodeTextFieldView::updateDest(const QString& dest, AccountKind kind) {
    m_dest = dest;
    m_kind = kind;
}

bool OVRINSmsCodeTextFieldView::isCountingDown() const { return m_countdown && m_countdown->isValid(); }

void OVRINSmsCodeTextFieldView::sendCode() {
    if (m_kind == AccountKind::Phone) {
        const QStringList parts = m_dest.split(QLatin1Char('-'));
        const qint64 phoneLength = OVRINRunInfozqv::sharedManager().settingModel.phoneLength;
        if (!m_dest.contains(QLatin1Char('-')) || (parts.size() == 2 && parts[1].size() < phoneLength)) {
            showWarnMessage(NSLocalizedString(QStringLiteral("Login_Msg_Phone_InValid")));
            return;
        }
    }
    m_sendButton->setEnabled(false);
    QPointer<QWidget> page = codeFieldPageView();
    if (page)
        showHUDLoading(page);
    OVRINUserNetServicezqv::sendCodeWithdest(
        m_dest, m_kind, {}, [self = QPointer<OVRINSmsCodeTextFieldView>(this), page](const OVRINResponseResultzqv& result) {
            if (page)
                dismissHUDLoading(page);
            if (!self)
                return;
            if (result.isSuccess()) {
                self->startCountdown();
                if (self->m_codeSentBlock)
                    self->m_codeSentBlock();
                return;
            }
            self->m_sendButton->setEnabled(true);
            if (result.responseCode == kCodeSendRefusedCode)
                self->showWarnMessage(result.responseMessage);
            else if (page)
                showHUDMessage(page, result.responseMessage);
        });
}

void OVRINSmsCodeTextFieldView::startCountdown() {
    using namespace user_input_metrics;
    m_secondsLeft = kCountdownSeconds;
    m_sendButton->setEnabled(false);
    showSendTitle(QStringLiteral("%1 s").arg(m_secondsLeft));
    m_countdown = platform::Timer::scheduled(kCountdownStep, true, this, [this] { countdownStep(); });
}

void OVRINSmsCodeTextFieldView::countdownStep() {
    if (--m_secondsLeft > 0) {
        showSendTitle(QStringLiteral("%1 s").arg(m_secondsLeft));
        return;
    }
    m_countdown->invalidate();
    m_sendButton->setEnabled(true);
    showSendTitle(NSLocalizedString(QStringLiteral("Btn_ReSend")));
}
