/*
 * Lays out a gender row, a label on the left and two buttons on the right, and keeps the buttons
 * exclusive. ovrin_onInitViews builds the views; after that a tap and setGender both end in
 * ovrin_select, which switches the two buttons and reports the result through genderChangedBlock.
 * The selected state of the buttons is what the reported value is read from.
 */
#include "funding/screens/beneficiary/OVRINDrawAuthInputGenderCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
// The corner of 10 is half the button height of 20, which makes the ends full half circles; change
// the two together.
constexpr int kGenderRowTop = 14, kGenderLabelHeight = 17, kGenderButtonHeight = 20, kGenderButtonMinWidth = 30,
              kGenderButtonGap = 20, kGenderButtonInset = 5, kGenderButtonCorner = 10;
constexpr double kGenderUnchosenOpacity = 0.4;
// These exact strings are both what setGender compares with and what genderChangedBlock receives,
// so changing one changes what the form gets.
const QString kGenderMale = QStringLiteral("MALE");
const QString kGenderFemale = QStringLiteral("FEMALE");
} // namespace

void OVRINDrawAuthInputGenderCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_genderLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Other_Gender")),
                                              platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputGenderLabelFont),
                                              theme.titleColor, Qt::AlignLeft);
    m_genderLabel->setObjectName(QStringLiteral("genderLabel"));
    ovrin_add(contentView(), m_genderLabel);
    // The unchosen fill is the theme's main colour at 0.4 opacity, so both states follow the theme
    // from one colour.
    QColor pale = theme.themeMainColor;
    pale.setAlphaF(kGenderUnchosenOpacity);
    // Captures by reference, which works because it is called only inside this function. The tap
    // handler outlives the function and therefore captures just this.
    const auto makeButton = [&](const char* key, const char* name) {
        platform::Button* button = createButtonWithText(
            NSLocalizedString(QLatin1String(key)), theme.themeTextColor,
            platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputGenderButtonFont));
        button->setObjectName(QLatin1String(name));
        button->setCornerRadius(kGenderButtonCorner);
        // The fill is a background image, and clipping cuts it to the rounded corners.
        button->setClipsToBounds(true);
        button->setContentEdgeInsets(QMarginsF(kGenderButtonInset, 0, kGenderButtonInset, 0));
        // The fill is the only sign of the choice.
        button->setBackgroundImage(qj_imageWithPureColor(pale), platform::ControlState::Normal);
        button->setBackgroundImage(qj_imageWithPureColor(theme.themeMainColor), platform::ControlState::Selected);
        addEvents(button, platform::ControlEvent::TouchUpInside,
                  platform::guarded(this, [this](platform::Button* tapped) { ovrin_onGenderButtonAction(tapped); }));
        ovrin_add(contentView(), button);
        return button;
    };
    // Both buttons have to exist before the constraints below, since the male button is placed
    // against the left edge of the female one.
    m_femalButton = makeButton("WithDraw_Auth_Other_Gender_Femal", "femaleButton");
    m_mealButton = makeButton("WithDraw_Auth_Other_Gender_Meal", "maleButton");
    const double margin = theme.xPadding;
    ovrin_makeLayouts(m_genderLabel, [this, margin](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(margin);
        make.top().equalTo(contentView()).offset(kGenderRowTop);
        make.height().equalTo(kGenderLabelHeight);
    });
    ovrin_makeLayouts(m_femalButton, [this, margin](platform::ConstraintMaker& make) {
        make.right().equalTo(contentView()).offset(-margin);
        make.centerY().equalTo(m_genderLabel);
        make.height().equalTo(kGenderButtonHeight);
        // Only a minimum, so a longer translated title widens the button to the left and pushes
        // the male button along with it.
        make.width().greaterThanOrEqualTo(kGenderButtonMinWidth);
    });
    ovrin_makeLayouts(m_mealButton, [this](platform::ConstraintMaker& make) {
        // With the female button at its minimum of 30, the male button ends 30 + 20 = 50 to the
        // left of the female button's right edge.
        make.right().equalTo(platform::anchors(m_femalButton).left).offset(-kGenderButtonGap);
        make.centerY().equalTo(m_genderLabel);
        make.height().equalTo(kGenderButtonHeight);
        make.width().greaterThanOrEqualTo(kGenderButtonMinWidth);
    });
}

void OVRINDrawAuthInputGenderCellzqv::setGender(const QString& gender) {
    m_gender = gender;
    // Comes before the selection because ovrin_select uses both buttons without checking them.
    ovrin_build();
    // Takes the same path as a tap, so genderChangedBlock runs for a value set by code too. A
    // block that itself calls setGender would keep calling back into this.
    ovrin_select(gender == kGenderMale ? m_mealButton : m_femalButton);
}

void OVRINDrawAuthInputGenderCellzqv::ovrin_onGenderButtonAction(platform::Button* button) {
    // A button other than these two, or null, is ignored, so ovrin_select gets one of the pair
    // from here.
    if (button == m_mealButton || button == m_femalButton)
        ovrin_select(button);
}

// Expects one of the two buttons, not null. Selecting the given one and clearing the other leaves
// exactly one selected.
void OVRINDrawAuthInputGenderCellzqv::ovrin_select(platform::Button* button) {
    button->setSelected(true);
    (button == m_mealButton ? m_femalButton : m_mealButton)->setSelected(false);
    // Read after both states are set, so that it reflects the new choice: a tap on the male button
    // gives "MALE".
    const QString value = m_mealButton->isSelected() ? kGenderMale : kGenderFemale;
    // Called on every selection, even when the tapped button was already the chosen one. A block
    // assigned later doesn't hear of earlier selections.
    if (genderChangedBlock)
        genderChangedBlock(value);
}
