// The rankings, the Community tab and the trading statistics, against the back end: the
// models as the server's answers map, the genius ranking by period with its podium, the
// daily profit ranking with the user's own result and the day chooser, the ranking route,
// the Community tab's pages and top-three strip, and the statistics page.

#include "services/cache/OVRINCacheManager.h"
#include "config/OVRINLocalizedzqv.h"
#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "genius/core/rankdata/OVRINStatisticsModelzqv.h"
#include "genius/core/rankdata/RankingCaches.h"
#include "genius/screens/ranking/OVRINCommunityFollowPagerViewControllerzqv.h"
#include "genius/screens/ranking/OVRINCommunityRankHeaderViewzqv.h"
#include "genius/screens/ranking/OVRINCommunityRankViewzqv.h"
#include "genius/screens/ranking/OVRINCommunityTranscationDataViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankTopHeaderViewzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFocusedViewControllerzqv.h"
#include "genius/screens/orders/OVRINGeniusMyFollowedViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusRecordViewControllerzqv.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataViewControllerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/testing/ScreenRender.h"
#include "genius/screens/ranking/OVRINCommunityViewControllerzqv.h"
#include "genius/screens/ranking/OVRINGeniusProfitRankViewControllerzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderInfoViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankHeaderViewzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankListViewControllerzqv.h"
#include "market/core/publictopic/PublicTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "genius/screens/ranking/OVRINGeniusRankTableViewCellzqv.h"
#include "genius/screens/ranking/OVRINProfitRankCellzqv.h"
#include "genius/screens/ranking/OVRINProfitRankCurrentViewzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/view/Layer.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "genius/screens/ranking/RankingParts.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "genius/screens/ranking/OVRINProfitRankDateViewzqv.h"
#include "genius/screens/ranking/OVRINProfitRankHeaderViewzqv.h"
#include "genius/screens/ranking/OVRINRankPagerViewControllerzqv.h"
#include "genius/screens/ranking/OVRINRankingRegistration.h"
#include "genius/screens/ranking/OVRINStatisticsViewControllerzqv.h"
#include "genius/screens/ranking/OVRINStatisticsViewzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/genius/GeniusTestSupport.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationItem.h"
#include "ui/popup/OVRINAttributeTextViewControllerzqv.h"

#include "services/router/OVRINRouteParameters.h"

#include <QJsonDocument>

#include <cmath>

namespace {

// Stands in for the genius profile page, which its own area registers in the app.
class GeniusProfileStandIn : public platform::ViewController {
public:
    QString geniusId;
    // The macro names the field that a route parameter may fill. Tests read it back to see whose
    // profile a tap has opened. The class has no Q_OBJECT, so they recognise the page with
    // dynamic_cast; qobject_cast, which waitForTop uses, needs that macro.
    OVRIN_ROUTE_PARAMETERS(GeniusProfileStandIn, OVRIN_FIELD(geniusId))
};

// Malformed text does not fail here: Qt then yields an empty object, and a typing error in a
// test's JSON shows up later as missing entries or default values.
QJsonObject rankJson(const char* text) { return QJsonDocument::fromJson(QByteArray(text)).object(); }

// Starts from a value-initialised model and lets readModel fill in what the JSON holds, so a key
// left out of the test's text shows the model's default, or whatever the mapping puts in its
// place.
template <class Model>
Model mapped(const QJsonObject& json) {
    Model model{};
    platform::readModel(model, json);
    return model;
}

// Noon in local time keeps the date stable: a shift of an hour for daylight saving cannot push the
// moment into the day before or after, as it could at midnight.
qint64 localMs(int year, int month, int day) {
    return QDateTime(QDate(year, month, day), QTime(12, 0)).toMSecsSinceEpoch();
}

// The tests of this suite get their expected figures from the server where they can, through
// serverRanking, instead of from fixed numbers, because other geniuses' results also count in the
// ranking. The helpers create trades through price moves, open pages by link and wait for the page
// on top.
class Rankings : public geniustest::GeniusScreenSuite {
protected:
    // The base set-up runs first, since it prepares the suite's fixtures. The ranking classes are
    // registered before a test starts, so that the links to the ranking and statistics pages can
    // find them.
    void SetUp() override {
        GeniusScreenSuite::SetUp();
        ovrin_registerRankingClasses();
    }

    // The signed-in trader closes a position on today's books with the result of the bid
    // moving from `from` to `to`.
    void closeTradeToday(const QString& from, const QString& to) {
        // The order of the steps makes the result: the position opens at the first bid and closes
        // after the second has been set. Moving from 1.10000 to 1.10500 gives a gain, from 1.10400
        // to 1.10200 a loss.
        setBid(QStringLiteral("EURUSD"), from);
        const qint64 order = openPosition(QStringLiteral("EURUSD"), 0, QStringLiteral("0.1"));
        setBid(QStringLiteral("EURUSD"), to);
        const OVRINResponseResultzqv closed = await([&](auto done) {
            OVRINTradeNetServicezqv::closePositionOrderWithOrderId(QString::number(order), QString(), QString(),
                                                                   OVRINModelClass{}, done);
        });
        // An ASSERT in a helper leaves the helper only. The calling test goes on, and its own
        // checks then fail on the missing result.
        ASSERT_EQ(closed.responseCode, 200) << closed.responseMessage.toStdString();
    }
    // The rankings opened by their link, on the daily profit ranking's page.
    OVRINGeniusProfitRankViewControllerzqv* openDailyProfitRanking() {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/ranking"), home.get()));
        auto* pager = waitForTop<OVRINRankPagerViewControllerzqv>();
        EXPECT_TRUE(pager) << "the rankings did not open";
        // Returns null when the rankings did not open, so the caller has to assert on it before
        // using the page. The profit page belongs to the pager and lives no longer than its owners
        // keep it.
        return pager ? pager->profitRank() : nullptr;
    }
    // A genius of the desk trades a closed result this week.
    static void geniusClosesWith(const QString& from, const QString& to) {
        // The bid is moved between publishing and closing, and the deal is a buy, so a rising
        // price gives the genius a profit: 1.10000 to 1.12000 is a gain of 0.02000 a unit before
        // the spread.
        setBid(QStringLiteral("EURUSD"), from);
        const QString published = publishAsGenius("EURUSD", "BUY", "0.2");
        setBid(QStringLiteral("EURUSD"), to);
        closeAsGenius(published);
    }
    // The ranking as the server answers it now.
    static OVRINGeniusRankModelzqv serverRanking(const QString& type) {
        // Asks the same service the pages use, so the text compared with a label went through the
        // same mapping. If no ranking comes back the result is an empty one, which the callers
        // catch by asserting on the number of entries before they index into it.
        const OVRINResponseResultzqv result = await([&](auto done) {
            OVRINGeniusNetServicezqv::ovrin_geniusRankingList(OVRINModelClass::of<OVRINGeniusRankModelzqv>(), type, done);
        });
        EXPECT_EQ(result.responseCode, 200);
        const auto* ranking = result.responseDataAs<OVRINGeniusRankModelzqv>();
        return ranking ? *ranking : OVRINGeniusRankModelzqv{};
    }
    template <class Page>
    Page* waitForTop() {
        Page* page = nullptr;
        // Waits until the top page is of the wanted type, then lets the screens settle so that
        // layout and transitions do not disturb the checks. On a timeout the result is null, which
        // callers have to test. It may be called again for a page already on top and then returns
        // that page.
        EXPECT_TRUE(testing_support::spinUntil([&] {
            page = qobject_cast<Page*>(nav->topViewController());
            return page != nullptr;
        }, 10000));
        settleScreens();
        return page;
    }
};

} // namespace

TEST(RankingModels, TheRankingKeepsTheServersOrderAndNormalisesRates) {
    const auto ranking = mapped<OVRINGeniusRankModelzqv>(rankJson(
        R"({"startTime": 0, "endTime": 0, "rankingList": [
            {"userId": "7", "nickname": "Ann", "profitPercent": "12.500000", "masterDays": "3"},
            {"userId": 8, "nickname": "Bo", "profitPercent": 3},
            {"userId": "9", "nickname": "Cy"}]})"));
    // The places come from the position in the list, since the JSON carries none: the first entry
    // is "1", the third "3". The rates show three cases: "12.500000" loses its trailing zeros, the
    // number 3 becomes the text "3", and an entry without a rate reads "0". A numeric userId ends
    // up as text as well.
    const QList<OVRINGeniusRankInfoModelzqv>& entries = ranking.rankingModelList();
    ASSERT_EQ(entries.size(), 3);
    const struct { const char* user; const char* place; const char* rate; } expected[] = {
        {"7", "1", "12.5"}, {"8", "2", "3"}, {"9", "3", "0"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(entries.at(i).userId, expected[i].user);
        EXPECT_EQ(entries.at(i).rank_number, expected[i].place);
        EXPECT_EQ(entries.at(i).profitPercent, expected[i].rate);
    }
}

TEST(RankingModels, ThePeriodReadsWithEachDaysOwnSuffix) {
    const struct { int from; int to; const char* text; } periods[] = {
        {4, 10, "4th Mar 2024 - 10th Mar 2024"},
        {1, 22, "1st Mar 2024 - 22nd Mar 2024"},
        {3, 31, "3rd Mar 2024 - 31st Mar 2024"},
        {2, 2, "2nd Mar 2024 - 2nd Mar 2024"},
    };
    for (const auto& period : periods) {
        // The suffix depends on the day: 1 and 31 take st, 2 and 22 take nd, 3 takes rd, 4 and 10
        // take th. The last case has the same start and end, and the period is still written out
        // as two dates.
        OVRINGeniusRankModelzqv ranking;
        ranking.startTime = localMs(2024, 3, period.from);
        ranking.endTime = localMs(2024, 3, period.to);
        EXPECT_EQ(ranking.ovrin_timeString(), period.text);
    }
}

