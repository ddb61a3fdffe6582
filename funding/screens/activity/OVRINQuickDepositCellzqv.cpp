/*
 * Shows a pay method's preset amounts as tiles, three to a row, above a pill that gives the chosen
 * preset's value in dollars. setModel rebuilds the tiles from the model's amount list, and each
 * tile is tagged with its index so that it can be found again later. A tap runs the tile's
 * selectBlock, which calls selectTile on the cell; that marks the tile, rewrites the pill and
 * hands the dollar amount to customAmountBlock. Tiles do not mark themselves, so the cell alone
 * keeps the choice down to one.
 */
#include "funding/screens/activity/OVRINQuickDepositCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

using namespace activity_metrics;

namespace {


} // namespace

// The new tile has no parent yet; the caller takes it on by adding it to a view.
OVRINQuickDepositGirdCellzqv* OVRINQuickDepositGirdCellzqv::viewWithAmount(const QString& amount) {
    return new OVRINQuickDepositGirdCellzqv(amount);
}

// The amount arrives ready for display, currency symbol included, and is kept in that form; it is
// not a bare number to reckon with.
OVRINQuickDepositGirdCellzqv::OVRINQuickDepositGirdCellzqv(const QString& amount) : m_amount(amount) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBorder(1, theme.lightBackgroundColor);
    setCornerRadius(5);
    setClipsToBounds(true);
    m_amountL = ovrin_createLabelWithText(
        amount, CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), kQuickTileFont),
        theme.titleColor, Qt::AlignCenter);
    ovrin_add(this, m_amountL);
    // With the label centred, the least left margin of 10 holds on the right as well.
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) {
        make.center().equalTo(this);
        make.left().greaterThanOrEqualTo(this).offset(10);
    });
    QPointer<OVRINQuickDepositGirdCellzqv> self(this);
    ::addAction(static_cast<QWidget*>(this), [self] {
        if (self && self->selectBlock)
            self->selectBlock();
    });
}

// Changes the tile's look without running selectBlock, so the cell can mark tiles from code with
// no risk of a loop.
void OVRINQuickDepositGirdCellzqv::setSelected(bool selected) {
    if (selected == m_selected)
        return;
    m_selected = selected;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (selected) {
        QColor fill = kQuickSelected;
        // The alpha is set on a copy, so the fill is a faint tint while the border and text below
        // keep the full colour.
        fill.setAlphaF(0.1);
        setBackgroundColor(fill);
        setBorderColor(kQuickSelected);
        m_amountL->setTextColor(kQuickSelected);
    } else {
        setBackgroundColor(theme.lightBackgroundColor);
        setBorderColor(theme.lightBackgroundColor);
        m_amountL->setTextColor(theme.titleColor);
    }
}

// The height depends on how many rows of tiles the model needs, so it is left to the constraints
// set in ovrin_onInitViews.
double OVRINQuickDepositCellzqv::rowHeight() { return platform::TableView::AutomaticDimension; }

void OVRINQuickDepositCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    m_amountContainer = new platform::View;
    m_label = OVRINLabelzqv::labelWithInset(QMarginsF(32, 0, 12, 0), QString(), kQuickSelected,
                                            platform::Fonts::system(kQuickPillFont), Qt::AlignCenter);
    m_label->setObjectName(QStringLiteral("conversionPill"));
    m_label->setBackgroundColor(theme.lightBackgroundColor);
    m_label->setCornerRadius(kQuickPillHeight / 2.0);
    m_labelImageView = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_currency")));
    m_grayView = new platform::View;
    m_grayView->setBackgroundColor(kQuickBand);
    ovrin_add(contentView(), m_amountContainer);
    ovrin_add(contentView(), m_label);
    ovrin_add(m_label, m_labelImageView);
    ovrin_add(contentView(), m_grayView);
    // Starts at zero height because there are no tiles yet; ovrin_reloadViews updates this one
    // constraint once it knows how many rows there are.
    ovrin_makeLayouts(m_amountContainer, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(contentView());
        make.height().equalTo(0);
    });
    ovrin_makeLayouts(m_label, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.top().equalTo(platform::anchors(m_amountContainer).bottom).offset(kQuickPillGap);
        make.height().equalTo(kQuickPillHeight);
    });
    ovrin_makeLayouts(m_labelImageView, [this](platform::ConstraintMaker& make) {
        make.left().top().bottom().equalTo(m_label);
        make.width().equalTo(kQuickIconWidth);
    });
    // Tying the band to both the pill above and the content's bottom closes the vertical chain.
    // The automatic row height follows from it: tiles, pill gap, pill, band gap and band. Without
    // either tie the row could not derive its height.
    ovrin_makeLayouts(m_grayView, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(contentView());
        make.top().equalTo(platform::anchors(m_label).bottom).offset(kQuickBandGap);
        make.height().equalTo(kQuickBandHeight);
    });
}

