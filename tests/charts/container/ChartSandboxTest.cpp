// The chart container against the local back end, fed as the detail pages feed it: bars
// and the day's minute points from the quote service, older bars when the K-line chart
// is pulled past its left edge, and the ticks of the market socket.

#include "charts/bases/container/OVRINChartContentViewzqv.h"
#include "charts/bases/container/OVRINKlineTypeViewzqv.h"
#include "charts/core/model/OVRINTimeModel.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/core/socket/MarketPriceStream.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppState.h"
#include "support/SandboxFixture.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"

#include <QPointer>
#include <gtest/gtest.h>
#include <memory>

namespace {

using testing_support::SandboxFixture;
using testing_support::spinUntil;

const QString kSymbol = QStringLiteral("XAGUSD");

// What a detail page does with its chart: loads the chosen period, older bars on request,
// and hands in every tick of its symbol.
class ChartPage : public QObject, public OVRINQuotationWebSocketDelegate {
public:
    explicit ChartPage(OVRINChartContentViewzqv* view) : m_view(view) {
        view->setItemClickedBlock([this](OVRINChartContentViewzqv&, const OVRINKLineTypeModelzqv::Ptr& period) {
            load(period);
        });
        view->lineChart()->setRefreshBlock([this] { loadOlder(); });
    }
    void load(const OVRINKLineTypeModelzqv::Ptr& period) {
        ++requests;
        if (period && period->isTLine) {
            OVRINQuotationNetService::getTimeSharingDiagramWithSymbolCode<OVRINTimeModel>(
                kSymbol, [this](const OVRINResponseResultzqv& result) {
                    if (const auto* day = result.responseDataAs<OVRINTimeModel>(); day && m_view && result.isSuccess())
                        m_view->ovrin_updatePqdMinuteLineInChartViewUsingData(day->selectKlineCacheSubList, day->minute1Count);
                    ++answers;
                });
            return;
        }
        const QString code = period ? period->code : QStringLiteral("MINUTE1");
        OVRINQuotationNetService::getKLineWithSymbolCode<OVRINKLineDatazqv>(kSymbol, code, 0, [this](const OVRINResponseResultzqv& result) {
            if (m_view && result.isSuccess()) {
                const KLineBars bars = sharedBars(result);
                m_view->ovrin_updatePqdKLineInChartViewUsingData(bars, true);
                OVRINKLineChartzqv* chart = m_view->lineChart();
                if (bars.size() <= chart->kLineCountVisibale())
                    chart->scrollChartToPrecentPosition(0, false);
                else
                    chart->scrollChartToRightAnimated(false);
            }
            ++answers;
        });
    }
    void loadOlder() {
        OVRINKLineChartzqv* chart = m_view->lineChart();
        const KLineBars current = chart->kLineArray();
        if (current.isEmpty()) {
            chart->endLoadingState();
            return;
        }
        const QString code = m_view->timeView()->selectedTimeViewModel()->code;
        OVRINQuotationNetService::getKLineWithSymbolCode<OVRINKLineDatazqv>(
            kSymbol, code, current.first()->time(), [this, current](const OVRINResponseResultzqv& result) {
                if (!m_view)
                    return;
                OVRINKLineChartzqv* chart = m_view->lineChart();
                const KLineBars older = result.isSuccess() ? sharedBars(result) : KLineBars();
                const KLineBars joined = older + current;
                m_view->ovrin_updatePqdKLineInChartViewUsingData(joined, true);
                chart->endLoadingState();
                chart->scrollChartToPrecentPosition(double(older.size()) / double(joined.size()), false);
                ++olderLoads;
            });
    }
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& tick) override {
        if (tick.s != kSymbol || !m_view)
            return;
        const qint64 rise = m_lastBid.isEmpty() || tick.b.toDouble() >= m_lastBid.toDouble() ? 1 : 0;
        m_lastBid = tick.b;
        m_view->ovrin_onReceivedLatestQuotation(tick.b, tick.t, rise);
        ++ticks;
    }

    int requests = 0;
    int answers = 0;
    int olderLoads = 0;
    int ticks = 0;

private:
    static KLineBars sharedBars(const OVRINResponseResultzqv& result) {
        KLineBars bars;
        if (const auto* list = result.responseDataAs<QList<OVRINKLineDatazqv>>()) {
            for (const OVRINKLineDatazqv& bar : *list)
                bars.append(std::make_shared<OVRINKLineDatazqv>(bar));
        }
        return bars;
    }

    QPointer<OVRINChartContentViewzqv> m_view;
    QString m_lastBid;
};