TEST(RankingModels, APageSkipsWhatIsNoEntryAndMayCarryNoOwnResult) {
    const auto page = mapped<OVRINProfitRankModelzqv>(rankJson(
        R"({"profitRankingList": [{"nickname": "Ann", "ranking": "1", "profit": "10"}, 5, {"nickname": "Bo"}]})"));
    // The 5 between the two objects is no entry and is dropped without leaving a gap, so Bo moves
    // up to index 1. With no own result in the answer the field stays empty, which tells "no
    // result" apart from a result of zero.
    ASSERT_EQ(page.u_profitRankingList.size(), 2);
    EXPECT_EQ(page.u_profitRankingList.at(1).nickname, "Bo");
    EXPECT_FALSE(page.u_currentUserProfitInfo);
    const auto statistics = mapped<OVRINStatisticsModelzqv>(rankJson(R"({"leverage": 100})"));
    EXPECT_FALSE(statistics.u_profitRankingInfo);
}

TEST(RankingModels, TheWinRateAndTheHoldingTimeReadAsTheStatisticsShowThem) {
    const struct { const char* profitable; const char* trades; const char* text; } rates[] = {
        {"4", "10", "4(40%)"}, {"3", "9", "3(33%)"}, {"0", "0", "0(0%)"}, {"3", "8", "3(38%)"},
        // Exact halves round up, where a share in floating point falls short of the half.
        {"23", "40", "23(58%)"}, {"29", "200", "29(15%)"}, {"3", "0", "3(0%)"}};
    // The share is rounded to whole percent: 3 of 9 is 33.3 and gives 33, 3 of 8 is 37.5 and gives
    // 38, 23 of 40 is 57.5 and gives 58, 29 of 200 is 14.5 and gives 15. With no trades there is
    // nothing to divide by, and the share reads 0% whatever the first number is.
    for (const auto& rate : rates)
        EXPECT_EQ(OVRINStatisticsViewzqv::winRateText(rate.profitable, rate.trades), rate.text);
    const QString hours = NSLocalizedString(QStringLiteral("Hours"));
    // Two hours are the limit: up to and including 7200 seconds the time is split into minutes and
    // seconds, without a leading zero, so 7200 reads 120:0. From 7201 on it is given in whole
    // hours, here 2. Ninety seconds make 1:30, and zero stands for no holding time.
    const struct { double seconds; QString text; } cycles[] = {
        {7200, "120:0 s"}, {7201, "2 " + hours}, {90, "1:30 s"}, {0, "--"}};
    for (const auto& cycle : cycles)
        EXPECT_EQ(OVRINStatisticsViewzqv::tradeCycleText(cycle.seconds), cycle.text);
}

// A place of the genius podium: sized with the screen from its 375-point design, the avatar
// ringed in the place's colour, the caption under the name and the rate in the number font
// at its scaled size; an item with only its place shows placeholders.
TEST(RankingPodium, APodiumPlaceScalesWithTheScreenAndRingsTheAvatarInItsColour) {
    // A screen 390 points wide gives a scale of 1.04, so the design width of 108 becomes 112.32.
    // designSize keeps that fraction, hence the tiny tolerance below, while the widget's own width
    // is rounded to 112.
    const double scale = ranking_parts::portraitWidth() / 375.0;
    OVRINGeniusRankHeaderInfoViewzqv place;
    EXPECT_NEAR(place.designSize().width(), 108 * scale, 1e-9);
    EXPECT_NEAR(place.designSize().height(), 162 * scale, 1e-9);
    EXPECT_EQ(place.width(), qRound(108 * scale));
    // The avatar has no final size until the layout has run, so this comes before its width is
    // read. One point of tolerance then allows for rounding to whole widget sizes.
    place.layoutIfNeeded();
    EXPECT_NEAR(place.avatarView()->width(), 40 * scale, 1.0);
    EXPECT_EQ(place.captionLabel()->text(), NSLocalizedString(QStringLiteral("Home_Genius_Filter_Profit")));
    EXPECT_EQ(place.rateLabel()->font(), ranking_parts::numberFont(ranking_parts::kNumberMedium, 16 * scale));
    // One view takes the three items in turn, so each ring must replace the one before it. The
    // items carry a place and nothing else, which is why the name and the rate fall back to
    // placeholders.
    const struct { const char* rank; const char* ring; } rings[] = {{"1", "2A6EFF"}, {"2", "F5A328"}, {"3", "26CECE"}};
    for (const auto& ring : rings) {
        OVRINGeniusRankInfoModelzqv item;
        item.rank_number = QString::fromLatin1(ring.rank);
        place.setModel(item);
        EXPECT_EQ(place.avatarView()->borderColor(), colorWithHexString(QLatin1String(ring.ring))) << ring.rank;
        EXPECT_EQ(place.nameLabel()->text(), "--");
        EXPECT_EQ(place.rateLabel()->text(), "--");
        EXPECT_EQ(place.rateLabel()->textColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    }
    // A rate of "0" is a real figure and reads 0%, unlike an empty one, which reads "--". Place 7
    // has no ring colour of its own: the view still shows 26CECE, set for place 3 in the last
    // round of the loop.
    OVRINGeniusRankInfoModelzqv zero;
    zero.rank_number = QStringLiteral("7");
    zero.profitPercent = QStringLiteral("0");
    zero.nickname = QStringLiteral("Ann");
    place.setModel(zero);
    EXPECT_EQ(place.rateLabel()->text(), "0%");
    EXPECT_EQ(place.avatarView()->borderColor(), colorWithHexString(QStringLiteral("26CECE"))) << "another place keeps the ring";
}

// A row of the daily profit ranking: the first three places on a band from the place's
// colour to the background, the others by number; a reused row keeps no band; no place for
// 0 or a non-number; the reward in the rise colour.
TEST(RankingRows, TheProfitRowShowsThePlaceItsBandAndTheRewardInTheRiseColour) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* row = OVRINBaseTableViewCellzqv::make<OVRINProfitRankCellzqv>();
    // make returns a bare pointer and the row has no parent view here, so the unique_ptr takes it
    // over and deletes it when the test ends.
    std::unique_ptr<OVRINProfitRankCellzqv> owned(row);
    // The order of the cases matters, because one row takes them all. The medal places come first,
    // then places without a band, and place 2 returns at the end to show that a band comes back
    // after it was removed. Small numbers are padded to two digits, so 4 reads 04, while 100 stays
    // as it is.
    const struct {
        const char* place;
        bool medal;
        const char* number; // nullptr: no number shown
        const char* band;   // nullptr: no band
    } cases[] = {{"1", true, nullptr, "E9EDFF"}, {"2", true, nullptr, "FFFAEA"}, {"3", true, nullptr, "EEFFF8"},
                 {"4", false, "04", nullptr},    {"100", false, "100", nullptr}, {"0", false, nullptr, nullptr},
                 {"x", false, nullptr, nullptr}, {"2", true, nullptr, "FFFAEA"}};
    for (const auto& c : cases) {
        OVRINProfitRankListModelzqv entry;
        entry.ranking = QString::fromLatin1(c.place);
        entry.nickname = QStringLiteral("Ann");
        entry.profit = QStringLiteral("1234.5");
        entry.reward = QStringLiteral("-5");
        row->setModel(entry);
        EXPECT_EQ(!row->medal()->isHidden(), c.medal) << c.place;
        // A label counts as showing a number only when it is visible and has text, so the row may
        // either hide it or empty it for a place without a number.
        EXPECT_EQ(!row->rankLabel()->isHidden() && !row->rankLabel()->text().isEmpty(), c.number != nullptr) << c.place;
        if (c.number)
            EXPECT_EQ(row->rankLabel()->text(), QString::fromLatin1(c.number));
        ASSERT_EQ(row->band() != nullptr, c.band != nullptr) << c.place;
        // Counts the gradient layers really attached to the content view. band() names just one of
        // them, so a row that added a new band without removing the old would look right there and
        // still hold three layers after places 1, 2 and 3.
        int bands = 0;
        for (platform::Layer* layer : row->contentView()->layers())
            bands += dynamic_cast<platform::GradientLayer*>(layer) ? 1 : 0;
        EXPECT_EQ(bands, c.band ? 1 : 0) << "one band at most, " << c.place;
        if (c.band) {
            EXPECT_EQ(row->band()->colors(), (QList<QColor>{colorWithHexString(QLatin1String(c.band)), theme.backgroundColor}));
            EXPECT_EQ(row->band()->frame().height(), OVRINProfitRankCellzqv::rowHeight());
        }
        EXPECT_EQ(row->profitLabel()->text(), QStringLiteral("1,234.50 USD"));
        EXPECT_EQ(row->rewardLabel()->textColor(), theme.increasePriceColor) << "whatever its sign";
    }
}

