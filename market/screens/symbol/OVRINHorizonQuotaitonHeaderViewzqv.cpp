/*
 * Builds the header's views once from the frame passed in, then changes nothing but their texts.
 * The constructor fixes the frame and setupView works out positions from it: constraints place the
 * code, the name and the triangle, while plain frames place the two price boxes and the separator.
 * Each setSymbolModel call keeps the symbol and writes its four texts into those views. Taps
 * arrive through one recognizer on the whole header and are sorted by their x in
 * ovrin_handleTapAt.
 */
#include "market/screens/symbol/OVRINHorizonQuotaitonHeaderViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
constexpr int kCodeLeft = 10;
// This is also the border of the tap area, because ovrin_handleTapAt compares a tap with the buy
// box's left edge.
constexpr int kBoxesLeft = 120;
constexpr int kBoxesRight = 50;
constexpr int kBoxHeight = 35;
constexpr int kTriangleGap = 5;
constexpr double kSeparatorShare = 0.8;
} // namespace

OVRINHorizonQuotaitonHeaderViewzqv::OVRINHorizonQuotaitonHeaderViewzqv(const QRect& frame, QWidget* parent)
    : platform::View(parent) {
    // The frame has to be set before setupView, which reads width() and height() while placing the
    // views. The boxes and the separator are not placed again afterwards, so pass the final size.
    setFrame(frame);
    setupView();
}

void OVRINHorizonQuotaitonHeaderViewzqv::setupView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int middle = height() / 2;

    m_codeLabael = new platform::Label(this);
    m_codeLabael->setObjectName(QStringLiteral("horizonHeaderCode"));
    m_codeLabael->setFont(platform::Fonts::system(symbol_font_metrics::kHorizonQuotaitonHeaderViewCodeLabaelFont, platform::FontWeight::Medium));
    m_codeLabael->setTextColor(theme.themeAuxiliaryColor);
    m_codeLabael->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_makeLayouts(m_codeLabael, [this, middle](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kCodeLeft);
        // The offset counts from the bottom edge, so the text ends one point above the middle. At
        // height 44 it is 22 - 44 - 1 = -23, which puts the bottom at 21; the name starts at 24.
        make.bottom().equalTo(this).offset(middle - height() - 1);
    });

    m_nameLabel = new platform::Label(this);
    m_nameLabel->setObjectName(QStringLiteral("horizonHeaderName"));
    m_nameLabel->setFont(platform::Fonts::system(symbol_font_metrics::kHorizonQuotaitonHeaderViewNameLabelFont, platform::FontWeight::Medium));
    m_nameLabel->setTextColor(theme.themeAuxiliaryColor);
    m_nameLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    ovrin_makeLayouts(m_nameLabel, [this, middle](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_codeLabael).left);
        make.top().equalTo(this).offset(middle + 2);
    });

    // Two stacked boxes side by side, no gap, equal widths.
    const int boxWidth = std::max(0, (width() - kBoxesLeft - kBoxesRight) / 2);
    // At 375 by 44 each box is (375 - 120 - 50) / 2 = 102 wide and starts at y = (44 - 35) / 2 =
    // 4. Below 170 wide the boxes shrink to zero instead of getting a negative width.
    const int boxTop = (height() - kBoxHeight) / 2;
    m_upView = OVRINTTitleValueViewzqv::withDirection(
        1, NSLocalizedString(QStringLiteral("Deal_Buy")), platform::Fonts::system(symbol_font_metrics::kHorizonQuotaitonHeaderViewUpViewFont, platform::FontWeight::Medium),
        theme.titleColor, Qt::AlignCenter, QString(), platform::Fonts::system(symbol_font_metrics::kHorizonQuotaitonHeaderViewUpViewFont, platform::FontWeight::Medium),
        theme.increasePriceColor, Qt::AlignCenter);
    m_upView->setObjectName(QStringLiteral("horizonHeaderBuy"));
    // The factory call takes no parent, so this makes the header the owner of the box.
    m_upView->setParent(this);
    m_upView->setFrame(QRect(kBoxesLeft, boxTop, boxWidth, kBoxHeight));
    m_downView = OVRINTTitleValueViewzqv::withDirection(
        1, NSLocalizedString(QStringLiteral("Deal_Sell")), platform::Fonts::system(symbol_font_metrics::kHorizonQuotaitonHeaderViewDownViewFont), theme.titleColor,
        Qt::AlignCenter, QString(), platform::Fonts::system(symbol_font_metrics::kHorizonQuotaitonHeaderViewDownViewFont), theme.decreasePriceColor, Qt::AlignCenter);
    m_downView->setObjectName(QStringLiteral("horizonHeaderSell"));
    m_downView->setParent(this);
    m_downView->setFrame(QRect(kBoxesLeft + boxWidth, boxTop, boxWidth, kBoxHeight));

    m_angleImageView = new platform::ImageView(this);
    m_angleImageView->setImage(platform::Images::named(QStringLiteral("qzr_region_triangle")));
    ovrin_makeLayouts(m_angleImageView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_codeLabael).right).offset(kTriangleGap);
        make.centerY().equalTo(platform::anchors(m_codeLabael).centerY);
    });

    // At height 44 this gives 35 points from y = 4. The line starts where the two boxes meet and
    // is created after them, so it is drawn on top.
    const int separatorHeight = int(height() * kSeparatorShare);
    auto* separator = new platform::View(this);
    separator->setBackgroundColor(theme.separatorColor);
    separator->setFrame(QRect(kBoxesLeft + boxWidth, (height() - separatorHeight) / 2, 1, separatorHeight));

    QPointer<OVRINHorizonQuotaitonHeaderViewzqv> self(this);
    // The recognizer is made with an empty action first because the real action needs the
    // recognizer itself to ask where the tap was. The guarded pointer turns null if the header is
    // destroyed, and then the action does nothing.
    platform::TapGestureRecognizer* tap = ::addAction(static_cast<QWidget*>(this), GestureBlock{});
    ::addAction(tap, [self, tap] {
        if (self)
            self->ovrin_handleTapAt(tap->locationInView(self).x());
    });
}

void OVRINHorizonQuotaitonHeaderViewzqv::ovrin_handleTapAt(double x) {
    // The buy box's own edge is excluded: with the box at 120, a tap at 119 runs the block and one
    // at 120 does not. The block is optional, and calling an empty std::function would throw.
    if (x < m_upView->x() && onSymbolTapBlock)
        onSymbolTapBlock();
}

void OVRINHorizonQuotaitonHeaderViewzqv::setSymbolModel(const OVRINSymbolModelzqv& symbol) {
    // Stored by value, so symbolModel() is empty until the first call and afterwards returns the
    // last symbol given. The price colours set in setupView are left alone.
    m_symbolModel = symbol;
    m_codeLabael->setText(symbol.symbolCode);
    m_nameLabel->setText(symbol.desc);
    m_upView->valueLabel()->setText(symbol.bid);
    m_downView->valueLabel()->setText(symbol.ask);
}
