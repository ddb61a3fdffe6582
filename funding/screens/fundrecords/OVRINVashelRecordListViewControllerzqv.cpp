/*
 * Builds the order cards and runs the page that lists them. viewDidLoad() turns the page's kind
 * into one of two order sources and hands it to a FundingRecordPaging, which the page owns.
 * cellForRow() then dequeues the card class for that kind, fills it with setRecordModel() and
 * gives it a block that leads to ovrin_openOrder(). A card builds its labels once in
 * ovrin_onInitViews() and keeps them in m_rows, so filling a reused card just changes texts,
 * colours and the button. The kind has to be set before the view loads, because the source is
 * chosen there.
 */
#include "funding/screens/fundrecords/OVRINVashelRecordListViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/screens/fundrecords/FundRecordsMetrics.h"
#include "funding/screens/remit/OVRINRemitInfoViewControllerzqv.h"
#include "funding/screens/usdt/OVRINUSDTRechargeInfoViewControllerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

#include <utility>

namespace {
namespace order_list_metrics {
// Together these give the card its height: 10 above, four rows of 26, a gap of 10, the line of 1,
// a gap of 10, the button of 32 and 5 below, 172 in all. Another row adds 26.
constexpr int kOrderInset = 15, kOrderRow = 26, kOrderTop = 10, kOrderLineGap = 10, kOrderButtonWidth = 88,
              kOrderButtonHeight = 32, kOrderButtonRight = 10, kOrderButtonBottom = 5, kOrderCorner = 6;
constexpr double kOrderTitleShare = 0.6;
} // namespace order_list_metrics
using namespace order_list_metrics;

// The order matters: the rows are made in this order, setRecordModel() fills them by position, and
// setSecondRow() counts on the paid amount being at index 1.
const QStringList kOrderRowKeys{QStringLiteral("Deposit_TopUpAmount"), QStringLiteral("Deposit_ActualAmountPaid"),
                                QStringLiteral("Record_OrderStartTime"), QStringLiteral("Record_OrderNo")};
// Both colours are read once, when the program initialises its constants, and not again for each
// card.
const QColor kOrderGreen = FundingColours().recordOrderDone;
const QColor kOrderRed = FundingColours().recordOrderFailed;
} // namespace

// ---- the card ---------------------------------------------------------------------------------

void OVRINVashelRecordListTableViewCellzqv::ovrin_onInitViews() {
    // The base goes first, since everything below is placed in its bgView.
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    // The title of the previous row; null marks the first row, which hangs from the card's top
    // instead.
    QWidget* above = nullptr;
    for (const QString& key : kOrderRowKeys) {
        auto* title = ovrin_createLabelWithText(NSLocalizedString(key), platform::Fonts::system(funding_fundrecords_metrics::kVashelRecordListPageTitleFont),
                                                theme.subTitleColor, Qt::AlignLeft);
        auto* value = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_fundrecords_metrics::kVashelRecordListPageValueFont), theme.titleColor, Qt::AlignLeft);
        // The name stays the original key even when setSecondRow() gives the row another title.
        value->setObjectName(key);
        ovrin_add(bgView, title);
        ovrin_add(bgView, value);
        ovrin_makeLayouts(title, [this, above](platform::ConstraintMaker& make) {
            make.left().equalTo(bgView).offset(kOrderInset);
            // Takes 0.6 of the width left between the two insets, not of the whole card. For a
            // card 345 wide: 345 * 0.6 - 15 * 0.6 * 2 = 207 - 18 = 189, which is 0.6 of 315; the
            // value gets the other 126.
            make.width().equalTo(bgView).multipliedBy(kOrderTitleShare).offset(-kOrderInset * kOrderTitleShare * 2);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(bgView).offset(kOrderTop);
            make.height().equalTo(kOrderRow);
        });
        ovrin_makeLayouts(value, [this, title](platform::ConstraintMaker& make) {
            make.left().equalTo(platform::anchors(title).right);
            make.right().equalTo(bgView).offset(-kOrderInset);
            // The value borrows its height and position from the title, so the row height is set
            // in one place.
            make.top().bottom().equalTo(title);
        });
        // Kept as pairs because setSecondRow() also changes the title, and valueOf() searches by
        // it.
        m_rows.append(std::make_pair(title, value));
        above = title;
    }
    auto* line = new platform::View;
    QColor lineColor = theme.titleColor;
    lineColor.setAlphaF(0.1);
    line->setBackgroundColor(lineColor);
    ovrin_add(bgView, line);
    ovrin_makeLayouts(line, [this, above](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(kOrderInset);
        make.right().equalTo(bgView).offset(-kOrderInset);
        make.top().equalTo(platform::anchors(above).bottom).offset(kOrderLineGap);
        make.height().equalTo(1);
    });
    m_checkButton = createButtonWithText(QString(), theme.themeTextColor, platform::Fonts::system(funding_fundrecords_metrics::kVashelRecordListPageCheckButtonFont));
    m_checkButton->setObjectName(QStringLiteral("checkButton"));
    m_checkButton->setBackgroundColor(theme.themeAuxiliaryColor);
    m_checkButton->setCornerRadius(kOrderCorner);
    // The block is looked up at the tap, not captured here, so a reused card runs the block of the
    // order it shows now.
    addEvents(m_checkButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) {
        if (onCheckActionBlock)
            onCheckActionBlock();
    });
    ovrin_add(bgView, m_checkButton);
    ovrin_makeLayouts(m_checkButton, [this, line](platform::ConstraintMaker& make) {
        make.right().equalTo(bgView).offset(-kOrderButtonRight);
        make.top().equalTo(platform::anchors(line).bottom).offset(kOrderLineGap);
        make.size().equalTo(QSize(kOrderButtonWidth, kOrderButtonHeight));
        // This closes the chain of constraints from the card's top to its bottom, from which the
        // row gets its height. The low priority lets it give way, rather than the button's fixed
        // size, when the card is given another height for a while.
        make.bottom().equalTo(bgView).offset(-kOrderButtonBottom).priorityLow();
    });
    m_statusLable = ovrin_createLabelWithText(QString(), platform::Fonts::system(funding_fundrecords_metrics::kVashelRecordListPageStatusLableFont), kOrderGreen, Qt::AlignLeft);
    m_statusLable->setObjectName(QStringLiteral("statusLable"));
    ovrin_add(bgView, m_statusLable);
    ovrin_makeLayouts(m_statusLable, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(kOrderInset);
        make.centerY().equalTo(m_checkButton);
        // The text ends 10 before the button, so a long status name doesn't run under it.
        make.right().equalTo(platform::anchors(m_checkButton).left).offset(-kOrderButtonRight);
    });
}

