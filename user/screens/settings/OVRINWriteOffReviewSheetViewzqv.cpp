#include "user/screens/settings/OVRINWriteOffReviewSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QPointer>
#include <QTimer>

namespace {

QString reviewText(const char* key) { return NSLocalizedString(QLatin1String(key)); }

} // namespace

OVRINWriteOffReviewSheetViewzqv::OVRINWriteOffReviewSheetViewzqv() {
    adaptWidth();
    setupViews();
}

void OVRINWriteOffReviewSheetViewzqv::setupViews() {
    namespace m = settings_page_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });

    m_titleLabel = ovrin_createLabelWithText(
        QStringLiteral("%1%2%3").arg(reviewText("Setting_Write_Off"), QStringLiteral("\n"),
                                     reviewText("Recharge_History_StatusReview")),
        platform::Fonts::system(m::kReviewTitleFont, platform::FontWeight::Semibold), theme.titleColor,
        Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setNumberOfLines(0);
    ovrin_add(m_container, m_titleLabel);

    m_contentLabel = ovrin_createLabelWithText(
        QStringLiteral("%1\n%2\n%3").arg(reviewText("Setting_Write_Off_Confirm_Tip1"),
                                         reviewText("Setting_Write_Off_Confirm_Tip2"),
                                         reviewText("Setting_Write_Off_Confirm_Tip3")),
        platform::Fonts::system(m::kReviewContentFont), theme.subTitleColor, Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setNumberOfLines(0);
    ovrin_add(m_container, m_contentLabel);

    m_confirmButton = createButtonWithText(reviewText("Btn_Confirm"), theme.themeTextColor,
                                           platform::Fonts::system(m::kReviewButtonFont, platform::FontWeight::Medium));
    m_confirmButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_confirmButton->setCornerRadius(m::kReviewButtonCorner);
    m_confirmButton->setClipsToBounds(true);
    QPointer<OVRINWriteOffReviewSheetViewzqv> self(this);
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    ovrin_add(m_container, m_confirmButton);

    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(m::kReviewSide);
        make.right().equalTo(m_container).offset(-m::kReviewSide);
        make.top().equalTo(m_container).offset(m::kReviewTop);
    });
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().width().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(m::kReviewContentGap);
    });
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().right().width().equalTo(m_titleLabel);
        make.height().equalTo(m::kReviewButtonHeight);
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(m::kReviewButtonGap);
        make.bottom().equalTo(m_container).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(m::kReviewBottom));
    });
    layoutIfNeeded();
    QTimer::singleShot(0, this, [this] {
        qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(m::kReviewCorner, m::kReviewCorner));
    });
}
