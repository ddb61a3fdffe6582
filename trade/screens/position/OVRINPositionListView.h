#pragma once

// The open positions of the current trading account, one card each, with live price,
// change and floating profit. The same view sits in the Trade tab's positions page and in
// the live room's position sheet. It is bound to the book's positions (TradeBook::positions()):
// drawn on every change, read again each time the view shows or is pulled; the manager tells
// it of each position a tick repriced in place. The view closes positions, edits their stops,
// publishes them and opens their detail page.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <QPointer>

class LiveBinding;

class OVRINPositionListView : public platform::View,
                              public platform::TableViewDataSource,
                              public platform::TableViewDelegate,
                              public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Builds the view and asks the manager for the positions.
    explicit OVRINPositionListView(QWidget* parent = nullptr);
    ~OVRINPositionListView() override;

    platform::TableView* tableView() const { return m_tableView; }
    const QList<OVRINTradePositionModelPtr>& dataSourceArray() const { return m_dataSourceArray; }
    // The bottom sheet holding the view (live room); it is dismissed before the view
    // opens another screen. None in the positions page.
    OVRINBaseAlertSheetViewzqv* parentSheet() const { return m_parentSheet; }
    void setParentSheet(OVRINBaseAlertSheetViewzqv* sheet) { m_parentSheet = sheet; }

    // Has the book read the positions again (a pull); without a usable account the
    // placeholders and the refresh end at once.
    void loadListData();
    // The positions read again: the view came in sight.
    void readAgain();
    // The card's close and publish actions.
    void ovrin_closePosition(const OVRINTradePositionModelPtr& position);
    void ovrin_showFollowAlert(const OVRINTradePositionModelPtr& position);
    void ovrin_settingPosition(const OVRINTradePositionModelPtr& position);
    // Ends the placeholders and shows or removes the empty state.
    void ovrin_onDataSourceCountChanged();

    void ovrin_onMTAccountManagerPositionChanged(const OVRINTradePositionModelPtr& position) override;

    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    void setupViews();
    // Runs the action now, or after the parent sheet has gone.
    void afterLeavingSheet(std::function<void()> action);
    void showList(const QList<OVRINTradePositionModelPtr>& positions);

    platform::TableView* m_tableView = nullptr;
    QPointer<LiveBinding> m_live;
    QList<OVRINTradePositionModelPtr> m_dataSourceArray;
    QPointer<OVRINBaseAlertSheetViewzqv> m_parentSheet;
};
