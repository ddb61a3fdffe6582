/*
 * Shows the open price and the current price in two equal blocks, the second with a separate price
 * label and a two-line change beside it. The views are built once at construction, and
 * setPositionModel() then rewrites the texts and colours from a local copy of the position. The
 * view does not observe the position, so the caller passes it again after a price change or a
 * change in whether prices are live.
 */
#include "trade/screens/dealdetail/OVRINPositionDetailPriceViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailPageParts.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "trade/screens/position/PositionTexts.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Extension.h"

namespace {
namespace style = detail_style;
}

OVRINPositionDetailPriceViewzqv::OVRINPositionDetailPriceViewzqv(QWidget* parent) : platform::View(parent) { setupView(); }

void OVRINPositionDetailPriceViewzqv::setupView() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_openPriceView = detail_parts::priceBlock(QStringLiteral("Position_OpenPrice"));
    m_openPriceView->setObjectName(QStringLiteral("headerOpenPrice"));
    // This block serves for its caption: its own value label is not filled here, and the price
    // goes to m_openLabel, which the change text can be anchored to.
    m_currentPriceView = detail_parts::priceBlock(QStringLiteral("Position_CurrentPrice"));
    ovrin_add(this, m_openPriceView);
    ovrin_add(this, m_currentPriceView);
    ovrin_makeLayouts(m_openPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kBlockLeft);
        make.top().equalTo(this).offset(style::kBlockTop);
        make.bottom().equalTo(this).offset(-style::kBlockBottom);
        // Half the width less half of the insets and the gap, so that the second block, stretched
        // to the right inset, comes out equally wide. With insets of 10, a gap of 20 and a width
        // of 320, both get 160 - 20 = 140.
        make.width().equalTo(this).multipliedBy(0.5).offset(-(style::kBlockLeft + style::kBlockGap + style::kBlockRight) / 2);
    });
    ovrin_makeLayouts(m_currentPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_openPriceView).right).offset(style::kBlockGap);
        make.right().equalTo(this).offset(-style::kBlockRight);
        make.top().bottom().equalTo(m_openPriceView);
    });
    m_openLabel = ovrin_createLabelWithText(QString(), platform::Fonts::bold(style::kValueFont), theme.titleColor,
                                            Qt::AlignCenter);
    m_openLabel->setObjectName(QStringLiteral("headerCurrentPrice"));
    ovrin_add(m_currentPriceView, m_openLabel);
    ovrin_makeLayouts(m_openLabel, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_currentPriceView);
        // The price takes the lower half of the block, under the caption: in a block 60 high it
        // runs from 30 to 60.
        make.top().equalTo(platform::anchors(m_currentPriceView).centerY);
        make.bottom().equalTo(m_currentPriceView);
    });
    m_riseLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRiseFont), theme.titleColor,
                                            Qt::AlignLeft);
    m_riseLabel->setObjectName(QStringLiteral("headerRise"));
    // The text is always rate, line break, change, so the label needs exactly two lines; with one,
    // the change would be lost.
    m_riseLabel->setNumberOfLines(2);
    ovrin_add(m_currentPriceView, m_riseLabel);
    ovrin_makeLayouts(m_riseLabel, [this](platform::ConstraintMaker& make) {
        // The change hangs on the price's right edge while the price itself is centred in the
        // block, so a longer change text does not push the price aside.
        make.left().equalTo(platform::anchors(m_openLabel).right).offset(style::kRiseGap);
        make.centerY().equalTo(m_openLabel);
    });
}

void OVRINPositionDetailPriceViewzqv::setPositionModel(const OVRINTradePositionModelPtr& position) {
    m_positionModel = position;
    // A null position is drawn as a default-constructed one, which clears what an earlier position
    // left in the labels.
    const OVRINTradePositionModelzqv shown = position ? *position : OVRINTradePositionModelzqv{};
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Prices at the symbol's digits: "2038.30", not "2038.3".
    const auto atDigits = [&shown](const QString& price) {
        return OVRINQuotationUtilzqv::priceWithDigits(price, shown.priceScale);
    };
    m_openPriceView->valueLabel()->setText(atDigits(shown.openPrice));
    // "+" in front of a change of 0 or more; the rate is read by its sign ("-0.45%").
    const auto signedText = [](const QString& text) { return text.isEmpty() ? text : addSymbol(text); };
    m_riseLabel->setText(
        QStringLiteral("%1\n%2").arg(signedText(shown.u_priceChangeRate), signedText(atDigits(shown.u_priceChange))));
    m_openLabel->setText(atDigits(shown.currentPrice));
    // The test is strictly above zero, so a change of exactly 0 carries a plus sign but takes the
    // fall colour. When prices are not live, live_prices::colour() has the last word on either
    // colour.
    const QColor color = live_prices::colour(position_texts::isAboveZero(shown.u_priceChange) ? theme.increasePriceColor
                                                                                              : theme.decreasePriceColor);
    m_riseLabel->setTextColor(color);
    m_openLabel->setTextColor(color);
}
