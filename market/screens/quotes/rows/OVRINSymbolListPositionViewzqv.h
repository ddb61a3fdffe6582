#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"

#include <QList>
#include <functional>

namespace platform {
class TableViewCell;
}

// The fold-out under a watch-list row with the user's open positions in the row's symbol
// on the current trading account. Its header strip shows how many there are, their total
// floating profit and the fold arrow; a tap anywhere on the strip folds or unfolds it.
// Unfolded, one row per position: a tap opens the position's detail page, its close
// button closes the whole position at once (a closed market shows when it opens again
// instead, a refusal shows the server's message).
//
// The symbol's own flag holds the fold state, so it survives reused rows and reloads.
// Each draw picks the symbol's positions anew from the account's list; while they are the
// same positions the rows are only drawn again, the table is not reloaded.
class OVRINSymbolListPositionViewzqv : public platform::View,
                                       public platform::TableViewDataSource,
                                       public platform::TableViewDelegate {
    Q_OBJECT
public:
    explicit OVRINSymbolListPositionViewzqv(QWidget* parent = nullptr);

    // The height of a row of `base` points with the fold-out `top` below its band and
    // `bottom` above its lower edge, for `count` positions, folded or not.
    static double rowHeight(double base, double top, double bottom, qsizetype count, bool open);
    // A fold-out added to the row's content view, inset from its sides, `top` below the
    // row's band and `bottom` above the row's lower edge.
    static OVRINSymbolListPositionViewzqv* addUnder(platform::TableViewCell& row, platform::View& band, double top,
                                                    double bottom);
    // The symbol's positions among the account's, in the account's order.
    static QList<OVRINTradePositionModelPtr> positionsOf(const QString& symbolCode,
                                                         const QList<OVRINTradePositionModelPtr>& positions);

    // Draws the symbol with its positions; none leaves the fold-out as it is.
    void setModel(const OVRINSymbolModelPtr& model);
    OVRINSymbolModelPtr model() const { return m_model; }
    const QList<OVRINTradePositionModelPtr>& positionArray() const { return m_positionArray; }

    // Folds or unfolds, as a tap on the strip or the arrow does.
    void ovrin_toggle();
    // Closes the whole position at once.
    void ovrin_close(const OVRINTradePositionModelPtr& position);

    // Gets the symbol after its fold state flipped: its row takes the new height.
    std::function<void(const OVRINSymbolModelPtr& symbol)> onToggleBlock;
    // Runs after the server closed a position.
    std::function<void()> onClosedBlock;

    platform::View* headerContainer() const { return m_headerContainer; }
    platform::Label* positionLabel() const { return m_positionLabel; }
    platform::Label* profitLabel() const { return m_profitLabel; }
    platform::Button* unFoldButton() const { return m_unFoldButton; }
    platform::TableView* table() const { return m_table; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void ovrin_setupViews();
    void drawTotal();

    OVRINSymbolModelPtr m_model;
    QList<OVRINTradePositionModelPtr> m_positionArray;
    platform::View* m_headerContainer = nullptr;
    platform::Label* m_positionLabel = nullptr;
    platform::Label* m_profitLabel = nullptr;
    platform::Button* m_unFoldButton = nullptr;
    platform::TableView* m_table = nullptr;
};
