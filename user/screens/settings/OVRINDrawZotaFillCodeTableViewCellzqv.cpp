/*
 * Builds one form row and runs its resend countdown. Typing goes from the text field through
 * ovrin_fieldValueChanged into m_code and on to valueChangedBlock, so the owner can read code()
 * inside that callback. A tap on the send button goes through sendAction to the network, and a
 * successful reply disables the button and starts a timer whose ticks rewrite its title. When the
 * count runs out, tick enables the button again with the resend title. The timer and m_count are
 * shared between ovrin_startTimer and tick, and the destructor stops the timer.
 */
#include "user/screens/settings/OVRINDrawZotaFillCodeTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/UIView+Shake.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>

namespace code_cell {

constexpr int kCodeSide = 15, kCodeTitleTop = 20, kCodeTitleHeight = 20, kCodeFont = 15, kCodeFieldHeight = 30,
              kCodeFieldGap = 5, kCodeButtonExtra = 24, kCodeButtonHeight = 24, kCodeButtonGap = 4, kCodeCorner = 4,
              kCodeCountdown = 60;
// Kept apart from the int constants above because the half point would be lost in an int.
constexpr double kCodeLineBottom = 23.5;
constexpr std::chrono::seconds kCodeTick{1};

// Alpha runs from 0 (clear) to 1 (solid): the bottom line uses 0.1 and the disabled button 0.2.
QColor blackAt(double alpha) {
    QColor color(Qt::black);
    color.setAlphaF(alpha);
    return color;
}

// Measures with the same font size the button is given, so the two must change together. A title
// 40 wide gives a button 64 wide, with 12 spare on either side if the title is centred.
int titleWidth(const QString& title) {
    return QFontMetrics(platform::Fonts::system(kCodeFont)).horizontalAdvance(title) + kCodeButtonExtra;
}

} // namespace code_cell

using namespace code_cell;

OVRINDrawZotaFillCodeTableViewCellzqv::OVRINDrawZotaFillCodeTableViewCellzqv()
    : OVRINBaseTableViewCellzqv(Style::Default, QStringLiteral("OVRINDrawZotaFillCodeTableViewCellzqv")) {}

// The timer's callback captures this, so it is stopped before the members it touches go away.
OVRINDrawZotaFillCodeTableViewCellzqv::~OVRINDrawZotaFillCodeTableViewCellzqv() {
    if (m_timer)
        m_timer->invalidate();
}

// The order matters here: the button gets its title before its width is measured, the views are
// added before they are constrained, and the button is laid out before the field, whose right edge
// hangs on it.
void OVRINDrawZotaFillCodeTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel = new platform::Label(NSLocalizedString(QStringLiteral("Input_VerifiyCode_Title")));
    m_titleLabel->setFont(platform::Fonts::system(kCodeFont));
    m_titleLabel->setTextColor(theme.titleColor);
    m_field = new platform::TextField;
    m_field->setObjectName(QStringLiteral("codeField"));
    m_field->setFont(platform::Fonts::system(kCodeFont));
    m_field->setTextColor(OVRINThemeManagerzqv::sharedManager().user.codeFieldText);
    m_field->setAttributedPlaceholder(
        platform::AttributedString(NSLocalizedString(QStringLiteral("Email_Edit_VerifyCodePlaceHolder")),
                                   platform::TextAttributes().withColor(OVRINThemeManagerzqv::sharedManager().user.codeFieldPlaceholder)));
    // The explicit std::function<void()> fixes the callback's signature as one without arguments;
    // the lambda supplies m_field itself.
    m_field->addAction(platform::ControlEvent::EditingChanged,
                       std::function<void()>(platform::guarded(this, [this] { ovrin_fieldValueChanged(m_field); })));
    m_sendButton = new OVRINTransitionButtonzqv;
    m_sendButton->setObjectName(QStringLiteral("sendButton"));
    m_sendButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_sendButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Send")));
    m_sendButton->setTitleColor(theme.themeTextColor);
    m_sendButton->setFont(platform::Fonts::system(kCodeFont));
    m_sendButton->setCornerRadius(kCodeCorner);
    m_sendButton->setClipsToBounds(true);
    addEvents(m_sendButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { sendAction(); });
    m_bottomLine = new platform::View;
    m_bottomLine->setBackgroundColor(blackAt(0.1));
    for (QWidget* child : std::initializer_list<QWidget*>{m_titleLabel, m_field, m_sendButton, m_bottomLine})
        ovrin_add(contentView(), child);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kCodeSide);
        make.top().equalTo(contentView()).offset(kCodeTitleTop);
        make.height().equalTo(kCodeTitleHeight);
    });
    ovrin_makeLayouts(m_sendButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(contentView()).offset(-kCodeSide);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kCodeButtonGap);
        make.height().equalTo(kCodeButtonHeight);
        make.width().equalTo(titleWidth(m_sendButton->currentTitle()));
    });
    // The field takes the width left between the side margin and the button, so it narrows when a
    // longer button title widens the button.
    ovrin_makeLayouts(m_field, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kCodeSide);
        make.right().equalTo(platform::anchors(m_sendButton).left).offset(-kCodeSide);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kCodeFieldGap);
        make.height().equalTo(kCodeFieldHeight);
    });
    // One physical pixel in layout units: a ratio of 2 gives 0.5. With no primary screen the ratio
    // counts as 1, which avoids a null dereference.
    const double pixel = 1.0 / (QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->devicePixelRatio() : 1.0);
    ovrin_makeLayouts(m_bottomLine, [this, pixel](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kCodeSide);
        make.right().equalTo(contentView()).offset(-kCodeSide);
        make.top().equalTo(platform::anchors(m_field).bottom);
        make.height().equalTo(pixel);
        // This closes the vertical chain that gives the row its height: 20 + 20 + 5 + 30 + the
        // line + 23.5, so 99 on a screen with a pixel ratio of 2. The button is not part of that
        // chain.
        make.bottom().equalTo(contentView()).offset(-kCodeLineBottom).priority(900);
    });
}

