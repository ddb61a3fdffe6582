/*
 * Shows one order in a table header and keeps it in step with the shared GeniusOrders store. The
 * order id is the key to everything: it comes from the route or from the model handed in, and
 * viewDidLoad binds the page to the store's value for it. Each change, and each finished
 * ovrin_request, ends in drawOrder, which copies the held order into m_model and the header. The
 * header's callbacks read m_model when tapped, so they act on the order last drawn.
 */
#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"

#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailHeaderzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "genius/core/service/GeniusOrders.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "ui/base/LiveBinding.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

OVRINGeniusOrderDetailViewControllerzqv::OVRINGeniusOrderDetailViewControllerzqv() {
    setPrefersNavigationBarHidden(true);
    setHidesBottomBarWhenPushed(true);
}

// The model is set before the view loads, so viewDidLoad can draw it at once and take the order id
// from it.
std::shared_ptr<OVRINGeniusOrderDetailViewControllerzqv>
OVRINGeniusOrderDetailViewControllerzqv::pageWithModel(const OVRINGeniusFollowListModelPtr& model) {
    auto page = std::make_shared<OVRINGeniusOrderDetailViewControllerzqv>();
    page->setModel(model);
    return page;
}

// Configures this page and returns it, not a new one; sharedFromThis requires that a shared_ptr
// already owns it. A missing parameter gives an empty id.
platform::ViewController::Ptr OVRINGeniusOrderDetailViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    m_followOrderId = parms.value(QStringLiteral("followOrderId")).toString();
    return sharedFromThis();
}

void OVRINGeniusOrderDetailViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    tableView()->setObjectName(QStringLiteral("geniusOrderDetail"));
    tableView()->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    ovrin_setupViews();
    // An id from the route takes precedence; the model's id just fills the gap.
    if (m_followOrderId.isEmpty() && m_model)
        m_followOrderId = m_model->followOrderId;
    // Without an id there is nothing to look up in the store, so no binding is made and the header
    // stays as ovrin_setupViews left it.
    if (m_followOrderId.isEmpty())
        return;
    // Opened by its id alone: the loading view until the order is read.
    if (!m_model && !GeniusOrders::shared().order(m_followOrderId).isKnown())
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
    // The order as the server keeps it: read each time the page appears, changed by what the
    // genius does with it and by the copies counted (the public topic, followed while the
    // page is open).
    auto* live = new LiveBinding(*this);
    live->show(GeniusOrders::shared().order(m_followOrderId), [this] { drawOrder(); });
}

// Runs for the binding and after a refresh alike, and takes the outcome from the store's held
// value and status.
void OVRINGeniusOrderDetailViewControllerzqv::drawOrder() {
    const LiveValue<OVRINGeniusFollowListModelPtr>& held = GeniusOrders::shared().order(m_followOrderId);
    if (!held.value()) {
        // Never read: the page says the network failed; a row's order stays shown.
        if (held.status() == LiveStatus::Failed && !m_model)
            ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::netErrorConfig());
        return;
    }
    ovrin_dismissLoadingView(view());
    m_model = held.value();
    // m_header is a QPointer, so it reads as null once the view is gone. The table is given the
    // header again because setModel may have changed its height.
    if (m_header) {
        m_header->setModel(m_model);
        tableView()->setTableHeaderView(m_header);
    }
}

OVRINGeniusOrderDetailViewControllerzqv::~OVRINGeniusOrderDetailViewControllerzqv() = default;

// The model is set first so that the header has its final size when the table receives it. A null
// model is accepted and leaves the texts empty.
void OVRINGeniusOrderDetailViewControllerzqv::ovrin_setupViews() {
    m_header = new OVRINGeniusOrderDetailHeaderzqv;
    m_header->setModel(m_model);
    QPointer<OVRINGeniusOrderDetailViewControllerzqv> self(this);
    m_header->infoBlock = [self] {
        if (self && self->m_model)
            genius_navigation::pushGeniusProfile(self->navigationController(), self->m_model->userId);
    };
    m_header->quotationBlock = [self] {
        if (!self || !self->m_model)
            return;
        OVRINSymbolModelzqv symbol;
        symbol.symbolCode = self->m_model->symbol;
        OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(&symbol, self->m_model->orderSide());
    };
    m_header->copyBlock = [self] {
        if (self && self->m_model)
            OVRINGeniusManagerzqv::follow(self.data(), *self->m_model, self->m_model->orderSide(),
                                          self->m_model->volume());
    };
    tableView()->setTableHeaderView(m_header);
}

// Does nothing without an id. The refresh's bool is ignored, since drawOrder reads the result from
// the store; the guarded callback is tied to this page.
void OVRINGeniusOrderDetailViewControllerzqv::ovrin_request(bool quietly) {
    if (m_followOrderId.isEmpty())
        return;
    if (!quietly)
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::loadingConfig());
    GeniusOrders::shared().order(m_followOrderId).refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { drawOrder(); }));
}
