/*
 * Builds two equal price blocks side by side once, at construction, and afterwards only rewrites
 * their texts and colours. The data enters through setPositionModel(), which keeps the shared
 * order and draws from a local copy of it. The view does not watch the order itself: whoever
 * changes the order's price has to hand the order in again, even when it is the same object.
 */
#include "trade/screens/dealdetail/OVRINPendingDetailPriceViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "market/bases/widgets/LivePrices.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailPageParts.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = detail_style;
}

OVRINPendingDetailPriceViewzqv::OVRINPendingDetailPriceViewzqv(QWidget* parent) : platform::View(parent) { setupView(); }

void OVRINPendingDetailPriceViewzqv::setupView() {
    m_currentPriceView = detail_parts::priceBlock(QStringLiteral("Position_CurrentPrice"));
    m_currentPriceView->setObjectName(QStringLiteral("pendingHeaderCurrent"));
    m_openPriceView = detail_parts::priceBlock(QStringLiteral("Position_OpenPrice"));
    m_openPriceView->setObjectName(QStringLiteral("pendingHeaderOpen"));
    ovrin_add(this, m_currentPriceView);
    ovrin_add(this, m_openPriceView);
    ovrin_makeLayouts(m_currentPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(style::kBlockLeft);
        make.top().equalTo(this).offset(style::kBlockTop);
        make.bottom().equalTo(this).offset(-style::kBlockBottom);
        // Half the view less half of both insets and the gap makes the two blocks equally wide.
        // With insets of 16, a gap of 8 and a view of 360, each gets 180 - 20 = 160, and 16 + 160
        // + 8 + 160 + 16 fills the 360.
        make.width().equalTo(this).multipliedBy(0.5).offset(-(style::kBlockLeft + style::kBlockGap + style::kBlockRight) / 2);
    });
    ovrin_makeLayouts(m_openPriceView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_currentPriceView).right).offset(style::kBlockGap);
        make.right().equalTo(this).offset(-style::kBlockRight);
        make.top().bottom().equalTo(m_currentPriceView);
    });
}

void OVRINPendingDetailPriceViewzqv::setPositionModel(const OVRINTradePendingModelPtr& order) {
    // There is no early return for an unchanged pointer, because the page alters the order in
    // place on each quotation and passes the same pointer again.
    m_positionModel = order;
    // A null order is drawn as a default-constructed one, so the lines below need no null checks
    // and no price of an earlier order stays on screen.
    const OVRINTradePendingModelzqv shown = order ? *order : OVRINTradePendingModelzqv{};
    m_currentPriceView->valueLabel()->setText(OVRINQuotationUtilzqv::priceWithDigits(shown.currentPrice, shown.priceScale));
    // The colour is chosen at the moment of drawing, so a change in whether prices are live shows
    // only after another call.
    m_currentPriceView->valueLabel()->setTextColor(live_prices::colour(OVRINQuotationUtilzqv::colorWithRise(shown.u_RiseType)));
    m_openPriceView->valueLabel()->setText(OVRINQuotationUtilzqv::priceWithDigits(shown.pendingPrice, shown.priceScale));
    m_openPriceView->valueLabel()->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
}
