/*
 * Builds the bar with today's date and the filter button, and holds the filter categories that the
 * sheet edits. Construction lays out the views, requests the categories and then subscribes to the
 * filter notification. A tap hands m_filterData itself to a new sheet, so choices made there are
 * still present the next time it opens. The codes don't come back through that model: the sheet
 * posts them, and the observer here uses them just to set the button's selected state. The
 * destructor ends the subscription.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarFilterHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "discover/screens/calendar/OVRINFinancialCalendarFilterSheetViewzqv.h"
#include "discover/core/events/OVRINFinancialCalendarNetServicezqv.h"
#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace bar_m = calendar_metrics::filter_bar;

OVRINFinancialCalendarFilterHeaderzqv::OVRINFinancialCalendarFilterHeaderzqv() { ovrin_setupViews(); }

OVRINFinancialCalendarFilterHeaderzqv::~OVRINFinancialCalendarFilterHeaderzqv() {
    // The observer block captures a bare this, so it has to be removed before the bar goes.
    // Otherwise the next applied filter would reach m_filterButton through a destroyed object.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

QString OVRINFinancialCalendarFilterHeaderzqv::todayText() {
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM"));
    // The conversion to local time decides which day is shown: 23:30 UTC on the 16th is already
    // the 17th in a zone two hours ahead. The text is read once, when the label is made.
    return formatter.ovrin_stringFromDate(platform::Clock::now().toLocalTime()) + QStringLiteral("/")
           + NSLocalizedString(QStringLiteral("Calendar_Today"));
}

void OVRINFinancialCalendarFilterHeaderzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("calendarFilterBar"));
    setFrame(QRect(0, 0, int(qj_shorterSide()), bar_m::kHeight));
    setOvrin_background(this, theme.backgroundColor);

    m_timeLabel = ovrin_createLabelWithText(todayText(), platform::Fonts::system(bar_m::kDateFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("calendarDayLabel"));
    m_filterButton = createButtonWithText(NSLocalizedString(QStringLiteral("Calendar_Filter")), theme.subTitleColor,
                                          platform::Fonts::system(bar_m::kButtonFont));
    m_filterButton->setObjectName(QStringLiteral("calendarFilterButton"));
    m_filterButton->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    m_filterButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_share_filter")));
    m_filterButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_share_filter_highlighted")),
                             platform::ControlState::Selected);
    // A theme separator height of 0 or less falls back to a border of 1.0; a height of 0.5 is used
    // as it is.
    makeBorder(m_filterButton, theme.discover.filterBorder,
               theme.separatorHeight > 0 ? theme.separatorHeight : 1.0, bar_m::kButtonCorner);
    qj_horizontalCenterTitleAndImage(m_filterButton, bar_m::kButtonSpacing);
    // Measured after the title, images and spacing are set, since they all bear on the button's
    // natural width. The layout below adds kButtonExtra to it: a fitted width of 60 with an extra
    // of 20 would give 80.
    const int fitted = m_filterButton->sizeHint().width();
    m_filterButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_filterAction(); });

    ovrin_add(this, m_timeLabel);
    ovrin_add(this, m_filterButton);
    ovrin_makeLayouts(m_timeLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(bar_m::kLeft);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_filterButton, [fitted](platform::ConstraintMaker& make) {
        make.right().equalTo(-bar_m::kLeft);
        make.height().equalTo(bar_m::kButtonHeight);
        make.width().equalTo(fitted + bar_m::kButtonExtra);
        make.centerY().equalTo(0);
    });

    ovrin_requestFilterData();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kFinancialCalendarUpdateFilterNotification, [this](const platform::Notification& note) {
            const QString countries = note.userInfo.value(QStringLiteral("countryCategoryCode")).toString();
            const QString levels = note.userInfo.value(QStringLiteral("levelCategoryCode")).toString();
            // Either kind of filter is enough to mark the button. Countries "A,B" with empty
            // levels selects it; a reset sends both empty and clears it.
            m_filterButton->setSelected(!countries.isEmpty() || !levels.isEmpty());
        });
}

void OVRINFinancialCalendarFilterHeaderzqv::ovrin_requestFilterData() {
    OVRINFinancialCalendarNetServicezqv::ovrin_getFinancialCalendarFilterWithModelClass<OVRINFinancialCalendarFilterDataModelPtr>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // background: the filter keeps its choices
            // Data of another type leaves m_filterData untouched, just as a failure does. While it
            // is null, ovrin_filterAction returns at once.
            if (const auto* data = result.responseDataAs<OVRINFinancialCalendarFilterDataModelPtr>())
                m_filterData = *data;
        }));
}

void OVRINFinancialCalendarFilterHeaderzqv::ovrin_filterAction() {
    if (!m_filterData)
        return;
    // The sheet gets the bar's own model, not a fresh one, and this is what carries the choices
    // from one opening to the next.
    OVRINFinancialCalendarFilterSheetViewzqv::viewWithModel(m_filterData)
        ->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}
