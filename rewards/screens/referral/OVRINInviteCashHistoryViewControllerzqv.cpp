/*
 * Draws the inviter's cash history as a table whose rows come from the live states in Referrals,
 * with a header for the total. Refreshes, further pages, folding and payment updates all lead to
 * drawMonths, which rebuilds the row list from those states and reloads the table. A cell holds no
 * month data of its own: it keeps the page and a row index, reads the month through monthAt, and
 * passes a tap on its bar back to toggleMonth. Row heights are computed apart from the cell's
 * layout, so the two sets of numbers have to agree.
 */
#include "rewards/screens/referral/OVRINInviteCashHistoryViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/GradientView.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/invite/Referrals.h"
#include "ui/base/LiveBinding.h"
#include "rewards/core/invite/OVRINInviterDataModelzqv.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace invite_metrics;

namespace {

// These heights are used both by the static height functions and by the views placed in the cell,
// so a change here moves both together.
constexpr double kHistoryFlowRow = 38, kHistoryBox = 67, kHistoryBar = 36;

// The date arrives as text holding milliseconds since 1970. Text that is not a number converts to
// 0 and so shows as a date around the start of 1970 rather than as an error. The same helper
// serves the visible month title and, with another format, the key sent to the server.
QString historyMonthText(const QString& statisticsDate, const QString& format = QStringLiteral("MMM yyyy")) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(format);
    return formatter.format(QDateTime::fromMSecsSinceEpoch(statisticsDate.toLongLong()));
}

} // namespace

// ---- header -----------------------------------------------------------------------------

OVRINCashHistoryHeaderzqv::OVRINCashHistoryHeaderzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("cashHistoryHeader"));
    setBackgroundColor(palette::kPageGrey);
    // The gradient is created before the container, so it lies beneath the white card in the
    // stacking order.
    auto* gradient = new platform::GradientView(this);
    gradient->setColors({palette::kHistoryTop, palette::kPageGrey});
    gradient->setDirection(QPointF(0, 0), QPointF(0, 1));
    auto* container = new platform::View(this);
    container->setBackgroundColor(theme.backgroundColor);
    container->setCornerRadius(6);
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_History_Total")),
                                                       platform::Fonts::system(invite_metrics::kInviteCashHistoryPageTitleFont), theme.subTitleColor, Qt::AlignLeft);
    title->setParent(container);
    // The label reads "$0" until setAmount is first called with a total from the summary.
    m_amountLabel = ovrin_createLabelWithText(QStringLiteral("$0"),
                                              CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), invite_metrics::kInviteCashHistoryPageAmountLabelFont),
                                              theme.titleColor, Qt::AlignLeft);
    m_amountLabel->setObjectName(QStringLiteral("cashHistoryTotal"));
    m_amountLabel->setParent(container);
    const int inner = width - 24 - 36;
    title->setGeometry(18, 18, inner, 17);
    m_amountLabel->setGeometry(18, 18 + 17 + 8, inner, 28);
    // The card is 18 + 17 + 8 + 28 + 18 = 89 high, and the header adds a margin of 12 above and
    // below, which makes 113. The gradient is sized last because rect() has to reflect the frame
    // set just before it.
    container->setGeometry(12, 12, width - 24, 18 + 17 + 8 + 28 + 18);
    setFrame(QRect(0, 0, width, container->height() + 24));
    gradient->setGeometry(rect());
}

// Keeps the amount as it was given and shows it formatted as currency.
void OVRINCashHistoryHeaderzqv::setAmount(const QString& amount) {
    m_amount = amount;
    m_amountLabel->setText(OVRINQuotationUtilzqv::currencyString(amount));
}

// ---- month row --------------------------------------------------------------------------

double OVRINCashHistoryCellzqv::tableHeight(const OVRINInviteCashHistoryModelzqv& model) {
    // A folded month takes no room even when its payments are already known, and an unfolded one
    // takes none until they are. A known but empty list still gives 38, for the row of column
    // titles; three payments give (3 + 1) x 38 = 152.
    if (!model.u_unfold || !model.u_flows)
        return 0;
    return (model.u_flows->size() + 1) * kHistoryFlowRow;
}