// The profit row's geometry: a 23 x 23 place picture 14 from the left with the place number
// centred on it, a round 36-point avatar 8 after it, the name 8 after the avatar, the bonus
// in a 60-point column 20 from the right edge and the profit ending 4 to its left, the
// numbers and the name in fonts of 13.
TEST(RankingRows, TheProfitRowLaysOutItsColumns) {
    auto* row = OVRINBaseTableViewCellzqv::make<OVRINProfitRankCellzqv>();
    std::unique_ptr<OVRINProfitRankCellzqv> owned(row);
    const int width = 390;
    row->resize(width, int(OVRINProfitRankCellzqv::rowHeight()));
    // The loop runs once with a medal place and once with a numbered one, because the columns must
    // not move between the two kinds of row. The picture's place is checked in both rounds.
    for (const char* place : {"1", "7"}) {
        OVRINProfitRankListModelzqv entry;
        entry.ranking = QString::fromLatin1(place);
        entry.nickname = QStringLiteral("Annabelle Whitcombe-Fairfax");
        entry.profit = QStringLiteral("1234.5");
        entry.reward = QStringLiteral("100");
        row->setModel(entry);
        // The row's own layout sizes the content view, and the second call then places the labels
        // inside it. The size check that follows makes sure the later measures start from the full
        // width.
        row->layoutIfNeeded();
        row->contentView()->layoutIfNeeded();
        ASSERT_EQ(row->contentView()->size(), QSize(width, int(OVRINProfitRankCellzqv::rowHeight())));
        const int middle = int(OVRINProfitRankCellzqv::rowHeight()) / 2;
        const QRect medal = row->medal()->geometry();
        // The division is on whole numbers: 23 / 2 is 11, so the picture starts 11 above the row's
        // middle. Horizontally it covers 14 to 36, with its centre at 25; the number's 31-point
        // label shares that centre.
        EXPECT_EQ(medal, QRect(14, middle - 23 / 2, 23, 23)) << place;
        EXPECT_EQ(row->rankLabel()->geometry().center().x(), medal.center().x()) << place;
        EXPECT_EQ(row->rankLabel()->width(), 31);
        const QRect avatar = row->avatarView()->geometry();
        EXPECT_EQ(avatar.size(), QSize(36, 36));
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the edge.
        // The picture ends at 36, the avatar therefore starts at 45 and ends at 80, and the name
        // begins at 89.
        EXPECT_EQ(avatar.left(), medal.right() + 1 + 8);
        EXPECT_EQ(row->nameLabel()->x(), avatar.right() + 1 + 8);
        const QRect bonus = row->rewardLabel()->geometry();
        EXPECT_EQ(bonus.width(), 60);
        // With a width of 390 the bonus ends at 370 and, being 60 wide, begins at 310. The profit
        // has to end at 306, which keeps the gap of 4 between the two columns.
        EXPECT_EQ(bonus.right() + 1, width - 20);
        EXPECT_EQ(row->profitLabel()->geometry().right() + 1, bonus.left() - 4);
        EXPECT_LE(row->nameLabel()->geometry().right() + 1, row->profitLabel()->x() - 4) << "the name gives way to the profit";
        // QFont reports a pixel size of -1 when the size was set in points, so the check falls
        // back to the point size. Either way the font has to be 13.
        for (platform::Label* label : {row->rankLabel(), row->nameLabel(), row->profitLabel(), row->rewardLabel()})
            EXPECT_EQ(label->font().pixelSize() > 0 ? label->font().pixelSize() : int(label->font().pointSizeF()), 13)
                << label->objectName().toStdString();
        EXPECT_EQ(row->profitLabel()->text(), QStringLiteral("1,234.50 USD"));
        EXPECT_FALSE(row->rewardLabel()->isTruncated()) << "the bonus shrinks to fit its column";
    }
    // The column heads stand over the rows' columns.
    OVRINProfitRankHeaderViewzqv header(QRect(0, 0, width, 40));
    header.layoutIfNeeded();
    EXPECT_EQ(header.bonusTextLabel()->geometry().right(), row->rewardLabel()->geometry().right());
    EXPECT_EQ(header.bonusTextLabel()->width(), 60);
    EXPECT_EQ(header.profitTextLabel()->geometry().right(), row->profitLabel()->geometry().right());
    EXPECT_FALSE(header.bonusTextLabel()->isTruncated());
}

TEST_F(Rankings, TheGeniusRankingShowsThePeriodsOrderOnItsPodiumAndTheNewestPeriodOnly) {
    // A genius closes a deal with a profit before the page opens, so the week's ranking has a
    // result in it. The server's answer is fetched afterwards and serves as the expected podium.
    geniusClosesWith(QStringLiteral("1.10000"), QStringLiteral("1.12000"));
    signInWithDemoAccount();
    const OVRINGeniusRankModelzqv week = serverRanking(QStringLiteral("WEEK"));
    // At least two entries are required, because the checks below read index 0 and index 1 of this
    // list.
    ASSERT_GE(week.rankingModelList().size(), 2) << "the desk's geniuses are ranked";

    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/ranking?type=master"), home.get()));
    auto* pager = waitForTop<OVRINRankPagerViewControllerzqv>();
    ASSERT_TRUE(pager);
    OVRINGeniusRankListViewControllerzqv* list = pager->geniusRank();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->ranking().has_value(); }, 10000));
    settleScreens();
    EXPECT_EQ(pager->categoryView()->selectedIndex(), 1) << "type=master opens the genius ranking";
    OVRINGeniusRankHeaderViewzqv* header = list->header();
    EXPECT_EQ(header->goldInfoView()->nameLabel()->text(), week.rankingModelList().at(0).nickname);
    EXPECT_EQ(header->goldInfoView()->rateLabel()->text(), week.rankingModelList().at(0).profitPercent + "%");
    EXPECT_EQ(header->sliverInfoView()->nameLabel()->text(), week.rankingModelList().at(1).nickname);
    EXPECT_EQ(header->timeL()->text(), week.ovrin_timeString());
    EXPECT_TRUE(header->weekButton()->isSelected());
    const int rows = list->tableView()->numberOfRows(0);
    // The podium takes the first three, so the table holds the rest: five geniuses leave two rows,
    // and with three or fewer the count is 0, not negative. The first row is therefore place 4.
    EXPECT_EQ(rows, std::max(0, int(week.rankingModelList().size()) - 3));
    if (rows > 0) {
        auto* cell = qobject_cast<OVRINGeniusRankTableViewCellzqv*>(list->tableView()->cellForRow(platform::IndexPath{0, 0}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->rankL()->text(), "4");
    }
    render(QStringLiteral("ranking-genius-week.png"));

    // The first place opens its genius's profile.
    OVRINRouterzqv::registerClass<GeniusProfileStandIn>(QStringLiteral("OVRINGeniusInfoViewControllerzqv"));
    tap(header->goldInfoView());
    GeniusProfileStandIn* profile = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        profile = dynamic_cast<GeniusProfileStandIn*>(nav->topViewController());
        return profile != nullptr;
    }, 10000));
    EXPECT_EQ(profile->geniusId, week.rankingModelList().at(0).userId);
    EXPECT_TRUE(profile->hidesBottomBarWhenPushed());
    // Popped without an animation, so the ranking is back on top at once and the taps that follow
    // land on it.
    nav->popViewController(false);
    settleScreens();

    // A row below the podium, tapped where a finger finds it, opens its genius's profile.
    ASSERT_GT(rows, 0) << "more geniuses than the podium holds";
    platform::TableViewCell* row = list->tableView()->cellForRow(platform::IndexPath{0, 0});
    ASSERT_TRUE(row);
    // Looks up which widget lies at the row's centre before tapping. If something covers the row,
    // the failure names that widget, which says more than a tap that leads nowhere.
    QWidget* under = driver->widgetAt(driver->centerOf(row));
    ASSERT_TRUE(under == row || row->isAncestorOf(under))
        << "the row lies under " << (under ? under->metaObject()->className() : "nothing") << " "
        << (under ? under->objectName().toStdString() : std::string());
    tap(row);
    profile = nullptr;
    ASSERT_TRUE(testing_support::spinUntil([&] {
        profile = dynamic_cast<GeniusProfileStandIn*>(nav->topViewController());
        return profile != nullptr;
    }, 10000));
    // Row 0 of the table is index 3 of the ranking, since the first three entries stand on the
    // podium.
    EXPECT_EQ(profile->geniusId, week.rankingModelList().at(3).userId);
    nav->popViewController(false);
    settleScreens();

    // Fast switches: only the last period asked for is shown, also when the week's answer
    // comes after the month's.
    const auto lastAsked = [&] {
        // Gives an empty text while nothing has been asked, because last() must not be called on
        // an empty list.
        const QList<QJsonObject> asked = requestsTo("/follow/master/masterRankingList");
        return asked.isEmpty() ? QString() : asked.last().value("rankingRequest").toString();
    };
    tap(header->monthButton());
    // The first month request has to be out before the delay is set up. The rule holds for one
    // request, so otherwise it could hit this one and not the week request it is meant for.
    ASSERT_TRUE(testing_support::spinUntil([&] { return lastAsked() == "MONTH"; }, 10000));
    constexpr int kLateWeekMs = 1500;
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", kLateWeekMs},
                                        {"path", "/follow/master/masterRankingList"}, {"count", 1}}));
    tap(header->weekButton());
    // The week's request is held back for 1500 ms and the month is asked for right after it, so
    // the answers come in the opposite order to the requests. A page that showed whatever arrived
    // last would end on the week.
    tap(header->monthButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->rankingIsMonth() && header->monthButton()->isSelected(); }, 10000));
    // The checks are repeated once the outstanding answers are in. The state seen before this
    // point does not yet prove that the late week answer was ignored.
    ASSERT_TRUE(testing_support::answersIn()); // the week's late answer
    settleScreens();
    EXPECT_TRUE(list->rankingIsMonth()) << "the late week answer was dropped";
    EXPECT_TRUE(header->monthButton()->isSelected());
    EXPECT_EQ(requestsTo("/follow/master/masterRankingList").last().value("rankingRequest").toString(), "MONTH");
    EXPECT_EQ(header->timeL()->text(), serverRanking(QStringLiteral("MONTH")).ovrin_timeString());
}

