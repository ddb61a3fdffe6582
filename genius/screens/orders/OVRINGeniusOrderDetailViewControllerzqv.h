#pragma once

// The detail page of one published order: the detail header as the header of an
// otherwise empty table, without the navigation bar (the header has its own back button).
// Opened from a feed row with the order in hand, or by route with "followOrderId", when it
// loads the order itself (loading, then the order or the network-error state). Its actions
// open the genius's profile, the symbol's page and the copy flow; each does nothing while
// no order is shown.

#include "services/router/OVRINRouteParameters.h"
#include "services/router/QZRRouterInstanceCreateProtocol.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailHeaderzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

class OVRINGeniusOrderDetailViewControllerzqv : public OVRINBaseTableViewControllerzqv,
                                                public QZRRouterInstanceCreateProtocol {
    Q_OBJECT
public:
    OVRINGeniusOrderDetailViewControllerzqv();

    // A page showing the order (no request).
    static std::shared_ptr<OVRINGeniusOrderDetailViewControllerzqv> pageWithModel(const OVRINGeniusFollowListModelPtr& model);
    // The router's factory: "followOrderId"; without it the page stays empty.
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override;

    const OVRINGeniusFollowListModelPtr& model() const { return m_model; }
    void setModel(const OVRINGeniusFollowListModelPtr& model) { m_model = model; }
    const QString& followOrderId() const { return m_followOrderId; }
    OVRINGeniusOrderDetailHeaderzqv* header() const { return m_header; }

    // Loads the order of followOrderId (quietly: without the loading page over it).
    void ovrin_request(bool quietly = false);
    ~OVRINGeniusOrderDetailViewControllerzqv() override;

    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    int numberOfRows(platform::TableView&, int) override { return 0; }

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    OVRINGeniusFollowListModelPtr m_model;
    QString m_followOrderId;
    QPointer<OVRINGeniusOrderDetailHeaderzqv> m_header;
};
