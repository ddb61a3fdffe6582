/*
 * Builds the whole alert at construction: the model is copied, the width is settled, then the
 * views are made, stacked, tied together by constraints and measured for the final height. The
 * vertical constraints form one chain from the container's top through title, caption, reward
 * lines and trade button to its bottom, and the height is read from that chain. Both buttons
 * dismiss the alert through the same base-class call, the trade button with a follow-up that opens
 * a route.
 */
#include "funding/screens/deposit/OVRINArriveDepositAlertzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/DepositMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace deposit_metrics;

OVRINArriveDepositAlertzqv* OVRINArriveDepositAlertzqv::viewWithModel(const OVRINArriveDepositInfoModelzqv& model) {
    return new OVRINArriveDepositAlertzqv(model);
}

// The order matters: the model has to be in place before ovrin_setupViews reads its reward lines,
// and the width before it measures the height with width(). A virtual call made from this body
// reaches this class's widthAdaptePercent(), which one made from the base constructor would not.
OVRINArriveDepositAlertzqv::OVRINArriveDepositAlertzqv(const OVRINArriveDepositInfoModelzqv& model) : m_model(model) {
    adaptWidth();
    ovrin_setupViews();
}

// A share of the screen's shorter side, chosen so that the product is the fixed width again: with
// 280 points and a shorter side of 400 it gives 0.7, with 350 it gives 0.8.
double OVRINArriveDepositAlertzqv::widthAdaptePercent() const { return kArrivedWidth / qj_shorterSide(); }

void OVRINArriveDepositAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    m_container->setCornerRadius(3);
    m_container->setClipsToBounds(true);
    m_imageView =
        new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_open_account_success_bg_new")));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // The button handlers hold this guarded pointer instead of a bare this; it turns null when the
    // alert is deleted, and a tap delivered after that does nothing.
    QPointer<OVRINArriveDepositAlertzqv> self(this);
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Received_Deposit_Title")),
                                             platform::Fonts::system(kArrivedTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setNumberOfLines(0);
    m_tipLine = new platform::View;
    m_tipLine->setBackgroundColor(kNeutralBorder);
    m_tipLabel = OVRINLabelzqv::labelWithInset(
        QMarginsF(kArrivedCaptionPadding, kArrivedCaptionPadding, kArrivedCaptionPadding, kArrivedCaptionPadding),
        NSLocalizedString(QStringLiteral("Received_Deposit_Subtitle")), theme.subTitleColor,
        platform::Fonts::system(kArrivedCaptionFont), Qt::AlignCenter);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    // The opaque background hides the part of m_tipLine that runs behind the caption, so the line
    // shows to the left and right of the text, and the label's inset keeps it off the letters. It
    // has to match the container's colour.
    m_tipLabel->setBackgroundColor(theme.backgroundColor);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kArrivedLinesFont), theme.titleColor,
                                                Qt::AlignLeft);
    m_subtitleLabel->setObjectName(QStringLiteral("subtitleLabel"));
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setAttributedText(m_model.u_attr());
    m_tradeButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Trade_Now")));
    m_tradeButton->setObjectName(QStringLiteral("tradeButton"));
    addEvents(m_tradeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        // The follow-up captures nothing from the alert and passes no page to the router, so it
        // still works when the alert is already deleted by the time it runs.
        self->doDismissAlertAndSheetView([] {
            const QString markets = OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                  QStringLiteral("/app/main"))
                                    + QStringLiteral("?tab=quotation");
            OVRINRouterzqv::openURLString(markets, nullptr);
        });
    });

    ovrin_add(this, m_container);
    // Added from back to front: the picture comes first so that the close button and title lie
    // over it, and the line comes before the caption that covers its middle.
    for (QWidget* child :
         {static_cast<QWidget*>(m_imageView), static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_titleLabel),
          static_cast<QWidget*>(m_tipLine), static_cast<QWidget*>(m_tipLabel), static_cast<QWidget*>(m_subtitleLabel),
          static_cast<QWidget*>(m_tradeButton)})
        ovrin_add(m_container, child);

    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });
    ovrin_makeLayouts(m_imageView, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(m_container);
        make.height().equalTo(kArrivedImage);
    });
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(m_container).offset(kArrivedCloseInset);
        make.right().equalTo(m_container).offset(-kArrivedCloseInset);
        make.size().equalTo(QSize(kArrivedClose, kArrivedClose));
    });
    // Measured from the container's top, not from the picture's bottom, so a change of the
    // picture's height leaves the title and all that hangs below it where they are.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kSide);
        make.right().equalTo(m_container).offset(-kSide);
        make.top().equalTo(m_container).offset(kArrivedTitleTop);
    });
    ovrin_makeLayouts(m_tipLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kArrivedCaptionGap);
    });
    ovrin_makeLayouts(m_tipLine, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.centerY().equalTo(m_tipLabel);
        make.height().equalTo(kArrivedHairline);
    });
    // Centred with side limits instead of fixed sides: short reward lines make a narrow block that
    // sits in the middle with its icons aligned at the left, and long ones wrap at the margins.
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_container);
        make.left().greaterThanOrEqualTo(m_container).offset(kArrivedLinesSide);
        make.right().lessThanOrEqualTo(m_container).offset(-kArrivedLinesSide);
        make.top().equalTo(platform::anchors(m_tipLabel).bottom).offset(kArrivedLinesGap);
    });
    ovrin_makeLayouts(m_tradeButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kArrivedButtonSide);
        make.right().equalTo(m_container).offset(-kArrivedButtonSide);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(kArrivedButtonGap);
        make.height().equalTo(kArrivedButtonHeight);
        // Closes the vertical chain; without it the content would not determine the container's
        // height, and the measurement below would have nothing to go by.
        make.bottom().equalTo(m_container).offset(-kArrivedBottom);
    });
    // The height is left open and follows from the content at the fixed width. This runs once, so
    // code that later changes a label's text must measure again.
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
