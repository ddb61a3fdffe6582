#include "genius/screens/orders/OVRINGeniusOrderDetailViewControllerzqv.h"

#include "genius/screens/copy/OVRINGeniusFollowViewzqv.h"
#include "platform/core/NotificationCenter.h"

#include "genius/screens/cells/GeniusNavigation.h"
#include "genius/screens/orders/OVRINGeniusOrderDetailHeaderzqv.h"
#include "genius/core/service/OVRINGeniusManagerzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QPointer>

OVRINGeniusOrderDetailViewControllerzqv::OVRINGeniusOrderDetailViewControllerzqv() {
    setPrefersNavigationBarHidden(true);
    setHidesBottomBarWhenPushed(true);
}

std::shared_ptr<OVRINGeniusOrderDetailViewControllerzqv>
OVRINGeniusOrderDetailViewControllerzqv::pageWithModel(const OVRINGeniusFollowListModelPtr& model) {
    auto page = std::make_shared<OVRINGeniusOrderDetailViewControllerzqv>();
    page->setModel(model);
    return page;
}

platform::ViewController::Ptr OVRINGeniusOrderDetailViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    m_followOrderId = parms.value(QStringLiteral("followOrderId")).toString();
    return sharedFromThis();
}

void OVRINGeniusOrderDetailViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    tableView()->setObjectName(QStringLiteral("geniusOrderDetail"));
    tableView()->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    ovrin_setupViews();
    if (!m_followOrderId.isEmpty())
        ovrin_request();
    // A copy of the order shown: its copiers as the back end counts them now.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINGeniusFollowViewzqv::kCopiedNotification, [this](const platform::Notification& note) {
            const QString copied = note.userInfo.value(QStringLiteral("followOrderId")).toString();
            const QString shown = !m_followOrderId.isEmpty() ? m_followOrderId : m_model ? m_model->followOrderId : QString();
            if (copied.isEmpty() || copied != shown)
                return;
            m_followOrderId = shown;
            ovrin_request(true);
        });
}

OVRINGeniusOrderDetailViewControllerzqv::~OVRINGeniusOrderDetailViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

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

void OVRINGeniusOrderDetailViewControllerzqv::ovrin_request(bool quietly) {
    QWidget* host = view();
    if (!quietly)
        ovrin_displayPageLoading(host, OVRINPageLoadConfigzqv::loadingConfig());
    QPointer<OVRINGeniusOrderDetailViewControllerzqv> self(this);
    OVRINGeniusNetServicezqv::ovrin_geniusOrderDetailWithModelClass(
        OVRINModelClass::of<OVRINGeniusFollowListModelPtr>(), m_followOrderId, [self, quietly](const OVRINResponseResultzqv& result) {
            if (!self)
                return;
            const auto* order = result.responseDataAs<OVRINGeniusFollowListModelPtr>();
            if (result.responseCode != 200 || !order || !*order) {
                if (!quietly)
                    ovrin_displayPageLoading(self->view(), OVRINPageLoadConfigzqv::netErrorConfig());
                return;
            }
            ovrin_dismissLoadingView(self->view());
            self->m_model = *order;
            if (self->m_header) {
                self->m_header->setModel(self->m_model);
                self->tableView()->setTableHeaderView(self->m_header);
            }
        });
}