// Adds up what the cell lays out from top to bottom: margin, month title, gap, figure boxes, gap,
// fold bar, payments, space and the grey gap. A folded month gives 12 + 20 + 12 + 67 + 10 + 36 + 0
// + 15 + 10 = 182, and one unfolded with three payments gives 334. Change a position in
// ovrin_onInitViews or showModel and this sum has to follow, or rows overlap or leave holes.
double OVRINCashHistoryCellzqv::rowHeightFor(const OVRINInviteCashHistoryModelzqv& model) {
    return 12 + 20 + 12 + kHistoryBox + 10 + kHistoryBar + tableHeight(model) + 15 + 10;
}

// Builds the parts that are the same for each month. The payments view and the grey gap get no
// geometry here, because their place depends on the month and is set in showModel.
void OVRINCashHistoryCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.backgroundColor);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteCashHistoryPageTitleLabelFont, platform::FontWeight::Medium), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setObjectName(QStringLiteral("historyMonth"));
    m_titleLabel->setParent(contentView());
    const char* titles[] = {"Invite_Friends_Cash_History_People", "Invite_Friends_Cash_History_Volume",
                            "Invite_Friends_Cash_History_Amount"};
    const double width = qj_shorterSide();
    // Three boxes share the width left after side margins of 15 and two gaps of 10. On a width of
    // 375 each is 325 / 3 = 108.3 wide, and they start at 15, 133 and 251 after rounding down.
    const double boxWidth = (width - 30 - 20) / 3;
    for (int i = 0; i < 3; ++i) {
        auto* box = new platform::View(contentView());
        box->setBackgroundColor(palette::kPale);
        box->setCornerRadius(3);
        box->setGeometry(int(15 + i * (boxWidth + 10)), 12 + 20 + 12, int(boxWidth), int(kHistoryBox));
        platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QString::fromLatin1(titles[i])),
                                                           platform::Fonts::system(invite_metrics::kInviteCashHistoryPageTitleSize12Font), theme.subTitleColor, Qt::AlignLeft);
        title->setParent(box);
        title->setGeometry(10, 10, int(boxWidth - 20), 17);
        platform::Label* value = ovrin_createLabelWithText(
            QStringLiteral("--"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), invite_metrics::kInviteCashHistoryPageValueFont), theme.titleColor,
            Qt::AlignLeft);
        value->setObjectName(QStringLiteral("historyValue"));
        value->setParent(box);
        value->setGeometry(10, 10 + 17 + 8, int(boxWidth - 20), 22);
        // The order of appending is the order of the titles above: people, volume, amount.
        // showModel fills the labels by index and relies on it.
        m_values.append(value);
    }
    m_recordContainer = new platform::View(contentView());
    m_recordContainer->setObjectName(QStringLiteral("historyFoldBar"));
    m_recordContainer->setBackgroundColor(palette::kPale);
    m_recordContainer->setGeometry(15, int(12 + 20 + 12 + kHistoryBox + 10), int(width - 30), int(kHistoryBar));
    platform::Label* record = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_History_Month")),
                                                        platform::Fonts::system(invite_metrics::kInviteCashHistoryPageRecordFont), theme.titleColor,
                                                        Qt::AlignLeft | Qt::AlignVCenter);
    record->setParent(m_recordContainer);
    record->setGeometry(10, 0, int(width - 30 - 40), int(kHistoryBar));
    m_arrow = new platform::ImageView(m_recordContainer);
    m_arrow->setGeometry(int(width - 30 - 10 - 14), int((kHistoryBar - 14) / 2), 14, 14);
    ::addAction(m_recordContainer, platform::guarded(this, [this] { ovrin_fold(); }));
    // Clipping keeps the payment rows inside the height given by tableHeight, which is 0 for a
    // folded month.
    m_table = new platform::View(contentView());
    m_table->setObjectName(QStringLiteral("historyFlows"));
    m_table->setClipsToBounds(true);
    auto* gap = new platform::View(contentView());
    gap->setObjectName(QStringLiteral("historyGap"));
    gap->setBackgroundColor(palette::kPageGrey);
}

// The cell is reused for different months, so it stores where to look rather than a copy of the
// month. The index is valid for the page's current list, and drawMonths reloads the table after it
// has rebuilt that list.
void OVRINCashHistoryCellzqv::setModel(OVRINInviteCashHistoryViewControllerzqv* page, int index) {
    m_page = page;
    m_index = index;
    showModel();
}

