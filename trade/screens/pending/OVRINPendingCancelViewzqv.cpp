/*
 * Shows a pending order in a centred alert and sends its cancellation once the user confirms. The
 * opener goes through the static show method, which fills the alert, puts it on screen and ties it
 * to the order in the trade book. Confirm hands the order id to the order desk, and the answer
 * either runs the opener's block and closes the alert or shows the refusal and has the book read
 * again. The alert can close before that answer, so the callbacks hold it weakly and carry their
 * own copy of the block.
 */
#include "trade/screens/pending/OVRINPendingCancelViewzqv.h"

#include "trade/core/book/TradeBook.h"
#include "ui/base/LiveBinding.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeNetServicezqv.h"
#include "trade/core/desk/OrderDesk.h"
#include "trade/screens/pending/PendingStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <QPointer>

namespace {

namespace style = pending_style;

// Takes a copy of the theme's title colour, so setting the alpha leaves the theme itself
// unchanged. The alpha runs from 0, invisible, to 1, opaque.
QColor pendingCancelFaded(double alpha) {
    QColor color = OVRINThemeManagerzqv::sharedManager().titleColor;
    color.setAlphaF(alpha);
    return color;
}

} // namespace

// In this constructor's body a virtual such as widthAdaptePercent already resolves to this class's
// override; called from a base constructor it would not.
OVRINPendingCancelViewzqv::OVRINPendingCancelViewzqv() {
    adaptWidth();
    ovrin_setupViews();
}

double OVRINPendingCancelViewzqv::widthAdaptePercent() const { return style::kCancelWidthShare; }

// The record and the block are set before the alert is shown, so its texts are there from the
// start and Confirm cannot run without the block. A null order still gives an alert, with empty
// value texts, a Confirm that does nothing and no watch on the book.
OVRINPendingCancelViewzqv* OVRINPendingCancelViewzqv::ovrin_showCancelPending(const OVRINTradePendingModelPtr& order,
                                                                             platform::ViewController* controller,
                                                                             std::function<void()> onSuccessBlock) {
    auto* alert = new OVRINPendingCancelViewzqv;
    alert->setPendingModel(order);
    alert->onSuccessBlock = std::move(onSuccessBlock);
    alert->showAlertViewStyleOnParentController(controller);
    // An order the server ended meanwhile (filled, cancelled elsewhere) takes the alert with it.
    if (order) {
        // Weak, because the user may close the alert before the book reports the end of the order.
        QPointer<OVRINPendingCancelViewzqv> shown(alert);
        (new LiveBinding(*alert))->leaveWhenEnded(TradeBook::shared().pending(), TradeBook::key(order->orderId), [shown] {
            if (shown)
                shown->doDismissAlertAndSheetView();
        });
    }
    return alert;
}

