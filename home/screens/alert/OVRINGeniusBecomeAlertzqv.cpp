/*
 * Builds the ranking congratulation and carries out its one choice, whether the two sharing
 * switches go on or off. viewWithType stores the texts, fixes the width and then has
 * ovrin_setupViews create the views, tie them together with constraints and measure the height, so
 * that order matters. The tick box only changes its own state; the confirm button reads that
 * state, sends it to the switch manager and closes the pop-up.
 */
#include "home/screens/alert/OVRINGeniusBecomeAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace genius_become {

constexpr int kGbBecomeWidth = 280, kGbLogoWidth = 198, kGbLogoHeight = 167, kGbLogoRise = 26, kGbTitleOverlap = 16,
              kGbTitleFont = 17, kGbTipsFont = 14, kGbTipsSide = 12, kGbTipsGap = 15, kGbCheck = 12, kGbPublishLeft = 35,
              kGbPublishFont = 13, kGbButtonGap = 20, kGbButtonHeight = 42, kGbButtonSide = 25, kGbBottom = 30, kGbCorner = 3;
// Both switches are written in one call with the same value, taken from the single tick box.
constexpr quint64 kGbAutoFollowOrderSwitch = 100, kGbTradeDataSwitch = 103;

QString becomeText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

} // namespace genius_become

using namespace genius_become;

OVRINGeniusBecomeAlertzqv* OVRINGeniusBecomeAlertzqv::viewWithType(quint64 type, const QString& time, const QString& rank,
                                                                   const QString& limitLots,
                                                                   std::function<void()> dismissBlock) {
    auto* alert = new OVRINGeniusBecomeAlertzqv;
    alert->m_type = type;
    alert->m_time = time;
    alert->m_rank = rank;
    alert->m_limitLots = limitLots;
    if (dismissBlock)
        alert->setOnDismissBlock(std::move(dismissBlock));
    // The width must be settled first: ovrin_setupViews measures the wrapped texts at width() to
    // find the height. It also reads the fields above, so they have to be filled before it runs.
    alert->adaptWidth();
    alert->ovrin_setupViews();
    return alert;
}

// A share of the screen's shorter side and not a length: on a side of 400 points it is 280 / 400 =
// 0.7, which comes back to 280.
double OVRINGeniusBecomeAlertzqv::widthAdaptePercent() const { return kGbBecomeWidth / qj_shorterSide(); }

void OVRINGeniusBecomeAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Serves twice, as the second line of the title and as the first value in the tips text.
    const QString period = becomeText(m_type != 0 ? "Genius_Become_Month" : "Genius_Become_Week");
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(kGbCorner);
    auto* header = new platform::View;
    header->setBackgroundColor(theme.themeMainColor);
    auto* logo = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_genius_logo")));
    // The two values go in with one arg call, so a percent sign inside the first text is not taken
    // for a placeholder of the second.
    m_titleLabel = new platform::Label(
        QStringLiteral("-- %1 --\n%2").arg(becomeText("Genius_Become_Congratulations"), period));
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setFont(platform::Fonts::system(kGbTitleFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.themeTextColor);
    m_titleLabel->setTextAlignment(Qt::AlignCenter);
    m_titleLabel->setNumberOfLines(0);
    // The localized text must hold its placeholders in the order period, rank, time, limit, since
    // they are filled by position and not by name.
    QString tips = becomeText("Genius_Become_Tips");
    // The four texts fill the placeholders in order; a placeholder too few leaves the rest out.
    for (const QString& value : {period, m_rank, m_time, m_limitLots}) {
        // Only the first remaining placeholder is looked up. Replacing all matches at once would
        // put the period into each of them. If the text has more placeholders than there are
        // values, the surplus stays visible as "%@".
        const qsizetype at = tips.indexOf(QStringLiteral("%@"));
        if (at < 0)
            break;
        // The 2 is the length of "%@".
        tips.replace(at, 2, value);
    }
    platform::ParagraphStyle centred;
    centred.alignment = Qt::AlignHCenter;
    centred.lineSpacing = 3;
    m_tipsLabel = new platform::Label;
    m_tipsLabel->setObjectName(QStringLiteral("tipsLabel"));
    m_tipsLabel->setNumberOfLines(0);
    // Font, colour, centring and line spacing travel with the text, so the label gets none of them
    // separately.
    m_tipsLabel->setAttributedText(platform::AttributedString(
        tips, platform::TextAttributes()
                  .withFont(platform::Fonts::system(kGbTipsFont))
                  .withColor(theme.subTitleColor)
                  .withParagraph(centred)));
    m_checkButton = new platform::Button;
    m_checkButton->setObjectName(QStringLiteral("publishCheck"));
    m_checkButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_normal")));
    m_checkButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_1_select")),
                            platform::ControlState::Selected);
    // The box starts ticked, so a user who just presses the button turns both switches on.
    m_checkButton->setSelected(true);
    // A tap flips the picture and the state only; nothing is sent before the confirm button is
    // pressed.
    addEvents(m_checkButton, platform::ControlEvent::TouchUpInside,
              [](platform::Button* box) { box->setSelected(!box->isSelected()); });
    auto* publish = new platform::Label(becomeText("Genius_Become_Publish_Tips"));
    publish->setFont(platform::Fonts::system(kGbPublishFont));
    publish->setTextColor(theme.titleColor);
    publish->setNumberOfLines(0);
    m_confirmButton = blackNormalStyle(becomeText("Btn_IKnow"));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setBackgroundColor(theme.themeMainColor);
    m_confirmButton->setCornerRadius(kGbCorner);
    // The handler must not keep the pop-up alive or touch it once it is deleted, hence the guarded
    // pointer. The box is used unguarded because it sits in the same pop-up as the button that is
    // being tapped.
    QPointer<OVRINGeniusBecomeAlertzqv> self(this);
    platform::Button* box = m_checkButton;
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside, [self, box](platform::Button*) {
        const bool on = box->isSelected();
        // An unticked box is written too: it sends false for both switches and does not leave them
        // as they were. The callback asks for fresh user info and captures nothing, so it can run
        // after the pop-up has gone.
        OVRINCommonSwitchManagerzqv::ovrin_updateSwitchListForTypes(
            {kGbAutoFollowOrderSwitch, kGbTradeDataSwitch}, on,
            [] { OVRINUserManagerzqv::ovrin_updateUserInfoOnCompletionBlock({}); });
        // Closing is not tied to the callback above, so the pop-up does not wait for the switch
        // update to report back.
        if (self)
            self->doDismissAlertAndSheetView();
    });

    ovrin_add(this, header);
    ovrin_add(header, logo);
    // Added after the logo because the two overlap, which keeps the title in front.
    ovrin_add(header, m_titleLabel);
    for (QWidget* child : std::initializer_list<QWidget*>{m_tipsLabel, m_checkButton, publish, m_confirmButton})
        ovrin_add(this, child);
    // No height is set here. The header gets it from the chain logo, title, bottom margin, and so
    // grows when the title wraps.
    ovrin_makeLayouts(header, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.width().equalTo(kGbBecomeWidth);
    });
    ovrin_makeLayouts(logo, [header](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kGbLogoWidth, kGbLogoHeight));
        make.centerX().equalTo(header);
        make.top().equalTo(header).offset(-kGbLogoRise);
    });
    ovrin_makeLayouts(m_titleLabel, [header, logo](platform::ConstraintMaker& make) {
        make.centerX().equalTo(header);
        make.left().greaterThanOrEqualTo(header).offset(kGbTipsGap);
        // Worked through from the header's top: the logo runs from -26 to 141, the title starts 16
        // higher at 125, and a title 40 high makes the header 125 + 40 + 10 = 175.
        make.top().equalTo(platform::anchors(logo).bottom).offset(-kGbTitleOverlap);
        make.bottom().equalTo(header).offset(-10);
    });
    ovrin_makeLayouts(m_tipsLabel, [this, header](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kGbTipsSide);
        make.right().equalTo(this).offset(-kGbTipsSide);
        make.top().equalTo(platform::anchors(header).bottom).offset(kGbTipsGap);
    });
    ovrin_makeLayouts(publish, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kGbPublishLeft);
        make.right().equalTo(this).offset(-kGbTipsSide);
        make.top().equalTo(platform::anchors(m_tipsLabel).bottom).offset(kGbTipsGap);
    });
    // Tied to the top of the text and not to its centre, so the box stays beside the first line
    // when the text wraps. It covers 12 to 24 from the left edge, which leaves 11 before the text
    // at 35.
    ovrin_makeLayouts(m_checkButton, [this, publish](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kGbCheck, kGbCheck));
        make.left().equalTo(this).offset(kGbTipsSide);
        make.top().equalTo(publish).offset(2);
    });
    ovrin_makeLayouts(m_confirmButton, [this, publish](platform::ConstraintMaker& make) {
        make.height().equalTo(kGbButtonHeight);
        make.top().equalTo(platform::anchors(publish).bottom).offset(kGbButtonGap);
        // This closes the vertical chain from the pop-up's top to its bottom. Without it the
        // measurement below would have nothing to derive a height from.
        make.bottom().equalTo(this).offset(-kGbBottom);
        make.left().equalTo(this).offset(kGbButtonSide);
        make.right().equalTo(this).offset(-kGbButtonSide);
    });
    // Must come after the last constraint. The width is given and the height left open, so the
    // result is the height the wrapped texts need.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