void OVRINCashHistoryCellzqv::showModel() {
    // The page pointer turns null when the page is destroyed, and the index may lie past the end
    // of a list that has become shorter. In both cases the cell keeps what it last showed.
    if (!m_page || m_index < 0 || m_index >= m_page->dataSourceArray().size())
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINInviteCashHistoryModelzqv& model = m_page->monthAt(m_index);
    m_titleLabel->setGeometry(15, 12, int(qj_shorterSide() - 30), 20);
    m_titleLabel->setText(historyMonthText(model.statisticsDate));
    m_values[0]->setText(model.tradeUserCount);
    m_values[1]->setText(model.volume);
    m_values[2]->setText(OVRINQuotationUtilzqv::currencyString(model.cash));
    m_arrow->setImage(platform::Images::named(model.u_unfold ? QStringLiteral("ovrin_image_invite_arrow_up")
                                                             : QStringLiteral("ovrin_image_invite_arrow_down")));
    // A reused cell still has the rows of its previous month, so they are deleted first. The
    // search stops at direct children because each line owns its separator and labels; listing
    // those too would delete them a second time.
    qDeleteAll(m_table->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // QRect::bottom() is the last row of pixels inside the rectangle, so adding 1 gives the first
    // one below the bar: 121 + 36 - 1 + 1 = 157.
    const double tableTop = m_recordContainer->geometry().bottom() + 1;
    const int tableWidth = m_recordContainer->width();
    const double height = tableHeight(model);
    m_table->setGeometry(15, int(tableTop), tableWidth, int(height));
    // A height above zero means the month is unfolded and u_flows is set, which the loop below
    // needs before it dereferences the list.
    if (height > 0) {
        const auto addRow = [&](int row, const QString& left, const QString& centre, const QString& right, bool titles) {
            auto* line = new platform::View(m_table);
            line->setBackgroundColor(palette::kPale);
            line->setGeometry(0, int(row * kHistoryFlowRow), tableWidth, int(kHistoryFlowRow));
            auto* separator = new platform::View(line);
            separator->setBackgroundColor(palette::kLine);
            separator->setGeometry(0, 0, tableWidth, 1);
            const QColor colour = titles ? theme.subTitleColor : theme.titleColor;
            const QFont leftFont = titles ? platform::Fonts::system(invite_metrics::kInviteCashHistoryPageLeftFont)
                                          : CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), invite_metrics::kInviteCashHistoryPageLeftFont);
            // Three equal columns fit between insets of 15. On a table 345 wide each takes 105,
            // and they start at 15, 120 and 225.
            const int third = (tableWidth - 30) / 3;
            platform::Label* l = ovrin_createLabelWithText(left, leftFont, colour, Qt::AlignLeft | Qt::AlignVCenter);
            platform::Label* c = ovrin_createLabelWithText(centre, platform::Fonts::system(invite_metrics::kInviteCashHistoryPageCFont), colour, Qt::AlignCenter);
            platform::Label* r = ovrin_createLabelWithText(right, platform::Fonts::system(invite_metrics::kInviteCashHistoryPageRFont), colour, Qt::AlignRight | Qt::AlignVCenter);
            for (platform::Label* label : {l, c, r}) {
                label->setObjectName(QStringLiteral("historyFlowText"));
                label->setParent(line);
            }
            l->setGeometry(15, 0, third, int(kHistoryFlowRow));
            c->setGeometry(15 + third, 0, third, int(kHistoryFlowRow));
            r->setGeometry(15 + 2 * third, 0, third, int(kHistoryFlowRow));
            // Qt does not show a child added to a parent that is already visible, so the line has
            // to be shown explicitly. Its separator and labels appear with it.
            line->show();
        };
        addRow(0, NSLocalizedString(QStringLiteral("Deposit_Amount")), NSLocalizedString(QStringLiteral("Invite_Friends_Cash_History_Type")),
               NSLocalizedString(QStringLiteral("Home_Genius_Filter_Time")), true);
        // Row 0 holds the column titles, so the payments are placed from row 1 on.
        int row = 1;
        for (const OVRINInviteCashHistoryRewardFlowModelzqv& flow : *model.u_flows) {
            OVRINDateFormatterzqv formatter;
            formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
            // Just the exact text "AUTO" reads as an automatic claim; any other value, an empty
            // one included, reads as a manual claim. The creation time is taken as milliseconds
            // since 1970.
            addRow(row++, OVRINQuotationUtilzqv::currencyString(qj_decimalNumberString(flow.money)),
                   NSLocalizedString(flow.receiveWay == QLatin1String("AUTO") ? QStringLiteral("Invite_Auto_Claim")
                                                                             : QStringLiteral("Invite_Manual_Claim")),
                   formatter.ovrin_stringFromDate(QDateTime::fromMSecsSinceEpoch(qint64(flow.createTime))), false);
        }
    }
    // The grey strip closes the row: for a folded month it starts at 157 + 0 + 15 = 172 and ends
    // at 182, the height rowHeightFor returns.
    if (auto* gap = contentView()->findChild<platform::View*>(QStringLiteral("historyGap")))
        gap->setGeometry(0, int(tableTop + height + 15), int(qj_shorterSide()), 10);
}

