/*
 * Shows cashback messages as two paged lists, history and withdrawals, side by side under a title
 * bar. The pager creates both list pages, gives them to its base class with their titles, and
 * forwards the scrolling of its own main table to a callback set from outside. Each list page owns
 * a paging object that fetches pages through the bonus service, while the rows come from the data
 * source kept by the base controller. The row type named in setRowModel, the type requested from
 * the service and the type read in cellForRow have to agree.
 */
#include "rewards/screens/bonuscentre/OVRINMessageBonusCashbackPagerViewControllerzqv.h"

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
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/state/UIView+PageLoad.h"

#include <QDateTime>
#include <QFontMetricsF>

using namespace rewards_metrics;

namespace {

// Tells whether an amount is truly below zero by looking at its text, without converting it. A
// minus sign alone is not enough, a digit from 1 to 9 must follow: "-0.50" is negative, while
// "-0.00" and "0.50" are not. Leading spaces are ignored.
bool cashbackNegative(const QString& money) {
    return money.trimmed().startsWith(QLatin1Char('-')) && money.contains(QRegularExpression(QStringLiteral("[1-9]")));
}

} // namespace

// ---- column header --------------------------------------------------------------------------

void OVRINMessageBonusHeaderViewzqv::ovrin_setupView() {
    using namespace message_cashback;
    // The base set-up goes first, and the code below then restyles the title labels and replaces
    // their frames.
    OVRINBonusHeaderViewzqv::ovrin_setupView();
    OVRINMessageBonusHeaderViewzqv* header = this;
    const double s = qj_shorterSide();
    header->setFrame(QRect(0, 0, int(s), int(kHeaderHeight)));
    header->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    auto* strip = new platform::View;
    strip->setBackgroundColor(palette::kMessageColumns);
    setCorner(strip, kStripCorner);
    strip->setParent(header);
    // Sent to the back so that the strip lies behind the column titles instead of covering them.
    strip->lower();
    strip->setFrame(QRectF(kStripSide, kStripTop, s - 2 * kStripSide, kHeaderHeight - kStripTop).toRect());
    const double w = s - 2 * kColumnsLeft;
    // The shares add up to 1, so the columns fill the width between the side margins: a w of 300
    // gives 90, 90 and 120.
    const double widths[] = {0.3 * w, 0.3 * w, 0.4 * w};
    double x = kColumnsLeft;
    // Bounded by the label count as well, so fewer than three titles do not read past the list.
    for (int i = 0; i < 3 && i < header->titleLabels().size(); ++i) {
        platform::Label* title = header->titleLabels().at(i);
        // The same colour as the strip, so the label's own box does not show against it.
        title->setBackgroundColor(palette::kMessageColumns);
        title->setFrame(QRectF(x, kStripTop, widths[i], kHeaderHeight - kStripTop).toRect());
        x += widths[i];
    }
}

// ---- history row ----------------------------------------------------------------------------

void OVRINMessageBonusCashbackHistoryCellzqv::ovrin_onInitViews() {
    using namespace message_cashback;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(SelectionStyle::None);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kMessageBonusCashbackPagerPageTitleLabelFont, platform::FontWeight::Semibold),
                                             palette::kMessageText, Qt::AlignLeft);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kMessageBonusCashbackPagerPageSubtitleLabelFont), palette::kMessageText, Qt::AlignLeft);
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(rewards_metrics::kMessageBonusCashbackPagerPageTimeLabelFont), theme.lightTitleColor, Qt::AlignLeft);
    const QFont amountFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), rewards_metrics::kMessageBonusCashbackPagerPageAmountFont);
    m_amountLabel = ovrin_createLabelWithText(QString(), amountFont, theme.increasePriceColor, Qt::AlignRight);
    m_titleLabel->setObjectName(QStringLiteral("cashbackTitle"));
    m_subtitleLabel->setObjectName(QStringLiteral("cashbackSubtitle"));
    m_timeLabel->setObjectName(QStringLiteral("cashbackTime"));
    m_amountLabel->setObjectName(QStringLiteral("cashbackAmount"));
    for (platform::Label* label : {m_titleLabel, m_subtitleLabel, m_timeLabel, m_amountLabel})
        ovrin_add(contentView(), label);
    // The real line height depends on the font in use, so it is measured rather than taken from
    // the metrics.
    const double lineHeight = QFontMetricsF(amountFont).height();
    ovrin_makeLayouts(m_amountLabel, [lineHeight](platform::ConstraintMaker& make) {
        make.right().equalTo(-kSide);
        make.height().equalTo(lineHeight);
        // Keeps the amount centred on the line planned for it, whatever the font's height. If the
        // font needs 24 where kAmountLine is 20, the label starts 2 higher and ends 2 lower.
        make.top().equalTo(kAmountTop - (lineHeight - kAmountLine) / 2);
    });
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(kSide);
        make.top().equalTo(kTitleTop);
        make.height().equalTo(kTitleHeight);
        // The amount has no width constraint and takes the room its text needs; the title gets
        // what is left, ending kTitleGap before it. The subtitle and time copy the title's edges,
        // so a long amount narrows all three.
        make.right().equalTo(platform::anchors(m_amountLabel).left).offset(-kTitleGap);
    });
    ovrin_makeLayouts(m_subtitleLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kSubtitleGap);
        make.height().equalTo(kSubtitleHeight);
    });
    // No height is given here, unlike the two lines above it, so the label's own height applies.
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_subtitleLabel).bottom).offset(kTimeGap);
    });
}

