/*
 * Draws one symbol's row and keeps it current from the quotation socket. ovrin_onInitViews builds
 * the views and subscribes the row, and the destructor unsubscribes it. A tick for the row's
 * symbol is written into the model and then sent through setModel, the same path a host uses to
 * fill the row, so texts, price colours and star are set in one place. A tap on the star goes to
 * the quotation manager, which setModel asks again on its next run.
 */
#include "market/screens/symbol/OVRINQuotationChangeCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/CommonKit.h"

namespace switch_m = switcher_metrics;

OVRINQuotationChangeCellzqv::~OVRINQuotationChangeCellzqv() {
    // Pairs with addDelegate in ovrin_onInitViews, so that no tick is delivered to a destroyed
    // row.
    OVRINQuotationSocketzqv::sharedInstance().removeDelegate(this);
}

int OVRINQuotationChangeCellzqv::rowHeight() { return switch_m::kRowHeight; }

void OVRINQuotationChangeCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_watchButton = new platform::Button(content);
    m_watchButton->setObjectName(QStringLiteral("watchButton"));
    m_watchButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_add_star")));
    m_watchButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_minus_star")), platform::ControlState::Selected);
    m_watchButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] { watchTapped(); })));
    m_titleLabel = new platform::Label(content);
    m_titleLabel->setFont(platform::Fonts::system(switch_m::kCodeFont, platform::FontWeight::Medium));
    m_titleLabel->setTextColor(theme.titleColor);
    m_priceLabel = new platform::Label(content);
    m_priceLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), switch_m::kPriceFont));
    m_priceLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_chgLabel = new platform::Label(content);
    m_chgLabel->setFont(CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), switch_m::kChangeFont));
    m_chgLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    OVRINQuotationSocketzqv::sharedInstance().addDelegate(this);
    // Paints the unmarked background from the start, for a host that never sets the flag.
    setSelectFlag(false);
}

void OVRINQuotationChangeCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    if (!m_watchButton)
        return;
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_watchButton->setFrame(QRect(switch_m::kInset, (h - switch_m::kStar) / 2, switch_m::kStar, switch_m::kStar));
    // The price column starts at mid-row whatever the inset: with w = 301 its left edge is 301 -
    // kInset - (150 - kInset) = 151, and its right edge stays kInset short of the row's end.
    const int priceWidth = w / 2 - switch_m::kInset;
    m_priceLabel->setFrame(QRect(w - switch_m::kInset - priceWidth, switch_m::kPriceTop, priceWidth, switch_m::kPriceHeight));
    m_chgLabel->setFrame(QRect(w - switch_m::kInset - priceWidth, switch_m::kPriceTop + switch_m::kPriceHeight + switch_m::kChangeGap, priceWidth, switch_m::kChangeHeight));
    const int codeLeft = switch_m::kInset + switch_m::kStar + switch_m::kCodeGap;
    // The code fills the space between the star and the price column; qMax keeps the width from
    // going negative in a very narrow row.
    m_titleLabel->setFrame(QRect(codeLeft, 0, qMax(0, w - switch_m::kInset - priceWidth - codeLeft), h));
}

void OVRINQuotationChangeCellzqv::setModel(const OVRINSymbolModelPtr& model) {
    if (!model)
        return;
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_watchButton->setSelected(OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(model->symbolCode));
    m_titleLabel->setText(model->symbolCode);
    m_priceLabel->setText(model->bid);
    m_priceLabel->setTextColor(OVRINQuotationUtilzqv::colorWithRise(model->bidRiseType, theme.titleColor));
    const QString change = model->u_amplitude();
    m_chgLabel->setText(change);
    m_chgLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(change, theme.titleColor));
}

void OVRINQuotationChangeCellzqv::setSelectFlag(bool selectFlag) {
    m_selectFlag = selectFlag;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QColor background = selectFlag ? theme.lightBackgroundColor : theme.backgroundColor;
    setBackgroundColor(background);
    contentView()->setBackgroundColor(background);
}

void OVRINQuotationChangeCellzqv::ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) {
    // Drops ticks for other symbols, and ticks that come before the row has a model.
    if (!m_model || !quotation.isFor(m_model->symbolCode))
        return;
    // Changes the object m_model points to, so other holders of the same pointer see the new
    // prices too. setModel then redraws the row from it.
    m_model->syncAsk(quotation.a, quotation.b);
    setModel(m_model);
}

void OVRINQuotationChangeCellzqv::watchTapped() {
    if (!m_model)
        return;
    // The star flips first and the branch reads the new state: an unwatched symbol turns selected
    // and is added, a watched one is removed.
    m_watchButton->setSelected(!m_watchButton->isSelected());
    if (m_watchButton->isSelected())
        OVRINQuotationManagerzqv::sharedInstance().addWatch(m_model->symbolCode);
    else
        OVRINQuotationManagerzqv::sharedInstance().removeWatch(m_model->symbolCode);
}
