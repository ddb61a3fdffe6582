// The chart container's feeding: whole series, live ticks and the price read-outs of one
// bar.

#include "charts/bases/container/OVRINChartContentViewzqv.h"

#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"


#include <algorithm>
#include <cmath>

namespace {

constexpr qint64 kFeedDayMs = 24LL * 3600 * 1000;

// Whether the exact decimal a is below b.
bool feedDecimalLess(const QString& a, const QString& b) {
    // Compares by value, where text order would fail: as strings "10.2" sorts before "9.5". Equal
    // prices give false, so a tick at the current high or low leaves that price alone.
    return DecimalNumber::fromString(a).subtract(DecimalNumber::fromString(b)).isNegative();
}

} // namespace

// Maps a tick's time in milliseconds to the UTC start of the period it falls in. The tick handler
// compares the result with the last bar's time, so bars and ticks must agree on these starts.
// Months and weeks go by the calendar, since months differ in length and weeks must begin on a
// Monday; the code decides before the seconds are looked at.
double OVRINChartContentViewzqv::periodStart(double time, qint64 seconds, const QString& code) {
    const qint64 ms = qint64(std::floor(time));
    if (code.contains(QLatin1String("MONTH")) || code.contains(QLatin1String("WEEK"))) {
        const QDate day = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC).date();
        // Qt counts Monday as 1 and Sunday as 7, so a Wednesday (3) moves back two days to its
        // Monday.
        const QDate first = code.contains(QLatin1String("MONTH")) ? QDate(day.year(), day.month(), 1)
                                                                  : day.addDays(1 - day.dayOfWeek());
        return double(QDateTime(first, QTime(0, 0), Qt::UTC).toMSecsSinceEpoch());
    }
    // The second modulo keeps the remainder positive for times before 1970: for -1 ms it is one
    // day less 1 ms, which gives the start of the previous day rather than 0.
    if (code.contains(QLatin1String("DAY")))
        return double(ms - ((ms % kFeedDayMs) + kFeedDayMs) % kFeedDayMs);
    // With 300 seconds the length is 300000 ms, so a time of 1000000 becomes 3 * 300000 = 900000.
    // A length of zero, as when no period is selected, returns the time itself, and then a tick
    // with a later time opens a bar of its own.
    const double length = double(seconds) * 1000;
    return length > 0 ? std::trunc(time / length) * length : time;
}

// No selected period leaves the code empty, which falls through to Intraday, as do the minute and
// hour periods.
KLineStyle OVRINChartContentViewzqv::kLineStyleOfSelectedPeriod() const {
    const OVRINKLineTypeModelzqv::Ptr period = m_timeView->selectedTimeViewModel();
    const QString code = period ? period->code : QString();
    if (code.contains(QLatin1String("DAY")))
        return KLineStyle::Day;
    if (code.contains(QLatin1String("WEEK")))
        return KLineStyle::Week;
    if (code.contains(QLatin1String("MONTH")))
        return KLineStyle::Month;
    return KLineStyle::Intraday;
}

void OVRINChartContentViewzqv::showBars(const KLineBars& bars, bool rise) {
    m_lineChart->setKLineArray(bars, kLineStyleOfSelectedPeriod());
    m_lineChart->updateChart(rise);
    // During a long press the read-out belongs to the pressed bar, so new data must not overwrite
    // it. The check for empty bars protects last().
    if (m_style == ChartLayoutStyle::Compact && !m_lineChart->isLongPressing() && !bars.isEmpty())
        ovrin_updateOpenCloseHighLow(bars.last());
}

void OVRINChartContentViewzqv::ovrin_updatePqdKLineInChartViewUsingData(const KLineBars& data, bool rise) {
    showBars(data, rise);
}

void OVRINChartContentViewzqv::ovrin_updatePqdMinuteLineInChartViewUsingData(const MinutePoints& data,
                                                                            qint64 totalCount) {
    // Kept because the overload without a count draws later series against this same total.
    m_minuteChartTotalCount = totalCount;
    ovrin_updatePqdMinuteLineInChartViewUsingData(data);
}

void OVRINChartContentViewzqv::ovrin_updatePqdMinuteLineInChartViewUsingData(const MinutePoints& data) {
    m_minuteChart->setMinuteTimeArray(data, m_minuteChartTotalCount);
    m_minuteChart->drawChart();
}

void OVRINChartContentViewzqv::showPoints() {
    // The hidden chart keeps its data current and is drawn when it is shown.
    if (m_minuteChart->isVisibleTo(this))
        m_minuteChart->drawChart();
}

