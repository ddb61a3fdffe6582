/*
 * Shows the bonus history as a pager over two paged tables, one of bonus records and one of
 * withdrawals. The pager creates both child pages in handlePagerDatas; each child gives its
 * PagedList a request for one page of rows and starts loading once its table is set up. The tables
 * count and read their rows from dataSourceArray, and cellForRow passes a row to the cell's
 * setModel, which formats the server's strings. Withdrawal cells use fixed frames that must line
 * up with the column header, while record cells take their height from constraints.
 */
#include "rewards/screens/bonuscentre/OVRINUserBonusHistoryViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINUserBonusNetServicezqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+PageLoad.h"

using namespace rewards_metrics;

namespace {

// The three columns (0.3, 0.3 and 0.4 of the width) from the left edge.
QRect bonusColumn(int index, double left, double width, double height) {
    // These shares must stay equal to the ones OVRINBonusHeaderViewzqv uses for withdrawals, or
    // the titles no longer stand over their values. With left 20 and width 300, index 2 starts at
    // 20 + 90 + 90 = 200 and is 120 wide, so it ends at 320.
    const double fractions[] = {0.3, 0.3, 0.4};
    double x = left;
    for (int i = 0; i < index; ++i)
        x += fractions[i] * width;
    // index must be 0 to 2, as it also picks the fraction. The conversion to int drops any part of
    // a pixel.
    return QRect(int(x), 0, int(fractions[index] * width), int(height));
}

} // namespace

// ---- column header --------------------------------------------------------------------

void OVRINBonusHeaderViewzqv::ovrin_setupView() {
    // viewWithType stores the kind and calls this after construction, so m_type is already set
    // here and a subclass's override is reached; a call from the constructor would have neither.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = qj_shorterSide();
    setObjectName(QStringLiteral("bonusColumnHeader"));
    setFrame(QRect(0, 0, int(s), int(lists::kHeaderHeight)));
    setBackgroundColor(theme.separatorColor_new);
    const bool records = m_type == Kind::Records;
    const QStringList keys = records ? QStringList{"Bonus_Time_Gained", "Bonus_Source", "Bonus_Quantity"}
                                     : QStringList{"Bonus_Exchange_Time", "Bonus_Quantity", "Bonus_Status"};
    // The columns share what is left between the side insets, and the wide one moves with the
    // kind. For a shared width of 300 the records get 90, 120 and 90, the withdrawals 90, 90 and
    // 120.
    const double c = s - 2 * lists::kSide;
    const double widths[] = {0.3 * c, (records ? 0.4 : 0.3) * c, (records ? 0.3 : 0.4) * c};
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    double x = lists::kSide;
    for (int i = 0; i < 3; ++i) {
        platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(keys.at(i)),
                                                           platform::Fonts::system(rewards_metrics::kUserBonusHistoryPageTitleFont, platform::FontWeight::Medium),
                                                           palette::kColumnTitle, alignments[i] | Qt::AlignVCenter);
        title->setParent(this);
        title->setFrame(QRectF(x, 0, widths[i], lists::kHeaderHeight).toRect());
        x += widths[i];
        m_titles.append(title);
    }
}

// ---- record row -----------------------------------------------------------------------

void OVRINBonusHistoryTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont first = platform::Fonts::system(rewards_metrics::kUserBonusHistoryPageFirstFont, platform::FontWeight::Medium);
    const QFont second = platform::Fonts::system(rewards_metrics::kUserBonusHistoryPageSecondFont, platform::FontWeight::Medium);
    m_sourceL = ovrin_createLabelWithText(QString(), first, theme.titleColor, Qt::AlignLeft);
    m_amountL = ovrin_createLabelWithText(QString(), first, theme.increasePriceColor, Qt::AlignRight);
    m_expireL = ovrin_createLabelWithText(QString(), second, palette::kExpireText, Qt::AlignLeft);
    m_descL = ovrin_createLabelWithText(QString(), second, theme.titleColor, Qt::AlignRight);
    // All four labels exist and sit in contentView before the constraints below, which refer from
    // one label to another: the source's right edge depends on m_amountL, the expiry's on m_descL.
    for (platform::Label* label : {m_sourceL, m_amountL, m_expireL, m_descL})
        ovrin_add(contentView(), label);
    // The vertical chain through the source and expiry labels gives the row its height: 18 + 19 +
    // 9 + 17 + 13 = 76 at the source's minimum height. A taller source pushes the expiry line down
    // and the row grows with it.
    ovrin_makeLayouts(m_sourceL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(lists::kSide);
        make.top().equalTo(18);
        make.height().greaterThanOrEqualTo(19);
        make.right().lessThanOrEqualTo(platform::anchors(m_amountL).left).offset(-lists::kSide);
    });
    ovrin_makeLayouts(m_amountL, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-lists::kSide);
        make.height().equalTo(19);
        make.centerY().equalTo(m_sourceL);
    });
    ovrin_makeLayouts(m_expireL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_sourceL);
        make.top().equalTo(platform::anchors(m_sourceL).bottom).offset(9);
        make.height().equalTo(17);
        make.right().lessThanOrEqualTo(platform::anchors(m_descL).left).offset(-lists::kSide);
        make.bottom().equalTo(-13);
    });
    ovrin_makeLayouts(m_descL, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-lists::kSide);
        make.height().equalTo(m_expireL);
        make.centerY().equalTo(m_expireL);
    });
}

