#pragma once

#include "foundation/network/OVRINResponseResultzqv.h"
#include "funding/core/payment/OVRINAuditStepModelzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QList>
#include <functional>
#include <optional>

// What the status pages of one deposit and of one withdrawal share: the page is bound to the
// order's live state in the funding orders' store (FundingOrders::order), shown with its
// loading, empty and failed states (a link without a number shows the empty state and reads
// nothing); the store reads it again whenever the server tells a change of it, and the page
// has it read again each time it appears, so that it follows the order's status without a
// tap; an order shown stays when a later reading fails. A list of two sections: the steps of
// the review on their card, then the card of the order's figures and the remark under it.
// The list ends above the bottom buttons, which are each page's own, as are the order's kind,
// the figures card and the remark.
class AuditResultPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    // What differs as data.
    struct Shape {
        // Whether a server failure (500) shows the network error state; otherwise the
        // failed state.
        bool failureAsNetworkError = false;
        // Whether the steps' card top and bottom show before any step is known.
        bool progressCardWhileEmpty = false;
    };

    const QList<OVRINAuditStepModelzqv>& stepArray() const { return m_steps; }

    // Has the order read again (the user's own action on it); the page shows what comes.
    void getDataInfo();
    void followOrder() { getDataInfo(); }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;

protected:
    explicit AuditResultPage(Shape shape);
    // Sets up the list and binds it to the order.
    void viewDidLoad() override;

    // The order's number; empty: nothing to read.
    virtual QString orderNumber() const = 0;
    // Which kind of order the number names.
    virtual FundingOrderKind orderKind() const = 0;
    // Keeps the order an answer brought and gives its steps; none when it brought none.
    virtual std::optional<QList<OVRINAuditStepModelzqv>> takeOrder(const OVRINResponseResultzqv& result) = 0;
    // After an order has been taken, before the list shows it.
    virtual void orderTaken() {}
    virtual bool hasOrder() const = 0;
    virtual void registerInfoCell(platform::TableView& table) = 0;
    virtual platform::TableViewCell* infoCell(platform::TableView& table, const platform::IndexPath& path) = 0;
    virtual double infoCellHeight() const = 0;
    // Fills the remark row under the figures card.
    virtual void fillRemark(platform::TableViewCell& cell) = 0;

private:
    bool showsProgressCard() const;

    // Shows the order an answer brought; false when it brought none.
    bool showOrder(const OVRINResponseResultzqv& result);
    // The order's state as the store holds it: the order, or the empty, failed or
    // network-error state.
    void drawOrder();

    Shape m_shape;
    QList<OVRINAuditStepModelzqv> m_steps;
};