class ChartOverSandbox : public kittest::KitScreenFixture {
protected:
    static void SetUpTestSuite() {
        s_sandbox = std::make_unique<SandboxFixture>(QStringList{QStringLiteral("--no-market")});
        ASSERT_TRUE(s_sandbox->start()) << s_sandbox->errorOutput().toStdString();
    }
    static void TearDownTestSuite() { s_sandbox.reset(); }
    void SetUp() override {
        KitScreenFixture::SetUp();
        s_sandbox->useForDeployment();
        platform::AppState::shared().becomeActive();
    }
    void TearDown() override {
        page.reset();
        OVRINQuotationSocketzqv::resetSharedInstance();
        KitScreenFixture::TearDown();
    }
    OVRINChartContentViewzqv* place(ChartLayoutStyle style, const QList<OVRINKLineTypeModelzqv::Ptr>& periods) {
        view = new OVRINChartContentViewzqv(QRect(0, 0, 390, 478), periods, style);
        view->setQuotationDecimalPlaces(3);
        screen->view()->addSubview(view);
        view->move(0, 100);
        view->layoutIfNeeded();
        page = std::make_unique<ChartPage>(view);
        settle();
        return view;
    }
    // The server's bars of the period now, oldest first.
    static QJsonArray serverBars(const QString& code) {
        std::optional<OVRINResponseResultzqv> answer;
        OVRINQuotationNetService::getKLineWithSymbolCode<void>(kSymbol, code, 0,
                                                               [&](const OVRINResponseResultzqv& r) { answer = r; });
        if (!spinUntil([&] { return answer.has_value(); }))
            return {};
        return answer->responseJson().toArray();
    }

    static std::unique_ptr<SandboxFixture> s_sandbox;
    OVRINChartContentViewzqv* view = nullptr;
    std::unique_ptr<ChartPage> page;
};
std::unique_ptr<SandboxFixture> ChartOverSandbox::s_sandbox;

TEST_F(ChartOverSandbox, PullingPastTheLeftEdgeLoadsTheOlderBars) {
    place(ChartLayoutStyle::Compact, OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray());
    page->load(view->timeView()->selectedTimeViewModel());
    ASSERT_TRUE(spinUntil([&] { return page->answers == 1; }));
    OVRINKLineChartzqv* chart = view->lineChart();
    const KLineBars first = chart->kLineArray();
    ASSERT_GT(first.size(), chart->kLineCountVisibale());
    EXPECT_EQ(chart->visibleRange().end(), first.size());   // the newest bars in view
    EXPECT_FALSE(view->highLabel()->text().isEmpty());

    chart->scrollChartToPrecentPosition(0, false);
    const QPointF from = chart->mapTo(window.get(), QPoint(60, 120));
    driver->swipe(from, from + QPointF(220, 0), 400, 12, 200);
    ASSERT_TRUE(spinUntil([&] { return page->olderLoads == 1; }, 8000));
    const KLineBars joined = chart->kLineArray();
    ASSERT_GT(joined.size(), first.size());
    const qint64 older = joined.size() - first.size();
    EXPECT_EQ(joined[older].get(), first.first().get());   // the bars shown before keep their place
    EXPECT_LT(joined[older - 1]->time(), first.first()->time());
    for (qint64 i = 1; i < joined.size(); ++i)
        ASSERT_LT(joined[i - 1]->time(), joined[i]->time()) << i;
    EXPECT_FALSE(chart->isLoadingMore());
    // The bar that was first is back near the left edge.
    const qint64 left = chart->visibleRange().location;
    EXPECT_NEAR(double(left), double(older), double(chart->kLineCountVisibale()));
}