TEST_F(Rankings, ThePodiumShowsPlaceholdersForMissingPlacesAndTheyOpenNothing) {
    OVRINGeniusRankHeaderViewzqv header;
    OVRINGeniusRankModelzqv two = mapped<OVRINGeniusRankModelzqv>(rankJson(
        R"({"rankingList": [{"userId": "1", "nickname": "Ann", "profitPercent": "5"}, {"userId": "2", "nickname": "Bo"}]})"));
    header.setModel(two);
    // Two entries leave the third place open. The podium still gives that view an item holding its
    // place "3", so its ring and number can be drawn while the name and rate read "--".
    EXPECT_EQ(header.copperInfoView()->nameLabel()->text(), "--");
    EXPECT_EQ(header.copperInfoView()->rateLabel()->text(), "--");
    EXPECT_EQ(header.copperInfoView()->model()->rank_number, "3");
    // Bo is in the answer without a rate, and the mapping turns that into "0", so 0% is shown. The
    // copper place has no entry at all and reads "--"; the two cases must stay apart.
    EXPECT_EQ(header.sliverInfoView()->rateLabel()->text(), "0%");
    const qsizetype depth = nav->viewControllers().size();
    // Calls the place's tap callback directly, as this header is not in a window. The depth of the
    // stack stays the same because an item without a user has no profile to open.
    header.copperInfoView()->block();
    settleScreens();
    EXPECT_EQ(nav->viewControllers().size(), depth);
    header.setModel(std::nullopt);
    EXPECT_EQ(header.goldInfoView()->nameLabel()->text(), "Ann") << "no ranking changes nothing";
}

TEST_F(Rankings, TheDailyProfitRankingShowsTheUsersOwnResultAndEveryDayCanBeChosen) {
    // The day's ranking counts live money.
    signInWithLiveAccount();
    // The trade is closed before the page opens, so the first answer already carries the user's
    // own result. The rise of 0.00500 makes the profit positive, as checked below.
    closeTradeToday(QStringLiteral("1.10000"), QStringLiteral("1.10500"));
    OVRINGeniusProfitRankViewControllerzqv* page = openDailyProfitRanking();
    ASSERT_TRUE(page);
    auto* pager = waitForTop<OVRINRankPagerViewControllerzqv>();
    ASSERT_TRUE(pager);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->current().has_value(); }, 10000));
    settleScreens();
    EXPECT_EQ(pager->categoryView()->selectedIndex(), 0);
    // Takes a copy, so the expected values stay the same even if the page replaces its result
    // while the labels are being compared.
    const OVRINProfitRankListModelzqv own = *page->current();
    EXPECT_EQ(own.userId, userId.toLongLong());
    EXPECT_GT(own.profit.toDouble(), 0);
    EXPECT_EQ(page->currentView()->profitValue()->text(), OVRINQuotationUtilzqv::currencyString(own.profit));
    EXPECT_EQ(page->currentView()->rankValue()->text(), own.ranking);
    EXPECT_GE(page->tableView()->numberOfRows(0), 1);
    const QList<QJsonObject> asked = requestsTo("/follow/master/profitRankingList");
    ASSERT_FALSE(asked.isEmpty());
    // The page opens on today, which is 0 days ago, and on the first page of the list. The choice
    // of the last day further down has to change daysAgo to 6.
    EXPECT_EQ(asked.last().value("daysAgo").toString(), "0");
    EXPECT_EQ(asked.last().value("pageNum").toString(), "1");
    render(QStringLiteral("ranking-profit-day.png"));

    // The chooser lists every day the server offers; the last one is chosen after scrolling.
    tap(page->header()->timeButton());
    EXPECT_FALSE(page->cover()->isHidden());
    EXPECT_TRUE(page->header()->arrowButton()->isSelected());
    OVRINProfitRankDateViewzqv* chooser = page->dateView();
    ASSERT_EQ(chooser->datas().size(), 7);
    EXPECT_EQ(chooser->table()->numberOfRows(0), 7);
    render(QStringLiteral("ranking-profit-chooser.png"));
    const platform::IndexPath last{0, 6};
    // The last day may lie below the visible part of the chooser, so it is scrolled into sight
    // without an animation and the screens settle before its cell is fetched and tapped.
    chooser->table()->scrollToRow(last, platform::TableView::ScrollPosition::Bottom, false);
    settleScreens();
    platform::TableViewCell* lastCell = chooser->table()->cellForRow(last);
    ASSERT_TRUE(lastCell) << "the last day scrolls into sight";
    tap(lastCell);
    EXPECT_TRUE(page->cover()->isHidden());
    EXPECT_FALSE(page->header()->arrowButton()->isSelected());
    EXPECT_EQ(page->daysAgo(), 6);
    // The request follows the tap with some delay, so the test waits for it. The seven days are
    // numbered from 0, and row 6 therefore asks for 6 days ago.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return requestsTo("/follow/master/profitRankingList").last().value("daysAgo").toString() == "6"; }, 10000));
    EXPECT_EQ(page->header()->timeButton()->currentTitle(), chooser->datas().at(6).time);
}

TEST_F(Rankings, AFailedDayListEndsTheLoadingUnderTheErrorAndItsRetryLoadsTheDays) {
    signInWithDemoAccount();
    // Empties the record of requests, so the counts at the end of the test are those of this page
    // alone.
    sandbox().control("DELETE", "api/requests");
    // The failure applies to one request. The page's first load of the days gets status 500, and
    // the retry reaches the real back end without the rule having to be removed.
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/follow/master/profitRankingDate"},
                                        {"count", 1}}));
    OVRINGeniusProfitRankViewControllerzqv* page = openDailyProfitRanking();
    ASSERT_TRUE(page);
    const QString retry = NSLocalizedString(QStringLiteral("Load_Btn_Retry"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(retry); }, 10000));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Load_Tip_NetError"))));
    // The number is kept, not assumed, and the retry is then measured against it as one more
    // request.
    const qsizetype daysAsked = requestsTo("/follow/master/profitRankingDate").size();
    EXPECT_TRUE(requestsTo("/follow/master/profitRankingList").isEmpty()) << "no list without its days";
    EXPECT_FALSE(page->current().has_value());
    render(QStringLiteral("ranking-profit-days-failed.png"));

    QWidget* retryButton = finder().find(platform::WidgetFinder::Role::Button, retry);
    ASSERT_TRUE(waitUntilTappable(retryButton));
    tap(retryButton);
    // Waits for the result and for the error state to go away, since a page that loaded its data
    // but left the retry button standing would not do.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->current().has_value() && !showsText(retry); }, 10000));
    EXPECT_EQ(requestsTo("/follow/master/profitRankingDate").size(), daysAsked + 1) << "the retry asked for the days";
    EXPECT_EQ(page->dateView()->datas().size(), 7);
    // Exactly one list request on record shows that the failed attempt sent none and that the
    // retry sent a single one.
    EXPECT_EQ(requestsTo("/follow/master/profitRankingList").size(), 1);
}