// m_code is stored before the block runs, so a listener that calls code() gets the new text. The
// block may be unset.
void OVRINDrawZotaFillCodeTableViewCellzqv::ovrin_fieldValueChanged(platform::TextField* field) {
    m_code = field->text();
    if (valueChangedBlock)
        valueChangedBlock();
}

// The countdown starts from the reply, not from the tap. After a failure the method returns before
// it touches the button, which therefore stays enabled for another try.
void OVRINDrawZotaFillCodeTableViewCellzqv::sendAction() {
    OVRINUserNetServicezqv::sendCode(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        if (OVRINBaseNetServicezqv::tellIfFailed(result, this))
            return;
        m_sendButton->setEnabled(false);
        m_sendButton->setBackgroundColor(blackAt(0.2));
        ovrin_startTimer();
    }));
}

// Expects the button to be disabled already, as sendAction does, because tick writes the seconds
// as the title of the disabled state. A call during a running countdown stops the old timer and
// begins again at 60.
void OVRINDrawZotaFillCodeTableViewCellzqv::ovrin_startTimer() {
    m_count = kCodeCountdown;
    if (m_timer)
        m_timer->invalidate();
    m_timer = platform::Timer::scheduled(kCodeTick, true, this, [this] { tick(); });
    // The first tick runs at once, so the button shows "59 s" immediately and not a second later.
    tick();
}

// Counting from 60, the immediate tick shows 59, the one 59 seconds later shows 0, and the one at
// 60 seconds takes the count to -1 and ends the wait. The qMax keeps that last step from writing
// "-1 s".
void OVRINDrawZotaFillCodeTableViewCellzqv::tick() {
    --m_count;
    m_sendButton->setTitle(QStringLiteral("%1 s").arg(qMax<qint64>(m_count, 0)), platform::ControlState::Disabled);
    if (m_count >= 0)
        return;
    // Stopped but not destroyed, since this code normally runs inside the timer's own callback.
    // The object stays in m_timer until the next start replaces it or the cell goes.
    if (m_timer)
        m_timer->invalidate();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_sendButton->setEnabled(true);
    m_sendButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_sendButton->setTitle(NSLocalizedString(QStringLiteral("Btn_ReSend")));
    // Comes after the button is enabled and retitled, because the width is measured from
    // currentTitle, which depends on the button's state.
    ovrin_updateLayouts(m_sendButton, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(titleWidth(m_sendButton->currentTitle()));
    });
}

// Marks the row as refused: the line under the field changes colour and the whole cell shakes, not
// just the field.
void OVRINDrawZotaFillCodeTableViewCellzqv::ovrin_shakeAndShowBottomRedLine() {
    m_bottomLine->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().kit.refusedFieldLine);
    ovrin_shake(this);
}
