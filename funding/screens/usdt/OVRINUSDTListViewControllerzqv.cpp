#include "funding/screens/usdt/OVRINUSDTListViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/screens/deposit/DepositLinks.h"
#include "funding/core/payment/DepositChannelTerms.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/core/offlineorders/OVRINUSDTRemitModelzqv.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/core/payment/OVRINVashelNetServicezqv.h"
#include "funding/bases/offlineorder/OfflineRows.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "funding/screens/usdt/OVRINUSDTListTableViewCellzqv.h"
#include "funding/screens/usdt/OVRINUSDTRechargeInfoViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace remit_metrics;

namespace {
constexpr int kNetworksNextBottom = 36, kNetworksRecordGap = 10, kNetworksListGap = 12, kNetworksFooter = 48, kNetworksEstimated = 60;
}

OVRINUSDTListViewControllerzqv::OVRINUSDTListViewControllerzqv() = default;

std::shared_ptr<OVRINUSDTListViewControllerzqv>
OVRINUSDTListViewControllerzqv::initWithChannelModel(const OVRINChannelModelzqv& channelModel,
                                                     const std::optional<OVRINChannelRateModelzqv>& rateModel,
                                                     const QString& amountText) {
    // The page reads the channel's terms anew from the server; the models name the channel.
    (void)rateModel;
    auto page = std::make_shared<OVRINUSDTListViewControllerzqv>();
    page->channelId = channelModel.channelId;
    page->amount = amountText;
    return page;
}

bool OVRINUSDTListViewControllerzqv::admits(const OVRINChannelModelzqv& network, const QString& amount) {
    if (deposit_amounts::compare(amount, network.limitMinMoney) < 0)
        return false;
    return !deposit_amounts::isPositive(network.limitMaxMoney)
           || deposit_amounts::compare(amount, network.limitMaxMoney) <= 0;
}

void OVRINUSDTListViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    m_nextHold.pageAppears();
}

void OVRINUSDTListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINUSDTListTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINUSDTUnAvaiableListTableViewCellzqv>(table);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setEstimatedRowHeight(kNetworksEstimated);
    table->setBackgroundColor(theme.lightBackgroundColor);
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.lightBackgroundColor);
    footer->resize(int(qj_shorterSide()), kNetworksFooter);
    table->setTableFooterView(footer);

    m_next = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_nextHold.setButton(m_next);
    addEvents(m_next, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onNextButtonAction(); }));
    m_record = new platform::Button;
    m_record->setObjectName(QStringLiteral("recordButton"));
    m_record->setAttributedTitle(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Deposit_Btn_Record")),
        offline_rows::attributes(platform::Fonts::system(kRecordFont), theme.themeAuxiliaryColor, true)));
    addEvents(m_record, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  OVRINRouterzqv::openURLString(deposit_links::orderList(qint64(channel.u_Type())), this);
              }));
    ovrin_add(view(), m_next);
    ovrin_add(view(), m_record);
    ovrin_makeLayouts(m_next, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kButtonSide);
        make.right().equalTo(view()).offset(-kButtonSide);
        make.height().equalTo(kButtonHeight);
        make.bottom().equalTo(view()).offset(-kNetworksNextBottom);
    });
    ovrin_makeLayouts(m_record, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_next);
        make.bottom().equalTo(platform::anchors(m_next).top).offset(-kNetworksRecordGap);
    });
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_record).top).offset(-kNetworksListGap);
    });
    m_next->setEnabled(false);
    ovrin_getUSDTChannelList();
}

void OVRINUSDTListViewControllerzqv::ovrin_getUSDTChannelList() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    if (channel.channelId != channelId) {
        deposit_channel_terms::fetch(
            channelId, platform::guarded(this, [this](const std::optional<deposit_channel_terms::Terms>& terms,
                                                      const QString& message) {
                if (!terms) {
                    ovrin_dismissLoadingView(tableView());
                    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::failedConfig());
                    showHUDMessage(view(), message);
                    return;
                }
                channel = terms->channel;
                rate = terms->rate;
                ovrin_getUSDTChannelList();
            }));
        return;
    }
    OVRINVashelNetServicezqv::ovrin_getSubChannelListWithChannelId<OVRINChannelModelzqv>(
        channelId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_dismissLoadingView(tableView());
            if (!result.isSuccess()) {
                ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::failedConfig());
                return;
            }
            m_available.clear();
            m_unavailable.clear();
            if (const auto* networks = result.responseDataAs<QList<OVRINChannelModelzqv>>())
                for (const OVRINChannelModelzqv& network : *networks)
                    (admits(network, amount) ? m_available : m_unavailable).append(network);
            m_loaded = true;
            tableView()->reloadData();
        }));
}

int OVRINUSDTListViewControllerzqv::numberOfSections(platform::TableView&) { return m_loaded ? 2 : 0; }

int OVRINUSDTListViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return int(section == 0 ? m_available.size() : m_unavailable.size());
}

platform::TableViewCell* OVRINUSDTListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                    const platform::IndexPath& path) {
    if (path.section == 0) {
        auto* row = static_cast<OVRINUSDTListTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINUSDTListTableViewCellzqv>(), path));
        row->setChannelModel(m_available.at(path.row));
        return row;
    }
    auto* row = static_cast<OVRINUSDTUnAvaiableListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINUSDTUnAvaiableListTableViewCellzqv>(), path));
    row->setChannelModel(m_unavailable.at(path.row));
    row->setUserInteractionEnabled(false);
    return row;
}

double OVRINUSDTListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINUSDTListViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return (section == 0 ? m_available.isEmpty() : m_unavailable.isEmpty()) ? 0 : kHeaderHeight;
}

QWidget* OVRINUSDTListViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    if (section == 0 ? m_available.isEmpty() : m_unavailable.isEmpty())
        return nullptr;
    return offline_rows::sectionHeader(
        NSLocalizedString(section == 0 ? QStringLiteral("USDT_Avaiable") : QStringLiteral("USDT_UnAvaiable")));
}

void OVRINUSDTListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.section != 0 || path.row < 0 || path.row >= m_available.size())
        return;
    m_select = m_available.at(path.row);
    m_next->setEnabled(!m_nextHold.isHeld());
}

void OVRINUSDTListViewControllerzqv::ovrin_onNextButtonAction() {
    // One order per tap: Next is held off from the tap until the user is back.
    if (!m_select || m_orderKey.isWaiting() || m_nextHold.isHeld())
        return;
    const QString key = m_orderKey.take(QString::number(m_select->channelId));
    m_nextHold.hold();
    showHUDLoading(view());
    FundingOrders::shared().addUsdt(
        m_select->channelId, amount, key,
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            m_orderKey.answered(result);
            const auto* order = result.responseDataAs<OVRINUSDTRemitModelzqv>();
            if (!result.isSuccess() || !order) {
                m_nextHold.release();
                showHUDMessage(view(), result.responseMessage);
                return;
            }
            m_nextHold.holdUntilBack();
            auto page = OVRINUSDTRechargeInfoViewControllerzqv::initWithRemitId(order->idField, false);
            page->setHidesBottomBarWhenPushed(true);
            if (platform::NavigationController* nav = navigationController())
                nav->pushViewController(page, true);
        }));
}