TEST(RankingRules, TheProfitRulesKeepTheirOrderWithTheTableAsAPictureAndSkipWhatIsNoSection) {
    const QVariant rules = QJsonDocument::fromJson(QByteArray(R"([
        {"title": "How", "content": "Hourly."},
        7,
        {"title": "Table", "content": [{"ranking": "1", "reward": "300"}, {"ranking": "2", "reward": "200"}]},
        {"title": "Table", "content": "no rows"},
        {"title": "Paid", "content": ["not a text"]}
    ])")).array().toVariantList();
    // The list mixes sections with text, a value that is no section, a table with rows, a table
    // whose content is text and a section whose content holds no rows. 345 is the width the
    // table's picture has to fill.
    const auto built = OVRINRankPagerViewControllerzqv::profitRulesText(rules, 345);
    ASSERT_TRUE(built.has_value());
    // An attributed text marks an attachment with one object replacement character. Its position
    // therefore shows where the table stands between the sections, and the number of such
    // characters how many tables there are.
    const QString text = built->string();
    const int table = text.indexOf(QChar::ObjectReplacementCharacter);
    ASSERT_GE(table, 0);
    EXPECT_EQ(text.count(QChar::ObjectReplacementCharacter), 1) << "a table without rows adds nothing";
    EXPECT_LT(text.indexOf(QStringLiteral("How\n\nHourly.\n\n")), table);
    // The section Paid keeps its title although its content is dropped, so unusable content does
    // not take the whole section with it.
    EXPECT_GT(text.indexOf(QStringLiteral("Paid\n\n")), table);
    EXPECT_FALSE(text.contains(QStringLiteral("not a text")));
    const auto attachment = built->attributesAt(table).attachment;
    ASSERT_TRUE(attachment.has_value());
    EXPECT_EQ(attachment->bounds.width(), 345);
    // Two rows of one line each: 50 pt apiece.
    EXPECT_EQ(attachment->bounds.height(), 100);
    // The picture is the grid with its texts: a line between the rows and one between the
    // columns, and text in each of the four boxes.
    const QImage picture = attachment->image;
    ASSERT_FALSE(picture.isNull());
    const double scale = picture.devicePixelRatio();
    EXPECT_EQ(picture.width(), qRound(345 * scale));
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    // Counts the pixels in a box that are more than 60 grey levels darker than the background. The
    // box is given in points and multiplied by the picture's pixel ratio, so the same coordinates
    // work on screens of different density.
    const auto inked = [&](const QRectF& box) {
        int dark = 0;
        for (int y = int(box.top() * scale); y < int(box.bottom() * scale); ++y)
            for (int x = int(box.left() * scale); x < int(box.right() * scale); ++x)
                dark += qGray(picture.pixel(x, y)) < qGray(background.rgb()) - 60 ? 1 : 0;
        return dark;
    };
    // The rows are 50 high, so the line between them lies at 50 and the box covers 49 to 51. The
    // columns meet at half of 345, which is 172.5, and the second box covers 171.5 to 173.5.
    EXPECT_GT(inked(QRectF(20, 49, 100, 2)), 0) << "no line between the rows";
    EXPECT_GT(inked(QRectF(171.5, 10, 2, 80)), 0) << "no line between the columns";
    // The four boxes stay clear of the lines: left from 10 to 160, right from 182 to 332, in rows
    // from 8 to 42 and 58 to 92. Dark pixels in them can then come only from the texts.
    for (const QRectF& box : {QRectF(10, 8, 150, 34), QRectF(182, 8, 150, 34), QRectF(10, 58, 150, 34),
                              QRectF(182, 58, 150, 34)})
        EXPECT_GT(inked(box), 5) << "an empty box at " << box.x() << "," << box.y();

    // Anything but a list builds nothing; an empty list an empty text.
    EXPECT_FALSE(OVRINRankPagerViewControllerzqv::profitRulesText(QVariant(QStringLiteral("text")), 345));
    EXPECT_FALSE(OVRINRankPagerViewControllerzqv::geniusRulesText(QVariant()));
    const auto empty = OVRINRankPagerViewControllerzqv::geniusRulesText(QVariantList{});
    // An empty list is valid rules data and gives a text, though an empty one. Input that is no
    // list gives no value, so the caller can tell the two apart.
    ASSERT_TRUE(empty.has_value());
    EXPECT_TRUE(empty->isEmpty());
}

TEST_F(Rankings, TheRulesButtonOpensTheRulesOfTheTabShowing) {
    signInWithDemoAccount();
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/ranking"), home.get()));
    auto* pager = waitForTop<OVRINRankPagerViewControllerzqv>();
    ASSERT_TRUE(pager);
    settleScreens();
    // A full-screen page: its own header (no navigation bar) with the title and the rules
    // button, over the pinned row of the two tab buttons.
    EXPECT_TRUE(nav->isNavigationBarHidden());
    EXPECT_EQ(pager->preferredStatusBarStyle(), platform::StatusBarStyle::LightContent);
    ASSERT_TRUE(pager->rankHeader() && pager->titleLabel());
    EXPECT_EQ(pager->titleLabel()->text(), NSLocalizedString(QStringLiteral("Transcation_Ranking")));
    EXPECT_EQ(pager->title(), NSLocalizedString(QStringLiteral("Transcation_Ranking")));
    platform::Button* rules = pager->rulesButton();
    ASSERT_TRUE(rules);
    EXPECT_EQ(rules->title(platform::ControlState::Normal).value_or(QString()), NSLocalizedString(QStringLiteral("Genius_Rules")));
    EXPECT_TRUE(waitUntilTappable(rules));
    // The next line dereferences the pager view, so the test stops here if there is none.
    ASSERT_TRUE(pager->pager());
    EXPECT_EQ(pager->heightForPinSectionHeaderInPagerView(*pager->pager()), 62);
    EXPECT_EQ(pager->customCategoryView()->height(), 62);
    EXPECT_GE(pager->pager()->geometry().top(), pager->rankHeader()->geometry().bottom()) << "the header never scrolls away";
    // The chosen tab stands 62 high and in front, the other 52.
    for (const int tab : {1, 0}) {
        pager->selectTab(tab);
        settleScreens();
        platform::Button* chosen = tab == 0 ? pager->profitButton() : pager->geniusButton();
        platform::Button* other = tab == 0 ? pager->geniusButton() : pager->profitButton();
        EXPECT_TRUE(chosen->isSelected());
        EXPECT_FALSE(other->isSelected());
        EXPECT_EQ(chosen->height(), 62);
        EXPECT_EQ(other->height(), 52);
    }
    render(QStringLiteral("ranking-rules-button.png"));

    struct Case {
        int tab;
        bool table; // the profit rules carry the reward table as a picture
    };
    for (const Case& c : {Case{0, true}, Case{1, false}}) {
        SCOPED_TRACE(c.tab);
        pager->selectTab(c.tab);
        settleScreens();
        tap(rules);
        auto* page = waitForTop<OVRINAttributeTextViewControllerzqv>();
        ASSERT_TRUE(page);
        EXPECT_EQ(page->titleText(), NSLocalizedString(QStringLiteral("Genius_Rules")));
        EXPECT_FALSE(page->attr().isEmpty());
        EXPECT_EQ(page->attr().hasAttachments(), c.table);
        // The page must show the very text the pager holds for the chosen tab, so a button bound
        // to the wrong tab fails even if the page it opens looks right.
        EXPECT_EQ(page->attr(), c.table ? *pager->profitAttr : *pager->geniusAttr);
        EXPECT_EQ(page->textLabel()->attributedText(), page->attr());
        render(c.table ? QStringLiteral("ranking-rules-profit.png") : QStringLiteral("ranking-rules-genius.png"));
        nav->popViewController(false);
        settleScreens();
        // The pager has to be on top again before the next round selects another tab and taps the
        // same rules button.
        ASSERT_EQ(nav->topViewController(), pager);
    }
}

// The genius ranking list, signed out: skeleton rows (no loading overlay) while the first
// answer is on its way, gone with it; the bottom button sends the user to sign in only.
TEST_F(Rankings, TheGeniusListShowsSkeletonRowsFirstAndSignedOutItsButtonAsksForASignIn) {
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 1500}, {"path", "/follow/master/masterRankingList"},
                                        {"count", 1}}));
    // The list is pushed directly, because signed out the ranking link leads to the sign-in page
    // and not to the list. The delay set above keeps the first answer away long enough to see the
    // skeleton rows.
    auto list = std::make_shared<OVRINGeniusRankListViewControllerzqv>();
    nav->pushViewController(list, false);
    settleScreens();
    ASSERT_TRUE(list->isViewLoaded());
    EXPECT_TRUE(SkeletonPlaceholder::isShowing(list->tableView()));
    EXPECT_FALSE(showsText(NSLocalizedString(QStringLiteral("Load_Loading")))) << "no loading overlay";
    render(QStringLiteral("ranking-genius-skeleton.png"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->ranking().has_value(); }, 10000));
    EXPECT_FALSE(SkeletonPlaceholder::isShowing(list->tableView()));

    ASSERT_TRUE(list->bottomButton());
    tap(list->bottomButton());
    ASSERT_TRUE(testing_support::spinUntil([&] { return nav->topViewController() != list.get(); }, 5000));
    // The sign-in page is recognised by its class name, so the test needs no header of that page.
    // The line after it rules out that the user's own data page opened instead.
    EXPECT_EQ(QString::fromLatin1(nav->topViewController()->metaObject()->className()), "OVRINLoginViewControllerzqv");
    EXPECT_FALSE(qobject_cast<OVRINGeniusTranscationDataViewControllerzqv*>(nav->topViewController()));
}

TEST_F(Rankings, SignedOutTheRankingLinkOpensTheSignInPageOnly) {
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/ranking?type=master"), home.get()));
    settleScreens();
    // The outcome of the wait is not checked here: if nothing was pushed, the class name test two
    // lines down fails and names the page that is on top.
    testing_support::spinUntil([&] { return nav->topViewController() != home.get(); }, 5000);
    EXPECT_FALSE(qobject_cast<OVRINRankPagerViewControllerzqv*>(nav->topViewController()));
    EXPECT_EQ(QString::fromLatin1(nav->topViewController()->metaObject()->className()), "OVRINLoginViewControllerzqv");
}

