/*
 * Builds the sheet entirely in the constructor: the width is settled first, then the controls are
 * created, tied into one vertical chain of constraints, and the height that chain needs becomes
 * the sheet's height. Taps are handled by lambdas attached to the buttons, which reach the sheet
 * through a guarded pointer or not at all. Going on to the live account passes through the sheet's
 * own dismissal, while going to trading calls the router directly. The top corners are rounded
 * again whenever the size changes.
 */
#include "trade/screens/opening/OVRINOpenDemoAccountSuccessSheetView.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

// The width has to be settled before setupViews, which measures the content's height at width().
// Both calls stand in this constructor's body, where a virtual call already reaches this class's
// widthAdaptePercent; during the base constructor it would not.
OVRINOpenDemoAccountSuccessSheetView::OVRINOpenDemoAccountSuccessSheetView(QWidget* parent)
    : OVRINBaseAlertSheetViewzqv(parent) {
    adaptWidth();
    setupViews();
}

void OVRINOpenDemoAccountSuccessSheetView::setupViews() {
    using namespace opening_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double w = qj_shorterSide();
    setBackgroundColor(theme.backgroundColor);
    // The button handlers hold this guarded pointer instead of a bare this: it turns null when the
    // sheet is destroyed, and a tap arriving after that does nothing.
    QPointer<OVRINOpenDemoAccountSuccessSheetView> self(this);

    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Open_DemoOpened_Title")),
                                             platform::Fonts::system(opening_metrics::kOpenDemoAccountSuccessSheetViewTitleLabelFont, platform::FontWeight::Semibold), theme.titleColor,
                                             Qt::AlignLeft);
    m_titleLabel->setNumberOfLines(0);

    m_openLiveButton = new platform::Button;
    m_openLiveButton->setObjectName(QStringLiteral("openLiveButton"));
    m_openLiveButton->setTitle(NSLocalizedString(QStringLiteral("AccountList_OpenLiveTitle")));
    m_openLiveButton->setTitleColor(Qt::white);
    m_openLiveButton->setFont(platform::Fonts::system(opening_metrics::kOpenDemoAccountSuccessSheetViewOpenLiveButtonFont, platform::FontWeight::Medium));
    m_openLiveButton->setBackgroundImage(platform::Images::named(QStringLiteral("ovrin_image_demo_button_bg")));
    // Opening the live account is handed to the dismissal as its action instead of being called
    // beside it. The action captures nothing from the sheet, so it does not depend on the sheet
    // still existing when it runs.
    addEvents(m_openLiveButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView(
                [] { OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount(); });
    });

    m_subtitleLabel = new OVRINLabelzqv;
    m_subtitleLabel->setU_edgeInset(QMarginsF(kDemoNoteInsetH, kDemoNoteInsetV, kDemoNoteInsetH, kDemoNoteInsetV));
    m_subtitleLabel->setText(NSLocalizedString(QStringLiteral("Open_DemoOpened_SubTitle")));
    m_subtitleLabel->setFont(platform::Fonts::system(opening_metrics::kOpenDemoAccountSuccessSheetViewSubtitleLabelFont));
    m_subtitleLabel->setTextColor(theme.subTitleColor);
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.demoNote);
    m_subtitleLabel->setCornerRadius(kDemoNoteRadius);

    m_tradeButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Go_To_Trading")));
    m_tradeButton->setObjectName(QStringLiteral("tradeButton"));
    // Needs no guarded pointer, as nothing of the sheet is used: the handler only appends the tab
    // query to the link and gives it to the router. It does not dismiss the sheet itself.
    addEvents(m_tradeButton, platform::ControlEvent::TouchUpInside, [](platform::Button*) {
        OVRINRouterzqv::openURLString(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"),
                                                                    QStringLiteral("/app/main")) +
                                          QStringLiteral("?tab=quotation"),
                                      nullptr);
    });

    // The casts give the braced list a single element type, which the loop needs. The children are
    // added here, before the constraints below relate them to the sheet and to one another.
    for (QWidget* child : {static_cast<QWidget*>(m_closeButton), static_cast<QWidget*>(m_titleLabel),
                           static_cast<QWidget*>(m_openLiveButton), static_cast<QWidget*>(m_subtitleLabel),
                           static_cast<QWidget*>(m_tradeButton)})
        ovrin_add(this, child);

    const double wideWidth = w - 2 * kDemoOpenLiveInset;
    // What is left of the width once the title's left inset, the gap to the close button, that
    // button and its right inset are taken off. It mirrors the horizontal constraints below, so a
    // change to either must be made in both, or the title wraps at a width other than its own.
    m_titleLabel->setPreferredMaxLayoutWidth(w - kDemoTitleInset - kDemoTitleToClose - kDemoClose - kDemoCloseInset);
    m_subtitleLabel->setPreferredMaxLayoutWidth(wideWidth);
    ovrin_makeLayouts(m_closeButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kDemoClose, kDemoClose));
        make.top().equalTo(this).offset(kDemoCloseInset);
        make.right().equalTo(this).offset(-kDemoCloseInset);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kDemoTitleInset);
        make.top().equalTo(this).offset(kDemoTitleInset);
        make.right().equalTo(platform::anchors(m_closeButton).left).offset(-kDemoTitleToClose);
    });
    ovrin_makeLayouts(m_openLiveButton, [this, wideWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kDemoOpenLiveInset);
        make.width().equalTo(wideWidth);
        make.height().equalTo(kDemoOpenLiveHeight);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kDemoGap);
    });
    // Takes its left and right edges from the open-live button, so the note keeps the wideWidth
    // given above as its wrapping width.
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_openLiveButton);
        make.top().equalTo(platform::anchors(m_openLiveButton).bottom).offset(kDemoGap);
    });
    ovrin_makeLayouts(m_tradeButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kDemoTradeInset);
        make.right().equalTo(this).offset(-kDemoTradeInset);
        make.height().equalTo(kDemoTradeHeight);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(kDemoGap);
        // Closes the chain from the sheet's top to its bottom. Without this link the content would
        // not determine a height for the fitting below.
        make.bottom().equalTo(this).offset(-kDemoTradeBottom);
    });
    // Measured last, once the texts, wrapping widths and constraints are all in place; the width
    // stays fixed and only the height is left open. A longer translation therefore gives a taller
    // sheet.
    const QSize fitted = platform::AutoLayout::fittingSize(this, int(width()), std::nullopt);
    setFrame(QRect(0, 0, width(), fitted.height()));
}

// Rounding is applied after the base class has handled the resize, and again at each new size, so
// it follows the sheet's current bounds.
void OVRINOpenDemoAccountSuccessSheetView::resizeEvent(QResizeEvent* event) {
    OVRINBaseAlertSheetViewzqv::resizeEvent(event);
    const double corner = opening_metrics::kSheetTopCorner;
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(corner, corner));
}