void OVRINBonusHistoryTableViewCellzqv::setModel(const std::optional<OVRINUserBonusRecordModelzqv>& model) {
    // None leaves the cell as it is, with the texts of the row it showed before.
    if (!model)
        return;
    // The labels are null until ovrin_onInitViews has run, so the build has to come before the
    // first setText.
    ovrin_build();
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_sourceL->setText(model->type);
    m_amountL->setText(OVRINQuotationUtilzqv::currencyString(model->money));
    // A minus sign alone does not make an amount negative; it also needs a digit other than zero.
    // So "-12.50" takes the falling colour, while "-0.00" keeps the rising one.
    const bool negative = model->money.trimmed().startsWith(QLatin1Char('-'))
                          && model->money.contains(QRegularExpression(QStringLiteral("[1-9]")));
    m_amountL->setTextColor(negative ? theme.decreasePriceColor : theme.increasePriceColor);
    OVRINDateFormatterzqv formatter = OVRINDateFormatterzqv::commonFormatter();
    // The expiry arrives as text holding milliseconds since the epoch.
    const QDateTime expiry = QDateTime::fromMSecsSinceEpoch(model->expireTime.toLongLong());
    m_expireL->setText(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Bonus_Expire_Date")),
                                                   formatter.ovrin_stringFromDate(expiry)));
    const QString surplus = model->surplus.isEmpty() ? QStringLiteral("0") : model->surplus;
    // An expired record puts the formatted remainder in place of the localized text's %@ and gives
    // the amount the expired colour. This has to follow the colour chosen by sign above, which it
    // overrides.
    if (model->status == QLatin1String("TIMEOUT")) {
        m_descL->setText(NSLocalizedString(QStringLiteral("Bonus_Expired"))
                             .replace(QStringLiteral("%@"), OVRINQuotationUtilzqv::currencyString(surplus)));
        m_amountL->setTextColor(palette::kExpiredAmount);
    } else {
        m_descL->setText(QStringLiteral("%1: $%2").arg(NSLocalizedString(QStringLiteral("Coupons_Available")), surplus));
    }
}

// ---- withdrawal rows ------------------------------------------------------------------

double OVRINBonusWithdrawalTableViewCellzqv::columnsLeft() const { return lists::kSide; }
// The inset comes off both sides, so columnsLeft and columnsWidth have to use the same one for the
// columns to stay centred.
double OVRINBonusWithdrawalTableViewCellzqv::columnsWidth() const { return qj_shorterSide() - 2 * lists::kSide; }
double OVRINMessageBonusWithdrawalTableViewCellzqv::columnsLeft() const { return lists::kMessageSide; }
double OVRINMessageBonusWithdrawalTableViewCellzqv::columnsWidth() const {
    return qj_shorterSide() - 2 * lists::kMessageSide;
}

// The frames are worked out once, through the virtual columnsLeft and columnsWidth, so a subclass
// changes the insets without any layout code of its own.
void OVRINBonusWithdrawalTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont font = platform::Fonts::system(rewards_metrics::kUserBonusHistoryPageFont, platform::FontWeight::Medium);
    const Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    // The array holds the members' addresses, so the loop fills the members themselves, and their
    // order here is the order of the columns.
    platform::Label** labels[] = {&m_exchangeTimeL, &m_quantityL, &m_statusL};
    for (int i = 0; i < 3; ++i) {
        *labels[i] = ovrin_createLabelWithText(QString(), font, theme.titleColor, alignments[i] | Qt::AlignVCenter);
        (*labels[i])->setParent(contentView());
        (*labels[i])->setFrame(bonusColumn(i, columnsLeft(), columnsWidth(), rowHeight()));
    }
}

void OVRINBonusWithdrawalTableViewCellzqv::setModel(const std::optional<OVRINUserBonusWithdrawalRecordModelzqv>& model) {
    // Unlike the record cell, this one also stores none: m_model is cleared while the labels keep
    // their texts.
    m_model = model;
    if (!model)
        return;
    ovrin_build();
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM yyyy"));
    m_exchangeTimeL->setText(formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(model->createTime.toLongLong())));
    m_quantityL->setText(OVRINQuotationUtilzqv::currencyString(model->money));
    m_statusL->setText(model->statusText);
}

// ---- record list ----------------------------------------------------------------------

OVRINBonusHistroyListViewControllerzqv::OVRINBonusHistroyListViewControllerzqv()
    : m_paging(*this, rewards_lists::pagedOptions([this](unsigned page, kit::PagedList::Answer answer) {
        // The request passes answer on, so the service delivers its result straight to the paging
        // and not to this class.
        OVRINUserBonusNetServicezqv::ovrin_bonusRecordsWithPageNo(
            page, lists::kPageSize, OVRINModelClass::of<OVRINUserBonusRecordModelzqv>(),
            answer);
    })) {
    // cellForRow reads the rows back with rowAt of this same type, so the model set here, the one
    // requested above and the one read there have to agree.
    setRowModel<OVRINUserBonusRecordModelzqv>();
}

void OVRINBonusHistroyListViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("bonusRecordList"));
    ovrin_registeCellWithClass<OVRINBonusHistoryTableViewCellzqv>(table);
    // The height comes from the cell's constraints; the estimate stands in until a row has been
    // measured.
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(lists::kHistoryEstimate);
    rewards_lists::setUpPagedList(*this, m_paging);
    ovrin_getListData();
}

void OVRINBonusHistroyListViewControllerzqv::ovrin_getListData() { m_paging.load(pageNo()); }

void OVRINBonusHistroyListViewControllerzqv::ovrin_sg_onPageControllerIsVisableChanged(bool visible) {
    tableView()->setScrollEnabled(visible);
}

int OVRINBonusHistroyListViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINBonusHistroyListViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

platform::TableViewCell* OVRINBonusHistroyListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINBonusHistoryTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINBonusHistoryTableViewCellzqv>(), path));
    // A row past the end of the data gets the dequeued cell without a new model, which keeps rowAt
    // inside the array.
    if (cell && path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINUserBonusRecordModelzqv>(path.row));
    return cell;
}


// ---- withdrawal list ------------------------------------------------------------------

OVRINBonusWithdrawalViewControllerzqv::OVRINBonusWithdrawalViewControllerzqv()
    : m_paging(*this, rewards_lists::pagedOptions([this](unsigned page, kit::PagedList::Answer answer) {
        OVRINUserBonusNetServicezqv::ovrin_bonusExchangeRecordsWithPageNo(
            page, lists::kPageSize, OVRINModelClass::of<OVRINUserBonusWithdrawalRecordModelzqv>(),
            answer);
    })) {
    setRowModel<OVRINUserBonusWithdrawalRecordModelzqv>();
}

void OVRINBonusWithdrawalViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("bonusWithdrawalList"));
    ovrin_registeCellWithClass<OVRINBonusWithdrawalTableViewCellzqv>(table);
    // This has to be the height ovrin_onInitViews used for the label frames, as the labels centre
    // their text within it.
    table->setRowHeight(OVRINBonusWithdrawalTableViewCellzqv::rowHeight());
    rewards_lists::setUpPagedList(*this, m_paging);
    ovrin_getListData();
}

void OVRINBonusWithdrawalViewControllerzqv::ovrin_getListData() { m_paging.load(pageNo()); }

void OVRINBonusWithdrawalViewControllerzqv::ovrin_sg_onPageControllerIsVisableChanged(bool visible) {
    tableView()->setScrollEnabled(visible);
}

int OVRINBonusWithdrawalViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINBonusWithdrawalViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}

platform::TableViewCell* OVRINBonusWithdrawalViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINBonusWithdrawalTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINBonusWithdrawalTableViewCellzqv>(), path));
    if (cell && path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINUserBonusWithdrawalRecordModelzqv>(path.row));
    return cell;
}

double OVRINBonusWithdrawalViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINBonusWithdrawalTableViewCellzqv::rowHeight();
}
double OVRINBonusWithdrawalViewControllerzqv::heightForHeader(platform::TableView&, int) { return lists::kHeaderHeight; }
QWidget* OVRINBonusWithdrawalViewControllerzqv::viewForHeader(platform::TableView&, int) {
    // Each call builds a new header. The kind has to be Withdrawals, as Records gives the middle
    // column the wide share and sets other titles.
    return OVRINBonusHeaderViewzqv::viewWithType(OVRINBonusHeaderViewzqv::Kind::Withdrawals);
}

// ---- pager ----------------------------------------------------------------------------

OVRINUserBonusHistoryViewControllerzqv::OVRINUserBonusHistoryViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINUserBonusHistoryViewControllerzqv::viewDidLoad() {
    setTitle(NSLocalizedString(QStringLiteral("Bonus_History_Title")));
    OVRINCommonPagerViewControllerzqv::viewDidLoad();
    placePagerBelowNavigationBar();
}

void OVRINUserBonusHistoryViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerViewControllerzqv::handlePagerDatas();
    // Titles and child pages stand in the same order: entry 0 of both is the records, entry 1 the
    // withdrawals. A page added to one list needs its entry at the same place in the other.
    titleArray = {NSLocalizedString(QStringLiteral("Bonus_History")), NSLocalizedString(QStringLiteral("Capital_Withdrawal"))};
    auto withdrawals = std::make_shared<OVRINBonusWithdrawalViewControllerzqv>();
    // weakSuperVC is a QPointer, so the child does not own the page that holds it, and the pointer
    // turns null if the page is destroyed.
    withdrawals->weakSuperVC = this;
    childArray = {std::make_shared<OVRINBonusHistroyListViewControllerzqv>(), withdrawals};
}