// Reads the texts back from the labels on screen, so the result is empty for a month that is
// folded or whose payments are not yet known. Taking direct children alone gives one entry per
// line, not one for each nested view.
QList<QStringList> OVRINCashHistoryCellzqv::flowRows() const {
    QList<QStringList> rows;
    for (QWidget* line : m_table->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        QStringList texts;
        for (platform::Label* label : line->findChildren<platform::Label*>(QStringLiteral("historyFlowText")))
            texts.append(label->text());
        rows.append(texts);
    }
    return rows;
}

// The cell does not change its own look here. The page records the new state and reloads the
// table, and the cell is then drawn again through setModel.
void OVRINCashHistoryCellzqv::ovrin_fold() {
    if (m_page)
        m_page->toggleMonth(m_index);
}

// ---- page -------------------------------------------------------------------------------

OVRINInviteCashHistoryViewControllerzqv::OVRINInviteCashHistoryViewControllerzqv() {
    // The rows are held as std::any, and monthAt casts them to exactly this type. Appending
    // another type to the list would make that cast throw std::bad_any_cast.
    setRowModel<OVRINInviteCashHistoryModelzqv>();
    setHidesBottomBarWhenPushed(true);
}

void OVRINInviteCashHistoryViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    // The views come first, because the callbacks registered below draw into the table and the
    // header.
    ovrin_setupViews();
    if (!Referrals::shared().history().isKnown())
        ovrin_displayLoadingView(view());
    // The months and the total as the server keeps them: read each time the page appears,
    // changed by whatever changes them (a friend's reward paid, cash received on any device).
    m_live = new LiveBinding(*this);
    m_live->show(Referrals::shared().history(), [this] { drawMonths(); });
    m_live->show(Referrals::shared().summary(), [this] {
        // The header keeps its figures until there is one.
        if (m_header && Referrals::shared().summary().value())
            m_header->setAmount(Referrals::shared().summary().value()->totalCash);
    });
}

void OVRINInviteCashHistoryViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_History")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("cashHistoryList"));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINCashHistoryCellzqv>(table);
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { ovrin_request(); }));
    // Reaching the end of the list asks for further months. The result flag is ignored because
    // drawMonths reads the outcome from the history itself and also stops the indicator.
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] {
        Referrals::shared().history().readMore(platform::guarded(this, [this](bool) { drawMonths(); }));
    }));
    m_header = new OVRINCashHistoryHeaderzqv;
    table->setTableHeaderView(m_header);
}

// Refreshes the months alone; the total has its own refresh in ovrin_requestInviterData. The
// redraw runs whether the read succeeded or not, since it is what ends the pull indicator.
void OVRINInviteCashHistoryViewControllerzqv::ovrin_request() {
    Referrals::shared().history().refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { drawMonths(); }));
}

void OVRINInviteCashHistoryViewControllerzqv::ovrin_requestInviterData() {
    Referrals::shared().summary().refresh(RefreshCause::OwnAction);
}

// For example, "1705276800000" falls in the middle of January 2024 and gives "2024-01".
// toggleMonth and drawMonths both look payments up by this key, so they reach the same entry.
QString OVRINInviteCashHistoryViewControllerzqv::monthKey(const QString& statisticsDate) {
    // Every month goes to the server in one form, the Gregorian "yyyy-MM".
    return historyMonthText(statisticsDate, QStringLiteral("yyyy-MM"));
}

