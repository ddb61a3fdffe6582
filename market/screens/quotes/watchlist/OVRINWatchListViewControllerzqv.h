#pragma once

#include "market/screens/quotes/LiveQuoteListPage.h"
#include "market/screens/quotes/QuotationTabPage.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"

class OVRINWatchListFooterViewzqv;

// The watch list page of the quote tab: the user's watched symbols with live prices (a
// live quote list), with the Add and Edit bar below. The list is the quotation manager's: the page shows a copy of it, syncs it from
// the server on every appearance and writes every change back through the manager.
//
// With the quote settings' positions on, a symbol the current trading account holds
// positions in shows them in a fold-out under its row (the grid style excepted).
//
// Edit mode (the bar's Edit, left with the quote tab's Done) turns every row into an edit
// row: stars mark symbols for removal and, signed in, a long press lifts a row as a
// floating picture of itself that follows the finger, the rows making room as it passes;
// every release saves the order at once. Leaving edit mode saves the list without the marked symbols and
// shows the server's list once it answers; a refused save brings back what the server
// holds, with the server's message.
class OVRINWatchListViewControllerzqv : public LiveQuoteListPage, public QuotationTabPage {
    Q_OBJECT
public:
    OVRINWatchListViewControllerzqv();

    bool editFlag() const override { return m_editFlag; }
    void setEditFlag(bool editing) override;

    OVRINWatchListFooterViewzqv* footView();

    // Syncs the list from the server.
    void getListData();
    // Rebuilds the rows from the manager's list, keeping each symbol's colours and fold-out.
    void ovrin_getWatchListFromCache();
    // Saves the rows' order through the manager.
    void ovrin_updateWatchListToServer();
    void ovrin_reload() override;
    // The fold-out of the symbol opened or closed: its row is drawn again.
    void updateSymbol(const OVRINSymbolModelPtr& symbol);
    platform::ScrollView* ovrin_nestContentScrollView() override { return parentPagesScrollView(); }

    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    // The long press of edit mode: lifts, follows and drops a row (see above).
    void handlelongGesture(platform::GestureRecognizer& gesture);
    platform::LongPressGestureRecognizer* longPress() const { return m_press; }
    // The floating picture of the row being dragged, while a drag is under way.
    platform::ImageView* dragSnapshot() const { return m_snapshot; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool showsEditRows() const override { return m_editFlag; }
    // Every price answer ends a pull-down.
    void priceAnswerApplied(bool success) override;

private:
    // The open positions shown under the row's symbol: none while the quote settings hide
    // them.
    qsizetype positionCountOfRow(int row) const;
    void openAddScreen();
    void startEditing();

    // A picture of the cell, lifted off the list with a shadow.
    platform::ImageView* ovrin_customSnapshoFromView(platform::TableViewCell& cell);
    // What the row shows (its cell's content), when the row is in sight.
    platform::View* rowContent(int row);
    void liftRow(const platform::IndexPath& path, double touchY);
    void followTouch(const platform::IndexPath& path, double touchY);
    void dropRow();

    bool m_editFlag = false;
    QPointer<OVRINWatchListFooterViewzqv> m_footView;
    QPointer<platform::LongPressGestureRecognizer> m_press;
    QPointer<platform::ImageView> m_snapshot;
    // The row the dragged symbol sits in now; -1 when no drag is under way.
    int m_sourceRow = -1;
};
