#pragma once

#include "market/core/warnings/OVRINQuotationWarningAllModelzqv.h"
#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "foundation/livestate/LiveList.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QSet>

namespace platform {
class Button;
}
class LiveBinding;
class OVRINQuotationWarningAllActionViewzqv;
class OVRINQuotationWarningAllTopViewzqv;
class OVRINQuotationWarningTipViewzqv;

// Every price alert of the user, one group per symbol as the server groups them: a
// category filter, the master switch for price-alert messages, each symbol's live bid
// and ask, swipe to delete one alert, and an edit mode that deletes whole groups.
//
// The groups are the price alerts' live state of the chosen category chip (PriceAlerts), read
// each time the page appears and changed by whatever changes the user's alerts; the user's
// choice of groups to delete outlasts the server's answers.
class OVRINQuotationWarningAllViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINQuotationWarningAllViewControllerzqv();

    bool editingFlag() const { return m_editingFlag; }
    QList<OVRINQuotationWarningAllModelPtr> groups();
    OVRINQuotationWarningTipViewzqv* tipView() const { return m_tipView; }
    OVRINQuotationWarningAllTopViewzqv* topView() const { return m_topView; }
    OVRINQuotationWarningAllActionViewzqv* actionView() const { return m_actionView; }
    platform::Button* manageButton() const { return m_manageButton; }

    // Shows the groups of the category (none: all categories), read again.
    void ovrin_request(const OVRINCategorySymbolModelzqv* category);
    void ovrin_handleTip();
    void ovrin_handleActionViewShow(bool show);
    void ovrin_handleActionView();
    void ovrin_selectAll();
    void ovrin_unselectAll();
    void ovrin_delete();
    void ovrin_deleteWithModel(const OVRINQuotationWarningModelPtr& alert);
    void setEditing(bool editing);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    QList<platform::SwipeAction> trailingSwipeActions(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    LiveList<OVRINQuotationWarningAllModelPtr>& groupsState() const;
    void drawGroups();
    void choose(const OVRINQuotationWarningAllModelPtr& group, bool selected);
    // The group's alerts on the list: those of the state but the ones being deleted.
    QList<OVRINQuotationWarningModelPtr> alertsShown(int section);
    void ovrin_deleteRequest();
    void showEmptyStateIfNeeded();
    OVRINQuotationWarningAllModelPtr groupAt(int section);

    bool m_editingFlag = false;
    LiveBinding* m_live = nullptr;
    QString m_categoryCode;
    // The symbols of the groups chosen for deletion.
    QSet<QString> m_selected;
    // The alerts whose deletion is out: off the list until the server answers.
    QSet<QString> m_deleting;
    OVRINQuotationWarningTipViewzqv* m_tipView = nullptr;
    OVRINQuotationWarningAllTopViewzqv* m_topView = nullptr;
    OVRINQuotationWarningAllActionViewzqv* m_actionView = nullptr;
    platform::Button* m_manageButton = nullptr;
};
