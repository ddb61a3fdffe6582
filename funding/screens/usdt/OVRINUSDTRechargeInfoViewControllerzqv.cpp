/*
 * Supplies the USDT parts of an order page whose general flow belongs to OfflineOrderPage. orderOf
 * turns a result into the order and keeps it in m_info; receiverRow and makeProofForm read it from
 * there, so an order must have been delivered before a receiver row is built. Cancelling goes
 * through FundingOrders under the page's remit id.
 */
#include "funding/screens/usdt/OVRINUSDTRechargeInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "funding/screens/usdt/OVRINUSDTReceiverTableViewCellzqv.h"
#include "funding/screens/usdt/OVRINUSDTUserInfoSubmitViewControllerzqv.h"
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

void OVRINUSDTRechargeInfoViewControllerzqv::registerReceiverRow(platform::TableView& table) {
    // This must be the class receiverRow asks for, as that method casts the dequeued cell without
    // checking its type.
    ovrin_registeCellWithClass<OVRINUSDTReceiverTableViewCellzqv>(&table);
}

void OVRINUSDTRechargeInfoViewControllerzqv::cancelOrder(OVRINBaseNetServicezqv::Completion done) {
    FundingOrders::shared().cancelUsdt(remitId(), std::move(done));
}

std::shared_ptr<OVRINBaseRemitModelzqv> OVRINUSDTRechargeInfoViewControllerzqv::orderOf(const OVRINResponseResultzqv& result) {
    // Each result replaces the kept order; a proof form opened earlier goes on holding the one it
    // was given.
    m_info = orderFrom<OVRINUSDTRemitModelzqv>(result);
    return m_info;
}

std::shared_ptr<platform::ViewController> OVRINUSDTRechargeInfoViewControllerzqv::makeProofForm() {
    // The form shares this very order object, so the values it writes into the order are seen by
    // this page too.
    return std::make_shared<OVRINUSDTUserInfoSubmitViewControllerzqv>(m_info, isFromRecord());
}

platform::TableViewCell* OVRINUSDTRechargeInfoViewControllerzqv::receiverRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    auto* row = static_cast<OVRINUSDTReceiverTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINUSDTReceiverTableViewCellzqv>(), path));
    row->updateChannelName(m_info->payChannel);
    row->updateTxtId(m_info->receiveAddress);
    return row;
}

int OVRINUSDTRechargeInfoViewControllerzqv::tipFontSize() const { return kUsdtTipFont; }

double OVRINUSDTRechargeInfoViewControllerzqv::heightForHeader(platform::TableView&, int) { return kUsdtPageNoHeader; }
