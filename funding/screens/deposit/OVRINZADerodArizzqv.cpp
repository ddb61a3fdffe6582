#include "funding/screens/deposit/OVRINZADerodArizzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"

#include <QPointer>

using namespace deposit_metrics;

namespace {

constexpr int kCardInset = 20, kCardGap = 10, kCardButtonGap = 12;

} // namespace

OVRINZADerodArizzqv::OVRINZADerodArizzqv(const QString& title, const QString& message, QWidget* parent)
    : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_titleLabel = ovrin_createLabelWithText(
        title, platform::Fonts::system(kQuestionMessageFont + 2, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignCenter);
    m_titleLabel->setNumberOfLines(0);
    m_messageLabel = ovrin_createLabelWithText(message, platform::Fonts::system(kQuestionMessageFont), theme.titleColor,
                                               Qt::AlignCenter);
    m_messageLabel->setObjectName(QStringLiteral("messageLabel"));
    m_messageLabel->setNumberOfLines(0);
    addSubview(m_titleLabel);
    addSubview(m_messageLabel);
    m_titleLabel->setVisible(!title.isEmpty());
    m_buttonFont = platform::Fonts::system(kQuestionButtonFont);
    m_cancelBackground = theme.lightBackgroundColor;
    m_defaultBackground = theme.themeAuxiliaryColor;
}

void OVRINZADerodArizzqv::addAction(const QString& title, ActionStyle style, std::function<void()> handler) {
    m_actions.append(Action{title, style, std::move(handler)});
    rebuildButtons();
}

void OVRINZADerodArizzqv::rebuildButtons() {
    for (platform::Button* button : std::as_const(m_buttons))
        delete button;
    m_buttons.clear();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QList<Action> ordered;
    for (const Action& a : std::as_const(m_actions))
        if (a.style == ActionStyle::Cancel)
            ordered.append(a);
    for (const Action& a : std::as_const(m_actions))
        if (a.style == ActionStyle::Default)
            ordered.append(a);
    for (const Action& action : ordered) {
        const bool cancel = action.style == ActionStyle::Cancel;
        std::function<void()> handler = action.handler;
        platform::Button* button = createButtonWithText(action.title, cancel ? theme.titleColor : theme.themeTextColor,
                                                        m_buttonFont, [handler](platform::Button*) {
                                                            if (handler)
                                                                handler();
                                                        });
        button->setBackgroundColor(cancel ? m_cancelBackground : m_defaultBackground);
        button->setCornerRadius(m_buttonHeight / 2.0);
        addSubview(button);
        m_buttons.append(button);
    }
    setNeedsLayout();
}

int OVRINZADerodArizzqv::heightForWidth(int width) const {
    const int inner = width - 2 * kCardInset;
    int height = kCardInset;
    if (m_titleLabel->isVisibleTo(this))
        height += m_titleLabel->sizeThatFits(QSize(inner, QWIDGETSIZE_MAX)).height() + kCardGap;
    height += m_messageLabel->sizeThatFits(QSize(inner, QWIDGETSIZE_MAX)).height();
    if (!m_buttons.isEmpty())
        height += kCardInset + m_buttonHeight;
    return height + kCardInset;
}

void OVRINZADerodArizzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int inner = width() - 2 * kCardInset;
    int y = kCardInset;
    if (m_titleLabel->isVisibleTo(this)) {
        const int h = m_titleLabel->sizeThatFits(QSize(inner, QWIDGETSIZE_MAX)).height();
        m_titleLabel->setGeometry(kCardInset, y, inner, h);
        y += h + kCardGap;
    }
    const int messageHeight = m_messageLabel->sizeThatFits(QSize(inner, QWIDGETSIZE_MAX)).height();
    m_messageLabel->setGeometry(kCardInset, y, inner, messageHeight);
    y += messageHeight + kCardInset;
    if (m_buttons.isEmpty())
        return;
    const int count = int(m_buttons.size());
    const int buttonWidth = (inner - (count - 1) * kCardButtonGap) / count;
    for (int i = 0; i < count; ++i)
        m_buttons.at(i)->setGeometry(kCardInset + i * (buttonWidth + kCardButtonGap), y, buttonWidth, m_buttonHeight);
}
