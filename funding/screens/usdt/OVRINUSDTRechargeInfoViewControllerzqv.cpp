#include "funding/screens/usdt/OVRINUSDTRechargeInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/core/offlineorders/OVRINUSDTNetServicezqv.h"
#include "funding/screens/remit/OVRINRemitOrderInfoCellzqv.h"
#include "funding/screens/remit/OfflineRows.h"
#include "funding/screens/remit/RemitMetrics.h"
#include "funding/screens/usdt/OVRINUSDTReceiverTableViewCellzqv.h"
#include "funding/screens/usdt/OVRINUSDTUserInfoSubmitViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "ui/list/UITableView+Register.h"

using namespace remit_metrics;

namespace {
constexpr double kUsdtPageNoHeader = 0.01;
}

OVRINUSDTRechargeInfoViewControllerzqv::OVRINUSDTRechargeInfoViewControllerzqv(qint64 remitId, bool isFromRecord)
    : OfflineOrderPage(remitId, isFromRecord) {}

std::shared_ptr<OVRINUSDTRechargeInfoViewControllerzqv>
OVRINUSDTRechargeInfoViewControllerzqv::initWithRemitId(qint64 remitId, bool isFromRecord) {
    return std::make_shared<OVRINUSDTRechargeInfoViewControllerzqv>(remitId, isFromRecord);
}

void OVRINUSDTRechargeInfoViewControllerzqv::registerRows(platform::TableView& table) {
    ovrin_registeCellWithClass<OVRINRemitOrderInfoCellzqv>(&table);
    ovrin_registeCellWithClass<OVRINUSDTReceiverTableViewCellzqv>(&table);
}

ZQHTask OVRINUSDTRechargeInfoViewControllerzqv::readOrder(OVRINBaseNetServicezqv::Completion done) {
    return OVRINUSDTNetServicezqv::getUSDTWithUSDTId<OVRINUSDTRemitModelzqv>(remitId(), std::move(done));
}

ZQHTask OVRINUSDTRechargeInfoViewControllerzqv::cancelOrder(OVRINBaseNetServicezqv::Completion done) {
    return OVRINUSDTNetServicezqv::cancelUSDTWithTransfarId(remitId(), std::move(done));
}

std::shared_ptr<OVRINBaseRemitModelzqv> OVRINUSDTRechargeInfoViewControllerzqv::orderOf(const OVRINResponseResultzqv& result) {
    const auto* order = result.responseDataAs<OVRINUSDTRemitModelzqv>();
    m_info = order ? std::make_shared<OVRINUSDTRemitModelzqv>(*order) : nullptr;
    return m_info;
}

void OVRINUSDTRechargeInfoViewControllerzqv::openProofForm() {
    if (!m_info)
        return;
    auto form = std::make_shared<OVRINUSDTUserInfoSubmitViewControllerzqv>(m_info, isFromRecord());
    form->setHidesBottomBarWhenPushed(true);
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(form, true);
}

int OVRINUSDTRechargeInfoViewControllerzqv::numberOfSections(platform::TableView&) { return m_info ? 2 : 0; }

int OVRINUSDTRechargeInfoViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section == 0 ? 1 : 2;
}

platform::TableViewCell* OVRINUSDTRechargeInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    if (path.section == 0) {
        auto* row = static_cast<OVRINRemitOrderInfoCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINRemitOrderInfoCellzqv>(), path));
        row->onTimerEndBlock = platform::guarded(this, [this] { countdownEnded(); });
        row->setInfoModel(m_info);
        return row;
    }
    if (path.row == 0) {
        auto* row = static_cast<OVRINUSDTReceiverTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINUSDTReceiverTableViewCellzqv>(), path));
        row->updateChannelName(m_info->payChannel);
        row->updateTxtId(m_info->receiveAddress);
        return row;
    }
    return offline_rows::tipRow(table, NSLocalizedString(QStringLiteral("Remit_Tips")), kUsdtTipFont);
}

double OVRINUSDTRechargeInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.section == 0)
        return OVRINRemitOrderInfoCellzqv::heightForOrder(m_info.get());
    return platform::TableView::AutomaticDimension;
}

double OVRINUSDTRechargeInfoViewControllerzqv::heightForHeader(platform::TableView&, int) { return kUsdtPageNoHeader; }
