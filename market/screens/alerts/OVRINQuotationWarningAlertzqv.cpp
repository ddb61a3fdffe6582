/*
 * Builds the sheet once from a copy of the notification model and does not update it afterwards.
 * The constructor settles the width, then creates the children, ties them together with
 * constraints, sets the overall size and fills in the texts. Both buttons leave through the same
 * dismissal, and the detail button hands it a follow-up step that opens the symbol's page.
 */
#include "market/screens/alerts/OVRINQuotationWarningAlertzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/alerts/OVRINQuotationWarningLinks.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

// The order of the two calls matters: ovrin_setupViews reads width() for the final geometry, so
// adaptWidth has to come first. The model is copied before either, as the setup reads its symbol
// code and texts.
OVRINQuotationWarningAlertzqv::OVRINQuotationWarningAlertzqv(const OVRINQuotationWarningNotificationModelzqv& model)
    : m_model(model) {
    adaptWidth();
    ovrin_setupViews();
}

OVRINQuotationWarningAlertzqv* OVRINQuotationWarningAlertzqv::viewWithModel(
    const OVRINQuotationWarningNotificationModelzqv& model) {
    return new OVRINQuotationWarningAlertzqv(model);
}

// Expresses the fixed width as a share of the screen's shorter side. With a side of 400 points the
// share is 248 / 400 = 0.62, and 0.62 of 400 is 248 again, so the sheet does not grow with the
// screen.
double OVRINQuotationWarningAlertzqv::widthAdaptePercent() const {
    return alerts_metrics::kTriggeredWidth / qj_shorterSide();
}

void OVRINQuotationWarningAlertzqv::ovrin_setupViews() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::white);
    setCorner(this, kTriggeredCorner);

    m_topImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_warning_alert")));
    m_titleL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kTriggeredTitleFont, platform::FontWeight::Medium),
                                         theme.titleColor, Qt::AlignHCenter);
    m_titleL->setObjectName(QStringLiteral("titleL"));
    m_contentL = ovrin_createLabelWithText(QString(), platform::Fonts::system(kTriggeredPriceFont), theme.subTitleColor,
                                           Qt::AlignHCenter);
    m_contentL->setObjectName(QStringLiteral("contentL"));
    m_contentL->setNumberOfLines(0);
    // This equals the space left between the side insets set in the constraints below, so the text
    // wraps where the label really ends. Changing the insets there means changing this width too.
    m_contentL->setPreferredMaxLayoutWidth(kTriggeredWidth - 2 * kSide);

    // The pointer becomes null when the sheet is destroyed, so a button handler that runs after
    // that does nothing.
    QPointer<OVRINQuotationWarningAlertzqv> self(this);
    m_iknowB = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_IKnow")), theme.titleColor,
                                    platform::Fonts::system(kTriggeredButtonFont, platform::FontWeight::Medium),
                                    [self](platform::Button*) {
                                        if (self)
                                            self->doDismissAlertAndSheetView();
                                    });
    m_iknowB->setObjectName(QStringLiteral("iknowB"));
    // Copied out of the model because the page is opened after the dismissal, when the sheet and
    // its m_model may no longer exist.
    const QString symbolCode = m_model.symbolCode;
    m_detailB = createButtonWithText(NSLocalizedString(QStringLiteral("Message_SeaDetail")), theme.themeAuxiliaryColor,
                                     platform::Fonts::system(kTriggeredButtonFont, platform::FontWeight::Medium),
                                     [self, symbolCode](platform::Button*) {
                                         if (!self)
                                             return;
                                         self->doDismissAlertAndSheetView([symbolCode] {
                                             OVRINRouterzqv::openURLString(warning_links::symbolDetailLink(symbolCode),
                                                                           nullptr);
                                         });
                                     });
    m_detailB->setObjectName(QStringLiteral("detailB"));

    // The casts give the braced list one element type. The children join the sheet before the
    // constraints, which refer to the sheet and to sibling views.
    for (QWidget* child : {static_cast<QWidget*>(m_topImageView), static_cast<QWidget*>(m_titleL),
                           static_cast<QWidget*>(m_contentL), static_cast<QWidget*>(m_iknowB),
                           static_cast<QWidget*>(m_detailB)})
        ovrin_add(this, child);

    ovrin_makeLayouts(m_topImageView, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.height().equalTo(kTriggeredImage);
    });
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.right().equalTo(this).offset(-kSide);
        make.top().equalTo(platform::anchors(m_topImageView).bottom).offset(kTriggeredTitleGap);
    });
    // The text hangs below the title and has no bottom constraint, while the buttons are pinned to
    // the lower corners. A longer text therefore does not move the buttons.
    ovrin_makeLayouts(m_contentL, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleL);
        make.top().equalTo(platform::anchors(m_titleL).bottom).offset(kTriggeredContentGap);
    });
    ovrin_makeLayouts(m_iknowB, [this](platform::ConstraintMaker& make) {
        make.left().bottom().equalTo(this);
        make.size().equalTo(QSize(kTriggeredButtonWidth, kTriggeredButtonHeight));
    });
    ovrin_makeLayouts(m_detailB, [this](platform::ConstraintMaker& make) {
        make.right().bottom().equalTo(this);
        make.size().equalTo(QSize(kTriggeredButtonWidth, kTriggeredButtonHeight));
    });
    // Keeps the width set by adaptWidth and adds the fixed height.
    setGeometry(0, 0, width(), kTriggeredHeight);
    ovrin_handleData();
}

// Needs both labels, so it runs as the last step of the setup.
void OVRINQuotationWarningAlertzqv::ovrin_handleData() {
    m_titleL->setText(m_model.symbolCode);
    m_contentL->setAttributedText(m_model.u_attr());
}
