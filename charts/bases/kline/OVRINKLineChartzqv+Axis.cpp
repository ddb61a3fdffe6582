// The K-line chart's grid, axes and date labels.

#include "charts/bases/kline/OVRINKLineChartzqv.h"

#include "foundation/util/NSDate+Helper.h"
#include "platform/chart/ChartDates.h"
#include "platform/chart/ChartPaths.h"

#include <QPainterPath>
#include <cmath>

namespace {

// Counted from the first bar of the series, not from the first one in view, so titles stay on
// their bars while the chart scrolls.
constexpr qint64 kIntradayTitleEvery = 8;

// Months apart within which a week bar gets no title.
constexpr int kWeekTitleMonths = 2;

QString klineDateText(const QDateTime& date, const QString& pattern) { return stringWithFormat(date, pattern); }

// A week title: the month ("MM"), or the year and month ("yyyy-MM") in January.
QString klineWeekTitle(const QDateTime& date) {
    const QString month = klineDateText(date, QStringLiteral("MM"));
    return month.toInt() == 1 ? klineDateText(date, QStringLiteral("yyyy-MM")) : month;
}

} // namespace

// Empties the titles and replays the running state from the first bar, after which an appended bar
// needs titleNextBar() alone. m_bars and m_kStyle must be set before the call: the dates are read
// from m_bars, while the argument gives just the count.
void OVRINKLineChartzqv::updateKLineTitles(const KLineBars& bars) {
    m_titles = QStringList();
    m_titles.reserve(bars.size());
    for (qint64 i = 0; i < bars.size(); ++i)
        m_titles.append(QString());
    // -2 is at least 3 away from the months 1 to 12, so the first dated week bar gets a title. For
    // month bars 0 lies below the bar's year, with the same effect. An invalid date has month 0
    // and year 0 and gets no title in either style.
    m_titleRun = m_kStyle == KLineStyle::Week ? -2 : 0;
    for (qint64 i = 0; i < bars.size(); ++i)
        titleNextBar(i);
}

// Gives bar i its title from the running state left by the bars before it.
void OVRINKLineChartzqv::titleNextBar(qint64 index) {
    while (m_titles.size() <= index)
        m_titles.append(QString());
    const QDateTime date = m_bars.value(index) ? m_bars.at(index)->ggKLineDate() : QDateTime();
    switch (m_kStyle) {
    case KLineStyle::Intraday:
    case KLineStyle::Day:
        if (index % kIntradayTitleEvery == 0)
            m_titles[index] = klineDateText(date, m_kStyle == KLineStyle::Intraday ? QStringLiteral("HH:mm")
                                                                                   : QStringLiteral("MM/dd"));
        break;
    case KLineStyle::Week: {
        const int month = date.date().month();
        // Bars that start in January get titles in January, April, July and October. The next
        // January follows, as 10 and 1 are 9 apart.
        if (std::abs(m_titleRun - month) > kWeekTitleMonths) {
            m_titles[index] = klineWeekTitle(date);
            m_titleRun = month;
        }
        break;
    }
    case KLineStyle::Month: {
        const int year = date.date().year();
        // A title in 2021 leaves 2022 in the run. A 2022 bar fails the test and the next title
        // comes in 2023, so one year in two is labelled.
        if (m_titleRun < year) {
            m_titles[index] = klineDateText(date, QStringLiteral("yyyy-MM"));
            m_titleRun = year + 1;
        }
        break;
    }
    }
}