TEST_F(ChartOverSandbox, TicksBuildTheBarsTheServerAnswersLater) {
    place(ChartLayoutStyle::Compact, OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray());
    page->load(view->timeView()->selectedTimeViewModel());
    ASSERT_TRUE(spinUntil([&] { return page->answers == 1; }));
    OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
    socket.addDelegate(page.get());
    socket.connect();
    ASSERT_TRUE(spinUntil([&] { return socket.priceStream().isSubscribed() && !s_sandbox->sessions("/webSocket/market").isEmpty(); }));
    const double lastLoaded = view->lineChart()->kLineArray().last()->time();
    for (int i = 0; i < 25; ++i)
        ASSERT_TRUE(s_sandbox->control("POST", QStringLiteral("market/step"), {{"count", 1}}).isObject());
    ASSERT_TRUE(spinUntil([&] { return page->ticks == 25; }));

    const KLineBars mine = view->lineChart()->kLineArray();
    const QJsonArray server = serverBars(QStringLiteral("MINUTE1"));
    ASSERT_FALSE(server.isEmpty());
    const QJsonObject newest = server.last().toObject();
    const OVRINKLineDatazqv& last = *mine.last();
    EXPECT_EQ(last.time(), newest.value("t").toDouble());
    EXPECT_EQ(last.openPrice, newest.value("o").toString());
    EXPECT_EQ(last.highestPrice, newest.value("h").toString());
    EXPECT_EQ(last.lowestPrice, newest.value("l").toString());
    EXPECT_EQ(last.closePrice, newest.value("c").toString());
    // A bar opened by a tick starts on the minute, as the server's does.
    if (last.time() > lastLoaded) {
        EXPECT_EQ(qint64(last.time()) % 60'000, 0);
    }
    EXPECT_EQ(view->lineChart()->latestPriceStringRender().string(), last.closePrice);
}

// Every period's bars as the server answers them are whole periods of the container's
// grid, and ticks of the market socket extend the server's newest bar instead of opening
// one of their own: weeks from Monday, months from the 1st, the rest on multiples of
// their length.
TEST_F(ChartOverSandbox, EveryPeriodsBarsAndTicksShareTheServersBoundaries) {
    const QList<OVRINKLineTypeModelzqv::Ptr> periods = OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    place(ChartLayoutStyle::Compact, periods);
    OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
    socket.addDelegate(page.get());
    socket.connect();
    ASSERT_TRUE(spinUntil([&] { return socket.priceStream().isSubscribed() && !s_sandbox->sessions("/webSocket/market").isEmpty(); }));
    OVRINKlineTypeViewzqv* bar = view->timeView();
    OVRINKLineChartzqv* chart = view->lineChart();

    for (qint64 i = 0; i < periods.size(); ++i) {
        const OVRINKLineTypeModelzqv& period = *periods[i];
        const bool calendar = period.code == QLatin1String("DAY") || period.code == QLatin1String("WEEK") ||
                              period.code == QLatin1String("MONTH");
        const auto startOf = [&](double time) { return OVRINChartContentViewzqv::periodStart(time, period.seconds, period.code); };
        const int answered = page->answers;
        bar->ovrin_updatePqdKLineViewTimeModeOfLocationIndex(i);
        view->ovrin_onRefreshDataForTimeModel(periods[i]);
        ASSERT_TRUE(spinUntil([&] { return page->answers == answered + 1; })) << period.title.toStdString();
        const KLineBars loaded = chart->kLineArray();
        ASSERT_GE(loaded.size(), 2) << period.title.toStdString();

        for (qint64 j = 0; j < loaded.size(); ++j) {
            const double t = loaded[j]->time();
            ASSERT_EQ(startOf(t), t) << period.title.toStdString() << " bar " << j;
            if (calendar && j > 0) {
                // Bar after bar without a gap: the instant before a bar lies in the bar before.
                ASSERT_EQ(startOf(t - 1), loaded[j - 1]->time()) << period.title.toStdString() << " bar " << j;
            } else if (!calendar) {
                ASSERT_EQ(startOf(t + double(period.seconds) * 1000 - 1), t) << period.title.toStdString() << " bar " << j;
            }
        }

        const int ticked = page->ticks;
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(s_sandbox->control("POST", QStringLiteral("market/step"), {{"count", 1}}).isObject());
        ASSERT_TRUE(spinUntil([&] { return page->ticks == ticked + 3; }));
        const KLineBars mine = chart->kLineArray();
        const QJsonArray server = serverBars(period.code);
        ASSERT_GE(server.size(), 2);
        const QJsonObject newest = server.last().toObject();
        const OVRINKLineDatazqv& last = *mine.last();
        EXPECT_EQ(last.time(), newest.value("t").toDouble()) << period.title.toStdString();
        EXPECT_EQ(last.openPrice, newest.value("o").toString()) << period.title.toStdString();
        EXPECT_EQ(last.highestPrice, newest.value("h").toString()) << period.title.toStdString();
        EXPECT_EQ(last.lowestPrice, newest.value("l").toString()) << period.title.toStdString();
        EXPECT_EQ(last.closePrice, newest.value("c").toString()) << period.title.toStdString();
        // The bar before is the server's too: the ticks opened no bar the server does not have.
        EXPECT_EQ(mine[mine.size() - 2]->time(), server[server.size() - 2].toObject().value("t").toDouble())
            << period.title.toStdString();
    }
}

TEST_F(ChartOverSandbox, TheTimeLineShowsTheDaysMinutes) {
    QList<OVRINKLineTypeModelzqv::Ptr> periods{OVRINKLineTypeModelzqv::timeTypeModel()};
    periods += OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray();
    place(ChartLayoutStyle::Portrait, periods);
    page->load(periods.first());
    ASSERT_TRUE(spinUntil([&] { return page->answers == 1; }));
    OVRINMinuteChartzqv* minute = view->minuteChart();
    ASSERT_FALSE(minute->objTimeAry().isEmpty());
    EXPECT_GE(minute->totalCount(), minute->objTimeAry().size());
    EXPECT_TRUE(minute->isVisible());
    EXPECT_EQ(minute->latestPriceLabel()->text(), minute->objTimeAry().last()->price);
    EXPECT_EQ(minute->leftRenderer().labels().size(), 4);

    // Choosing a K-line period from the bar reports it; the page loads its bars.
    OVRINKlineTypeViewzqv* bar = view->timeView();
    driver->tap(bar->collection()->cellForItem(platform::IndexPath(0, 2)));
    ASSERT_TRUE(spinUntil([&] { return page->answers == 2; }));
    EXPECT_EQ(bar->selectedTimeViewModel()->code, QStringLiteral("MINUTE5"));
    EXPECT_TRUE(view->lineChart()->isVisible());
    const KLineBars bars = view->lineChart()->kLineArray();
    ASSERT_GE(bars.size(), 2);
    EXPECT_EQ(qint64(bars.last()->time() - bars[bars.size() - 2]->time()) % 300'000, 0);
}

} // namespace
