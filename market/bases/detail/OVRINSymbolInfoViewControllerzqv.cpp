/*
 * Shows a symbol's rules as a one-section table that is filled by a single request. Loading puts
 * an overlay on the page, and the answer either replaces the row list and reloads the table or
 * swaps in a failed overlay whose button starts the same load again. The table then pulls its row
 * count, heights and cells from that list, so a changed list shows only after a reload. Cell
 * layout and row height share one height calculation, which keeps the value text inside its row.
 */
#include "market/bases/detail/OVRINSymbolInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/bases/detail/DetailMetrics.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QLabel>
#include <QPointer>

namespace {

// Height of a row with at most one value line; each further line adds kSummaryLine.
constexpr double kSummaryRow = 44;
constexpr double kSummaryLine = 20;

// Changes only the text colour, on a copy of the label's palette, so its other colours stay as
// they were.
void summaryLabelColor(QLabel* label, const QColor& color) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, color);
    label->setPalette(palette);
}

} // namespace

OVRINSymbolInfoViewControllerzqv::OVRINSymbolInfoViewControllerzqv(const QString& symbolCode)
    : m_symbolCode(symbolCode) {}

void OVRINSymbolInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Symbol_Summary")));
    ovrin_loadData();
    tableView()->reloadData();
}

// Also serves as the retry, so it puts the loading overlay up itself each time. A failure leaves
// the rows already held untouched.
void OVRINSymbolInfoViewControllerzqv::ovrin_loadData() {
    ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
    QPointer<OVRINSymbolInfoViewControllerzqv> self(this);
    OVRINQuotationNetService::getSymbolInfoWithSymbolCode<OVRINSymbolInfoItemzqv>(
        m_symbolCode, [self](const OVRINResponseResultzqv& result) {
            // The answer can arrive after the page is destroyed; the QPointer is then null and
            // nothing of the page may be touched.
            if (!self)
                return;
            ovrin_dismissLoadingView(self->view());
            if (!result.isSuccess()) {
                // The failed overlay's button asks again.
                ovrin_displayPageLoading(self->view(), OVRINPageLoadConfigzqv::failedConfig([self] {
                                             // The button can be pressed much later than the
                                             // answer came, so the page is checked again here.
                                             if (self)
                                                 self->ovrin_loadData();
                                         }));
                return;
            }
            // A successful answer without a list of this type yields null, which is shown as an
            // empty table.
            const auto* rows = result.responseDataAs<QList<OVRINSymbolInfoItemzqv>>();
            self->m_items = rows ? *rows : QList<OVRINSymbolInfoItemzqv>();
            self->tableView()->reloadData();
        });
}

int OVRINSymbolInfoViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINSymbolInfoViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_items.size()); }

double OVRINSymbolInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    // QList::value gives a default item for a row out of range, so such a row gets the plain
    // height instead of an invalid access.
    const qsizetype lines = m_items.value(path.row).value.size();
    // Three value lines give 44 + 20 * 2 = 84; none or one gives 44.
    return lines < 2 ? kSummaryRow : kSummaryRow + kSummaryLine * double(lines - 1);
}

platform::TableViewCell* OVRINSymbolInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                     const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINSymbolInfoItemzqv item = m_items.value(path.row);
    auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Subtitle, item.key);
    cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    cell->textLabel()->setText(item.key);
    cell->textLabel()->setFont(platform::Fonts::system(detail_metrics::kSymbolInfoPageCellFont, platform::FontWeight::Medium));
    summaryLabelColor(cell->textLabel(), theme.titleColor);
    cell->detailTextLabel()->setText(item.footer);
    cell->detailTextLabel()->setFont(platform::Fonts::system(detail_metrics::kSymbolInfoPageCellSize11Font, platform::FontWeight::Medium));
    summaryLabelColor(cell->detailTextLabel(), theme.subTitleColor);
    // The value lines become one text with line breaks, matching the line count heightForRow works
    // from.
    auto* value = new platform::Label(item.value.join(QLatin1Char('\n')), cell->contentView());
    value->setObjectName(QStringLiteral("valueLabel"));
    value->setFont(platform::Fonts::system(detail_metrics::kSymbolInfoPageValueFont));
    value->setTextColor(theme.subTitleColor);
    value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    value->setNumberOfLines(0);
    value->setAdjustsFontSizeToFitWidth(true);
    const int width = table.width();
    const int height = int(heightForRow(table, path));
    // The value starts 8 points after the title's natural width, so fonts and text must be set
    // before this. With a padding of 15, a title 80 wide and a table 375 wide, it starts at 103
    // and is 375 - 15 - 103 = 257 wide. A title too long for the row gives width 0, not a negative
    // one.
    const int titleRight = int(theme.xPadding) + cell->textLabel()->sizeHint().width() + 8;
    value->setFrame(QRect(titleRight, 0, qMax(0, width - int(theme.xPadding) - titleRight), height));
    return cell;
}
