/*
 * Describes the payment problem page as data: its sections, texts, parameters, measures and
 * colours. It draws and sends nothing and keeps no state, since formData builds a fresh record
 * from the deposit metrics and the shared theme on each call.
 */
#include "funding/screens/deposit/OVRINPaymentProblemViewController.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"

FeedbackFormData OVRINPaymentProblemViewController::formData() const {
    namespace m = deposit_metrics;
    using Section = FeedbackFormData::Section;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    FeedbackFormData data;
    data.pageTitleKey = QStringLiteral("Payment_Problem");
    // The list order is pictures, description, closing tip, and each entry carries its own
    // distance.
    data.sections = {{Section::Pictures, m::kProblemTitleTop},
                     {Section::Description, m::kProblemDescriptionGap},
                     {Section::ClosingTip, m::kProblemTipGap}};
    data.extraParams = {{QStringLiteral("type"), QStringLiteral("DEPOSIT")}};
    data.descriptionMarkedRequired = true;
    data.closingTipKey = QStringLiteral("Payment_Problem_Tip");
    data.side = m::kSide;
    data.titleFont = m::kProblemTitleFont;
    data.titleToField = m::kProblemGridGap;
    data.titleToTip = m::kProblemTitleTipGap;
    data.tipFont = m::kProblemTipFont;
    data.faintColor = theme.lightTitleColor;
    data.pictureTipMarkColor = theme.titleColor;
    data.fieldBackground = theme.lightBackgroundColor;
    data.textFont = m::kProblemTextFont;
    data.textHeight = m::kProblemTextHeight;
    data.textCorner = m::kProblemTextCorner;
    // QMarginsF takes left, top, right, bottom, so the side and vertical insets alternate;
    // swapping two arguments would skew the text without an error from the compiler.
    data.textInsets = QMarginsF(m::kProblemTextInsetSide, m::kProblemTextInsetVertical, m::kProblemTextInsetSide,
                                m::kProblemTextInsetVertical);
    data.closingTipFont = m::kProblemTitleFont;
    data.closingTipMedium = true;
    data.closingTipColor = theme.titleColor;
    data.submitGap = m::kProblemButtonGap;
    data.bottomGap = m::kProblemBottom;
    data.submitOnSafeArea = true;
    return data;
}