TEST_F(Rankings, TheCommunityTabHostsItsFivePagesAndTheTopThreeOfThePeriod) {
    geniusClosesWith(QStringLiteral("1.10000"), QStringLiteral("1.11000"));
    const OVRINGeniusRankModelzqv week = serverRanking(QStringLiteral("WEEK"));
    ASSERT_GE(week.rankingModelList().size(), 1);
    // As the tab bar holds it: the root of its own navigation stack.
    auto community = std::make_shared<OVRINCommunityViewControllerzqv>();
    auto tabStack = std::make_shared<OVRINNavigationControllerzqv>(community);
    // The tab's stack takes the place of the suite's own root for this test, so the community page
    // is laid out and visible as it would be under a tab bar.
    window->setRootViewController(tabStack);
    settleScreens();
    EXPECT_EQ(community->titleArray,
              (QStringList{NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")), NSLocalizedString(QStringLiteral("Living_Live_Stream")),
                           NSLocalizedString(QStringLiteral("Calendar_Financial_Calendar")), NSLocalizedString(QStringLiteral("Home_Market_Analysize")),
                           NSLocalizedString(QStringLiteral("Home_News"))}));
    // A keyword's index is the index of its page, so analysis has to give 3, the place of the
    // market analysis title, and master 0. Moving a page means moving its keyword too.
    EXPECT_EQ(OVRINCommunityViewControllerzqv::keywords().indexOf("analysis"), 3);
    EXPECT_EQ(OVRINCommunityViewControllerzqv::keywords().indexOf("master"), 0);
    EXPECT_EQ(community->childArray.size(), 5);
    EXPECT_EQ(community->categoryView()->selectedIndex(), 0);
    EXPECT_TRUE(community->prefersNavigationBarHidden());
    EXPECT_TRUE(community->categoryView()->isVisible());
    auto* follow = dynamic_cast<OVRINCommunityFollowPagerViewControllerzqv*>(community->follow().get());
    ASSERT_TRUE(follow);
    ASSERT_TRUE(testing_support::spinUntil([&] { return follow->rankHeader() && follow->rankHeader()->model(); }, 10000));
    settleScreens();
    OVRINCommunityRankHeaderViewzqv* strip = follow->rankHeader();
    EXPECT_EQ(strip->card(0)->nameLabel()->text(), week.rankingModelList().at(0).nickname);
    EXPECT_EQ(strip->card(0)->profitValueLabel()->text(), week.rankingModelList().at(0).profitPercent + "%");
    const struct { int card; const char* tint; const char* badge; } colours[] = {
        {0, "#f6fbff", "#2a6eff"}, {1, "#fff9f0", "#f5a328"}, {2, "#ecfbfb", "#26cece"}};
    // QColor::name() writes colours in lower case with a leading #, which is the form the table
    // uses. The tint belongs to the card, the badge colour to its rank label.
    for (const auto& c : colours) {
        EXPECT_EQ(strip->card(c.card)->backgroundColor().name(), c.tint);
        EXPECT_EQ(strip->card(c.card)->rankLabel()->backgroundColor().name(), c.badge);
    }
    // The desk may have fewer than three ranked geniuses. The third card then shows a placeholder
    // for the name and is not left with an empty text.
    if (week.rankingModelList().size() < 3) {
        EXPECT_EQ(strip->card(2)->nameLabel()->text(), "--");
    }
    render(QStringLiteral("community-tab.png"));

    // The month of the strip asks again; the live page is one tap away.
    tap(strip->monthButton());
    // The request goes out before its answer is shown, so this wait covers the request alone. The
    // wait further down is for the month's answer to reach the strip.
    ASSERT_TRUE(testing_support::spinUntil(
        [&] { return requestsTo("/follow/master/masterRankingList").last().value("rankingRequest").toString() == "MONTH"; },
        10000));
    // The weekly ranking is kept for the next start, and the month answer does not replace it.
    ASSERT_TRUE(testing_support::spinUntil([&] {
        // The month is told from the week by its period. One differing end is enough, as a week at
        // the start or the end of a month can share a date with it.
        return strip->model() && (strip->model()->startTime != week.startTime || strip->model()->endTime != week.endTime);
    }, 10000));
    const std::shared_ptr<OVRINGeniusRankModelzqv> cached = OVRINCacheManager::sharedManager().get(kDiscoverGeniusRankingCache);
    ASSERT_TRUE(cached);
    // The strip shows the month by now, so an equal start time proves that the cache still holds
    // the week. A header created afresh then takes its model from that cache before a request has
    // been answered.
    EXPECT_EQ(cached->startTime, week.startTime);
    OVRINCommunityRankHeaderViewzqv nextStart;
    ASSERT_TRUE(nextStart.model()) << "the next start shows the cached week at once";
    EXPECT_EQ(nextStart.card(0)->nameLabel()->text(), week.rankingModelList().at(0).nickname);
    community->selectTab(1);
    settleScreens();
    EXPECT_EQ(community->categoryView()->selectedIndex(), 1);
}

TEST_F(Rankings, TheStatisticsPageShowsTheAccountsRecord) {
    signInWithDemoAccount();
    // Two deals, one won and one lost: the first rises from 1.10000 to 1.10400, the second falls
    // from there to 1.10200. That gives 2 trades with 1 in profit, which the page shows as 1(50%).
    closeTradeToday(QStringLiteral("1.10000"), QStringLiteral("1.10400"));
    closeTradeToday(QStringLiteral("1.10400"), QStringLiteral("1.10200"));
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/statistics"), home.get()));
    auto* page = waitForTop<OVRINStatisticsViewControllerzqv>();
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->answered(); }, 10000));
    settleScreens();
    // Having an answer and having a model are two things, so the model is checked before it is
    // dereferenced below.
    ASSERT_TRUE(page->model());
    EXPECT_EQ(requestsTo("/trade/query/statistic").last().value("accountId").toString(), demoId);
    const OVRINStatisticsModelzqv& model = *page->model();
    EXPECT_EQ(model.tradeCount, "2");
    EXPECT_EQ(model.profitTradeCount, "1");
    OVRINStatisticsViewzqv* view = page->statisticsView();
    EXPECT_EQ(view->figure(1)->text(), "1(50%)");
    EXPECT_EQ(view->figure(2)->text(), QStringLiteral("1:%1").arg(model.leverage));
    EXPECT_EQ(view->figure(0)->text(), OVRINQuotationUtilzqv::currencyString(model.closeProfitLoss));
    EXPECT_NE(view->firstProfitLabel()->text(), "--");
    // The value is optional in the model, and an account without a place still gets the
    // information here, with the place reading 0.
    ASSERT_TRUE(model.u_profitRankingInfo);
    EXPECT_EQ(view->rankingValue(0)->text(), "0") << "demo closes earn no place in the day's ranking";
    // The genius card says what is still missing, as such: demo closes count for nothing.
    ASSERT_TRUE(testing_support::spinUntil([&] { return view->geniusRow(0)->text().endsWith(QLatin1String("to go")); }, 10000))
        << view->geniusRow(0)->text().toStdString();
    // Each row: what was made, then what remains, in the order closed trades, lots, profit,
    // profit rate.
    EXPECT_EQ(view->geniusRow(0)->text(), "5 more to go");
    EXPECT_EQ(view->geniusRow(1)->text(), "1 lot to go") << "one lot, in the singular";
    EXPECT_EQ(view->geniusRow(2)->text(), OVRINQuotationUtilzqv::currencyString(QStringLiteral("100")) + " to go");
    EXPECT_EQ(view->geniusRow(3)->text(), "5% to go");
    // The text is copied into a QString first, because replace changes the string it is called on.
    // The placeholder becomes 0, since nothing done on the demo account counts here.
    EXPECT_EQ(view->geniusMade(0)->text(), QString(NSLocalizedString(QStringLiteral("Statistics_Count"))).replace("%@", "0"));
    EXPECT_EQ(view->geniusMade(1)->text(), "0 " + NSLocalizedString(QStringLiteral("Transcation_Message_Lots")));
    EXPECT_EQ(view->geniusMade(2)->text(), OVRINQuotationUtilzqv::currencyString(QStringLiteral("0")));
    EXPECT_EQ(view->geniusMade(3)->text(), "0%");
    // The greeting, and the profit card's title dated today.
    EXPECT_EQ(view->welcomeLabel()->text(), QStringLiteral("Welcome to %1").arg(CommonKit::ovrin_appName()));
    const QString today = OVRINDateFormatterzqv::stringFromTimeInteval(double(QDateTime::currentMSecsSinceEpoch()),
                                                                       QStringLiteral("dd MMM"), true);
    EXPECT_EQ(view->profitTitle()->text(), NSLocalizedString(QStringLiteral("Home_Profit_Rank")) + " " + today);
    // The header stands on the theme's main colour, its figures in the theme's text colour,
    // the first profit's date under its own title.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    ASSERT_TRUE(view->headerView());
    EXPECT_EQ(view->headerView()->backgroundColor(), theme.themeMainColor);
    for (platform::Label* figure : {view->daysLabel(), view->registerLabel(), view->firstProfitLabel()})
        EXPECT_EQ(figure->textColor(), theme.themeTextColor) << figure->text().toStdString();
    EXPECT_EQ(view->welcomeLabel()->textColor(), theme.lightTitleColor);
    ASSERT_TRUE(view->firstProfitTitle());
    EXPECT_EQ(view->firstProfitTitle()->text(), NSLocalizedString(QStringLiteral("Statistics_First_Profit")));
    // A key missing from the language tables could come back as the key itself, and the comparison
    // above would still hold because both sides would be equal. This check catches that case.
    EXPECT_NE(view->firstProfitTitle()->text(), QStringLiteral("Statistics_First_Profit")) << "a text of the tables";
    render(QStringLiteral("statistics-page.png"));

    // The card's button opens the daily profit ranking.
    tap(view->profitExamine());
    EXPECT_TRUE(waitForTop<OVRINRankPagerViewControllerzqv>());
}

