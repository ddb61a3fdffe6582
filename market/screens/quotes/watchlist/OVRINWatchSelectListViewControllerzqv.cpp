/*
 * Shows the symbols of one market category as a table and carries out the star taps of its rows.
 * The list is read from the quotation manager once, when the view loads, while the watched state
 * is looked up each time a row is drawn. ovrin_chanegWatchStatus is static and takes the table as
 * an argument, so the search results use the same path for their own rows.
 */
#include "market/screens/quotes/watchlist/OVRINWatchSelectListViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectListTableViewCellzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/TableView.h"
#include "ui/list/UITableView+Register.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

OVRINWatchSelectListViewControllerzqv::OVRINWatchSelectListViewControllerzqv(const QString& categoryCode)
    : m_categoryCode(categoryCode) {}

void OVRINWatchSelectListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINWatchSelectListTableViewCellzqv>(table);
    // A category the manager has no list for gives an empty table.
    m_symbols = OVRINQuotationManagerzqv::sharedInstance().ovrin_filterSymbolsWithCategoryCode(m_categoryCode).value_or(
        QList<OVRINSymbolModelPtr>{});
    table->setContentInset(QMarginsF());
    table->reloadData();
}

void OVRINWatchSelectListViewControllerzqv::ovrin_chanegWatchStatus(platform::TableView* table, const OVRINSymbolModelPtr& model,
                                                                    bool watch, std::function<void(bool saved)> done) {
    OVRINQuotationManagerzqv& manager = OVRINQuotationManagerzqv::sharedInstance();
    const QString code = model ? model->symbolCode : QString();
    // The answer can come after the screen has closed, so the table is held by a QPointer that
    // turns null when it is destroyed. The symbol is remembered by code, not by row.
    auto answer = [table = QPointer<platform::TableView>(table), code, done = std::move(done)](bool saved) {
        if (table) {
            const bool watched = OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(code);
            for (platform::TableViewCell* cell : table->visibleCells()) {
                auto* row = qobject_cast<OVRINWatchSelectListTableViewCellzqv*>(cell);
                // Rows are reused, so the tapped one may show another symbol by now. Comparing
                // codes finds the right rows, and rows out of sight read the state when they are
                // next drawn.
                if (row && row->symbolModel() && row->symbolModel()->symbolCode == code)
                    row->ovrin_onWatchStatusChanged(watched);
            }
        }
        if (done)
            done(saved);
    };
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        // Answering first turns the spinner back into the star and tells `done` that nothing was
        // saved, before the sign-in page opens.
        answer(false);
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/login")));
        return;
    }
    // The callback is moved in both branches, which is fine because just one of them runs.
    if (watch)
        manager.addWatch(code, std::move(answer));
    else
        manager.removeWatch(code, std::move(answer));
}

void OVRINWatchSelectListViewControllerzqv::reloadStars() {
    // A page whose view has not loaded needs no reload, since its rows read the manager when they
    // are first drawn.
    if (isViewLoaded())
        tableView()->reloadData();
}

int OVRINWatchSelectListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINWatchSelectListViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_symbols.size()); }

platform::TableViewCell* OVRINWatchSelectListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    // The cast relies on viewDidLoad having registered this same cell class.
    auto* row = static_cast<OVRINWatchSelectListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINWatchSelectListTableViewCellzqv>(), path));
    // value() gives a null model for a row outside the list, and the check in the next call then
    // skips the lookup by code.
    const OVRINSymbolModelPtr model = m_symbols.value(path.row);
    row->setSymbolModel(model, model && OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(model->symbolCode));
    row->selectBlock = [table = &table](const OVRINSymbolModelPtr& symbol, bool watch) {
        ovrin_chanegWatchStatus(table, symbol, watch);
    };
    return row;
}

double OVRINWatchSelectListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINWatchSelectListTableViewCellzqv::rowHeight();
}

void OVRINWatchSelectListViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (const OVRINSymbolModelPtr model = m_symbols.value(path.row))
        OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(model.get());
}
