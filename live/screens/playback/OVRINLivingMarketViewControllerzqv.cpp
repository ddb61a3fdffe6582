/*
 * Lists the record's symbols as one table section with a quotation card per row, or a single
 * placeholder row when there are none. Row count, height and cell type all follow from
 * symbolCount(), which reads the current model at each call, so a new model needs no more than a
 * reload. A tap on a card reaches startOrder through the block that cellForRow installs.
 */
#include "live/screens/playback/OVRINLivingMarketViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "live/screens/cells/OVRINLivingQuotationCollectionViewCellzqv.h"
#include "live/screens/playback/OVRINLivingListEmptyCellzqv.h"
#include "platform/ui/view/View.h"
#include "ui/list/UITableView+Register.h"

namespace {

constexpr int kMarketSideInset = 15;
constexpr int kMarketTopInset = 10;

// A row holding one quotation card, 15 points in from each side.
class OVRINLivingMarketQuoteRow : public OVRINBaseTableViewCellzqv {
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    OVRINLivingQuotationCollectionViewCellzqv* card() const { return m_card; }

protected:
    void ovrin_onInitViews() override {
        setBackgroundColor(Qt::transparent);
        contentView()->setBackgroundColor(Qt::transparent);
        // The card is made once per row and reused; cellForRow changes its symbol and its block.
        m_card = new OVRINLivingQuotationCollectionViewCellzqv(contentView());
    }
    void layoutSubviews() override {
        OVRINBaseTableViewCellzqv::layoutSubviews();
        // The card takes its own fixed size, the same one heightForRow reports, and not the row's
        // bounds.
        const QSize size = OVRINLivingQuotationCollectionViewCellzqv::itemSize();
        m_card->setGeometry(kMarketSideInset, 0, size.width(), size.height());
    }

private:
    OVRINLivingQuotationCollectionViewCellzqv* m_card = nullptr;
};

// Registering and dequeuing must use this same id.
const QString kMarketQuoteRowId = QStringLiteral("OVRINLivingMarketQuoteRow");

} // namespace

OVRINLivingMarketViewControllerzqv::OVRINLivingMarketViewControllerzqv() = default;

OVRINLivingMarketViewControllerzqv::~OVRINLivingMarketViewControllerzqv() = default;

void OVRINLivingMarketViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setShowsVerticalScrollIndicator(false);
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    table->setContentInset(QMarginsF(0, kMarketTopInset, 0, 0));
    registerRows(*table);
    table->reloadData();
}

// Before the view is loaded the model is just stored, as asking for the table is left to
// viewDidLoad, whose reload then picks it up.
void OVRINLivingMarketViewControllerzqv::setModel(const OVRINLivingPlaybackModelPtr& model) {
    m_model = model;
    if (isViewLoaded())
        tableView()->reloadData();
}

// A missing model and a missing list both count as 0, which leads to the placeholder.
int OVRINLivingMarketViewControllerzqv::symbolCount() const {
    return m_model && m_model->categoryModelList() ? int(m_model->categoryModelList()->size()) : 0;
}

// Gives null for the placeholder row or when the table has no cell for that row. The row class has
// no Q_OBJECT, so dynamic_cast tells it apart and not qobject_cast.
OVRINLivingQuotationCollectionViewCellzqv* OVRINLivingMarketViewControllerzqv::quotationCell(int row) {
    auto* cell = dynamic_cast<OVRINLivingMarketQuoteRow*>(tableView()->cellForRow(platform::IndexPath(0, row)));
    return cell ? cell->card() : nullptr;
}

int OVRINLivingMarketViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

// Never 0: with no symbols the one row left is the placeholder.
int OVRINLivingMarketViewControllerzqv::numberOfRows(platform::TableView&, int) { return std::max(1, symbolCount()); }

// The path is not needed, since rows in either state share one height. The test must agree with
// cellForRow's, or a row gets the other kind's height.
double OVRINLivingMarketViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return symbolCount() > 0 ? OVRINLivingQuotationCollectionViewCellzqv::itemSize().height()
                             : OVRINLivingListEmptyCellzqv::itemSize().height();
}

void OVRINLivingMarketViewControllerzqv::registerRows(platform::TableView& table) {
    // Before the first row is asked for (the base's table asks while it is made), so that
    // no stand-in is kept for a row class.
    if (m_rowsRegistered)
        return;
    // Both viewDidLoad and cellForRow call this, in whichever order they come; the flag lets the
    // first call do the work.
    m_rowsRegistered = true;
    table.registerCell(kMarketQuoteRowId, [] {
        return OVRINBaseTableViewCellzqv::make<OVRINLivingMarketQuoteRow>(platform::TableViewCell::Style::Default,
                                                                         kMarketQuoteRowId);
    });
    ovrin_registeCellWithClass<OVRINLivingListEmptyCellzqv>(&table);
}

platform::TableViewCell* OVRINLivingMarketViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    registerRows(table);
    // The second test covers a row number from before the list became shorter, which at() below
    // could not serve.
    if (symbolCount() == 0 || path.row >= symbolCount())
        return table.dequeueReusableCell(cellID<OVRINLivingListEmptyCellzqv>(), path);
    platform::TableViewCell* cell = table.dequeueReusableCell(kMarketQuoteRowId, path);
    auto* row = dynamic_cast<OVRINLivingMarketQuoteRow*>(cell);
    if (!row)
        return cell;
    const OVRINSymbolModelPtr symbol = m_model->categoryModelList()->at(path.row);
    OVRINLivingQuotationCollectionViewCellzqv* card = row->card();
    // A row that already shows this symbol is not filled again on a reload.
    if (card->symbolModel() != symbol)
        card->setSymbolModel(symbol);
    // Every button opens order entry for the card's symbol: 0.01 lots, no stops, "living".
    card->actionBlock = [symbol](LivingQuoteAction action) {
        if (symbol)
            OVRINLivingQuotationCollectionViewCellzqv::startOrder(symbol->symbolCode, action);
    };
    return cell;
}