TEST_F(Rankings, ThePeriodBarStartsOnTheWeekAndTellsEachChoice) {
    OVRINGeniusRankTopHeaderViewzqv bar;
    EXPECT_EQ(bar.height(), 42);
    EXPECT_EQ(bar.width(), int(qj_shorterSide()));
    EXPECT_TRUE(bar.weekButton()->isSelected());
    EXPECT_FALSE(bar.monthButton()->isSelected());
    EXPECT_EQ(bar.weekButton()->currentTitle(), NSLocalizedString(QStringLiteral("Genius_Rank_Week")));
    EXPECT_EQ(bar.monthButton()->currentTitle(), NSLocalizedString(QStringLiteral("Genius_Rank_Month")));
    // Both as wide as the week's title needs, 15 apart, 20 from the left, centred.
    EXPECT_EQ(bar.weekButton()->geometry(), QRect(20, 9, bar.weekButton()->width(), 24));
    EXPECT_EQ(bar.monthButton()->width(), bar.weekButton()->width());
    // With a week button 80 wide, the button covers 20 to 99, and the month button starts at 99 +
    // 1 + 15, which is 115.
    EXPECT_EQ(bar.monthButton()->x(), bar.weekButton()->geometry().right() + 1 + 15);
    bar.monthButton()->sendActions(platform::ControlEvent::TouchUpInside); // no callback yet: nothing to call
    EXPECT_TRUE(bar.monthButton()->isSelected());
    // Collects what the callback passes on: false for the week and true for the month. The first
    // month tap happened before a callback was set, so it must not appear in the list.
    QList<bool> told;
    bar.block = [&told](bool month) { told.append(month); };
    bar.weekButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(bar.weekButton()->isSelected());
    EXPECT_FALSE(bar.monthButton()->isSelected());
    bar.monthButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(told, (QList<bool>{false, true}));
    EXPECT_TRUE(bar.monthButton()->isSelected());
    EXPECT_EQ(bar.monthButton()->currentTitleColor(), OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
}

TEST_F(Rankings, TheGeniusRankingsBottomBarLeadsToTheUsersOwnData) {
    signInWithDemoAccount();
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/ranking?type=master"), home.get()));
    auto* pager = waitForTop<OVRINRankPagerViewControllerzqv>();
    ASSERT_TRUE(pager);
    OVRINGeniusRankListViewControllerzqv* list = pager->geniusRank();
    ASSERT_TRUE(list && list->bottomBar());
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->ranking().has_value(); }, 10000));
    settleScreens();
    platform::View* bar = list->bottomBar();
    EXPECT_TRUE(platform::WidgetFinder::isShown(bar));
    EXPECT_EQ(bar->height(), 90);
    // The bar reaches 13 points below the page, so 77 of its 90 points are in sight. The 1 turns
    // QRect's last inner pixel into an edge that can be compared with a height.
    EXPECT_EQ(bar->geometry().bottom() + 1, list->view()->height() + 13) << "its lower corners fall outside the page";
    EXPECT_LE(list->tableView()->geometry().bottom() + 1, list->view()->height() - 55) << "the rows end above the bar";
    EXPECT_EQ(list->bottomLabel()->text(), NSLocalizedString(QStringLiteral("Genius_Transcation_Data_Week")));
    EXPECT_EQ(list->bottomButton()->currentTitle(), NSLocalizedString(QStringLiteral("Bonus_Btn_Examine")));
    EXPECT_EQ(list->bottomAvatar()->size(), QSize(34, 34));
    render(QStringLiteral("ranking-genius-bottom-bar.png"));
    // The same button that sends a signed-out user to the sign-in page opens the user's data here,
    // so the two tests together cover both branches.
    tap(list->bottomButton());
    EXPECT_TRUE(waitForTop<OVRINGeniusTranscationDataViewControllerzqv>()) << "signed in: the user's own data";
}

TEST_F(Rankings, TheDataCardOfTheCommunityPageOpensTheUsersCopyTradingPages) {
    signInWithDemoAccount();
    // The strip is not placed in the navigation stack, so its layout has to be run by hand before
    // the card's geometry is read.
    OVRINCommunityRankHeaderViewzqv strip;
    strip.layoutIfNeeded();
    OVRINCommunityTranscationDataViewzqv* card = strip.dataView();
    ASSERT_TRUE(card);
    EXPECT_EQ(card->geometry(), QRect(0, 15, strip.width(), 140));
    EXPECT_EQ(card->titleLabel()->text(), NSLocalizedString(QStringLiteral("Genius_Transcation_Data_Week")));
    EXPECT_EQ(card->followingButton()->currentTitle(), NSLocalizedString(QStringLiteral("Genius_Focused_On")));
    EXPECT_EQ(card->recordsButton()->currentTitle(), NSLocalizedString(QStringLiteral("Genius_Follow_Record")));
    EXPECT_EQ(card->ordersButton()->currentTitle(), NSLocalizedString(QStringLiteral("Genius_Followed_Order")));
    EXPECT_EQ(card->topGrayView()->height(), 55);
    // The grey band is 55 high and the entries start at 75, which leaves 20 between them. The
    // first entry stands 15 from the left edge and the last ends 15 before the right one.
    EXPECT_EQ(card->followingButton()->y(), 75);
    EXPECT_EQ(card->followingButton()->x(), 15);
    EXPECT_EQ(card->ordersButton()->geometry().right() + 1, card->width() - 15);
    // Each entry's title is read whole in its own width, none cut short.
    platform::Label probe;
    // The probe is a label free of the buttons' width, so its intrinsic size is what the title
    // needs on one line at size 13. Any entry narrower than that would cut its text.
    probe.setFont(platform::Fonts::system(13));
    for (platform::Button* entry : {card->followingButton(), card->recordsButton(), card->ordersButton()}) {
        probe.setText(entry->currentTitle());
        EXPECT_LE(probe.intrinsicContentSize().width(), entry->width()) << entry->currentTitle().toStdString();
    }
    const QImage shot = platform::ScreenRender::render(card, 1.0);
    EXPECT_TRUE(shot.save(testing_support::renderPath(QStringLiteral("community-data-card.png"))));
    // Rendered at scale 1, so a pixel equals a point. The point 30, 20 lies inside the 55-point
    // band at the top of the card.
    EXPECT_EQ(shot.pixelColor(30, 20), OVRINThemeManagerzqv::sharedManager().lightBackgroundColor) << "the grey band";

    // Each entry opens its page on the navigation controller shown.
    card->followingButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(waitForTop<OVRINGeniusMyFocusedViewControllerzqv>()) << "the watched geniuses";
    // The opened page is popped before the next entry is used, so each entry starts from the same
    // stack and the next check cannot be met by a page left over from the last one.
    nav->popViewController(false);
    settleScreens();
    card->ordersButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(waitForTop<OVRINGeniusMyFollowedViewControllerzqv>());
    nav->popViewController(false);
    settleScreens();
    card->recordsButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(waitForTop<OVRINGeniusRecordViewControllerzqv>());
    nav->popViewController(false);
    settleScreens();
    card->checkButton()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_TRUE(waitForTop<OVRINGeniusTranscationDataViewControllerzqv>()) << "signed in: the user's own data";
}

// In every language the strip's title, its week/month choice and its link stand side by
// side without one running into another, and the data card's entries read whole.
TEST_F(Rankings, TheCommunityStripAndItsEntriesReadWholeInEveryLanguage) {
    OVRINLocalizedzqv& localized = OVRINLocalizedzqv::sharedInstance();
    // The language belongs to a shared instance, so it is remembered here and put back after the
    // loop; other tests compare texts in the language they find.
    const QString before = localized.currentLanguage();
    for (const QVariantMap& language : OVRINLocalizedzqv::languages()) {
        const QString code = language.value(QStringLiteral("code")).toString();
        SCOPED_TRACE(code.toStdString());
        // The language is set before the strip is created, so its texts are made in that language.
        // A new strip in each round also keeps sizes measured for one language out of the next.
        localized.setLanguage(code);
        OVRINCommunityRankHeaderViewzqv strip;
        strip.layoutIfNeeded();
        settleScreens();
        platform::Label* title = strip.titleLabel();
        platform::Button* week = strip.weekButton();
        platform::Button* month = strip.monthButton();
        platform::Button* all = strip.allButton();
        ASSERT_TRUE(title && week && month && all);
        EXPECT_EQ(title->text(), NSLocalizedString(QStringLiteral("Home_Genius_Rank")));
        EXPECT_EQ(all->currentTitle(), NSLocalizedString(QStringLiteral("Community_All_Rankings")));
        EXPECT_FALSE(title->isTruncated()) << title->text().toStdString();
        EXPECT_LT(title->geometry().right(), week->geometry().left());
        EXPECT_LT(week->geometry().right(), month->geometry().left());
        // Each choice holds its word whole.
        for (platform::Button* choice : {week, month}) {
            platform::Label word;
            word.setFont(choice->font());
            word.setText(choice->currentTitle());
            EXPECT_LE(word.intrinsicContentSize().width(), choice->width()) << choice->currentTitle().toStdString();
        }
        // titleRect is given in the button's own coordinates and is moved by the button's
        // position, so it can be compared with its neighbour in the strip. The text's edge is what
        // counts here, not the edge of the button around it.
        const QRectF link = all->titleRect().translated(all->pos());
        EXPECT_LT(month->geometry().right(), link.left()) << "the choice runs into the link";
        EXPECT_LE(all->geometry().right(), strip.width() - 15);
        EXPECT_TRUE(QRectF(all->rect()).contains(all->titleRect())) << "the link's text spills out of it";
        // The link's text is whole at the width it has, on its lines.
        platform::Label probe;
        probe.setFont(all->font());
        probe.setNumberOfLines(all->titleNumberOfLines());
        probe.setText(all->currentTitle());
        // The width is rounded up and gets one point more, so a fraction lost in turning it into
        // whole points does not report a text as cut that really fits.
        probe.resize(int(std::ceil(all->titleRect().width())) + 1, all->height());
        EXPECT_FALSE(probe.isTruncated()) << all->currentTitle().toStdString();

        OVRINCommunityTranscationDataViewzqv* card = strip.dataView();
        ASSERT_TRUE(card);
        const QList<platform::Button*> entries{card->followingButton(), card->recordsButton(), card->ordersButton()};
        for (int i = 0; i < entries.size(); ++i) {
            platform::Button* entry = entries.at(i);
            SCOPED_TRACE(entry->currentTitle().toStdString());
            // Each entry's title, broken between words onto at most two lines, fits its width
            // and is drawn within the entry, and the entry within the card.
            platform::Label lines;
            lines.setFont(entry->font());
            lines.setNumberOfLines(2);
            lines.setText(entry->currentTitle());
            // The height of 200 is more than two lines need, so only the width and the limit of
            // two lines can make the label cut its text.
            lines.resize(entry->width(), 200);
            EXPECT_FALSE(lines.isTruncated());
            const QSize needed = lines.sizeThatFits(QSize(entry->width(), 0));
            // Compares the height the button gives its title with the height the wrapped text
            // needs. Half a point of tolerance covers the step from fractions to whole points.
            EXPECT_GE(entry->titleRect().height() + 0.5, needed.height()) << "the title is cut to fewer lines";
            EXPECT_TRUE(QRectF(entry->rect()).contains(entry->titleRect()));
            EXPECT_LE(entry->geometry().bottom(), card->height());
            if (i > 0)
                EXPECT_LE(entries.at(i - 1)->geometry().right(), entry->geometry().left());
        }
        const QImage shot = platform::ScreenRender::render(&strip, 2.0);
        EXPECT_TRUE(shot.save(testing_support::renderPath(QStringLiteral("community-strip-%1.png").arg(code))));
    }
    // An empty name means that no language had been recorded, and English is then set, so that the
    // last language of the loop does not stay in force.
    localized.setLanguage(before.isEmpty() ? QStringLiteral("en") : before);
}