// Looks the tiles up by tag instead of keeping a list of pointers, so nothing stale is left after
// a rebuild. The result is empty without a model or amount list.
QList<OVRINQuickDepositGirdCellzqv*> OVRINQuickDepositCellzqv::tiles() const {
    QList<OVRINQuickDepositGirdCellzqv*> out;
    if (!m_model || !m_model->amountList)
        return out;
    for (int i = 0; i < m_model->amountList->amount.size(); ++i)
        if (auto* tile = qobject_cast<OVRINQuickDepositGirdCellzqv*>(m_amountContainer->viewWithTag(kTileTagBase + i)))
            out.append(tile);
    return out;
}

void OVRINQuickDepositCellzqv::setModel(const OVRINChannelModelPtr& model) {
    ovrin_build();
    m_model = model;
    ovrin_reloadViews();
}

// Callers must have checked the model and its amount list, as both are dereferenced here. An
// amount of 100 in EUR worth 108 gives "100EUR=108USD"; without a dollar value the place before
// USD stays empty.
QString OVRINQuickDepositCellzqv::conversionText(int index) const {
    const OVRINVashelAmountListModelzqv& list = *m_model->amountList;
    return QStringLiteral("%1%2=%3USD")
        .arg(list.amount.value(index), list.currency, list.usdAt(index).value_or(QString()));
}

void OVRINQuickDepositCellzqv::ovrin_reloadViews() {
    m_amountContainer->removeAllSubviews();
    if (!m_model || !m_model->amountList)
        return;
    const OVRINVashelAmountListModelzqv& list = *m_model->amountList;
    // Width of a tile when three share the shorter screen side, less two gaps and both side
    // margins. With a side of 375, gaps of 10 and margins of 15 it would be (375 - 20 - 30) / 3 =
    // 108.33, cut to 108 when the geometry is set.
    const double w = (qj_shorterSide() - kQuickTileGap * 2 - kSide * 2) / 3;
    QPointer<OVRINQuickDepositCellzqv> self(this);
    int bottom = 0;
    for (int i = 0; i < list.amount.size(); ++i) {
        // Index 4 lands in row 1, column 1, both counted from zero.
        const int row = i / 3;
        const int column = i % 3;
        auto* tile = OVRINQuickDepositGirdCellzqv::viewWithAmount(
            QStringLiteral("%1%2").arg(list.currencySymbol, list.amount.at(i)));
        tile->setTag(kTileTagBase + i);
        tile->setObjectName(QStringLiteral("quickTile%1").arg(i));
        const int x = int(kQuickTileGap + column * (w + kQuickTileGap));
        const int y = row * (kQuickTileHeight + kQuickRowGap);
        tile->setGeometry(x, y, int(w), kQuickTileHeight);
        // Captures the index and the guarded cell, not the tile, so the choice goes through
        // selectTile like one made from code.
        tile->selectBlock = [self, i] {
            if (self)
                self->selectTile(i);
        };
        m_amountContainer->addSubview(tile);
        bottom = y + kQuickTileHeight;
    }
    // The tiles are placed by geometry and do not stretch their container, so its height is set
    // here to the last tile's lower edge. Five amounts fill two rows: two tile heights and one row
    // gap. An empty list gives 0.
    ovrin_updateLayouts(m_amountContainer,
                        [bottom](platform::ConstraintMaker& make) { make.height().equalTo(bottom); });
    // The pill previews the first preset without marking its tile or reporting an amount.
    if (!list.amount.isEmpty())
        m_label->setText(conversionText(0));
    // Where an amount of one's own is not allowed, the first preset is chosen at once.
    // customAmountBlock then runs inside setModel, so it has to be set beforehand to receive this
    // choice.
    if (list.customAmountDisable && !list.amount.isEmpty())
        selectTile(0);
}

// Clears the marks alone: the pill keeps its text and customAmountBlock is not called.
void OVRINQuickDepositCellzqv::unselectAll() {
    for (OVRINQuickDepositGirdCellzqv* tile : tiles())
        tile->setSelected(false);
}

// Chooses a preset, by tap or from code. An index without a tile changes nothing. Choosing the
// marked tile again reports its amount again, as there is no check for an unchanged choice.
void OVRINQuickDepositCellzqv::selectTile(int index) {
    if (!m_model || !m_model->amountList)
        return;
    auto* tile = qobject_cast<OVRINQuickDepositGirdCellzqv*>(m_amountContainer->viewWithTag(kTileTagBase + index));
    if (!tile)
        return;
    // The old mark is cleared first, so that no more than one tile is ever left selected.
    unselectAll();
    tile->setSelected(true);
    m_label->setText(conversionText(index));
    // A preset without a dollar value gives no amount to deposit.
    const std::optional<QString> usd = m_model->amountList->usdAt(index);
    if (!usd)
        return;
    // Passes on the dollar value, not the local amount on the tile: for "100EUR=108USD" the model
    // carries 108.
    if (customAmountBlock)
        customAmountBlock(OVRINFirstDepositNoviceRechargeModelzqv::withMoney(QStringLiteral("%1").arg(*usd)));
}
