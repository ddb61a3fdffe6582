// The Markets tab with the back end's market moving: prices change on screen as the
// ticks of the market socket arrive, in every list style, and a closed market shows as
// such; a tick repaints the row of its symbol and no other part of the window. Saves a
// picture of each style.

#include "QuotesTestSupport.h"

#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleGridCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleLineCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "platform/ui/controller/TabBarController.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "market/screens/quotes/rows/QuoteRows.h"
#include "foundation/util/NSString+Decimal.h"
#include "platform/ui/list/TableView.h"

#include <QJsonDocument>
#include <QPaintEvent>
#include <QRegion>

using testing_support::spinUntil;

namespace {

// What the widgets of a window paint while it is held: every paint event's region, in the
// window's coordinates.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(QWidget* window) : m_window(window) { QCoreApplication::instance()->installEventFilter(this); }
    ~WindowPaints() override { QCoreApplication::instance()->removeEventFilter(this); }

    QRegion painted() const { return m_painted; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() != QEvent::Paint || !object->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(object);
        if (widget->window() == m_window)
            m_painted += static_cast<QPaintEvent*>(event)->region().translated(widget->mapTo(m_window, QPoint()));
        return false;
    }

private:
    QWidget* m_window;
    QRegion m_painted;
};

class LiveQuotes : public quotestest::QuotesScreenSuite {
protected:
    void SetUp() override {
        quotestest::QuotesScreenSuite::SetUp();
        // USDJPY's market is closed for this test.
        sandbox().control("POST", "market/symbol", {{"code", "USDJPY"}, {"open", false}});
        OVRINQuotationSocketzqv::sharedInstance().connect();
        ASSERT_TRUE(spinUntil([] { return OVRINQuotationSocketzqv::sharedInstance().priceStream().isSubscribed(); }));
        bool done = false;
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&](const auto&) { done = true; });
        ASSERT_TRUE(spinUntil([&] { return done; }));
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);
        root = std::make_shared<OVRINQuotationViewControllerzqv>();
        nav = std::make_shared<platform::NavigationController>(root);
        tabs = std::make_shared<platform::TabBarController>();
        tabs->setViewControllers({nav});
        window->setRootViewController(tabs);
        window->makeKeyAndVisible();
        quotestest::settle();
        root->selectTab(1);
        quotestest::settle();
        forex = root->markets()->categoryPage(0);
        ASSERT_NE(forex, nullptr);
        ASSERT_TRUE(spinUntil([&] { return forex->symbols().size() == 12 && !forex->symbols().first()->ask.isEmpty(); }));
        ASSERT_TRUE(spinUntil([&] { return forex->symbols().at(2)->tradeOpen == false; }));
        quotestest::settle();
    }
    void TearDown() override {
        window->setRootViewController(nullptr);
        root.reset();
        tabs.reset();
        forex.reset();
        sandbox().control("POST", "market/symbol", {{"code", "USDJPY"}, {"open", QJsonValue()}});
        quotestest::QuotesScreenSuite::TearDown();
    }
    // Moves the market one step and waits until the first row's price on screen moved.
    template <class ShownBid>
    void tickAndWait(ShownBid shownBid) {
        const QString before = shownBid();
        const quint64 received = OVRINQuotationSocketzqv::sharedInstance().priceStream().received();
        for (int step = 0; step < 20 && shownBid() == before; ++step) {
            sandbox().control("POST", "market/step", {{"count", 1}});
            ASSERT_TRUE(spinUntil([&] {
                return OVRINQuotationSocketzqv::sharedInstance().priceStream().received() >= received + 30;
            }));
        }
        EXPECT_NE(shownBid(), before);
        // Rows are drawn once per turn of the event loop: a tick still arriving is shown
        // on the next turn.
        EXPECT_TRUE(spinUntil([&] { return shownBid() == forex->symbols().first()->bid; }))
            << shownBid().toStdString() << " shown, " << forex->symbols().first()->bid.toStdString() << " held";
    }
    platform::TableViewCell* row(int index) const {
        return forex->tableView()->cellForRow(platform::IndexPath(0, index));
    }
    // The list's model of the symbol (a reload of the list makes new ones).
    OVRINSymbolModelPtr listed(const QString& code) const {
        for (const OVRINSymbolModelPtr& symbol : forex->symbols())
            if (symbol->symbolCode == code)
                return symbol;
        return nullptr;
    }
    // The part of the window the row showing the symbol covers.
    QRect rowRectOf(const QString& code) const {
        const int index = int(forex->symbols().indexOf(listed(code)));
        const platform::TableViewCell* cell =
            index < 0 ? nullptr
                      : row(quote_rows::rowOfSymbol(OVRINQuotationSettingManagerzqv::shared().listStyle, index));
        return cell ? QRect(cell->mapTo(window.get(), QPoint()), cell->size()) : QRect();
    }
    // Puts the symbol's bid a step higher at the back end, which publishes the prices of
    // every symbol that trades, and waits until the list holds it and a paint of the window
    // touched the symbol's row.
    void raiseBidAndWaitForItsRow(const QString& code, const QString& step, const WindowPaints& paints) {
        const OVRINSymbolModelPtr symbol = listed(code);
        ASSERT_NE(symbol, nullptr);
        // Written with the digits the back end writes the symbol's prices with.
        const qint64 digits = symbol->bid.size() - symbol->bid.indexOf(u'.') - 1;
        const QString bid = qj_decimalWithType(0, symbol->bid, step, digits);
        const QJsonValue market = sandbox().control("POST", "market/price", {{"code", code}, {"bid", bid}});
        ASSERT_TRUE(spinUntil([&] { return symbol->bid == bid; }))
            << symbol->bid.toStdString() << " held, " << bid.toStdString() << " set: "
            << QJsonDocument(market.toObject()).toJson(QJsonDocument::Compact).toStdString();
        const QRect rect = rowRectOf(code);
        ASSERT_FALSE(rect.isEmpty());
        ASSERT_TRUE(spinUntil([&] { return paints.painted().intersects(rect); }));
        // Whatever else the same ticks asked to be drawn is drawn by now.
        quotestest::settle();
    }

    std::shared_ptr<OVRINQuotationViewControllerzqv> root;
    std::shared_ptr<platform::TabBarController> tabs;
    std::shared_ptr<OVRINSymbolListViewControllerzqv> forex;
};

} // namespace