// The copy-trading page: its feed's heading pinned at 35 points; a first load that fails,
// with no ranking kept, leaves the network-error overlay whose retry loads the podium.
TEST_F(Rankings, TheCopyTradingPagePinsItsHeadingAndAFailedFirstLoadOffersARetry) {
    // A kept weekly ranking would fill the podium at once, so the cache entry is replaced by a
    // null pointer first. Together with the one failing request this leaves the page with nothing
    // to show.
    OVRINCacheManager::sharedManager().set(kDiscoverGeniusRankingCache, std::shared_ptr<OVRINGeniusRankModelzqv>());
    ASSERT_TRUE(sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/follow/master/masterRankingList"},
                                        {"count", 1}}));
    auto page = std::make_shared<OVRINCommunityFollowPagerViewControllerzqv>();
    nav->pushViewController(page, false);
    settleScreens();
    ASSERT_TRUE(page->pager());
    EXPECT_EQ(page->heightForPinSectionHeaderInPagerView(*page->pager()), 35);
    const QString retry = NSLocalizedString(QStringLiteral("Load_Btn_Retry"));
    ASSERT_TRUE(testing_support::spinUntil([&] { return showsText(retry); }, 10000));
    EXPECT_TRUE(showsText(NSLocalizedString(QStringLiteral("Load_Tip_NetError"))));
    EXPECT_FALSE(page->rankHeader()->model().has_value());
    render(QStringLiteral("community-follow-failed.png"));
    QWidget* retryButton = finder().find(platform::WidgetFinder::Role::Button, retry);
    ASSERT_TRUE(waitUntilTappable(retryButton));
    tap(retryButton);
    // The failure was set for one request, so the retry gets a real answer. Both the model's
    // arrival and the retry button's disappearance are required.
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->rankHeader()->model().has_value() && !showsText(retry); }, 10000));
    settleScreens();
    auto* heading = page->view()->findChild<OVRINLabelzqv*>(QStringLiteral("communityFeedTitle"));
    ASSERT_TRUE(heading);
    EXPECT_EQ(heading->text(), NSLocalizedString(QStringLiteral("Home_Genius_Follow_For_Ovrin")));
    EXPECT_EQ(heading->font(), platform::Fonts::bold(18));
    // The heading's container has to be as high as the pinned height reported above, 35; otherwise
    // part of the heading would be cut off or a gap would remain when it is pinned.
    EXPECT_EQ(heading->parentWidget()->height(), 35);
    render(QStringLiteral("community-follow-heading.png"));
}

TEST_F(Rankings, TheCopyTradingPageHandsItsScrollsToTheCommunityTabsPager) {
    auto page = std::make_shared<OVRINCommunityFollowPagerViewControllerzqv>();
    nav->pushViewController(page, false);
    settleScreens();
    ASSERT_TRUE(page->pager() && page->listScrollView());
    QList<platform::ScrollView*> handed;
    // The callback is what an outer pager hands to the page. The test stores the address of the
    // view that scrolled, because the pager needs to know which view moved and not just that one
    // did.
    page->listViewDidScrollCallback([&handed](platform::ScrollView& scrolled) { handed.append(&scrolled); });
    page->listScrollView()->setContentOffset(QPointF(0, 40), false);
    settleScreens();
    ASSERT_FALSE(handed.isEmpty()) << "the outer pager hears of the scroll";
    EXPECT_EQ(handed.last(), page->listScrollView());
}

// With the genius ranking open, a genius's closed deal moves the week as the back end tells
// on the public topic of rankings: the page shows the new first place and its figure with no
// tap and no return to the front.
TEST_F(Rankings, TheOpenGeniusRankingFollowsAGeniussClosedDeal) {
    signInWithDemoAccount();
    ASSERT_TRUE(OVRINRouterzqv::openURLString(QStringLiteral("ovrin://qvx/app/master/ranking?type=master"), home.get()));
    auto* pager = waitForTop<OVRINRankPagerViewControllerzqv>();
    ASSERT_TRUE(pager);
    OVRINGeniusRankListViewControllerzqv* list = pager->geniusRank();
    ASSERT_TRUE(list);
    ASSERT_TRUE(testing_support::spinUntil([&] { return list->ranking().has_value(); }, 10000));
    OVRINQuotationSocketzqv::sharedInstance().connect();
    // The link has to be up before the deal is closed. A change told while nobody is listening
    // would be missed, and the test would then fail for a reason that has nothing to do with the
    // page.
    ASSERT_TRUE(testing_support::spinUntil([] { return PublicTopics::shared().link(PublicTopics::Topic::Rankings).isUp(); }, 10000))
        << "the ranking follows the public topic while it is open";
    settleScreens();
    OVRINGeniusRankHeaderViewzqv* header = list->header();
    const QString before = header->goldInfoView()->rateLabel()->text();

    // A rise of 0.06000 is a large one, so the leading figure should move visibly. The expected
    // value is fetched from the server afterwards and checked to differ from the old one, as the
    // wait would prove nothing with equal figures.
    geniusClosesWith(QStringLiteral("1.10000"), QStringLiteral("1.16000"));
    const OVRINGeniusRankModelzqv week = serverRanking(QStringLiteral("WEEK"));
    ASSERT_FALSE(week.rankingModelList().isEmpty());
    const QString lead = week.rankingModelList().at(0).profitPercent + "%";
    ASSERT_NE(lead, before) << "the deal moved the first place's figure";
    EXPECT_TRUE(testing_support::spinUntil([&] {
        // Name and rate are compared together, since the deal may bring another genius to the top
        // or raise the figure of the one already there.
        return header->goldInfoView()->nameLabel()->text() == week.rankingModelList().at(0).nickname
               && header->goldInfoView()->rateLabel()->text() == lead;
    }, 3000)) << header->goldInfoView()->rateLabel()->text().toStdString() << " shown, " << lead.toStdString() << " ranked";
}

// With the daily profit ranking open, the user's own deal booked on the live account moves
// the day as the back end tells on the public topic of rankings: the user's own result shows
// the new profit with no tap.
TEST_F(Rankings, TheOpenDailyProfitRankingFollowsADealBooked) {
    signInWithLiveAccount();
    closeTradeToday(QStringLiteral("1.10000"), QStringLiteral("1.10500"));
    OVRINGeniusProfitRankViewControllerzqv* page = openDailyProfitRanking();
    ASSERT_TRUE(page);
    ASSERT_TRUE(testing_support::spinUntil([&] { return page->current().has_value(); }, 10000));
    OVRINQuotationSocketzqv::sharedInstance().connect();
    ASSERT_TRUE(testing_support::spinUntil([] { return PublicTopics::shared().link(PublicTopics::Topic::Rankings).isUp(); }, 10000));
    // Kept as a text of its own, so it still holds the old profit after the page has replaced its
    // result.
    const QString before = page->current()->profit;

    // A second gain on the same day adds to the first, so the day's profit has to rise above the
    // kept value. The wait also asks for the label to match the model, which a page updating its
    // data alone would not meet.
    closeTradeToday(QStringLiteral("1.10000"), QStringLiteral("1.10800"));
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return page->current() && page->current()->profit.toDouble() > before.toDouble()
               && page->currentView()->profitValue()->text() == OVRINQuotationUtilzqv::currencyString(page->current()->profit);
    }, 3000)) << "the own result stays " << before.toStdString();
}