// Views are added before their constraints are made, since those refer to the parent and to
// earlier siblings. The vertical chain runs from the alert's top through title, symbol, lots and
// buttons to its bottom, so the order of creation matters and the alert needs no height of its own
// here.
void OVRINPendingCancelViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    setCornerRadius(style::kCancelCorner);
    setClipsToBounds(true);
    QPointer<OVRINPendingCancelViewzqv> self(this);

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Pending_DeleteAlertTitle")),
                                             platform::Fonts::system(style::kCancelTitleFont),
                                             pendingCancelFaded(style::kCancelTitleAlpha), Qt::AlignCenter);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(this).offset(style::kCancelTitleTop);
    });

    m_symbolLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCancelSymbolFont), theme.titleColor,
                                              Qt::AlignRight | Qt::AlignVCenter);
    m_symbolLabel->setObjectName(QStringLiteral("cancelSymbol"));
    ovrin_add(this, m_symbolLabel);
    // The symbol ends kCancelCentreGap left of the centre line and the side label starts the same
    // distance right of it, so twice that gap lies between them.
    ovrin_makeLayouts(m_symbolLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kCancelSymbolLeft);
        make.right().equalTo(platform::anchors(this).centerX).offset(-style::kCancelCentreGap);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kCancelSymbolTop);
        make.height().equalTo(style::kCancelSymbolHeight);
    });
    m_sideLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCancelSideFont), Qt::white,
                                            Qt::AlignCenter);
    m_sideLabel->setObjectName(QStringLiteral("cancelSide"));
    m_sideLabel->setCornerRadius(style::kCancelSideCorner);
    m_sideLabel->setClipsToBounds(true);
    ovrin_add(this, m_sideLabel);
    ovrin_makeLayouts(m_sideLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(this).centerX).offset(style::kCancelCentreGap);
        make.centerY().equalTo(m_symbolLabel);
        make.size().equalTo(QSize(int(style::kCancelSideWidth), int(style::kCancelSideHeight)));
    });
    m_lotsLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCancelLineFont), theme.subTitleColor,
                                            Qt::AlignRight | Qt::AlignVCenter);
    m_lotsLabel->setObjectName(QStringLiteral("cancelLots"));
    ovrin_add(this, m_lotsLabel);
    // The lots end where the symbol ends, and the price below starts where the side label starts.
    // The two lines thus form two columns that meet around the centre.
    ovrin_makeLayouts(m_lotsLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kCancelLotsLeft);
        make.right().equalTo(m_symbolLabel);
        make.top().equalTo(platform::anchors(m_symbolLabel).bottom).offset(style::kCancelLotsTop);
    });
    m_priceLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kCancelLineFont),
                                             theme.subTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_priceLabel->setObjectName(QStringLiteral("cancelPrice"));
    // The price is pinned on both sides and cannot widen, so a long one is drawn in a smaller
    // font.
    m_priceLabel->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(this, m_priceLabel);
    ovrin_makeLayouts(m_priceLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_sideLabel);
        make.right().equalTo(this).offset(-style::kCancelPriceRight);
        make.centerY().equalTo(m_lotsLabel);
    });

    // theme is captured by reference, which holds because the lambda is used just within this
    // method.
    const auto alertButton = [&theme](const QString& key) {
        auto* button = new platform::Button(NSLocalizedString(key));
        button->setFont(platform::Fonts::system(style::kCancelButtonFont));
        button->setTitleColor(theme.titleColor);
        return button;
    };
    m_cancelButton = alertButton(QStringLiteral("Btn_Cancel"));
    m_cancelButton->setObjectName(QStringLiteral("cancelDismiss"));
    // The button's action holds the alert through the weak pointer, so a late call finds null
    // instead of a destroyed object.
    m_cancelButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onCanacleAction();
    });
    m_confirmButton = alertButton(QStringLiteral("Btn_Confirm"));
    m_confirmButton->setObjectName(QStringLiteral("cancelConfirm"));
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onConfirmAction();
    });
    ovrin_add(this, m_cancelButton);
    ovrin_add(this, m_confirmButton);
    ovrin_makeLayouts(m_cancelButton, [this](platform::ConstraintMaker& make) {
        make.left().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(m_lotsLabel).bottom).offset(style::kCancelButtonsTop);
        make.height().equalTo(style::kCancelButtonHeight);
    });
    // Equal widths plus an offset of 1 split the alert evenly around a one-unit gap. At a width of
    // 301, Cancel takes 0 to 150, the gap 150 to 151 and Confirm 151 to 301.
    ovrin_makeLayouts(m_confirmButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_cancelButton).right).offset(1);
        make.right().bottom().equalTo(this);
        make.top().height().width().equalTo(m_cancelButton);
    });
    auto* across = new platform::View;
    across->setBackgroundColor(pendingCancelFaded(style::kCancelHairlineAlpha));
    ovrin_add(this, across);
    // The line ends where the buttons begin, so it lies in the space above them and takes none of
    // their height.
    ovrin_makeLayouts(across, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.bottom().equalTo(platform::anchors(m_cancelButton).top);
        make.height().equalTo(1);
    });
    auto* between = new platform::View;
    between->setBackgroundColor(pendingCancelFaded(style::kCancelHairlineAlpha));
    ovrin_add(this, between);
    // Centred and 1 wide, this line fills exactly the gap left between the buttons: at a width of
    // 301 it covers 150 to 151.
    ovrin_makeLayouts(between, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().bottom().equalTo(m_cancelButton);
        make.width().equalTo(1);
    });
}

// A null order clears the record but leaves the texts as they were. Confirm then does nothing, as
// it tests the record first.
void OVRINPendingCancelViewzqv::setPendingModel(const OVRINTradePendingModelPtr& order) {
    m_pendingModel = order;
    if (!order)
        return;
    m_symbolLabel->setText(order->symbol);
    m_sideLabel->setText(OVRINQuotationUtilzqv::ovrin_sideStringWithDirection(order->direction));
    // Text and colour come from the same direction value, so the two cannot disagree.
    m_sideLabel->setBackgroundColor(OVRINQuotationUtilzqv::ovrin_colorWithDirection(order->direction));
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // in the translated word is not taken for a place to fill.
    m_lotsLabel->setText(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Deal_Lot")), order->volume));
    m_priceLabel->setText(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Common_Price")), order->pendingPrice));
}

// Closes the alert without contacting the server. A cancellation already sent goes on, and its
// answer is still handled.
void OVRINPendingCancelViewzqv::ovrin_onCanacleAction() { doDismissAlertAndSheetView(); }

void OVRINPendingCancelViewzqv::ovrin_onConfirmAction() {
    // One cancel per confirmation: Confirm stays disabled until the answer.
    if (!m_pendingModel || order_desk::isCancelling(m_pendingModel->orderId))
        return;
    // Disabled before the request goes out, so a second tap cannot send the same cancellation
    // while the first is under way.
    m_confirmButton->setEnabled(false);
    showHUDLoading(this);
    QPointer<OVRINPendingCancelViewzqv> self(this);
    // The block is copied into the callback because the alert, and its member with it, may be gone
    // when the answer comes.
    order_desk::cancelPending(m_pendingModel->orderId, [self, succeeded = onSuccessBlock](const OVRINResponseResultzqv& result) {
        if (self) {
            dismissHUDLoading(self);
            // Enabled again whatever the result, so that after a refusal the user can try once
            // more in the same alert.
            self->m_confirmButton->setEnabled(true);
        }
        if (!result.isSuccess()) {
            // With the alert closed the refusal is not shown, but the pending orders are read
            // again all the same.
            if (self)
                OVRINBaseNetServicezqv::tellIfFailed(result, self);
            // The order may have ended on the server meanwhile (filled, cancelled): the
            // list is read again, and the alert leaves when it is gone.
            TradeBook::shared().pending().refresh(RefreshCause::OwnAction);
            return;
        }
        // The order is gone: its list follows even when the sheet was closed first.
        if (succeeded)
            succeeded();
        // Tested anew because the opener's block has just run and may itself have closed the
        // alert.
        if (self)
            self->doDismissAlertAndSheetView();
    });
}
