/*
 * Runs the calendar page: a header card with a week or month calendar, a filter bar and the list
 * of one day's events. A chosen day or new filter codes are stored in members first and then the
 * paged list is reloaded, because the request reads those members when it is sent. The answer
 * comes back through applyList, which refreshes reminders and, for today, marks where the current
 * time falls. A pan gesture shared with the list folds and unfolds the calendar. The setup steps
 * depend on each other's views and have to keep their order.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "discover/screens/calendar/CalendarScreens.h"
#include "discover/screens/calendar/ListRows.h"
#include "discover/screens/calendar/OVRINFinancialCalendarAddWarningSheetViewzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarFilterHeaderzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarFilterSheetViewzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarListCellzqv.h"
#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"
#include "discover/core/events/OVRINFinancialCalendarRemindNotifierzqv.h"
#include "foundation/util/NSDate+Helper.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/CalendarView.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"

namespace page_m = calendar_metrics::page;

// The request closure runs for each page and reads the day and the filter codes at that moment, so
// changing a member is enough to affect the next request. The show closure ignores the page
// number, since applyList works on the rows gathered so far.
OVRINFinancialCalendarViewControllerzqv::OVRINFinancialCalendarViewControllerzqv()
    : m_paging(*this, {.requestPage =
                           [this](unsigned page, kit::PagedList::Answer answer) {
                               // The day's limits go out as whole milliseconds in text form.
                               // Millisecond times of this size are far below 2^53, so the detour
                               // through double loses nothing.
                               const QString start = QString::number(qint64(beginOfDay(m_selectDate)));
                               const QString end = QString::number(qint64(endOdDay(m_selectDate)));
                               OVRINFinancialCalendarNetServicezqv::ovrin_getFinancialCalendarListWithEndTime<
                                   OVRINFinancialCalendarListModelPtr>(end, start, m_countryCategoryCode, m_levelCategoryCode,
                                                                       page, page_m::kPageSize, std::move(answer));
                           },
                       .waiting = kit::PagedList::Waiting::Skeleton,
                       .show = [this](unsigned, const OVRINResponseResultzqv& result) { applyList(result); }}) {
    setRowModel<OVRINFinancialCalendarListModelPtr>();
}

// The observers added in viewDidLoad capture this directly, so they must be removed before the
// object goes away.
OVRINFinancialCalendarViewControllerzqv::~OVRINFinancialCalendarViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

// Collects the rows that hold an event pointer and skips anything else. markCurrentTime uses
// positions in this list as table rows, which holds only while every row is an event. The
// std::as_const keeps the loop from detaching the shared row container.
QList<OVRINFinancialCalendarListModelPtr> OVRINFinancialCalendarViewControllerzqv::events() const {
    QList<OVRINFinancialCalendarListModelPtr> list;
    auto* self = const_cast<OVRINFinancialCalendarViewControllerzqv*>(this);
    for (const std::any& row : std::as_const(self->dataSourceArray()))
        if (const auto* event = std::any_cast<OVRINFinancialCalendarListModelPtr>(&row))
            list.append(*event);
    return list;
}

void OVRINFinancialCalendarViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Calendar_Financial_Calendar")));
    // The date must be set before the setup calls: the header takes its month title from it, the
    // calendar its selected day, and the first request its time range.
    m_selectDate = platform::Clock::now().toLocalTime();
    m_isToday = true;
    // Each step builds on the one before: the calendar sits in the header, the filter bar hangs
    // below the header, the table below the filter bar, and the gesture needs both table and
    // calendar.
    ovrin_setupHeader();
    ovrin_setupCalendar();
    ovrin_setupFilterHeader();
    ovrin_setupTableView();
    ovrin_setupGesture();
    auto& center = platform::NotificationCenter::defaultCenter();
    // Finds the row by object identity, so the notification has to be sent by the very model
    // object the list holds; an equal copy matches nothing. Only that row is reloaded, which keeps
    // the scroll position.
    center.addObserver(this, kFinancialCalendarUpdateNotification, [this](const platform::Notification& note) {
        for (qsizetype i = 0; i < dataSourceArray().size(); ++i) {
            if (discover_rows::at<OVRINFinancialCalendarListModelzqv>(*this, i).get() == note.sender) {
                tableView()->reloadRows({platform::IndexPath(0, int(i))}, false);
                return;
            }
        }
    });
    // Both codes are replaced together. A key absent from userInfo yields an empty code, not the
    // earlier one.
    center.addObserver(this, kFinancialCalendarUpdateFilterNotification, [this](const platform::Notification& note) {
        m_countryCategoryCode = note.userInfo.value(QStringLiteral("countryCategoryCode")).toString();
        m_levelCategoryCode = note.userInfo.value(QStringLiteral("levelCategoryCode")).toString();
        ovrin_requestFinancialList();
    });
}

void OVRINFinancialCalendarViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    // Pushed on its own the page runs under the navigation bar: the card starts below it.
    const int top = safeAreaInsets().top();
    // Layout runs often, and changing a constraint can itself cause another pass. Going on only
    // when the inset differs from the last one applied breaks that circle.
    if (!m_header || top == m_headerTop)
        return;
    m_headerTop = top;
    ovrin_updateLayouts(m_header, [top](platform::ConstraintMaker& make) { make.top().equalTo(top); });
}

void OVRINFinancialCalendarViewControllerzqv::ovrin_setupHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_header = new platform::View;
    m_header->setObjectName(QStringLiteral("calendarHeader"));
    setOvrin_background(m_header, theme.lightBackgroundColor);
    ovrin_add(view(), m_header);
    ovrin_makeLayouts(m_header, [](platform::ConstraintMaker& make) { make.left().right().top().equalTo(0); });

    auto* card = new platform::View;
    setOvrin_background(card, theme.backgroundColor);
    auto* fill = new platform::View;
    setOvrin_background(fill, theme.backgroundColor);
    // The fill lies behind the card and starts one corner radius above its bottom, so the same
    // background runs on without a gap to the end of the header, behind the calendar too.
    ovrin_add(m_header, fill);
    ovrin_add(m_header, card);
    ovrin_makeLayouts(card, [](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.top().equalTo(page_m::kCardTop);
        make.height().equalTo(page_m::kCardHeight);
    });
    ovrin_makeLayouts(fill, [card](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(card).bottom).offset(-page_m::kCardCorner);
    });
    card->setCornerRadius(page_m::kCardCorner);
    card->setRoundedCorners(platform::Corner::Top);

    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::bold(page_m::kTitleFont), theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("calendarMonth"));
    m_dropButton = new platform::Button;
    m_dropButton->setObjectName(QStringLiteral("calendarDrop"));
    m_dropButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_calendar_arrow_down")));
    m_dropButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_calendar_arrow_up")), platform::ControlState::Selected);
    m_dropButton->addAction(platform::ControlEvent::TouchUpInside, [this] { dropAction(); });
    m_todayButton = createButtonWithText(NSLocalizedString(QStringLiteral("Calendar_Today")), theme.themeAuxiliaryColor,
                                         platform::Fonts::system(page_m::kTodayFont, platform::FontWeight::Medium));
    m_todayButton->setObjectName(QStringLiteral("calendarTodayButton"));
    m_todayButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_calendar_back")));
    qj_horizontalCenterImageAndTitle(m_todayButton, page_m::kTodaySpacing);
    // The page opens on today, so there is nothing to go back to; setSelectDate decides from then
    // on.
    m_todayButton->setHidden(true);
    m_todayButton->addAction(platform::ControlEvent::TouchUpInside, [this] { todayAction(); });
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_dropButton, m_todayButton})
        ovrin_add(card, view);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(page_m::kTitleLeft);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_dropButton, [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(page_m::kDropButton, page_m::kDropButton));
        make.right().equalTo(-page_m::kDropRight);
        make.centerY().equalTo(0);
    });
    // Measured after title, image and spacing are set, because the width is fixed from here on.
    // The spacing is added on top of the intrinsic width to leave room for the gap between image
    // and title.
    const int todayWidth = m_todayButton->intrinsicContentSize().width() + page_m::kTodaySpacing;
    ovrin_makeLayouts(m_todayButton, [this, todayWidth](platform::ConstraintMaker& make) {
        make.right().equalTo(platform::anchors(m_dropButton).left).offset(-page_m::kTodayGap);
        make.width().equalTo(todayWidth);
        make.centerY().equalTo(0);
    });
    ovrin_setupTitleWithDate(m_selectDate.date());
}

void OVRINFinancialCalendarViewControllerzqv::ovrin_setupCalendar() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_calendar = new platform::CalendarView;
    m_calendar->setObjectName(QStringLiteral("calendar"));
    m_calendar->setBackgroundColor(theme.discover.chip);
    m_calendar->setCornerRadius(page_m::kCalendarCorner);
    m_calendar->setLocale(QLocale(OVRINLocalizedzqv::sharedInstance().currentLanguage()));
    platform::CalendarView::Appearance look;
    look.weekdayFont = platform::Fonts::system(page_m::kWeekdayFont, platform::FontWeight::Medium);
    look.weekdayTextColor = theme.lightTitleColor;
    look.titleFont = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), page_m::kDayFont);
    look.titleDefaultColor = theme.titleColor;
    look.titleSelectionColor = theme.titleColor;
    look.titleTodayColor = theme.themeAuxiliaryColor;
    look.todayColor = theme.lightBackgroundColor;
    look.selectionColor = theme.backgroundColor;
    look.eventDefaultColor = theme.lightBackgroundColor;
    look.eventSelectionColor = theme.themeAuxiliaryColor;
    look.eventOffsetY = -page_m::kDotLift;
    m_calendar->setAppearance(look);
    // Every date reports one event, so the dots say nothing about whether a day has releases. Only
    // their colour differs, between the selected day and the others.
    m_calendar->numberOfEvents = [](const QDate&) { return 1; };
    m_calendar->didSelectDate = platform::guarded(this, [this](const QDate& date, platform::CalendarView::MonthPosition position) {
        // Noon lies well inside the day, so a clock change around midnight cannot shift the
        // selection to a neighbouring date.
        setSelectDate(QDateTime(date, QTime(12, 0)));
        // A tap on a day of the previous or next month, shown at the edge of the grid, also turns
        // the page there.
        if (position != platform::CalendarView::MonthPosition::Current)
            m_calendar->setCurrentPage(date, true);
    });
    // The month title follows the visible page, not the selected day, so paging alone changes it
    // without a new request.
    m_calendar->currentPageDidChange = platform::guarded(this, [this] { ovrin_setupTitleWithDate(m_calendar->currentPage()); });
    // The calendar's bottom is tied to the header's, so a new height here resizes the header and
    // moves the filter bar and list with it. Laying out at once keeps them in step while the
    // calendar folds.
    m_calendar->boundingRectWillChange = platform::guarded(this, [this](const QRect& bounds) {
        const int height = bounds.height();
        ovrin_updateLayouts(m_calendar, [height](platform::ConstraintMaker& make) { make.height().equalTo(height); });
        view()->layoutIfNeeded();
    });
    // The scope can also change through the pan gesture. Without this the button would keep its
    // old state, and since dropAction flips that state, the next tap would ask for the scope
    // already shown.
    connect(m_calendar, &platform::CalendarView::scopeChanged, this,
            [this](platform::CalendarView::Scope, platform::CalendarView::Scope now) {
                m_dropButton->setSelected(now == platform::CalendarView::Scope::Month);
            });
    ovrin_add(m_header, m_calendar);
    ovrin_makeLayouts(m_calendar, [](platform::ConstraintMaker& make) {
        make.left().equalTo(page_m::kCalendarInset);
        make.right().equalTo(-page_m::kCalendarInset);
        make.top().equalTo(page_m::kCalendarTop);
        make.bottom().equalTo(-page_m::kCalendarBottom);
        // Only a starting height; boundingRectWillChange replaces it with the calendar's own.
        make.height().equalTo(page_m::kCalendarFirstHeight);
    });
    m_calendar->setScope(platform::CalendarView::Scope::Week);
    m_calendar->selectDate(m_selectDate.date(), true);
}

// The bar's height is read once from the new widget and then fixed as a constraint.
void OVRINFinancialCalendarViewControllerzqv::ovrin_setupFilterHeader() {
    m_filterHeader = new OVRINFinancialCalendarFilterHeaderzqv;
    ovrin_add(view(), m_filterHeader);
    const int height = m_filterHeader->height();
    ovrin_makeLayouts(m_filterHeader, [this, height](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.top().equalTo(platform::anchors(m_header).bottom);
        make.height().equalTo(height);
    });
}

void OVRINFinancialCalendarViewControllerzqv::ovrin_setupTableView() {
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("calendarList"));
    // Remade rather than added to, so that the top edge is tied to the filter bar and no earlier
    // constraint on the table competes with it.
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.top().equalTo(platform::anchors(m_filterHeader).bottom);
    });
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setContentInset(QMarginsF(0, page_m::kListTopInset, 0, 0));
    // Row heights come from the constraints inside the cell, as titles may take one line or two;
    // the estimate stands in until a row is measured.
    table->setRowHeight(platform::TableView::AutomaticDimension);
    table->setEstimatedRowHeight(page_m::kEstimatedRow);
    ovrin_registeCellWithClass<OVRINFinancialCalendarListCellzqv>(table);
    SkeletonConfiguration skeleton;
    skeleton.rowHeights = {double(page_m::kSkeletonRow)};
    SkeletonPlaceholder::configure(table, skeleton);
    // The handlers have to be installed before the refresh starts, because that refresh performs
    // the first load.
    m_paging.installRefreshHandlers();
    ovrin_startPullDownRefresh(table);
}

void OVRINFinancialCalendarViewControllerzqv::ovrin_setupGesture() {
    m_scopeGesture = new platform::PanGestureRecognizer(view());
    m_scopeGesture->setDelegate(this);
    ::addAction(m_scopeGesture, platform::guarded(this, [this] {
                    if (m_scopeGesture && m_calendar)
                        m_calendar->handleScopeGesture(*m_scopeGesture);
                }));
    // The list scrolls only after the scope gesture has failed. gestureShouldBegin settles this at
    // the start of each pan, so one movement never drives calendar and list together.
    if (platform::PanGestureRecognizer* listPan = tableView()->panGestureRecognizer())
        listPan->requireToFail(m_scopeGesture);
}

// Lets the calendar take a pan in two cases: an upward one while the month is open, which folds
// it, and a downward one in week scope with the list at its top, which unfolds it. Everything else
// goes to the list, including a downward pan with the month open. Other gestures are not held
// back.
bool OVRINFinancialCalendarViewControllerzqv::gestureShouldBegin(platform::GestureRecognizer& gesture) {
    if (&gesture != m_scopeGesture || !m_calendar)
        return true;
    const QPointF velocity = m_scopeGesture->velocity();
    const bool month = m_calendar->scope() == platform::CalendarView::Scope::Month;
    if (velocity.y() < 0 && month)
        return true;
    platform::TableView* table = tableView();
    // At rest the offset equals minus the top inset: with an inset of 8 the list is at its top at
    // -8 or below, and at -7 it has already been scrolled.
    const bool atTop = table->contentOffset().y() <= -table->contentInset().top();
    if (atTop)
        return !month && velocity.y() > 0;
    return false;
}

// Converts to local time before taking the date, so the range is the user's calendar day and not
// the UTC one.
double OVRINFinancialCalendarViewControllerzqv::beginOfDay(const QDateTime& date) {
    return double(QDateTime(date.toLocalTime().date(), QTime(0, 0, 0)).toMSecsSinceEpoch());
}

// The range ends on the day's last whole second: on a 24 hour day that is 86,399,000 milliseconds
// after beginOfDay.
double OVRINFinancialCalendarViewControllerzqv::endOdDay(const QDateTime& date) {
    return double(QDateTime(date.toLocalTime().date(), QTime(23, 59, 59)).toMSecsSinceEpoch());
}

// Takes a plain date, as it is fed from both the selected day and the calendar's current page;
// noon only completes it for the formatter.
void OVRINFinancialCalendarViewControllerzqv::ovrin_setupTitleWithDate(const QDate& date) {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("MMM yyyy"));
    m_titleLabel->setText(formatter.format(QDateTime(date, QTime(12, 0))));
}

// Moves the page to another day. The date and m_isToday are stored before the reload, since the
// request reads the first and applyList the second. It does not touch the calendar's own
// selection, so a caller other than the calendar has to set that as well.
void OVRINFinancialCalendarViewControllerzqv::setSelectDate(const QDateTime& date) {
    m_selectDate = date;
    m_isToday = ::isToday(date);
    m_todayButton->setHidden(m_isToday);
    ovrin_requestFinancialList();
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("MM/dd"));
    QString text = formatter.format(date.toLocalTime());
    // On today the label reads month/day, a further slash and the localized word; on other days
    // just month/day.
    if (m_isToday)
        text += QStringLiteral("/%1").arg(NSLocalizedString(QStringLiteral("Calendar_Today")));
    m_filterHeader->timeLabel()->setText(text);
}

void OVRINFinancialCalendarViewControllerzqv::todayAction() {
    const QDateTime now = platform::Clock::now().toLocalTime();
    // Selecting the day here moves the calendar, and the call after it updates the label and the
    // list; both use the same reading of the clock.
    m_calendar->selectDate(now.date(), true);
    setSelectDate(now);
}

void OVRINFinancialCalendarViewControllerzqv::dropAction() {
    // The state is flipped first and the scope then read from it: selected means month, unselected
    // means week.
    m_dropButton->setSelected(!m_dropButton->isSelected());
    m_calendar->setScope(m_dropButton->isSelected() ? platform::CalendarView::Scope::Month : platform::CalendarView::Scope::Week,
                         true);
}

// Day changes and filter changes both end here, so each starts the paged list over.
void OVRINFinancialCalendarViewControllerzqv::ovrin_requestFinancialList() { m_paging.reload(); }

// Takes every answer, good or bad, to the common response handling first, and works on the events
// only after a success.
void OVRINFinancialCalendarViewControllerzqv::applyList(const OVRINResponseResultzqv& result) {
    ovrin_handleResponseResult(result, std::function<void()>());
    if (!result.isSuccess())
        return; // the list's failed state is shown above
    const QList<OVRINFinancialCalendarListModelPtr> list = events();
    // Goes through all loaded events, not just those of the latest page, and passes on the ones
    // with a reminder set.
    for (const OVRINFinancialCalendarListModelPtr& event : list)
        if (event->u_remindStatus())
            OVRINFinancialCalendarRemindNotifierzqv::ovrin_syncWithModel(*event);
    // Other days have no current time to mark. m_isToday holds the day selected when the answer
    // arrives.
    if (m_isToday && !list.isEmpty())
        markCurrentTime();
}

// Puts the time band on the last event already released, if a later one follows it. With events at
// 09:00, 10:30 and 14:00 and a clock at 11:00, index 1 is marked. The pairwise test relies on the
// list being in ascending time order.
void OVRINFinancialCalendarViewControllerzqv::markCurrentTime() {
    const QList<OVRINFinancialCalendarListModelPtr> list = events();
    const QDateTime now = platform::Clock::now();
    int marked = -1;
    for (int i = 0; i + 1 < list.size(); ++i) {
        list.at(i)->u_showTimeSeperate = false;
        // Both comparisons are strict. If all events lie before or after now, or the list has a
        // single event, no pair fits and marked stays -1. Of two events at the same past time the
        // second is marked.
        if (list.at(i)->u_eventTime() < now && list.at(i + 1)->u_eventTime() > now) {
            list.at(i)->u_showTimeSeperate = true;
            marked = i;
            break;
        }
    }
    platform::TableView* table = tableView();
    // Reloading first lets the cells pick up the flag before the table scrolls to the marked row.
    table->reloadData();
    // Row 0 can be marked too, but it is at the top already and needs no scrolling. Other rows are
    // brought to the bottom edge, which is where their band is drawn.
    if (marked > 0)
        table->scrollToRow(platform::IndexPath(0, marked), platform::TableView::ScrollPosition::Bottom, false);
}

int OVRINFinancialCalendarViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINFinancialCalendarViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

platform::TableViewCell* OVRINFinancialCalendarViewControllerzqv::cellForRow(platform::TableView& table,
                                                                            const platform::IndexPath& path) {
    // The cast relies on the class registered for this cellID in ovrin_setupTableView.
    auto* row = static_cast<OVRINFinancialCalendarListCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINFinancialCalendarListCellzqv>(), path));
    row->setModel(discover_rows::at<OVRINFinancialCalendarListModelzqv>(*this, path.row));
    return row;
}

// Has to agree with the row height set on the table: the cell's own constraints decide.
double OVRINFinancialCalendarViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

double OVRINFinancialCalendarViewControllerzqv::estimatedHeightForRow(platform::TableView&, const platform::IndexPath&) {
    return page_m::kEstimatedRow;
}

// Opens the detail for coming and published events alike; only a tap on the actual figure tells
// them apart. The row is deselected first, so no highlight remains whichever way the call ends.
void OVRINFinancialCalendarViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    const OVRINFinancialCalendarListModelPtr event = discover_rows::at<OVRINFinancialCalendarListModelzqv>(*this, path.row);
    if (!event)
        return;
    if (calendar_screens::signedInOrLogin())
        calendar_screens::pushDetail(event);
}
