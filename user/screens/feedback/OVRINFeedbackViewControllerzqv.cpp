/*
 * Fills the record that describes the app feedback page, with its sections in order, text keys,
 * sizes and colours taken from the theme and the feedback metrics, and returns it to the base
 * page.
 */
#include "user/screens/feedback/OVRINFeedbackViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "user/screens/feedback/FeedbackMetrics.h"

FeedbackFormData OVRINFeedbackViewControllerzqv::formData() const {
    namespace m = feedback_metrics;
    using Section = FeedbackFormData::Section;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A copy, so lowering the alpha leaves the shared theme's title colour as it is. The faint
    // colour and the closing tip both use it.
    QColor faded = theme.titleColor;
    faded.setAlphaF(m::kFaded);
    FeedbackFormData data;
    data.pageTitleKey = QStringLiteral("Me_FeedBack");
    data.sections = {{Section::Description, int(theme.xPadding)},
                     {Section::Pictures, m::kSectionGap},
                     {Section::Contact, m::kSectionGap},
                     {Section::ClosingTip, m::kSectionGap}};
    data.closingTipKey = QStringLiteral("FeedBack_Adopt_Tip");
    data.closingTipMarksPhrases = true;
    data.side = theme.xPadding;
    data.titleFont = m::kTitleFont;
    data.titleHeight = m::kTitleHeight;
    data.titleToField = m::kTitleGap;
    data.tipFont = m::kTipFont;
    data.tipHeight = m::kTipHeight;
    data.faintColor = faded;
    data.pictureTipMarkColor = theme.themeAuxiliaryColor;
    data.fieldBackground = m::kFieldBackground;
    data.textFont = m::kTextFont;
    data.textHeight = m::kTextHeight;
    data.textCorner = m::kTextCorner;
    data.textInsets = QMarginsF(m::kTextInsetSide, m::kTextInsetVertical, m::kTextInsetSide, m::kTextInsetVertical);
    // A third of the shorter screen side after 84 of margins, plus 20 below: a side of 390 gives
    // 306 / 3 + 20 = 122.
    data.picturesHeight = int((qj_shorterSide() - m::kPicturesMargins) / 3 + m::kPicturesBelow);
    data.closingTipFont = m::kTipFont;
    data.closingTipColor = faded;
    data.submitGap = m::kSubmitGap;
    data.bottomGap = m::kBottom;
    data.minHeight = m::kFormHeight;
    return data;
}