// Redraws the grid path and gives the axes their new positions. It reads the layer frames and the
// candle scaler, so the layout in baseConfigKLineLayer() has to be done first.
void OVRINKLineChartzqv::updateGridBackLayerWithRange(platform::chart::Range range) {
    const QRectF candle = m_redLineLayer->frame();
    const QRectF sub = redVolumLayer()->frame();
    // At least 1, so that a split of 0 does not divide by zero.
    const double split = std::max<quint64>(m_axisSplit, 1);
    const double s = candle.height() / split;
    const double area = scrollView()->width();
    // The grid scrolls with the content but is made anew for every redraw, so its lines
    // need only cross the part of the content in view.
    const double shown = std::clamp(scrollView()->contentOffset().x(), 0.0,
                                    std::max(0.0, scrollView()->contentSize().width() - scrollView()->width()));
    const double left = std::max(candle.left(), shown - 1);
    const double right = std::min(candle.right(), shown + width() + 1);
    const QRectF window(left, candle.top(), std::max(0.0, right - left), candle.height());
    QPainterPath path;
    // The sub area takes the candle area's spacing, so the grid squares are the same size in both.
    platform::chart::addGrid(path, QRectF(window.x(), sub.top(), window.width(), sub.height()), s);
    platform::chart::addGrid(path, window, s);

    m_vAxisRenderer->setAxis(QLineF(area, sub.top(), area, sub.bottom()));
    m_vAxisRenderer->setSplitSpacing(s);
    m_kAxisRenderer->setAxis(QLineF(area, candle.top(), area, candle.bottom()));
    m_kAxisRenderer->setSplitSpacing(candle.height() / split);

    m_axisRenderer->removeAllStrings();
    m_axisRenderer->setAxis(QLineF(0, height(), width(), height()));
    const QRectF dateLines = m_greenLineLayer->frame();
    const double offset = scrollView()->contentOffset().x();
    const double labelY = kLineFrame().bottom();
    const platform::chart::Range r = range.clipped(m_bars.size());
    for (qint64 i = r.location; i < r.end(); ++i) {
        const QString title = m_titles.value(i);
        if (title.isEmpty())
            continue;
        // A position in the content. The grid lines scroll along and use it as it is, while the
        // label is drawn on the fixed text canvas and needs the scroll offset taken off.
        const double x = m_kLineScaler.xOfIndex(i);
        platform::chart::addLine(path, platform::chart::lineWithX(x, dateLines));
        platform::chart::addLine(path, platform::chart::lineWithX(x, sub));
        m_axisRenderer->addString(title, QPointF(x - offset, labelY));
    }

    // Bars narrower than the chart: the grid goes on to the right, one line per interval.
    const double barsWidth = m_kLineScaler.contentSize().width();
    const double step = m_kLineScaler.interval();
    QDateTime date = m_bars.isEmpty() ? QDateTime() : m_bars.constLast()->ggKLineDate();
    // Steps from the last bar's date to the start of a later month or year and turns the time
    // between into a number of bar intervals. The limit is tested before the step, so the last
    // line may fall beyond the right edge.
    for (double x = barsWidth; barsWidth < width() && x < width();) {
        if (!date.isValid() || step <= 0)
            break;
        QDateTime next;
        qint64 n = 0;
        switch (m_kStyle) {
        case KLineStyle::Intraday:
        case KLineStyle::Day:
            next = platform::chart::firstDayOfMonthAfter(date, 1);
            // Two days are taken off for each whole week, to leave out weekends: 30 days with 4
            // whole weeks count as 22 intervals.
            n = platform::chart::wholeDaysBetween(date, next) - 2 * platform::chart::wholeWeeksBetween(date, next);
            break;
        case KLineStyle::Week:
            next = platform::chart::firstDayOfMonthAfter(date, 3);
            n = platform::chart::wholeWeeksBetween(date, next);
            break;
        case KLineStyle::Month:
            next = platform::chart::firstDayOfYearAfter(date, 2);
            n = platform::chart::wholeMonthsBetween(date, next);
            break;
        }
        // Without a step forward x would never reach the right edge and the loop would not end.
        if (n <= 0)
            break;
        x += double(n) * step;
        platform::chart::addLine(path, platform::chart::lineWithX(x, dateLines));
        platform::chart::addLine(path, platform::chart::lineWithX(x, sub));
        date = next;
    }
    m_gridLayer->setPath(path);
    stringLayer()->setNeedsDisplay();
}