// Fills the row from one record. The views are built first, since the labels are null until then.
// The status is handled last because an expired record overrides the colour chosen from the sign
// of the amount.
void OVRINMessageBonusCashbackHistoryCellzqv::setModel(const OVRINUserBonusRecordModelzqv& model) {
    ovrin_build();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel->setText(model.type);
    m_amountLabel->setText(OVRINQuotationUtilzqv::currencyString(model.money));
    // The raw text is tested, not the formatted one, so the result does not depend on how
    // currencyString() writes the sign. A zero amount takes the increase colour.
    m_amountLabel->setTextColor(cashbackNegative(model.money) ? theme.decreasePriceColor : theme.increasePriceColor);
    OVRINDateFormatterzqv formatter = OVRINDateFormatterzqv::commonFormatter();
    // expireTime is text holding milliseconds since the start of 1970 in UTC, so "86400000" is one
    // day after it. Text that is not a number converts to 0.
    m_timeLabel->setText(QStringLiteral("%1 %2").arg(
        NSLocalizedString(QStringLiteral("Bonus_Expire_Date")),
        formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(model.expireTime.toLongLong()))));
    // An empty remainder is shown as zero, so neither sentence below is left without a number.
    const QString surplus = model.surplus.isEmpty() ? QStringLiteral("0") : model.surplus;
    // An expired record puts the remainder into the localised sentence in place of its %@ mark and
    // recolours the amount. Any other status shows the remainder as available: a surplus of 12.5
    // ends the line with ": $12.5".
    if (model.status == QLatin1String("TIMEOUT")) {
        m_subtitleLabel->setText(NSLocalizedString(QStringLiteral("Bonus_Expired"))
                                     .replace(QStringLiteral("%@"), OVRINQuotationUtilzqv::currencyString(surplus)));
        // Must come after the colour set from the sign above, or that one would win.
        m_amountLabel->setTextColor(palette::kExpiredAmount);
    } else {
        m_subtitleLabel->setText(QStringLiteral("%1: $%2").arg(NSLocalizedString(QStringLiteral("Coupons_Available")), surplus));
    }
}

// ---- history list ---------------------------------------------------------------------------

OVRINMessageBonusCashbackHistoryViewControllerzqv::OVRINMessageBonusCashbackHistoryViewControllerzqv()
    : m_paging(*this, rewards_lists::pagedOptions([this](unsigned page, kit::PagedList::Answer answer) {
        // Fetches one page of records for the paging object, which supplies the page number and
        // receives the result through answer. This runs when a page is loaded, not during
        // construction.
        OVRINUserBonusNetServicezqv::ovrin_bonusRecordsWithPageNo(
            page, lists::kPageSize, OVRINModelClass::of<OVRINUserBonusRecordModelzqv>(),
            answer);
    })) {
    // Must name the same type as the request above and as rowAt in cellForRow.
    setRowModel<OVRINUserBonusRecordModelzqv>();
}

