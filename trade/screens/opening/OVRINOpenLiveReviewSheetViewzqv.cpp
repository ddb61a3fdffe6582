/*
 * Builds a notice whose height follows its texts, and uses the moment of building to have the
 * account manager fetch fresh data. Nothing fetched is read here: the texts are fixed localized
 * strings, so the sheet does not wait for the answers or change with them. All content sits in a
 * container pinned to the sheet's edges, and its vertical chain of constraints gives the height
 * set at the end of the setup. The only control is the confirm button, which dismisses the sheet.
 */
#include "trade/screens/opening/OVRINOpenLiveReviewSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

// adaptWidth comes first because the setup ends by measuring the height at the width it leaves.
OVRINOpenLiveReviewSheetViewzqv::OVRINOpenLiveReviewSheetViewzqv(QWidget* parent) : OVRINBaseAlertSheetViewzqv(parent) {
    adaptWidth();
    setupViews();
}

void OVRINOpenLiveReviewSheetViewzqv::setupViews() {
    using namespace opening_metrics;
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    // These requests belong to construction, not to showing: a sheet that is built and never
    // presented still sends them, and showing the same sheet again does not repeat them.
    manager.ovrin_getMTOpenUserInfoOnCompletionBlock();
    manager.ovrin_getMTAccountList();

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double textWidth = qj_shorterSide() - 2 * kReviewInset;
    setBackgroundColor(theme.backgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    ovrin_add(this, m_container);
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });

    // Title and subtitle share one label, and so one font and colour, with a line break between
    // them. Passing the three parts to a single arg call fills the places in one pass, so a
    // percent mark followed by a digit in a translation is not taken for a place to fill.
    m_titleLabel = ovrin_createLabelWithText(QStringLiteral("%1%2%3").arg(NSLocalizedString(QStringLiteral("Open_Review_Title")),
                                                                         QStringLiteral("\n"),
                                                                         NSLocalizedString(QStringLiteral("Open_Review_SubTitle"))),
                                             platform::Fonts::system(opening_metrics::kOpenLiveReviewSheetViewTitleLabelFont, platform::FontWeight::Semibold), theme.titleColor,
                                             Qt::AlignLeft);
    m_titleLabel->setNumberOfLines(0);
    m_contentLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_Review_Message")),
                                               platform::Fonts::system(opening_metrics::kOpenLiveReviewSheetViewContentLabelFont), theme.subTitleColor, Qt::AlignLeft);
    m_contentLabel->setNumberOfLines(0);
    m_confirmButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    QPointer<OVRINOpenLiveReviewSheetViewzqv> self(this);
    // The guarded pointer makes the handler do nothing once the sheet is gone.
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    for (QWidget* child : {static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_contentLabel),
                           static_cast<QWidget*>(m_confirmButton)})
        ovrin_add(m_container, child);

    m_titleLabel->setPreferredMaxLayoutWidth(textWidth);
    m_contentLabel->setPreferredMaxLayoutWidth(textWidth);
    // Left, right and width are all set, which agrees only while the container is textWidth plus
    // twice kReviewInset wide, that is, as wide as the screen's shorter side. Narrowing the sheet
    // means changing textWidth too. The message and the button copy these edges.
    ovrin_makeLayouts(m_titleLabel, [this, textWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(m_container).offset(kReviewInset);
        make.right().equalTo(m_container).offset(-kReviewInset);
        make.width().equalTo(textWidth);
        make.top().equalTo(m_container).offset(kReviewTitleTop);
    });
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kReviewContentGap);
    });
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.height().equalTo(kReviewButtonHeight);
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(kReviewButtonGap);
        // The bottom gap passes through the device's safe-area helper, and it ends the chain that
        // lets the sheet's height be computed.
        make.bottom().equalTo(m_container).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kReviewBottom));
    });
    // Runs after every text and constraint is set, since anything added later would not be counted
    // in the height.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width()), std::nullopt);
    setFrame(QRect(0, 0, width(), fitted.height()));
}

// The corners depend on the size, so they are rounded anew after each resize.
void OVRINOpenLiveReviewSheetViewzqv::resizeEvent(QResizeEvent* event) {
    OVRINBaseAlertSheetViewzqv::resizeEvent(event);
    const double corner = opening_metrics::kSheetTopCorner;
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(corner, corner));
}
