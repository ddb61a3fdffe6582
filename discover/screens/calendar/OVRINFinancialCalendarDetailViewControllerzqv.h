#pragma once

#include "discover/screens/calendar/OVRINFinancialCalendarDetailHeaderzqv.h"
#include "discover/core/events/OVRINFinancialCalendarDetailModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>


// One economic event in depth: its header (title, time, figures, description, trend chart)
// over the list of the indicator's past releases. The detail loads once, when the page
// loads; a failure shows the network-error state whose retry loads it again. The share
// button shares the event's web page. An event without both identifiers asks nothing of the
// server and shows the failed state.
class OVRINFinancialCalendarDetailViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINFinancialCalendarDetailViewControllerzqv();

    // The event the page shows; set before the page loads.
    void setListModel(const OVRINFinancialCalendarListModelPtr& listModel) { m_listModel = listModel; }
    const OVRINFinancialCalendarListModelPtr& listModel() const { return m_listModel; }
    const OVRINFinancialCalendarDetailModelPtr& model() const { return m_model; }
    OVRINFinancialCalendarDetailHeaderzqv* header() const { return m_header; }

    void ovrin_requestDetail();
    void ovrin_share();
    // The title and address the share button shares.
    QString shareTitle() const;
    QString shareLink() const;

    platform::TableView::Style tableViewStyle() const override { return platform::TableView::Style::Plain; }
    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupTable();
    void ovrin_setupHeader();
    bool showsHistory() const;

    OVRINFinancialCalendarListModelPtr m_listModel;
    OVRINFinancialCalendarDetailModelPtr m_model;
    QPointer<OVRINFinancialCalendarDetailHeaderzqv> m_header;
};
