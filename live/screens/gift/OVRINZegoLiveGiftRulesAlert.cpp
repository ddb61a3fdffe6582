/*
 * Lays out the gift rules alert and controls when its Continue button works. countdown() starts a
 * repeating timer, and countdownTick() shows the seconds left on the disabled button and enables
 * it at the end. From then on the button's Selected state means "box not ticked": checkToggle()
 * keeps it in step with the box, and continueAction() reads it to choose between shaking the tick
 * row and going on.
 */
#include "live/screens/gift/OVRINZegoLiveGiftRulesAlert.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/chatlist/LiveChatMetrics.h"
#include "live/screens/gift/GiftMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/input/UIView+Shake.h"

#include <QTimer>

using namespace live_chat_m;

OVRINZegoLiveGiftRulesAlert::OVRINZegoLiveGiftRulesAlert() { setupViews(); }

OVRINZegoLiveGiftRulesAlert::~OVRINZegoLiveGiftRulesAlert() {
    if (m_timer)
        m_timer->stop();
}

// Gives the alert's share of the shorter screen side: with a side of 400 and margins of 20, (400 -
// 40) / 400 = 0.9. setupViews() computes its pixel width from the same margin, so the two must
// change together.
double OVRINZegoLiveGiftRulesAlert::widthAdaptePercent() const {
    const double shorter = qj_shorterSide();
    return (shorter - 2 * kRulesSideMargin) / shorter;
}

// Builds everything from top to bottom at fixed positions. Each block's top depends on the
// measured height of the one above, so the order of the measurements matters.
void OVRINZegoLiveGiftRulesAlert::setupViews() {
    adaptWidth();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::white);
    setCornerRadius(kRulesRadius);
    const int w = int(qj_shorterSide()) - 2 * kRulesSideMargin;

    m_textLabel = new platform::Label;
    platform::ParagraphStyle paragraph;
    paragraph.alignment = Qt::AlignHCenter;
    paragraph.lineSpacing = 5;
    m_textLabel->setNumberOfLines(0);
    m_textLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_textLabel->setAttributedText(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Living_Gift_Tips")),
        platform::TextAttributes().withFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftRulesAlertLivingGiftTipsFont)).withColor(theme.titleColor).withParagraph(paragraph)));
    const int textWidth = w - 2 * kRulesTextInset;
    // The width is fixed and the height left open, so a longer translation makes the alert taller
    // and moves the tick row and buttons down.
    const int textHeight = m_textLabel->sizeThatFits(QSize(textWidth, QWIDGETSIZE_MAX)).height();
    m_textLabel->setGeometry(kRulesTextInset, kRulesTextTop, textWidth, textHeight);
    addSubview(m_textLabel);

    m_checkView = new platform::View;
    m_checkbox = new platform::Button;
    m_checkbox->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_3_normal")));
    m_checkbox->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_3_select")), platform::ControlState::Selected);
    m_checkbox->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([this] { checkToggle(); }));
    m_checkView->addSubview(m_checkbox);
    m_checkLabel = new platform::Label(NSLocalizedString(QStringLiteral("Living_Gift_Known")));
    m_checkLabel->setFont(platform::Fonts::system(live_gift_metrics::kZegoLiveGiftRulesAlertCheckLabelFont));
    m_checkLabel->setTextColor(theme.titleColor);
    m_checkView->addSubview(m_checkLabel);
    const QSize labelSize = m_checkLabel->intrinsicContentSize();
    // The row is as high as the taller of box and label, and each is centred in it: a 20 high box
    // beside a 24 high label sits 2 down.
    const int rowHeight = std::max(kRulesCheckbox, labelSize.height());
    // Capped at the alert's width; a label too long for that gets only the space left beside the
    // box.
    const int rowWidth = std::min(w, kRulesCheckbox + kRulesCheckLabelGap + labelSize.width());
    m_checkbox->setGeometry(0, (rowHeight - kRulesCheckbox) / 2, kRulesCheckbox, kRulesCheckbox);
    m_checkLabel->setGeometry(kRulesCheckbox + kRulesCheckLabelGap, (rowHeight - labelSize.height()) / 2,
                              rowWidth - kRulesCheckbox - kRulesCheckLabelGap, labelSize.height());
    const int rowTop = kRulesTextTop + textHeight + kRulesCheckGap;
    m_checkView->setGeometry((w - rowWidth) / 2, rowTop, rowWidth, rowHeight);
    addSubview(m_checkView);

    // Three insets are taken off: left, between the buttons, and right. With w = 330 and an inset
    // of 20, each button is 135 wide and Continue runs from 175 to 310.
    const int buttonWidth = (w - 3 * kRulesButtonInset) / 2;
    const int buttonTop = rowTop + rowHeight + kRulesButtonTop;
    const QFont buttonFont = platform::Fonts::system(live_gift_metrics::kZegoLiveGiftRulesAlertButtonFont, platform::FontWeight::Medium);
    m_cancelButton = new platform::Button;
    m_cancelButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")));
    m_cancelButton->setTitleColor(theme.titleColor);
    m_cancelButton->setFont(buttonFont);
    m_cancelButton->setBackgroundColor(cancelButtonColour());
    m_cancelButton->setCornerRadius(kRulesRadius);
    m_cancelButton->setGeometry(kRulesButtonInset, buttonTop, buttonWidth, kRulesButtonHeight);
    m_cancelButton->addAction(platform::ControlEvent::TouchUpInside,
                              std::function<void()>([this] { doDismissAlertAndSheetView(); }));
    addSubview(m_cancelButton);

    m_continueButton = new platform::Button;
    m_continueButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Continue")));
    m_continueButton->setTitleColor(Qt::white);
    m_continueButton->setFont(buttonFont);
    // Only the normal state has the theme colour. Selected is grey too, so Continue looks inactive
    // while the box is not ticked, yet still takes the tap that shakes the row.
    m_continueButton->setBackgroundColor(theme.titleColor, platform::ControlState::Normal);
    for (const platform::ControlState state :
         {platform::ControlState::Disabled, platform::ControlState::Selected, platform::ControlState::Highlighted})
        m_continueButton->setBackgroundColor(greyButtonColour(), state);
    m_continueButton->setCornerRadius(kRulesRadius);
    m_continueButton->setGeometry(2 * kRulesButtonInset + buttonWidth, buttonTop, buttonWidth, kRulesButtonHeight);
    m_continueButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([this] { continueAction(); }));
    // Stays disabled until the last countdown tick; the countdown text is set for the Disabled
    // state and relies on this.
    m_continueButton->setEnabled(false);
    addSubview(m_continueButton);

    resize(w, buttonTop + kRulesButtonHeight + kRulesButtonBottom);
}

