/*
 * Builds the whole header in one pass while the object is being constructed. The constructor
 * stores the two models and calls ovrin_setupViews, which creates the labels and figures, chains
 * them from top to bottom with constraints and then sizes the view from that chain. The detail
 * model supplies the title, the description and the chart data, while the list model supplies the
 * time and the three figures. Either model may be null. The description and the chart are
 * optional, so the code keeps track of the lowest view so far and hangs the next one beneath it.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarDetailHeaderzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "discover/screens/calendar/OVRINFinancialCalendarDetailLineViewzqv.h"
#include "foundation/util/NSDate+Helper.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

namespace detail_m = calendar_metrics::detail;

namespace {

// The placeholder "--" stands for a null figure; a string that is empty but not null is passed on
// as it is.
OVRINTitleValueNewViewzqv* detailFigure(const QString& figure, const QColor& colour, const QString& captionKey) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* view = OVRINTitleValueNewViewzqv::withDirection(
        1, figure.isNull() ? QStringLiteral("--") : figure,
        CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), detail_m::kFigureFont), colour,
        Qt::AlignCenter, NSLocalizedString(captionKey), platform::Fonts::system(detail_m::kCaptionFont),
        theme.lightTitleColor, Qt::AlignCenter);
    view->setSpacing(detail_m::kFigureSpacing);
    return view;
}

} // namespace

// Both models are stored before ovrin_setupViews runs, because it reads them to decide which views
// to make. Nothing here rebuilds the views later, so another event needs another header.
OVRINFinancialCalendarDetailHeaderzqv::OVRINFinancialCalendarDetailHeaderzqv(const OVRINFinancialCalendarDetailModelPtr& model,
                                                                             const OVRINFinancialCalendarListModelPtr& listModel)
    : m_model(model), m_listModel(listModel) {
    setObjectName(QStringLiteral("calendarDetailHeader"));
    ovrin_setupViews();
}

// Takes milliseconds since the epoch; the cast to qint64 drops a fraction of a millisecond.
QString OVRINFinancialCalendarDetailHeaderzqv::ovrin_addEventsTime(double milliseconds) {
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(qint64(milliseconds));
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
    const QString text = formatter.ovrin_stringFromDate(instant);
    // Whether the time lies ahead is judged when this is called, and the result is plain text that
    // does not change afterwards. The localized sentence carries "%@" where the formatted time
    // goes, so a translation has to keep that mark for the time to appear.
    if (isInFuture(instant))
        return NSLocalizedString(QStringLiteral("Calendar_Will_Publish_At")).replace(QStringLiteral("%@"), text);
    return text;
}

void OVRINFinancialCalendarDetailHeaderzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The width comes from the shorter side of the screen, so it is the same in portrait and
    // landscape.
    const int width = int(qj_shorterSide());
    // Stands in for a missing list model, so that the time and the figures below can be read
    // without a null check at each use. It must live as long as the reference that may be bound to
    // it.
    const OVRINFinancialCalendarListModelzqv empty;
    const OVRINFinancialCalendarListModelzqv& event = m_listModel ? *m_listModel : empty;

    m_titleLabel = ovrin_createLabelWithText(m_model ? m_model->eventTitle : QString(),
                                             platform::Fonts::system(detail_m::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    m_titleLabel->setObjectName(QStringLiteral("detailTitle"));
    m_titleLabel->setNumberOfLines(0);
    m_timeLabel = ovrin_createLabelWithText(ovrin_addEventsTime(event.eventTime), platform::Fonts::system(detail_m::kTimeFont),
                                            theme.lightTitleColor, Qt::AlignLeft);
    m_timeLabel->setObjectName(QStringLiteral("detailTime"));
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.discover.chip);
    setCorner(m_container, detail_m::kBoxCorner);
    m_actualView = detailFigure(event.u_actual(), event.u_actualColor(), QStringLiteral("Calendar_Current_Value"));
    m_actualView->setObjectName(QStringLiteral("detailActual"));
    m_forecastView = detailFigure(event.u_forecast(), theme.titleColor, QStringLiteral("Calendar_Forecast_Value"));
    m_forecastView->setObjectName(QStringLiteral("detailForecast"));
    m_previousView = detailFigure(event.u_previous(), theme.titleColor, QStringLiteral("Calendar_Preview_Value"));
    m_previousView->setObjectName(QStringLiteral("detailPrevious"));

    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_timeLabel, m_container})
        ovrin_add(this, view);
    for (QWidget* view : std::initializer_list<QWidget*>{m_actualView, m_forecastView, m_previousView})
        ovrin_add(m_container, view);

    // The title is given the column's left edge and width, and the time, the box and the
    // description copy its left and right edges. With a width of 390 and an inset of 16 the column
    // would be 358 wide. Changing these two constraints moves the others too.
    ovrin_makeLayouts(m_titleLabel, [width](platform::ConstraintMaker& make) {
        make.left().equalTo(detail_m::kInset);
        make.width().equalTo(width - 2 * detail_m::kInset);
        make.top().equalTo(detail_m::kTitleTop);
    });
    ovrin_makeLayouts(m_timeLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(detail_m::kTimeGap);
    });
    ovrin_makeLayouts(m_container, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_timeLabel).bottom).offset(detail_m::kBoxGap);
    });
    // From the width go the two outer insets, then the box's two side margins, then the two gaps
    // between the three figures. With a width of 390, an inset of 16 and a box side of 10 this
    // gives 390 - 32 - 20 - 20 = 318, so 106 for each figure.
    const double figureWidth = (width - 2 * detail_m::kInset - 2 * detail_m::kBoxSide - 2 * detail_m::kBoxSide) / 3.0;
    QWidget* left = nullptr;
    // The first figure starts at the box's edge and the others follow the figure before them. Each
    // is tied to both the top and the bottom of the box, and this is what gives the box its
    // height, as it has no height constraint of its own.
    for (OVRINTitleValueNewViewzqv* figure : {m_actualView, m_forecastView, m_previousView}) {
        ovrin_makeLayouts(figure, [left, figureWidth](platform::ConstraintMaker& make) {
            make.top().equalTo(detail_m::kBoxInset);
            make.bottom().equalTo(-detail_m::kBoxInset);
            make.width().equalTo(figureWidth);
            if (left)
                make.left().equalTo(platform::anchors(left).right).offset(detail_m::kBoxSide);
            else
                make.left().equalTo(detail_m::kBoxSide);
        });
        left = figure;
    }

    // The lowest view so far. It moves on when the description or the chart is added, so the band
    // ends up below whichever came last.
    QWidget* last = m_container;
    if (m_model && !m_model->eventContent.isEmpty()) {
        platform::ParagraphStyle paragraph;
        paragraph.lineSpacing = 3;
        paragraph.alignment = Qt::AlignJustify;
        // Created without text because the line spacing and justification travel with the
        // attributed text set below.
        m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(detail_m::kContentFont), theme.titleColor,
                                                   Qt::AlignJustify);
        m_contentLabel->setObjectName(QStringLiteral("detailContent"));
        m_contentLabel->setNumberOfLines(0);
        m_contentLabel->setAttributedText(toAttrMWith(m_model->eventContent, platform::TextAttributes().withParagraph(paragraph)));
        ovrin_add(this, m_contentLabel);
        ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
            make.left().right().equalTo(m_titleLabel);
            make.top().equalTo(platform::anchors(m_container).bottom).offset(detail_m::kContentGap);
        });
        last = m_contentLabel;
    }
    if (m_model && m_model->u_showChart()) {
        m_lineView = new OVRINFinancialCalendarDetailLineViewzqv(m_model);
        ovrin_add(this, m_lineView);
        // The chart sets its own frame in its constructor, so its size can be read at once. It is
        // repeated as a constraint so that the fitting below counts the chart's height.
        const QSize size = m_lineView->size();
        ovrin_makeLayouts(m_lineView, [last, size](platform::ConstraintMaker& make) {
            make.left().equalTo(0);
            make.size().equalTo(size);
            make.top().equalTo(platform::anchors(last).bottom).offset(calendar_metrics::detail::kChartGap);
        });
        last = m_lineView;
    }
    m_grayView = new platform::View;
    m_grayView->setObjectName(QStringLiteral("detailBand"));
    m_grayView->setBackgroundColor(theme.discover.detailBand);
    ovrin_add(this, m_grayView);
    // With a chart the band touches it directly; without one, kChartGap keeps the band away from
    // the description or the box.
    const bool chart = m_lineView != nullptr;
    ovrin_makeLayouts(m_grayView, [last, chart, width](platform::ConstraintMaker& make) {
        make.left().equalTo(0);
        make.width().equalTo(width);
        make.height().equalTo(detail_m::kBand);
        make.top().equalTo(platform::anchors(last).bottom).offset(chart ? 0 : detail_m::kChartGap);
        // Ties the end of the vertical chain to the header's bottom edge. Without it the content
        // would not determine the header's height.
        make.bottom().equalTo(0);
    });

    // Has to come after all the constraints: the width is fixed, the height is left open and
    // follows from the chain.
    const QSize fitted = platform::AutoLayout::fittingSize(this, width, std::nullopt);
    setFrame(QRect(0, 0, width, fitted.height()));
}
