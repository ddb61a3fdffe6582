#include "funding/screens/remit/OVRINRemitInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/screens/remit/OVRINRemitReveiverInfoCellzqv.h"
#include "funding/screens/remit/OVRINRemitUserInfoSubmitViewControllerzqv.h"
#include "funding/bases/offlineorder/OfflineRows.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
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

void OVRINRemitInfoViewControllerzqv::registerReceiverRow(platform::TableView& table) {
    ovrin_registeCellWithClass<OVRINRemitReveiverInfoCellzqv>(&table);
}

void OVRINRemitInfoViewControllerzqv::cancelOrder(OVRINBaseNetServicezqv::Completion done) {
    FundingOrders::shared().cancelRemittance(remitId(), std::move(done));
}

std::shared_ptr<OVRINBaseRemitModelzqv> OVRINRemitInfoViewControllerzqv::orderOf(const OVRINResponseResultzqv& result) {
    m_info = orderFrom<OVRINRemitListModelzqv>(result);
    return m_info;
}

std::shared_ptr<platform::ViewController> OVRINRemitInfoViewControllerzqv::makeProofForm() {
    return std::make_shared<OVRINRemitUserInfoSubmitViewControllerzqv>(m_info, isFromRecord());
}

platform::TableViewCell* OVRINRemitInfoViewControllerzqv::receiverRow(platform::TableView& table,
                                                                      const platform::IndexPath& path) {
    auto* row = static_cast<OVRINRemitReveiverInfoCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINRemitReveiverInfoCellzqv>(), path));
    row->setInfoModel(*m_info);
    return row;
}

int OVRINRemitInfoViewControllerzqv::tipFontSize() const { return kTipFont; }

double OVRINRemitInfoViewControllerzqv::heightForHeader(platform::TableView&, int) { return kHeaderHeight; }

QWidget* OVRINRemitInfoViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    return offline_rows::sectionHeader(NSLocalizedString(
        section == 0 ? QStringLiteral("Remit_PleasePaySectionTitle") : QStringLiteral("Receiver_AccountSetionTitle")));
}