// Registers the cell and connects the paging object to the table before the first load, so that
// the rows can be made when the answer arrives.
void OVRINMessageBonusCashbackHistoryViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("cashbackHistoryList"));
    ovrin_registeCellWithClass<OVRINMessageBonusCashbackHistoryCellzqv>(table);
    table->setRowHeight(OVRINMessageBonusCashbackHistoryCellzqv::rowHeight());
    rewards_lists::setUpPagedList(*this, m_paging);
    ovrin_getListData();
}

// The page number is kept by the base controller; the paging object only gets the page to load.
void OVRINMessageBonusCashbackHistoryViewControllerzqv::ovrin_getListData() { m_paging.load(pageNo()); }

int OVRINMessageBonusCashbackHistoryViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINMessageBonusCashbackHistoryViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}
double OVRINMessageBonusCashbackHistoryViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINMessageBonusCashbackHistoryCellzqv::rowHeight();
}

platform::TableViewCell* OVRINMessageBonusCashbackHistoryViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                       const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINMessageBonusCashbackHistoryCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINMessageBonusCashbackHistoryCellzqv>(), path));
    // Guards rowAt against a row beyond the current data. The cell is then returned without being
    // filled again.
    if (cell && path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINUserBonusRecordModelzqv>(path.row));
    return cell;
}

// ---- withdraw list --------------------------------------------------------------------------

OVRINMessageBonusCashbackWithdrawViewControllerzqv::OVRINMessageBonusCashbackWithdrawViewControllerzqv()
    : m_paging(*this, rewards_lists::pagedOptions([this](unsigned page, kit::PagedList::Answer answer) {
        // The same paging scheme as the history list, with the exchange records as its source.
        OVRINUserBonusNetServicezqv::ovrin_bonusExchangeRecordsWithPageNo(
            page, lists::kPageSize, OVRINModelClass::of<OVRINUserBonusWithdrawalRecordModelzqv>(),
            answer);
    })) {
    setRowModel<OVRINUserBonusWithdrawalRecordModelzqv>();
}

// Follows the same order as the history list: the base class, the cell class, the paging set-up,
// then the first load.
void OVRINMessageBonusCashbackWithdrawViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("cashbackWithdrawList"));
    ovrin_registeCellWithClass<OVRINMessageBonusWithdrawalTableViewCellzqv>(table);
    // The height is read from the general withdrawal cell class, as in heightForRow below,
    // although the registered cell is the message variant. Both places must stay on the same
    // value.
    table->setRowHeight(OVRINBonusWithdrawalTableViewCellzqv::rowHeight());
    rewards_lists::setUpPagedList(*this, m_paging);
    ovrin_getListData();
}

void OVRINMessageBonusCashbackWithdrawViewControllerzqv::ovrin_getListData() { m_paging.load(pageNo()); }

int OVRINMessageBonusCashbackWithdrawViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }
int OVRINMessageBonusCashbackWithdrawViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return int(dataSourceArray().size());
}
double OVRINMessageBonusCashbackWithdrawViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINBonusWithdrawalTableViewCellzqv::rowHeight();
}
// The same constant sets the frame in the header's ovrin_setupView(), so the space reserved and
// the view's height change together.
double OVRINMessageBonusCashbackWithdrawViewControllerzqv::heightForHeader(platform::TableView&, int) {
    return message_cashback::kHeaderHeight;
}
QWidget* OVRINMessageBonusCashbackWithdrawViewControllerzqv::viewForHeader(platform::TableView&, int) {
    return OVRINBonusHeaderViewzqv::viewWithType<OVRINMessageBonusHeaderViewzqv>(OVRINBonusHeaderViewzqv::Kind::Withdrawals);
}

platform::TableViewCell* OVRINMessageBonusCashbackWithdrawViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                        const platform::IndexPath& path) {
    auto* cell = qobject_cast<OVRINMessageBonusWithdrawalTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINMessageBonusWithdrawalTableViewCellzqv>(), path));
    if (cell && path.row < dataSourceArray().size())
        cell->setModel(rowAt<OVRINUserBonusWithdrawalRecordModelzqv>(path.row));
    return cell;
}

// ---- inner pager ----------------------------------------------------------------------------

OVRINMessageBonusCashbackPagerViewControllerzqv::OVRINMessageBonusCashbackPagerViewControllerzqv() = default;