// Fills every text of the card anew, as the card may still show another order. The USDT card calls
// this first and then replaces the second row.
void OVRINVashelRecordListTableViewCellzqv::setRecordModel(const OVRINUSDTRemitModelzqv& order) {
    const QString usd = OVRINQuotationUtilzqv::ovrin_USDCurrencyString();
    // One value per key of kOrderRowKeys, in the same order; a row added there needs its value
    // here.
    const QStringList values{QStringLiteral("%1%2").arg(order.u_orderRecharge(), usd),
                             QStringLiteral("%1%2").arg(order.u_orderMoney(), order.currencyType),
                             OVRINDateFormatterzqv::stringFromTimeInteval(order.createTime), order.orderNo};
    // Stops at the shorter of the two lists, so a card whose rows aren't built yet is left alone.
    for (qsizetype i = 0; i < m_rows.size() && i < values.size(); ++i)
        m_rows.at(i).second->setText(values.at(i));
    // The code decides both the button and the colour: 1 and 2 offer to amend, 3 and 4 to examine,
    // and other codes leave the action empty. Code 2 gives an amend button and a green status;
    // code 6 gives no button and a red one.
    const qint64 code = order.u_remitStatus;
    QString action;
    if (code == 1 || code == 2)
        action = NSLocalizedString(QStringLiteral("Record_Amend"));
    else if (code == 3 || code == 4)
        action = NSLocalizedString(QStringLiteral("Record_Examine"));
    m_statusLable->setText(order.remittanceStatusName);
    // Just 5, 6 and 7 are red; a code outside the known ranges, such as 0, comes out green.
    m_statusLable->setTextColor(code >= 5 && code <= 7 ? kOrderRed : kOrderGreen);
    m_checkButton->setTitle(action, platform::ControlState::Normal);
    // Hidden rather than removed: the status label and the card's bottom are laid out against the
    // button, and the next order shown here may need it.
    m_checkButton->setHidden(action.isEmpty());
}

void OVRINVashelRecordListTableViewCellzqv::setSecondRow(const QString& titleKey, const QString& value) {
    // Without the rows built by ovrin_onInitViews() there is nothing to change.
    if (m_rows.size() < 2)
        return;
    m_rows.at(1).first->setText(NSLocalizedString(titleKey));
    m_rows.at(1).second->setText(value);
}

