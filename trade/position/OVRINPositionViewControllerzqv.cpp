#include "trade/position/OVRINPositionViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

namespace {

constexpr int kPositionRowHeight = 68, kPositionInset = 15, kPositionLineGap = 6;
const QString kPositionCellId = QStringLiteral("OVRINPositionSummaryCell");

// One position: symbol, side and lots over the open and current price; the profit right.
class PositionSummaryCell : public OVRINBaseTableViewCellzqv {
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    void show(const OVRINTradePositionModelzqv& position) {
        symbolLabel->setText(position.symbol);
        const qint64 side = OVRINQuotationUtilzqv::ovrin_sideWithDirection(position.direction);
        shown = {position.symbol, int(side)};
        sideLabel->setText(QStringLiteral("%1 %2 %3")
                               .arg(OVRINQuotationUtilzqv::ovrin_sideStringWithSide(side), position.volume,
                                    NSLocalizedString(QStringLiteral("Trade_Position_Lots"))));
        sideLabel->setTextColor(OVRINQuotationUtilzqv::colorForSide(side));
        const auto price = [&position](const QString& value) {
            return position.priceScale > 0 ? qj_decimalWithType(0, value, QString(), position.priceScale) : value;
        };
        priceLabel->setText(QStringLiteral("%1 → %2").arg(price(position.openPrice), price(position.currentPrice)));
        profitLabel->setText(OVRINQuotationUtilzqv::currencyString(position.profit));
        profitLabel->setTextColor(OVRINQuotationUtilzqv::currencyColor(position.profit));
    }

    platform::Label* symbolLabel = nullptr;
    platform::Label* sideLabel = nullptr;
    platform::Label* priceLabel = nullptr;
    platform::Label* profitLabel = nullptr;
    // The symbol and side of the position shown, which a long press trades again.
    OVRINSymbolSideModelzqv shown;

protected:
    void ovrin_onInitViews() override {
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        symbolLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(16, platform::FontWeight::Semibold),
                                                theme.titleColor, Qt::AlignLeft);
        sideLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(12, platform::FontWeight::Medium),
                                              theme.titleColor, Qt::AlignLeft);
        priceLabel = ovrin_createLabelWithText(
            QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), 13), theme.subTitleColor,
            Qt::AlignLeft);
        profitLabel = ovrin_createLabelWithText(
            QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), 16), theme.titleColor,
            Qt::AlignRight);
        profitLabel->setObjectName(QStringLiteral("profitLabel"));
        for (platform::Label* label : {symbolLabel, sideLabel, priceLabel, profitLabel})
            ovrin_add(contentView(), label);
        platform::View* content = contentView();
        ovrin_makeLayouts(symbolLabel, [content](platform::ConstraintMaker& make) {
            make.left().equalTo(content).offset(kPositionInset);
            make.top().equalTo(content).offset(kPositionInset);
        });
        ovrin_makeLayouts(sideLabel, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(platform::anchors(symbolLabel).right).offset(8);
            make.centerY().equalTo(symbolLabel);
        });
        ovrin_makeLayouts(priceLabel, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(symbolLabel);
            make.top().equalTo(platform::anchors(symbolLabel).bottom).offset(kPositionLineGap);
        });
        ovrin_makeLayouts(profitLabel, [content](platform::ConstraintMaker& make) {
            make.right().equalTo(content).offset(-kPositionInset);
            make.centerY().equalTo(content);
        });
        auto* rule = new platform::View;
        rule->setBackgroundColor(theme.separatorColor);
        ovrin_add(contentView(), rule);
        ovrin_makeLayouts(rule, [content, &theme](platform::ConstraintMaker& make) {
            make.left().equalTo(content).offset(kPositionInset);
            make.right().bottom().equalTo(content);
            make.height().equalTo(theme.separatorHeight);
        });
    }
};

} // namespace

OVRINPositionViewControllerzqv::OVRINPositionViewControllerzqv() = default;

void OVRINPositionViewControllerzqv::viewDidLoad() {
    OVRINTradeBaseStatusViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setDataSource(this);
    table->setDelegate(this);
    showPositions(OVRINTradeAccountManagerzqv::shardManager().positionArray());
}

void OVRINPositionViewControllerzqv::clearForSignedOut() {
    m_positions.clear();
    OVRINTradeBaseStatusViewControllerzqv::clearForSignedOut();
}

void OVRINPositionViewControllerzqv::showPositions(const QList<OVRINTradePositionModelPtr>& positions) {
    m_positions = positions;
    if (!isViewLoaded())
        return;
    tableView()->reloadData();
    if (m_positions.isEmpty() && OVRINTradeAccountManagerzqv::shardManager().hasAccount()) {
        OVRINPageLoadConfigzqv::Ptr empty = OVRINPageLoadConfigzqv::ovrin_noPositionConfig();
        empty->titleAttr = platform::AttributedString(NSLocalizedString(QStringLiteral("Trade_Position_Empty")));
        empty->imageName = QStringLiteral("qzr_load_nodata");
        ovrin_displayPageLoading(view(), empty);
    } else {
        ovrin_removeAllEmptyStatusView();
    }
}

int OVRINPositionViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINPositionViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_positions.size()); }

platform::TableViewCell* OVRINPositionViewControllerzqv::cellForRow(platform::TableView& table,
                                                                    const platform::IndexPath& path) {
    auto* cell = static_cast<PositionSummaryCell*>(table.dequeueReusableCell(kPositionCellId));
    if (!cell) {
        cell = OVRINBaseTableViewCellzqv::make<PositionSummaryCell>(platform::TableViewCell::Style::Default,
                                                                    kPositionCellId);
        // A long press opens a new order for the row's symbol and side.
        QPointer<PositionSummaryCell> pressed(cell);
        ovrin_addLongPressToShowQuickTranscationWithBlock(cell, [pressed]() -> std::optional<OVRINSymbolSideModelzqv> {
            if (!pressed)
                return std::nullopt;
            return pressed->shown;
        });
    }
    if (const OVRINTradePositionModelPtr position = m_positions.value(path.row))
        cell->show(*position);
    return cell;
}

double OVRINPositionViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kPositionRowHeight;
}

void OVRINPositionViewControllerzqv::ovrin_onMTAccountManagerPositionListChanged(
    const QList<OVRINTradePositionModelPtr>&) {
    // The list as the manager holds it now: a queued call may be older than the list.
    showPositions(OVRINTradeAccountManagerzqv::shardManager().positionArray());
}

void OVRINPositionViewControllerzqv::ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) {
    if (!isViewLoaded())
        return;
    const qsizetype row = m_positions.indexOf(position);
    if (row < 0)
        return;
    if (auto* cell = static_cast<PositionSummaryCell*>(tableView()->cellForRow(platform::IndexPath(0, int(row)))))
        cell->show(*position);
}