// Applies one live tick to both charts, whichever is visible, so that switching periods shows
// current data. A rise of 1 means up; other values count as not up.
void OVRINChartContentViewzqv::ovrin_onReceivedLatestQuotation(const QString& price, double time, qint64 rise) {
    const OVRINKLineTypeModelzqv::Ptr period = m_timeView->selectedTimeViewModel();
    const double start = periodStart(time, period ? period->seconds : 0, period ? period->code : QString());
    const bool up = rise == 1;

    // The bars: a tick of a later period opens a bar, any other moves the last one.
    const KLineBars& bars = m_lineChart->kLineArray();
    // A late tick from an earlier period also lands in the last bar, because only a strictly later
    // start opens a new one. The empty check must come first, as last() needs an element.
    if (bars.isEmpty() || start > bars.last()->time()) {
        auto bar = std::make_shared<OVRINKLineDatazqv>();
        bar->setTime(start);
        bar->openPrice = bar->closePrice = bar->highestPrice = bar->lowestPrice = price;
        m_lineChart->appendKLine(bar, up);
        // Once the bars outgrow the visible count the chart scrolls to the newest one; until then
        // it stays at the beginning.
        if (m_lineChart->kLineArray().size() > m_lineChart->kLineCountVisibale())
            m_lineChart->scrollChartToRightAnimated(false);
        else
            m_lineChart->scrollChartToPrecentPosition(0, false);
    } else {
        // The bar is changed in place through its shared pointer. With a high of 1.10 and a low of
        // 1.05, a tick of 1.12 sets close and high to 1.12 and keeps the low.
        OVRINKLineDatazqv& bar = *bars.last();
        bar.closePrice = price;
        if (feedDecimalLess(bar.highestPrice, price))
            bar.highestPrice = price;
        if (feedDecimalLess(price, bar.lowestPrice))
            bar.lowestPrice = price;
        m_lineChart->updateLastKLine(up);
    }
    // The array is read again here, so the read-out shows the bar just opened or moved.
    if (m_style == ChartLayoutStyle::Compact && !m_lineChart->isLongPressing())
        ovrin_updateOpenCloseHighLow(m_lineChart->kLineArray().last());

    // The minute line by the same rule on its own points, so that a minute the line already
    // holds is moved rather than added again (the bars may start empty while the line is
    // loaded, as on the symbol page's time line).
    const MinutePoints& points = m_minuteChart->objTimeAry();
    if (points.isEmpty() || start > points.last()->time()) {
        auto point = std::make_shared<OVRINTimeModelzqv>();
        point->price = price;
        point->setTime(start);
        m_minuteChart->appendMinutePoint(point);
    } else {
        points.last()->price = price;
        m_minuteChart->updateLastMinutePoint();
    }
    showPoints();
}

// Writes one bar's prices to the read-out of the current style: a single line in Compact, a small
// table in Portrait, a coloured line in Landscape. The labels for Portrait and Landscape are made
// by their own build methods, so each style may only touch its own. A null bar empties the Compact
// line and leaves the other two as they were.
void OVRINChartContentViewzqv::ovrin_updateOpenCloseHighLow(const std::shared_ptr<OVRINKLineDatazqv>& bar) {
    if (!bar) {
        if (m_highLabel)
            m_highLabel->setText(QString());
        return;
    }
    if (m_highLabel)
        m_highLabel->setText(QStringLiteral("High %1 Open %2 Low %3 Close %4")
                                 .arg(bar->ggHigh(), bar->ggOpen(), bar->ggLow(), bar->ggClose()));
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    if (m_style == ChartLayoutStyle::Portrait) {
        OVRINDateFormatterzqv formatter;
        formatter.setDateFormat(QStringLiteral("HH:mm, dd MMM"));
        const QStringList titles = {OVRINBundleExzqv::mainBundle().localizedStringForKey(QStringLiteral("Deal_Time")),
                                    QStringLiteral("Open"), QStringLiteral("Close"), QStringLiteral("High"),
                                    QStringLiteral("Low")};
        const QStringList values = {formatter.ovrin_stringFromDate(bar->ggKLineDate()), bar->ggOpen(), bar->ggClose(),
                                    bar->ggHigh(), bar->ggLow()};
        qsizetype longest = 0;
        for (qsizetype i = 0; i < titles.size(); ++i)
            longest = std::max(longest, titles[i].size() + values[i].size());
        // One more than the longest title and value together, so even that row keeps a space
        // between them. If the longest pair has 20 characters the width is 21, and "Low" with
        // "1.0498" gets 21 - 3 - 6 = 12 spaces.
        const qsizetype width = longest + 1;
        QStringList rows;
        for (qsizetype i = 0; i < titles.size(); ++i)
            rows.append(titles[i] + QString(width - titles[i].size() - values[i].size(), QLatin1Char(' ')) + values[i]);
        platform::ParagraphStyle paragraph;
        paragraph.lineSpacing = 4;
        m_textLabelInVertical->setAttributedText(
            platform::AttributedString(rows.join(QLatin1Char('\n')), platform::TextAttributes().withParagraph(paragraph)));
    } else if (m_style == ChartLayoutStyle::Landscape) {
        const QColor titleColor = theme.subTitleColor;
        const QColor valueColor = OVRINThemeManagerzqv::sharedManager().charts.queryValue;
        platform::AttributedString line;
        const auto run = [&](const QString& title, const QString& value) {
            line.append(title, platform::TextAttributes().withColor(titleColor));
            line.append(value + QStringLiteral("  "), platform::TextAttributes().withColor(valueColor));
        };
        run(QStringLiteral("Open "), bar->ggOpen());
        run(QStringLiteral("Close "), bar->ggClose());
        run(QStringLiteral("High "), bar->ggHigh());
        run(QStringLiteral("Low "), bar->ggLow());
        // A change needs a previous close: without one there is nothing to compare with.
        if (!m_preClosePrice.isEmpty() && !DecimalNumber::fromString(m_preClosePrice).isZero()) {
            // Written with the places of the prices beside it, trailing zeros kept.
            const qint64 places = std::max({m_decimals, qj_fractionDigits(bar->ggClose()), qj_fractionDigits(m_preClosePrice)});
            // With 2 decimals set, a close of 1.1050 and a previous close of 1.1, places is 4 and
            // the change reads 0.0050. A negative result brings its own minus sign, so only the
            // plus is added below.
            const QString change = decimal::subtract(bar->ggClose(), m_preClosePrice, places);
            const bool risen = change.toDouble() > 0;
            line.append(QStringLiteral("(%1%2)").arg(risen ? QStringLiteral("+") : QString(), change),
                        platform::TextAttributes().withColor(risen ? theme.increasePriceColor : theme.decreasePriceColor));
        }
        m_textLabel->setAttributedText(line);
    }
}

// The empty series skips the read-out in showBars, and the minute chart keeps its points.
void OVRINChartContentViewzqv::clear() {
    showBars({}, true);
    m_lineChart->clear();
}
