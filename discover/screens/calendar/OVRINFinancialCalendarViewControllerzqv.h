#pragma once

#include "discover/screens/calendar/OVRINFinancialCalendarFilterHeaderzqv.h"
#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/gesture/PanGestureRecognizer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/CalendarView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/PagedList.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <QDateTime>
#include <QPointer>


// The economic calendar: a card with the month, a button back to today and one that
// unfolds the calendar, the calendar of days (a week, or the month), the filter bar and the
// events of the chosen day. On today's list a band under the last event already released
// shows the time now. A row opens the event's detail for a signed-in user (the sign-in page
// otherwise); the bell of a coming event sets its reminder. The list follows the chosen day
// and filter, and redraws a row whose reminder changed. Only the answer to the newest
// request is shown.
class OVRINFinancialCalendarViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv,
                                                public platform::GestureRecognizerDelegate {
    Q_OBJECT
public:
    OVRINFinancialCalendarViewControllerzqv();
    ~OVRINFinancialCalendarViewControllerzqv() override;

    QDateTime selectDate() const { return m_selectDate; }
    bool isToday() const { return m_isToday; }
    // The one entry for a change of day: the list of that day from its first page.
    void setSelectDate(const QDateTime& date);
    QString countryCategoryCode() const { return m_countryCategoryCode; }
    QString levelCategoryCode() const { return m_levelCategoryCode; }
    QList<OVRINFinancialCalendarListModelPtr> events() const;

    // Page 1 of the chosen day and filters again.
    void ovrin_requestFinancialList();
    // Local midnight and 23:59:59 of the date's day, in ms since 1970.
    static double beginOfDay(const QDateTime& date);
    static double endOdDay(const QDateTime& date);
    void ovrin_setupTitleWithDate(const QDate& date);
    void todayAction();
    void dropAction();

    platform::View* header() const { return m_header; }
    OVRINFinancialCalendarFilterHeaderzqv* filterHeader() const { return m_filterHeader; }
    platform::CalendarView* calendar() const { return m_calendar; }
    platform::PanGestureRecognizer* scopeGesture() const { return m_scopeGesture; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* dropButton() const { return m_dropButton; }
    platform::Button* todayButton() const { return m_todayButton; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double estimatedHeightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    bool gestureShouldBegin(platform::GestureRecognizer& gesture) override;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupHeader();
    void ovrin_setupCalendar();
    void ovrin_setupFilterHeader();
    void ovrin_setupTableView();
    void ovrin_setupGesture();
    void applyList(const OVRINResponseResultzqv& result);
    void markCurrentTime();

    QPointer<platform::View> m_header;
    QPointer<OVRINFinancialCalendarFilterHeaderzqv> m_filterHeader;
    QPointer<platform::CalendarView> m_calendar;
    QPointer<platform::PanGestureRecognizer> m_scopeGesture;
    QPointer<platform::Label> m_titleLabel;
    QPointer<platform::Button> m_dropButton;
    QPointer<platform::Button> m_todayButton;
    QDateTime m_selectDate;
    bool m_isToday = true;
    QString m_countryCategoryCode;
    QString m_levelCategoryCode;
    // A day or filter chosen while a list loads makes the earlier answer obsolete.
    kit::PagedList m_paging;
    int m_headerTop = 0;
};
