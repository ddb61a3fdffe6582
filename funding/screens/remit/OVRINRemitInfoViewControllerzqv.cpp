#include "funding/screens/remit/OVRINRemitInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/screens/remit/OVRINRemitOrderInfoCellzqv.h"
#include "funding/screens/remit/OVRINRemitReveiverInfoCellzqv.h"
#include "funding/screens/remit/OVRINRemitUserInfoSubmitViewControllerzqv.h"
#include "funding/screens/remit/OfflineRows.h"
#include "funding/screens/remit/RemitMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/list/UITableView+Register.h"

using namespace remit_metrics;

OVRINRemitInfoViewControllerzqv::OVRINRemitInfoViewControllerzqv() : OfflineOrderPage(0, false) {}

std::shared_ptr<OVRINRemitInfoViewControllerzqv> OVRINRemitInfoViewControllerzqv::initWithRemitId(qint64 remitId,
                                                                                                  bool isFromRecord) {
    auto page = std::make_shared<OVRINRemitInfoViewControllerzqv>();
    page->remitIdText = QString::number(remitId);
    page->isFromRecordText = isFromRecord ? QStringLiteral("1") : QStringLiteral("0");
    return page;
}

void OVRINRemitInfoViewControllerzqv::viewDidLoad() {
    // The route hands the id and the flag over as text.
    setOrderId(remitIdText.toLongLong(), isFromRecordText == QLatin1String("1")
                                             || isFromRecordText.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0);
    OfflineOrderPage::viewDidLoad();
}

void OVRINRemitInfoViewControllerzqv::registerRows(platform::TableView& table) {
    ovrin_registeCellWithClass<OVRINRemitOrderInfoCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINRemitReveiverInfoCellzqv>(&table);
}

ZQHTask OVRINRemitInfoViewControllerzqv::readOrder(OVRINBaseNetServicezqv::Completion done) {
    return OVRINVashelNetServicezqv::getRemitWithRemitId<OVRINRemitListModelzqv>(remitId(), std::move(done));
}

ZQHTask OVRINRemitInfoViewControllerzqv::cancelOrder(OVRINBaseNetServicezqv::Completion done) {
    return OVRINVashelNetServicezqv::cancelRemitWithTransfarId(remitId(), std::move(done));
}

std::shared_ptr<OVRINBaseRemitModelzqv> OVRINRemitInfoViewControllerzqv::orderOf(const OVRINResponseResultzqv& result) {
    const auto* order = result.responseDataAs<OVRINRemitListModelzqv>();
    m_info = order ? std::make_shared<OVRINRemitListModelzqv>(*order) : nullptr;
    return m_info;
}

void OVRINRemitInfoViewControllerzqv::openProofForm() {
    if (!m_info)
        return;
    auto form = std::make_shared<OVRINRemitUserInfoSubmitViewControllerzqv>(m_info, isFromRecord());
    form->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(form, true);
}

int OVRINRemitInfoViewControllerzqv::numberOfSections(platform::TableView&) { return m_info ? 2 : 0; }

int OVRINRemitInfoViewControllerzqv::numberOfRows(platform::TableView&, int section) { return section == 0 ? 1 : 2; }

platform::TableViewCell* OVRINRemitInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                     const platform::IndexPath& path) {
    if (path.section == 0) {
        auto* row = static_cast<OVRINRemitOrderInfoCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINRemitOrderInfoCellzqv>(), path));
        row->onTimerEndBlock = platform::guarded(this, [this] { countdownEnded(); });
        row->setInfoModel(m_info);
        return row;
    }
    if (path.row == 0) {
        auto* row = static_cast<OVRINRemitReveiverInfoCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINRemitReveiverInfoCellzqv>(), path));
        row->setInfoModel(*m_info);
        return row;
    }
    return offline_rows::tipRow(table, NSLocalizedString(QStringLiteral("Remit_Tips")), kTipFont);
}

double OVRINRemitInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.section == 0)
        return OVRINRemitOrderInfoCellzqv::heightForOrder(m_info.get());
    return platform::TableView::AutomaticDimension;
}

double OVRINRemitInfoViewControllerzqv::heightForHeader(platform::TableView&, int) { return kHeaderHeight; }

QWidget* OVRINRemitInfoViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return offline_rows::sectionHeader(NSLocalizedString(
        section == 0 ? QStringLiteral("Remit_PleasePaySectionTitle") : QStringLiteral("Receiver_AccountSetionTitle")));
}
