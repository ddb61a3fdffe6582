/*
 * Builds the alert in one pass: the private constructor sets the width and lays out title, amount
 * and button, so a caller gets a finished view from viewWithAmount(). Nothing is updated
 * afterwards; another amount needs another alert. The button is the one place that uses the stored
 * callback, and it does so through the dismissal, so claiming and closing always go together.
 */
#include "trade/screens/dealdetail/OVRINReceiveLossProtectionAlert.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

#include <QPointer>

namespace {
namespace style = detail_style;
}

OVRINReceiveLossProtectionAlert* OVRINReceiveLossProtectionAlert::viewWithAmount(const QString& amount,
                                                                                 std::function<void()> receiveBlock) {
    // The object is made on the heap and handed out as a raw pointer; the factory keeps no
    // reference to it. The constructor is private, so callers outside the class come through here.
    return new OVRINReceiveLossProtectionAlert(amount, std::move(receiveBlock));
}

OVRINReceiveLossProtectionAlert::OVRINReceiveLossProtectionAlert(const QString& amount, std::function<void()> receiveBlock)
    : m_amount(amount), m_receiveBlock(std::move(receiveBlock)) {
    adaptWidth();
    ovrin_setupViews();
}

// The base class takes a share of the screen rather than points, so the fixed width is turned into
// one. With a shorter side of 400 points the result is 280 / 400 = 0.7, with 350 it is 0.8, and
// both come back to 280 points.
double OVRINReceiveLossProtectionAlert::widthAdaptePercent() const { return style::kClaimWidth / qj_shorterSide(); }

void OVRINReceiveLossProtectionAlert::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Loss_Protection")),
                                             platform::Fonts::system(style::kClaimTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignCenter);
    m_titleLabel->setNumberOfLines(0);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kClaimInset);
        make.right().equalTo(this).offset(-style::kClaimInset);
        make.top().equalTo(this).offset(style::kClaimTitleTop);
        // Inset, this width and inset again add up to kClaimWidth, so a title that wraps does so
        // at a known width and agrees with widthAdaptePercent(). Change the three together.
        make.width().equalTo(style::kClaimWidth - 2 * style::kClaimInset);
    });
    // The text is formatted as currency first and gets its symbol after that. m_amount stays as it
    // was passed in, which is what amount() returns.
    m_contentLabel = ovrin_createLabelWithText(addSymbol(OVRINQuotationUtilzqv::currencyString(m_amount)),
                                               platform::Fonts::system(style::kClaimAmountFont, platform::FontWeight::Semibold),
                                               theme.increasePriceColor, Qt::AlignCenter);
    m_contentLabel->setObjectName(QStringLiteral("claimAmount"));
    m_contentLabel->setNumberOfLines(0);
    ovrin_add(this, m_contentLabel);
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(style::kClaimAmountTop);
    });
    m_button = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Receive_And_Trade")));
    m_button->setObjectName(QStringLiteral("claimButton"));
    ovrin_add(this, m_button);
    ovrin_makeLayouts(m_button, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kClaimButtonInset);
        make.right().equalTo(this).offset(-style::kClaimButtonInset);
        make.height().equalTo(style::kClaimButtonHeight);
        make.top().equalTo(platform::anchors(m_contentLabel).bottom).offset(style::kClaimButtonTop);
        // This closes the vertical chain from the alert's top through title, amount and button to
        // its bottom. Both labels may take several lines, and the alert's height follows them
        // through this chain.
        make.bottom().equalTo(this).offset(-style::kClaimButtonBottom);
    });
    QPointer<OVRINReceiveLossProtectionAlert> self(this);
    m_button->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (!self)
            return;
        // The callback is copied out of the alert because it runs after the dismissal, when the
        // alert may already be destroyed. The inner lambda therefore holds the copy and not the
        // alert; an empty callback just closes the alert.
        std::function<void()> receive = self->m_receiveBlock;
        self->doDismissAlertAndSheetView([receive] {
            if (receive)
                receive();
        });
    });
}
