/*
 * Lays out the past-release table of a calendar event: one section header with the column titles
 * and one striped row per release. Both ask calendar_history_columns for the same four rectangles,
 * which is what keeps the titles standing over their figures. Those rectangles depend only on the
 * screen's shorter side and the calendar metrics, so a change there moves header and rows
 * together. A row builds its views once in ovrin_onInitViews; setIndex and setModel then write
 * into those views and need them to exist.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarHistoryCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace history_m = calendar_metrics::detail;

namespace calendar_history_columns {

// Multiplies the size by shorter / 375 on narrow screens and never enlarges it: a size of 12
// becomes 10.24 on a 320 point side and stays 12 on a 430 point one. At exactly 375 both branches
// give the same result, so there is no jump.
double scaled(double size) {
    const double shorter = qj_shorterSide();
    return shorter > 375 ? size : size * shorter / 375.0;
}

// Index 0 is the time column at the left edge; indexes 1 to 3 step right from actualLeft by one
// value width plus one gap. The index is not range checked, so callers must keep it within 0 to 3.
QRectF column(int index, double height) {
    const double shorter = qj_shorterSide();
    const double timeWidth = scaled(history_m::kTimeColumn);
    const double actualLeft = history_m::kColumnEdge + timeWidth + scaled(history_m::kActualGap);
    // What remains after the time column, the right margin and the two gaps between three figures
    // is split evenly. Column 3 therefore ends exactly kColumnEdge short of the right side. Edge
    // and value gaps keep their full size on narrow screens; the time column and the gap after it
    // shrink.
    const double valueWidth = (shorter - history_m::kColumnEdge - actualLeft - 2 * history_m::kValueGap) / 3.0;
    if (index == 0)
        return QRectF(history_m::kColumnEdge, 0, timeWidth, height);
    return QRectF(actualLeft + (index - 1) * (valueWidth + history_m::kValueGap), 0, valueWidth, height);
}

} // namespace calendar_history_columns

namespace {

// Long figures shrink to fit their column instead of being cut, down to 0.4 of the font size, so a
// 10 point font may go to 4. The label has no text or place yet; the caller supplies both.
platform::Label* historyLabel(const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    platform::Label* label = ovrin_createLabelWithText(QString(), font, colour, alignment);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(0.4);
    return label;
}

} // namespace

// ---- section header -----------------------------------------------------------------------

OVRINFinancialCalendarDetailSectionHeaderzqv::OVRINFinancialCalendarDetailSectionHeaderzqv() {
    setObjectName(QStringLiteral("calendarHistoryHeader"));
    ovrin_setupViews();
}

void OVRINFinancialCalendarDetailSectionHeaderzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double width = qj_shorterSide();
    setFrame(QRect(0, 0, int(width), int(viewHeight())));
    setBackgroundColor(theme.backgroundColor);
    m_arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_calendar_label")), this);
    m_arrowImageView->setFrame(QRect(history_m::kIconLeft, history_m::kIconTop, 6, 13));
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Calendar_History_Datas")),
                                             platform::Fonts::system(history_m::kSectionTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    ovrin_add(this, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_arrowImageView).right).offset(3);
        make.centerY().equalTo(m_arrowImageView);
        make.right().equalTo(-history_m::kIconLeft);
    });
    const QFont font = platform::Fonts::system(calendar_history_columns::scaled(history_m::kColumnFont));
    const char* keys[] = {"Calendar_Publish_Time", "Calendar_Current_Value", "Calendar_Forecast_Value", "Calendar_Preview_Value"};
    platform::Label** labels[] = {&m_timeLabel, &m_actualLabel, &m_forecastLabel, &m_previousLabel};
    // The column titles start below the arrow image, whose height is the 13 used in its frame
    // above. Changing one means changing the other.
    const double top = history_m::kIconTop + 13 + history_m::kColumnTitleGap;
    for (int i = 0; i < 4; ++i) {
        *labels[i] = historyLabel(font, theme.lightTitleColor, i == 0 ? Qt::AlignLeft : Qt::AlignHCenter);
        (*labels[i])->setText(NSLocalizedString(QLatin1String(keys[i])));
        (*labels[i])->setParent(this);
        // Header titles get fixed integer frames, so fractions are dropped: a width of 79.67
        // becomes 79. Rows use constraints with the unrounded values.
        const QRectF column = calendar_history_columns::column(i, 17);
        (*labels[i])->setFrame(QRect(int(column.x()), int(top), int(column.width()), 17));
    }
}

// ---- row ----------------------------------------------------------------------------------

void OVRINFinancialCalendarHistoryCellzqv::ovrin_onInitViews() {
    // The base class goes first, before anything is added to contentView().
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container = new platform::View;
    ovrin_add(contentView(), m_container);
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().equalTo(history_m::kRowInset);
        make.right().equalTo(-history_m::kRowInset);
        make.top().bottom().equalTo(0);
    });
    const QFont font = CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"),
                                                               calendar_history_columns::scaled(history_m::kRowFont));
    m_timeLabel = historyLabel(font, theme.titleColor, Qt::AlignLeft);
    m_actualLabel = historyLabel(font, theme.titleColor, Qt::AlignHCenter);
    m_forecastLabel = historyLabel(font, theme.titleColor, Qt::AlignHCenter);
    m_previousLabel = historyLabel(font, theme.titleColor, Qt::AlignHCenter);
    // The list order must match the column indexes, since the loop uses its position as the index.
    const QList<platform::Label*> labels{m_timeLabel, m_actualLabel, m_forecastLabel, m_previousLabel};
    for (int i = 0; i < 4; ++i) {
        platform::Label* label = labels.at(i);
        ovrin_add(m_container, label);
        // Columns are placed from the page's edge; the container starts 20 points in.
        const QRectF column = calendar_history_columns::column(i, rowHeight());
        ovrin_makeLayouts(label, [column](platform::ConstraintMaker& make) {
            make.left().equalTo(column.x() - history_m::kRowInset);
            make.width().equalTo(column.width());
            make.centerY().equalTo(0);
        });
    }
}

// Even rows, starting with row 0, take the stripe colour and odd ones the page background. Setting
// it for either case lets a reused row change parity.
void OVRINFinancialCalendarHistoryCellzqv::setIndex(qint64 index) {
    m_index = index;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_container->setBackgroundColor(index % 2 == 0 ? theme.discover.historyStripe : theme.backgroundColor);
}

void OVRINFinancialCalendarHistoryCellzqv::setModel(const OVRINFinancialCalendarListModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    OVRINDateFormatterzqv formatter = OVRINDateFormatterzqv::commonFormatterWithoutSeconds();
    m_timeLabel->setText(formatter.ovrin_stringFromDate(model->u_eventTime()));
    // Only a null string becomes "--"; a string that is empty but not null is shown as it is.
    const auto figure = [](const QString& text) { return text.isNull() ? QStringLiteral("--") : text; };
    m_actualLabel->setText(figure(model->u_actual()));
    // Set together with the text, so a row given another release does not keep the previous
    // colour.
    m_actualLabel->setTextColor(model->u_actualColor());
    m_forecastLabel->setText(figure(model->u_forecast()));
    m_previousLabel->setText(figure(model->u_previous()));
}