TEST_F(LiveQuotes, PricesMoveOnScreenInEveryStyleAndAClosedMarketShowsAsClosed) {
    // Default rows: the moving boxes take the colour of their move; the closed one is grey.
    auto* eur = qobject_cast<OVRINSymbolListTableViewCellzqv*>(row(0));
    ASSERT_NE(eur, nullptr);
    tickAndWait([&] { return eur->bidLabel()->text(); });
    const OVRINSymbolModelPtr model = forex->symbols().first();
    EXPECT_EQ(eur->bidLabel()->backgroundColor(), OVRINQuotationUtilzqv::colorWithRise(model->bidRiseType));
    auto* jpy = qobject_cast<OVRINSymbolListTableViewCellzqv*>(row(2));
    ASSERT_NE(jpy, nullptr);
    EXPECT_FALSE(jpy->closedImageView()->isHidden());
    EXPECT_EQ(jpy->bidLabel()->backgroundColor(), colorWithHexString("BEBEBE"));
    EXPECT_TRUE(jpy->lineView()->isHidden());
    render("quotes-live-default.png");

    // Change rows flash as the bid moves.
    platform::Animations::setEnabled(true);
    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Change);
    quotestest::settle();
    auto* change = qobject_cast<OVRINSymbolListStyleChangeCellzqv*>(row(0));
    ASSERT_NE(change, nullptr);
    tickAndWait([&] { return change->bidLabel()->text(); });
    EXPECT_GT(change->riseGradient()->alpha() + change->fallGradient()->alpha(), 0.2);
    render("quotes-live-change.png");
    platform::Animations::setEnabled(false);

    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Grid);
    quotestest::settle();
    auto* grid = qobject_cast<OVRINSymbolListStyleGridCellzqv*>(row(0));
    ASSERT_NE(grid, nullptr);
    tickAndWait([&] { return grid->view0()->offsetLabel()->text(); });
    EXPECT_FALSE(grid->view2()->closedImageView()->isHidden()); // USDJPY, third tile
    EXPECT_TRUE(grid->view2()->chgLabel()->isHidden());
    render("quotes-live-grid.png");

    quotestest::CleanQuoteState::setListStyle(QuoteListStyle::Trends);
    quotestest::settle();
    auto* trends = qobject_cast<OVRINSymbolListStyleLineCellzqv*>(row(0));
    ASSERT_NE(trends, nullptr);
    tickAndWait([&] { return trends->bidLabel()->text().section('\n', 1); });
    EXPECT_TRUE(trends->chgLabel()->text().endsWith('%'));
    render("quotes-live-trends.png");
}

TEST_F(LiveQuotes, ATickRepaintsTheRowOfItsSymbolAndNoOtherPartOfTheWindowInEveryStyle) {
    struct Case {
        QuoteListStyle style;
        const char* name;
    };
    const Case cases[] = {{QuoteListStyle::Rows, "rows"},
                          {QuoteListStyle::Change, "change"},
                          {QuoteListStyle::Grid, "grid"},
                          {QuoteListStyle::Trends, "trends"}};
    const QString gbp = forex->symbols().at(1)->symbolCode;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        quotestest::CleanQuoteState::setListStyle(c.style);
        quotestest::settle();
        {
            // The first publication after a restyle may bring every row something new.
            const WindowPaints first(window.get());
            raiseBidAndWaitForItsRow(gbp, "0.00011", first);
        }
        const WindowPaints paints(window.get());
        raiseBidAndWaitForItsRow(gbp, "0.00013", paints);
        const QRect rowRect = rowRectOf(gbp);
        const QRegion outside = paints.painted() - QRegion(rowRect);
        EXPECT_TRUE(outside.isEmpty()) << "painted outside the row: " << outside.boundingRect().x() << ","
                                       << outside.boundingRect().y() << " " << outside.boundingRect().width() << "x"
                                       << outside.boundingRect().height();
        // The rows whose symbols did not move are not painted, nor is anything of theirs.
        for (platform::TableViewCell* other : forex->tableView()->visibleCells()) {
            const QRect otherRect(other->mapTo(window.get(), QPoint()), other->size());
            if (otherRect == rowRect)
                continue;
            EXPECT_FALSE(paints.painted().intersects(otherRect.adjusted(0, 1, 0, -1)))
                << "row at y " << otherRect.y() << " painted";
        }
    }
}
