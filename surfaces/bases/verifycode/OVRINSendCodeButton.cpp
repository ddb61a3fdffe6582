/*
 * Drives a button through checking the destination, asking the server for a code, waiting for the
 * answer and counting down to the next try. sendCode does the checks and the request; its answer
 * either starts the countdown or makes the button usable again. updateDest may be called at any
 * point, so the answer is compared with the present destination before it is used. The enabled
 * state and the title are shared by all these steps, and each way out of the cycle has to enable
 * the button again.
 */
#include "surfaces/bases/verifycode/OVRINSendCodeButton.h"

#include "surfaces/bases/verifycode/VerifyCodeMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Timer.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/state/UIView+Hud.h"

#include <QFontMetricsF>
#include <QPointer>
#include <algorithm>
#include <cmath>

namespace {
// The answer of a code send the server refuses for its destination (too soon, unknown).
constexpr qint64 kSendCodeRefused = 632;
// Room on both sides of the widest title.
constexpr int kTitlePadding = 12;
} // namespace

OVRINSendCodeButton::OVRINSendCodeButton(const QString& title, const QColor& titleColor, const QFont& font,
                                         QWidget* parent)
    : platform::Button(parent) {
    setTitleColor(titleColor, platform::ControlState::Normal);
    setFont(font);
    // Kept because the shown title changes later, while fittingWidth still has to measure the
    // first one.
    m_firstTitle = title;
    showSendTitle(title);
    addEvents(this, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) { sendCode(); }));
}

OVRINSendCodeButton::~OVRINSendCodeButton() = default;

void OVRINSendCodeButton::updateDest(const QString& dest, AccountKind kind) {
    // Compared before the fields are overwritten. Passing the same destination again leaves a
    // running countdown alone.
    const bool changed = dest != m_dest || kind != m_kind;
    m_dest = dest;
    m_kind = kind;
    // The countdown was the old destination's.
    if (changed && isCountingDown()) {
        m_countdown->invalidate();
        setEnabled(true);
        showSendTitle(NSLocalizedString(QStringLiteral("Btn_ReSend")));
    }
}

// There is no timer before the first countdown, and an invalidated one stays in m_countdown, so
// both cases are tested.
bool OVRINSendCodeButton::isCountingDown() const { return m_countdown && m_countdown->isValid(); }

void OVRINSendCodeButton::warn(const QString& message) {
    if (m_warningBlock)
        m_warningBlock(message);
}

void OVRINSendCodeButton::sendCode() {
    if (m_destinationCheck && !m_destinationCheck())
        return;
    if (m_kind == AccountKind::Phone) {
        const QStringList parts = m_dest.split(QLatin1Char('-'));
        const qint64 phoneLength = OVRINRunInfozqv::sharedManager().settingModel.phoneLength;
        // With a phoneLength of 8, "65-12345" has 5 digits after the dash and is refused, as is a
        // destination without a dash, such as an empty one. This return comes before the button is
        // disabled, so the user can correct the number and tap again.
        if (!m_dest.contains(QLatin1Char('-')) || (parts.size() == 2 && parts.at(1).size() < phoneLength)) {
            warn(NSLocalizedString(QStringLiteral("Login_Msg_Phone_InValid")));
            return;
        }
    }
    if (m_sendingBlock)
        m_sendingBlock();
    // Disabled before the request goes out, so a second tap during the wait cannot ask for another
    // code.
    setEnabled(false);
    platform::ViewController* current = CommonKit::currentViewController();
    // The page is remembered here so that the spinner is taken off the same view it was put on,
    // even if another page is current by then. The pointer turns null if that view is destroyed.
    QPointer<QWidget> page = current ? current->view() : nullptr;
    if (page)
        showHUDLoading(page);
    OVRINUserNetServicezqv::sendCodeWithdest(
        m_dest, m_kind, OVRINModelClass{},
        [self = QPointer<OVRINSendCodeButton>(this), page, dest = m_dest, kind = m_kind](const OVRINResponseResultzqv& result) {
            // Done before the check on the button, because the page can outlive it and would
            // otherwise keep its spinner.
            if (page)
                dismissHUDLoading(page);
            if (!self)
                return;
            // The destination changed while the code was asked for: the answer was the old one's.
            if (self->m_dest != dest || self->m_kind != kind) {
                // No countdown starts and the sent block does not run, so a code for the new
                // destination can be asked for at once.
                self->setEnabled(true);
                return;
            }
            if (result.isSuccess()) {
                self->startCountdown();
                if (self->m_codeSentBlock)
                    self->m_codeSentBlock();
                return;
            }
            self->setEnabled(true);
            if (result.responseCode == kSendCodeRefused)
                self->warn(result.responseMessage);
            else if (page)
                showHUDMessage(page, result.responseMessage);
        });
}

void OVRINSendCodeButton::startCountdown() {
    // The title starts at "60 s" and the first tick, one step later, shows "59 s". Assigning the
    // new timer destroys the one from an earlier countdown.
    m_secondsLeft = verify_code_metrics::kCountdownSeconds;
    setEnabled(false);
    showSendTitle(QStringLiteral("%1 s").arg(m_secondsLeft));
    m_countdown = platform::Timer::scheduled(verify_code_metrics::kCountdownStep, true, this, [this] { countdownStep(); });
}

void OVRINSendCodeButton::countdownStep() {
    // The last number shown is "1 s"; the 60th tick reaches 0 and falls through to the end of the
    // countdown.
    if (--m_secondsLeft > 0) {
        showSendTitle(QStringLiteral("%1 s").arg(m_secondsLeft));
        return;
    }
    m_countdown->invalidate();
    setEnabled(true);
    showSendTitle(NSLocalizedString(QStringLiteral("Btn_ReSend")));
}

int OVRINSendCodeButton::fittingWidth(int least) const {
    const QFontMetricsF metrics(font());
    double widest = 0;
    // "60 s" stands for the countdown titles, so it has to follow kCountdownSeconds if that grows
    // to more digits.
    for (const QString& title : {m_firstTitle, NSLocalizedString(QStringLiteral("Btn_ReSend")), QStringLiteral("60 s")})
        widest = std::max(widest, metrics.horizontalAdvance(title));
    const QMarginsF insets = titleEdgeInsets();
    // Rounded up so that no part of a point is lost: a widest title of 71.2 without insets gives
    // 72 + 12 = 84, and a least of 100 gives 100.
    return std::max(least, int(std::ceil(widest + insets.left() + insets.right())) + kTitlePadding);
}

void OVRINSendCodeButton::showSendTitle(const QString& title) {
    // Both states get the title, since the countdown is shown while the button is disabled and the
    // other titles while it is enabled.
    setTitle(title, platform::ControlState::Normal);
    setTitle(title, platform::ControlState::Disabled);
}
