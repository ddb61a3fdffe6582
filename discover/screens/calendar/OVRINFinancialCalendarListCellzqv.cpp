/*
 * Builds and fills one calendar row, and decides what a tap on its actual figure does.
 * ovrin_onInitViews creates the views once and ties them together with constraints; setModel then
 * pours an event into them and may run again for another event. Event time against the clock picks
 * between a bell and a figure in the actual column. The tap handler makes its own comparison with
 * the clock, using the event that setModel stored.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarListCellzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "discover/screens/calendar/CalendarScreens.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Clock.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/StarRatingView.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace cell_m = calendar_metrics::cell;

namespace {

// Makes one figure over its caption, with "--" standing in until setModel writes a value. The
// three columns share this so that their fonts and spacing stay the same.
OVRINTitleValueNewViewzqv* calendarFigureColumn(const QString& captionKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* column = OVRINTitleValueNewViewzqv::withDirection(
        1, QStringLiteral("--"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), cell_m::kFigureFont),
        theme.titleColor, Qt::AlignCenter, NSLocalizedString(captionKey), platform::Fonts::system(cell_m::kCaptionFont),
        theme.subTitleColor, Qt::AlignCenter);
    column->setSpacing(cell_m::kFigureGap);
    return column;
}

// Tests for null, not for emptiness: a null string gives "--", while an empty non-null one leaves
// the figure blank.
QString calendarFigureText(const QString& text) { return text.isNull() ? QStringLiteral("--") : text; }

} // namespace

void OVRINFinancialCalendarListCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double shorter = qj_shorterSide();
    platform::View* content = contentView();

    m_leftContainer = new platform::View;
    m_timeLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(cell_m::kTimeFont), theme.subTitleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("calendarTime"));
    m_currencyLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(cell_m::kCurrencyFont, platform::FontWeight::Medium),
                                                theme.titleColor, Qt::AlignLeft);
    m_currencyLabel->setObjectName(QStringLiteral("calendarCurrency"));
    m_starView = new platform::StarRatingView;
    m_starView->setObjectName(QStringLiteral("calendarStars"));
    // setModel divides the level by this same count, so the two have to change together.
    m_starView->setNumberOfStars(3);
    m_starView->setStarSize(cell_m::kStar);
    m_starView->setImages(platform::Images::named(QStringLiteral("ovrin_image_star_empty_calendar")),
                          platform::Images::named(QStringLiteral("ovrin_image_star_fill_calendar")));
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(cell_m::kTitleFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("calendarTitle"));
    m_titleLabel->setNumberOfLines(2);
    m_actualView = calendarFigureColumn(QStringLiteral("Calendar_Current_Value"));
    m_actualView->setObjectName(QStringLiteral("calendarActual"));
    m_forecastView = calendarFigureColumn(QStringLiteral("Calendar_Forecast_Value"));
    m_forecastView->setObjectName(QStringLiteral("calendarForecast"));
    m_previousView = calendarFigureColumn(QStringLiteral("Calendar_Preview_Value"));
    m_previousView->setObjectName(QStringLiteral("calendarPrevious"));
    m_normalSeperateView = new platform::View;
    setOvrin_background(m_normalSeperateView, theme.separatorColor_new);
    m_bottomTimeView = new platform::View;
    m_bottomTimeView->setObjectName(QStringLiteral("calendarNowBand"));
    m_seperateView = new platform::View;
    setOvrin_background(m_seperateView, theme.discover.timeLine);
    m_arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_arrow_background")));
    m_bottomTimeLabel = OVRINLabelzqv::labelWithInset(QMarginsF(cell_m::kBandLabelInset, 0, cell_m::kBandLabelInset, 0), QString(),
                                                      theme.titleColor, platform::Fonts::system(cell_m::kBandFont), Qt::AlignCenter);
    m_bottomTimeLabel->setObjectName(QStringLiteral("calendarNowLabel"));

    // The left column's views stand beside the title and figures they line up with.
    for (QWidget* view : std::initializer_list<QWidget*>{m_leftContainer, m_titleLabel, m_actualView, m_forecastView,
                                                         m_previousView, m_normalSeperateView, m_bottomTimeView,
                                                         m_timeLabel, m_currencyLabel, m_starView})
        ovrin_add(content, view);
    // The line, the arrow background and the label go in back to front: the label has to be drawn
    // over the image that fills its bounds.
    ovrin_add(m_bottomTimeView, m_seperateView);
    ovrin_add(m_bottomTimeView, m_arrowImageView);
    ovrin_add(m_bottomTimeView, m_bottomTimeLabel);

    // Three equal columns share what is left of the shorter side after 138 points: on a 375 point
    // side that is 237 / 3 = 79 each, on a 414 point side 92.
    const double columnWidth = (shorter - 138) / 3.0;
    ovrin_makeLayouts(m_titleLabel, [shorter](platform::ConstraintMaker& make) {
        make.left().equalTo(cell_m::kTitleLeft);
        make.top().equalTo(0);
        make.width().equalTo(shorter - cell_m::kTitleLeft - cell_m::kTitleRight);
    });
    // Figures hang from the bottom of the title, so a title that wraps to its second line pushes
    // them, and everything tied to them, down. The other two columns follow this one's top.
    ovrin_makeLayouts(m_actualView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_titleLabel).left);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(cell_m::kFigureTop);
        make.width().equalTo(columnWidth);
    });
    ovrin_makeLayouts(m_forecastView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_actualView).right).offset(cell_m::kColumnGap);
        make.top().equalTo(m_actualView);
        make.width().equalTo(columnWidth);
    });
    ovrin_makeLayouts(m_previousView, [this, columnWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_forecastView).right).offset(cell_m::kColumnGap);
        make.top().equalTo(m_actualView);
        make.width().equalTo(columnWidth);
    });
    // A fixed height for the figure keeps the captions level across the columns, whether the
    // actual column holds text or the bell image.
    for (OVRINTitleValueNewViewzqv* column : {m_actualView, m_forecastView, m_previousView})
        ovrin_makeLayouts(column->titleLabel(), [](platform::ConstraintMaker& make) { make.height().equalTo(cell_m::kFigureHeight); });
    // This closes the vertical chain that gives the row its automatic height: title at the top,
    // figures below it, then the band down to the bottom edge. Removing a link would leave the
    // table without a height to derive from the content.
    ovrin_makeLayouts(m_bottomTimeView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_actualView).bottom);
        make.left().right().bottom().equalTo(0);
        make.height().equalTo(cell_m::kBand);
    });
    ovrin_makeLayouts(m_leftContainer, [](platform::ConstraintMaker& make) {
        make.left().top().equalTo(0);
        make.width().equalTo(cell_m::kLeftWidth);
        make.bottom().equalTo(-cell_m::kBand);
    });
    // Centred on the title, so the time moves down to the middle when the title takes two lines.
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(cell_m::kTimeLeft);
        make.height().equalTo(cell_m::kTimeHeight);
        make.centerY().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(m_currencyLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_timeLabel);
        make.height().equalTo(cell_m::kCurrencyHeight);
        make.top().equalTo(platform::anchors(m_actualView).top);
    });
    ovrin_makeLayouts(m_starView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_timeLabel);
        make.size().equalTo(QSize(cell_m::kStarWidth, cell_m::kStar));
        make.top().equalTo(platform::anchors(m_currencyLabel).bottom).offset(cell_m::kStarGap);
    });
    // A theme height of zero or less falls back to one point, otherwise the separator would
    // vanish.
    const double hairline = theme.separatorHeight > 0 ? theme.separatorHeight : 1.0;
    ovrin_makeLayouts(m_normalSeperateView, [hairline](platform::ConstraintMaker& make) {
        make.left().equalTo(cell_m::kSeparatorInset);
        make.right().equalTo(-cell_m::kSeparatorInset);
        make.height().equalTo(hairline);
        make.bottom().equalTo(-cell_m::kSeparatorBottom);
    });
    ovrin_makeLayouts(m_seperateView, [](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.height().equalTo(1);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_bottomTimeLabel, [](platform::ConstraintMaker& make) {
        make.right().equalTo(0);
        make.height().equalTo(cell_m::kBand);
        make.centerY().equalTo(0);
    });
    // The image follows the label's edges, so it widens with the text and insets of the current
    // time.
    ovrin_makeLayouts(m_arrowImageView, [this](platform::ConstraintMaker& make) { make.edges().equalTo(m_bottomTimeLabel); });

    // The tap belongs to the figure label alone, not to its caption. The QPointer turns the action
    // into a no-op once the cell is gone.
    platform::Label* figure = m_actualView->titleLabel();
    ::addAction(figure, [self = QPointer<OVRINFinancialCalendarListCellzqv>(this)] {
        if (self)
            self->ovrin_actualAction();
    });
}

void OVRINFinancialCalendarListCellzqv::setModel(const OVRINFinancialCalendarListModelPtr& model) {
    m_model = model;
    // With no event the views keep what they showed, but ovrin_actualAction stops at its own null
    // test.
    if (!model)
        return;
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm"));
    m_timeLabel->setText(formatter.format(model->u_eventTime()));

    // The text is the currency code and one space, which separates it from the flag appended next.
    // The flag is looked up by the country code as image name.
    platform::AttributedString currency = toAttrMWith(QStringLiteral("%1%2").arg(model->currency, QStringLiteral(" ")));
    ovrin_appendImageWithImageName(currency, model->countryCode, QRectF(0, -2, cell_m::kFlag, cell_m::kFlag));
    m_currencyLabel->setAttributedText(currency);

    // The score is a fraction of the whole rating: level 3 gives 1.0, level 2 about 0.67, level 0
    // gives 0.
    m_starView->setScore(float(model->level) / 3.0f);
    m_titleLabel->setText(model->eventTitle);
    m_forecastView->titleLabel()->setText(calendarFigureText(model->u_forecast()));
    m_previousView->titleLabel()->setText(calendarFigureText(model->u_previous()));

    platform::Label* actual = m_actualView->titleLabel();
    // A release strictly later than now has no figure yet, so the column holds the bell. The
    // choice is made when the row is filled; a row left on screen past its release time changes
    // only when setModel runs again.
    if (model->u_eventTime() > platform::Clock::now()) {
        m_bellImageName = model->u_remindStatus() ? QStringLiteral("ovrin_image_calendar_alerted")
                                                  : QStringLiteral("ovrin_image_calendar_alert");
        platform::AttributedString bell;
        ovrin_appendImageWithImageName(bell, m_bellImageName, QRectF(0, -4, cell_m::kBell, cell_m::kBell));
        actual->setAttributedText(bell);
    } else {
        // Clearing the name matters for a reused row: bellImageName() would otherwise still report
        // the bell of an earlier event.
        m_bellImageName.clear();
        actual->setText(calendarFigureText(model->u_actual()));
        actual->setTextColor(model->u_actualColor());
    }

    // Hiding the band touches no constraint, so the row reserves the same space with or without
    // it. The text is written only when the band shows, and it is the time of filling, not a
    // running clock.
    m_bottomTimeView->setHidden(!model->u_showTimeSeperate);
    if (model->u_showTimeSeperate) {
        m_bottomTimeLabel->setText(formatter.format(platform::Clock::now().toLocalTime()));
        m_bottomTimeLabel->setU_edgeInset(QMarginsF(cell_m::kBandLabelInset, 0, cell_m::kBandLabelInset, 0));
    }
}

void OVRINFinancialCalendarListCellzqv::ovrin_actualAction() {
    if (!m_model)
        return;
    // The sign-in check comes before the time check, so it covers both the detail and the reminder
    // sheet.
    if (!calendar_screens::signedInOrLogin())
        return;
    // The clock is read again at the tap. A row still showing its bell after the release time
    // therefore opens the detail rather than the reminder sheet.
    if (m_model->u_eventTime() < platform::Clock::now()) {
        calendar_screens::pushDetail(m_model);
        return;
    }
    calendar_screens::showRemindSheet(m_model);
}
