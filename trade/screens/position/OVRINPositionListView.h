#pragma once

// The open positions of the current trading account, one card each, with live price,
// change and floating profit. The same view sits in the Trade tab's positions page and in
// the live room's position sheet. It holds the manager's own records: the manager fetches,
// caches and reprices them and tells the view when the list or one position changed. The
// view closes positions, edits their stops, publishes them and opens their detail page.

#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "trade/core/records/OVRINTradePositionModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <QPointer>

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

    // Starts the placeholders while the list is empty, then asks the manager; the list
    // arrives through the list callback. Without a usable account the placeholders and
    // the refresh end at once.
    void loadListData();
    // The card's close and publish actions.
    void ovrin_closePosition(const OVRINTradePositionModelPtr& position);
    void ovrin_showFollowAlert(const OVRINTradePositionModelPtr& position);
    void ovrin_settingPosition(const OVRINTradePositionModelPtr& position);
    // Ends the placeholders and shows or removes the empty state.
    void ovrin_onDataSourceCountChanged();

    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;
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
    QList<OVRINTradePositionModelPtr> m_dataSourceArray;
    QPointer<OVRINBaseAlertSheetViewzqv> m_parentSheet;
};