// Compares the translated titles now on the card, top to bottom, and returns the first match. On a
// USDT card the second row answers to "USDT_DepositCoins"; a title that isn't shown gives an empty
// string.
QString OVRINVashelRecordListTableViewCellzqv::valueOf(const QString& titleKey) const {
    for (const auto& [title, value] : m_rows)
        if (title->text() == NSLocalizedString(titleKey))
            return value->text();
    return QString();
}

void OVRINUSDTRecordListTableViewCellzqv::setRecordModel(const OVRINUSDTRemitModelzqv& order) {
    // The shared filling has to come first: it writes the paid amount into the second row, which
    // the next call overwrites. The other way round the amount would win.
    OVRINVashelRecordListTableViewCellzqv::setRecordModel(order);
    setSecondRow(QStringLiteral("USDT_DepositCoins"), order.payChannel);
}

// ---- the list ---------------------------------------------------------------------------------

OVRINVashelRecordListViewControllerzqv::OVRINVashelRecordListViewControllerzqv() { setRowModel<OVRINUSDTRemitModelzqv>(); }

std::shared_ptr<OVRINVashelRecordListViewControllerzqv>
OVRINVashelRecordListViewControllerzqv::initWithChannleType(qint64 type) {
    auto page = std::make_shared<OVRINVashelRecordListViewControllerzqv>();
    // Stored as text, the form in which a route delivers it, and parsed back by type(): 3 becomes
    // "3" and then 3 again.
    page->channleType = QString::number(type);
    return page;
}

void OVRINVashelRecordListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Record_Title")));
    platform::TableView* table = tableView();
    // Both card classes are registered whatever the kind; cellForRow() picks one by its id.
    ovrin_registeCellWithClass<OVRINVashelRecordListTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINUSDTRecordListTableViewCellzqv>(table);
    // The kind is known from here on (a route sets it after the list is made).
    FundingOrders& orders = FundingOrders::shared();
    // Made here and not in the constructor, so the pointer is null until the view loads and the
    // other methods that use it check for that.
    m_paging = std::make_unique<FundingRecordPaging>(*this, FundingRecordPaging::Look::Orders,
                                                     type() == kUsdtOrders ? orders.usdtOrders() : orders.remittanceOrders());
    m_paging->start();
}

// Also the way in for reloadOrders(). Before the view has loaded there is no paging and nothing is
// done; viewDidLoad() starts at the first page anyway.
void OVRINVashelRecordListViewControllerzqv::ovrin_refreshRecorredList() {
    // A proof changed an order: the first page again rather than adding a page.
    if (m_paging)
        m_paging->reload();
}

void OVRINVashelRecordListViewControllerzqv::ovrin_openOrder(const OVRINUSDTRemitModelzqv& order) {
    platform::NavigationController* nav = navigationController();
    // Outside a navigation stack there is nowhere to push the page, so the tap does nothing.
    if (!nav)
        return;
    std::shared_ptr<platform::ViewController> page;
    // The order is looked up by idField, not by the orderNo printed on the card.
    if (type() == kRemitOrders)
        page = OVRINRemitInfoViewControllerzqv::initWithRemitId(order.idField, true);
    else
        page = OVRINUSDTRechargeInfoViewControllerzqv::initWithRemitId(order.idField, true);
    // Set before the push, so that the bottom bar's state is known when the transition starts.
    page->setHidesBottomBarWhenPushed(true);
    nav->pushViewController(page, true);
}

int OVRINVashelRecordListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINVashelRecordListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

platform::TableViewCell* OVRINVashelRecordListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    OVRINVashelRecordListTableViewCellzqv* cell = nullptr;
    // The id and the cast must name the same class, because static_cast doesn't check what the
    // table hands back.
    if (type() == kUsdtOrders)
        cell = static_cast<OVRINUSDTRecordListTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINUSDTRecordListTableViewCellzqv>(), path));
    else
        cell = static_cast<OVRINVashelRecordListTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINVashelRecordListTableViewCellzqv>(), path));
    // An index outside the current rows leaves the card as it was dequeued rather than reading
    // past the list.
    if (path.row >= 0 && path.row < dataSourceArray().size()) {
        const OVRINUSDTRemitModelzqv order = rowAt<OVRINUSDTRemitModelzqv>(path.row);
        cell->setRecordModel(order);
        // The block holds its own copy of the order, so a reload that replaces the rows doesn't
        // change which order the button opens. It is set again at each filling, or a reused card
        // would open its former order.
        cell->onCheckActionBlock = platform::guarded(this, [this, order] { ovrin_openOrder(order); });
    }
    return cell;
}

double OVRINVashelRecordListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    // Leaves the height to the constraints set in ovrin_onInitViews().
    return platform::TableView::AutomaticDimension;
}
