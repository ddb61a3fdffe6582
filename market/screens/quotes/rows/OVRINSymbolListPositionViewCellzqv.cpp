/*
 * Builds and fills the row of a single position. The views and their layout are made once in
 * ovrin_onInitViews; setModel then writes the texts and colours and may run again and again on the
 * same row. The position kept by setModel is also what a tap on the close button passes to the
 * ovrin_close callback, so the row itself sends no request.
 */
#include "market/screens/quotes/rows/OVRINSymbolListPositionViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/PositionSideTag.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace {
namespace position_row_metrics = quote_row_metrics::fold_out::position_row;
} // namespace

void OVRINSymbolListPositionViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.market.foldOutRows);
    setOvrin_background(this, theme.market.foldOutRows);

    m_sideLabel = position_side_tag::make();
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(position_row_metrics::kTitleFont, platform::FontWeight::Medium));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("positionCloseButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_quotation_close")));
    m_profitLabel = new platform::Label;
    m_profitLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), position_row_metrics::kProfitFont));
    m_profitLabel->setTextColor(theme.increasePriceColor);
    m_profitLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (QWidget* view : std::initializer_list<QWidget*>{m_sideLabel, m_titleLabel, m_closeButton, m_profitLabel})
        ovrin_add(contentView(), view);

    ovrin_makeLayouts(m_sideLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(position_row_metrics::kSideLeft);
        make.centerY().equalTo(0);
        make.height().equalTo(position_row_metrics::kSideHeight);
    });
    // The left half is chained from the side tag and the right half from the close button, so the
    // title starts a gap after the tag and the profit ends a gap before the button, whatever their
    // texts.
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_sideLabel).right).offset(position_row_metrics::kTitleGap);
        make.centerY().equalTo(m_sideLabel);
    });
    ovrin_makeLayouts(m_closeButton, [](platform::ConstraintMaker& make) {
        make.width().height().equalTo(position_row_metrics::kCloseSize);
        make.right().equalTo(-position_row_metrics::kCloseRight);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_profitLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_closeButton).left).offset(-position_row_metrics::kProfitGap);
        make.centerY().equalTo(m_closeButton);
    });
    // The handler reads m_model at the time of the tap, so a reused row hands over the position it
    // shows now. Without a position or a callback the tap does nothing.
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self = QPointer(this)](platform::Button*) {
        if (self && self->m_model && self->ovrin_close)
            self->ovrin_close(self->m_model);
    });
}

// The texts and the position behind the close button change together or not at all: null returns
// before either is touched.
void OVRINSymbolListPositionViewCellzqv::setModel(const OVRINTradePositionModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The three-argument arg() fills all places in one pass, so a symbol that itself held a
    // percent sign and a digit would not be substituted again. Symbol EURUSD with volume 0.10
    // reads EURUSD 0.10 and then the localized lot word.
    m_titleLabel->setText(QStringLiteral("%1 %2 %3").arg(model->symbol, model->volume, NSLocalizedString(QStringLiteral("Deal_Lot"))));
    position_side_tag::show(*m_sideLabel, model->direction);
    m_profitLabel->setText(OVRINQuotationUtilzqv::currencyString(model->profit));
    // Zero and an unknown profit take the rise colour here, unlike the fold-out's total.
    m_profitLabel->setTextColor(model->profit.toDouble() < 0 ? theme.decreasePriceColor : theme.increasePriceColor);
}