// Creates the page on first use and returns the same one afterwards. The result is a plain pointer
// for use, not ownership: the page is held by m_history, and by childArray once that is filled.
OVRINMessageBonusCashbackHistoryViewControllerzqv* OVRINMessageBonusCashbackPagerViewControllerzqv::history() {
    if (!m_history)
        m_history = std::make_shared<OVRINMessageBonusCashbackHistoryViewControllerzqv>();
    return m_history.get();
}

// Works like history(), so it too can be called before the pager has set up its pages.
OVRINMessageBonusCashbackWithdrawViewControllerzqv* OVRINMessageBonusCashbackPagerViewControllerzqv::withdraw() {
    if (!m_withdraw)
        m_withdraw = std::make_shared<OVRINMessageBonusCashbackWithdrawViewControllerzqv>();
    return m_withdraw.get();
}

// Gives the base pager its titles and pages. The two arrays are matched by position, so history
// stays first and withdrawals second in both.
void OVRINMessageBonusCashbackPagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerViewControllerzqv::handlePagerDatas();
    titleArray = {NSLocalizedString(QStringLiteral("Trade_History")), NSLocalizedString(QStringLiteral("Capital_Withdrawal"))};
    // Called for their effect: they create the pages if nobody has asked for them yet. Without
    // these two calls childArray could receive null pointers.
    history();
    withdraw();
    childArray = {m_history, m_withdraw};
}

// Puts a plain coloured block of fixed height above the title bar, as wide as the shorter side of
// the screen.
void OVRINMessageBonusCashbackPagerViewControllerzqv::setupHeader() {
    OVRINCommonPagerViewControllerzqv::setupHeader();
    auto* header = new platform::View;
    header->setFrame(QRect(0, 0, int(qj_shorterSide()), int(message_cashback::kPagerHeaderHeight)));
    header->setBackgroundColor(palette::kMessageHeader);
    setHeader(header);
}

// Styles what the base class has set up, so the base call comes first. The title bar, the line and
// the pager are each tested for null before use.
void OVRINMessageBonusCashbackPagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerViewControllerzqv::viewDidLoad();
    view()->setObjectName(QStringLiteral("cashbackPager"));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (CategoryTitleView* bar = categoryView()) {
        setOvrin_background(bar, theme.backgroundColor);
        bar->setAverageCellSpacingEnabled(false);
        bar->setTitleColor(palette::kMessageTabs);
        bar->setTitleFont(platform::Fonts::system(rewards_metrics::kMessageBonusCashbackPagerPageBarTitleFont));
        bar->setTitleSelectedColor(theme.themeAuxiliaryColor);
        bar->setTitleSelectedFont(platform::Fonts::system(rewards_metrics::kMessageBonusCashbackPagerPageBarTitleSelectedFont, platform::FontWeight::Semibold));
        auto* indicator = new CategoryIndicatorLineView;
        indicator->setIndicatorColor(theme.themeAuxiliaryColor);
        indicator->setIndicatorWidth(message_cashback::kIndicatorWidth);
        indicator->setIndicatorHeight(message_cashback::kIndicatorHeight);
        bar->setIndicators({indicator});
    }
    if (line())
        line()->setHidden(true);
    // Passing this as the context ends the connection when the controller is destroyed, so the
    // handler cannot run on a dead object.
    if (PagerView* inner = pager())
        connect(inner->mainTableView(), &platform::ScrollView::contentOffsetChanged, this, [this] {
            // The callback is tested at each scroll and not when connecting, so it may be set
            // before or after the view loads. Until then scrolling is simply not reported.
            if (m_scrollCallback && pager())
                m_scrollCallback(*pager()->mainTableView());
        });
}

QWidget* OVRINMessageBonusCashbackPagerViewControllerzqv::listView() { return view(); }

// Gives the same table whose scrolling is forwarded above, or null while there is no inner pager,
// so callers have to allow for null.
platform::ScrollView* OVRINMessageBonusCashbackPagerViewControllerzqv::listScrollView() {
    return pager() ? pager()->mainTableView() : nullptr;
}

// Holds one callback: a new one replaces the last, and an empty one stops the forwarding.
void OVRINMessageBonusCashbackPagerViewControllerzqv::listViewDidScrollCallback(ScrollCallback callback) {
    m_scrollCallback = std::move(callback);
}