void OVRINInviteCashHistoryViewControllerzqv::toggleMonth(int index) {
    if (index < 0 || index >= dataSourceArray().size())
        return;
    // The date is copied, not referenced: drawMonths clears the list that the model lives in.
    // Keeping the fold state by date rather than by index also lets it stay with its month when a
    // refresh shifts the rows.
    const QString month = monthAt(index).statisticsDate;
    if (m_unfolded.contains(month)) {
        m_unfolded.remove(month);
        drawMonths();
        return;
    }
    m_unfolded.insert(month);
    // The month's payments, followed from its first unfolding on.
    Referrals::MonthFlows& flows = Referrals::shared().monthFlows(monthKey(month));
    // Folding does not remove a month from this set, so unfolding it again registers no second
    // callback and shows no new loading sign.
    if (!m_flowsShown.contains(month)) {
        m_flowsShown.insert(month);
        if (!flows.isKnown())
            showHUDLoading(view());
        // The callback outlives this call and refers to the MonthFlows object itself, so that
        // object has to live as long as the binding.
        m_live->show(flows, [this, &flows] {
            if (!flows.isReading())
                dismissHUDLoading(view());
            drawMonths();
        });
    }
    // Redraws at once so that the arrow turns while the payments may still be on their way; the
    // table below it opens when they are known.
    drawMonths();
}

void OVRINInviteCashHistoryViewControllerzqv::drawMonths() {
    const Referrals::History& months = Referrals::shared().history();
    // A failed read also removes the loading view, which would otherwise stay over the page.
    if (months.isKnown() || months.status() == LiveStatus::Failed)
        ovrin_dismissLoadingView(view());
    // A failed read leaves the months held as they were; each month is drawn unfolded as the
    // user left it, with its payments once they are known.
    dataSourceArray().clear();
    // Each month is taken by value, so the fold state and the payments are set on the page's copy
    // and the list in Referrals stays untouched.
    for (OVRINInviteCashHistoryModelzqv month : months.items()) {
        month.u_unfold = m_unfolded.contains(month.statisticsDate);
        const Referrals::MonthFlows& flows = Referrals::shared().monthFlows(monthKey(month.statisticsDate));
        // Known payments are attached to folded months too; tableHeight keeps them out of sight
        // until the month is unfolded.
        if (flows.isKnown())
            month.u_flows = flows.items();
        dataSourceArray().append(month);
    }
    // The table asks for row counts and heights from dataSourceArray, so it is reloaded once the
    // list is complete.
    tableView()->reloadData();
    // This method also runs when a month is folded or its payments change, possibly in the middle
    // of a read, so each indicator is stopped only once its own read is over.
    if (!months.isReading())
        ovrin_stopPullDownRefresh(tableView());
    if (!months.isReadingMore())
        ovrin_stopInfiniteScrolling(tableView());
    ovrin_enableInfiniteScrollinginging(tableView(), months.hasMore());
    // An empty list counts as "no months" only when the history is known; before that it merely
    // means nothing has been read yet.
    if (months.isKnown() && dataSourceArray().isEmpty())
        ovrin_displayPageLoading(view(), OVRINPageLoadConfigzqv::emptyConfig([this] { ovrin_request(); }));
}

int OVRINInviteCashHistoryViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINInviteCashHistoryViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

// Must match what showModel lays out for the same month. A row outside the list gets no height.
double OVRINInviteCashHistoryViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= dataSourceArray().size())
        return 0;
    return OVRINCashHistoryCellzqv::rowHeightFor(monthAt(path.row));
}

platform::TableViewCell* OVRINInviteCashHistoryViewControllerzqv::cellForRow(platform::TableView& table,
                                                                              const platform::IndexPath& path) {
    // The cell class was registered in ovrin_setupViews. The cell receives the page and the row
    // rather than the month, which is how a tap on its bar finds its way back to toggleMonth.
    auto* cell = qobject_cast<OVRINCashHistoryCellzqv*>(table.dequeueReusableCell(cellID<OVRINCashHistoryCellzqv>(), path));
    if (cell)
        cell->setModel(this, path.row);
    return cell;
}