bool OVRINZegoLiveGiftRulesAlert::isCounting() const { return m_timer && m_timer->isActive(); }

void OVRINZegoLiveGiftRulesAlert::countdown() {
    // The timer is made and connected once and then reused; connecting on every call would run
    // several ticks per timeout.
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, [this] { countdownTick(); });
    }
    m_timer->stop();
    m_count = kRulesCountdown;
    m_timer->start(kRulesTick);
}

// Shows the count first and lowers it afterwards. Starting from 5, five ticks show 5 down to 1 and
// the sixth enables the button.
void OVRINZegoLiveGiftRulesAlert::countdownTick() {
    if (m_count > 0) {
        m_continueButton->setTitle(
            QStringLiteral("%1(%2s)").arg(NSLocalizedString(QStringLiteral("Btn_Continue"))).arg(m_count),
            platform::ControlState::Disabled);
        --m_count;
        return;
    }
    m_continueButton->setEnabled(true);
    // The box can be ticked during the countdown, so its state is picked up here rather than
    // assumed to be empty.
    m_continueButton->setSelected(!m_checkbox->isSelected());
    if (m_timer)
        m_timer->stop();
}

void OVRINZegoLiveGiftRulesAlert::checkToggle() {
    m_checkbox->setSelected(!m_checkbox->isSelected());
    // While the timer runs only the box changes; the last tick brings the button into line.
    if (isCounting())
        return;
    m_continueButton->setSelected(!m_checkbox->isSelected());
}

void OVRINZegoLiveGiftRulesAlert::continueAction() {
    // This method is public and can be called without a tap, so the enabled state is checked here
    // as well.
    if (!m_continueButton->isEnabled())
        return;
    // Selected stands for an unticked box: the alert stays open and the shake points to the row
    // that needs attention.
    if (m_continueButton->isSelected()) {
        ovrin_shake(m_checkView);
        return;
    }
    if (continueBlock)
        continueBlock();
    // Closing comes after continueBlock, so the action runs while the alert still exists.
    doDismissAlertAndSheetView();
}
