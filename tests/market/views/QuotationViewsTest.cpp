#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "market/screens/views/OVRINMarketRegistration.h"
#include "market/bases/widgets/OVRINQuotationLineViewzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/KitNoticePresenter.h"

#include <QApplication>
#include <QPointer>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

// Stands in for the symbol detail page: records what it was made with.
class DetailPage : public platform::ViewController, public QZRRouterInstanceCreateProtocol {
public:
    static inline QList<QVariantMap> made;
    platform::ViewController::Ptr instanceWithParms(const QVariantMap& parms) override {
        made.append(parms);
        return sharedFromThis();
    }
};

OVRINSymbolModelPtr symbolWithCloses(const QStringList& closes, const QString& bid, const QString& yc) {
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->symbolCode = "XAUUSD";
    symbol->bid = bid;
    symbol->yc = yc;
    for (const QString& c : closes) {
        OVRINMinuteModelzqv point;
        point.c = c;
        symbol->u_selectKlineCache.append(point);
    }
    return symbol;
}

class QuotationViews : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        kittest::KitScreenFixture::SetUp();
        OVRINThemeManagerzqv::replaceSharedManager();
        // The cores' notices show as in the app.
        kit::installNoticePresenter();
    }
};

} // namespace

TEST_F(QuotationViews, TheMiniLineSpreadsTheClosesOverItsBox) {
    OVRINQuotationLineViewzqv line;
    EXPECT_EQ(line.size(), QSize(58, 27)) << "a view made without a size";
    EXPECT_EQ(OVRINQuotationLineViewzqv(QRect(0, 0, 100, 40)).size(), QSize(100, 40));

    line.setModel(symbolWithCloses({"10", "12", "11", "14"}, "14", "10"));
    const QList<QPointF> points = line.linePoints();
    ASSERT_EQ(points.size(), 4);
    // x = index x 58 / 4; y between 4 (highest) and 27 - 4 (lowest)
    EXPECT_EQ(points.at(0), QPointF(0, 23));
    EXPECT_EQ(points.at(1), QPointF(14.5, 4 + 2.0 / 4 * 19));
    EXPECT_EQ(points.at(2), QPointF(29, 4 + 3.0 / 4 * 19));
    EXPECT_EQ(points.at(3), QPointF(43.5, 4));
    EXPECT_EQ(line.lineColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor);
    ASSERT_TRUE(line.lineLayer() && line.fillLayer());
    EXPECT_EQ(line.lineLayer()->lineWidth(), 1);
    EXPECT_EQ(line.lineLayer()->strokeColor(), line.lineColor());
    EXPECT_NEAR(line.fillLayer()->fillColor().alphaF(), 0.1, 0.01);
    EXPECT_EQ(line.layers().size(), 2);

    // Below the previous close: the fall colour; the old drawing is replaced.
    line.setModel(symbolWithCloses({"10", "9"}, "9", "10"));
    EXPECT_EQ(line.lineColor(), OVRINThemeManagerzqv::sharedManager().decreasePriceColor);
    EXPECT_EQ(line.layers().size(), 2);
    EXPECT_EQ(line.linePoints().size(), 2);

    // A symbol without points keeps the drawing; equal values lie along the top.
    line.setModel(symbolWithCloses({}, "9", "10"));
    EXPECT_EQ(line.linePoints().size(), 2);
    line.setValues({"5", "5", "5"});
    for (const QPointF& p : line.linePoints())
        EXPECT_EQ(p.y(), 4);
    line.setValues({});
    EXPECT_EQ(line.linePoints().size(), 3);

    OVRINQuotationLineViewzqv fresh;
    fresh.setModel(symbolWithCloses({}, "1", "1"));
    EXPECT_TRUE(fresh.layers().isEmpty()) << "nothing is drawn while there are no points";
    fresh.setValues({"1", "2"});
    EXPECT_EQ(fresh.lineColor(), OVRINThemeManagerzqv::sharedManager().increasePriceColor) << "no symbol: rise colour";

    // On screen: a new size spreads the line over it again; a layout that keeps the size
    // keeps the drawing.
    auto* shown = new OVRINQuotationLineViewzqv(QRect(20, 120, 58, 27), screen->view());
    shown->show();
    shown->setModel(symbolWithCloses({"10", "12", "11"}, "11", "10"));
    shown->layoutIfNeeded();
    const QPointer<platform::ShapeLayer> first = shown->lineLayer();
    ASSERT_TRUE(first);
    shown->setNeedsLayout();
    shown->layoutIfNeeded();
    EXPECT_TRUE(first) << "the drawing was made again";
    EXPECT_EQ(shown->lineLayer(), first.data());
    shown->resize(120, 40);
    ASSERT_TRUE(testing_support::spinUntil([&] { return shown->linePoints().last().x() == 80; }, 2000));
    EXPECT_EQ(shown->linePoints().last(), QPointF(80, 4 + 1.0 / 2 * 32));
    EXPECT_EQ(shown->lineLayer()->frame(), QRectF(0, 0, 120, 40));
    EXPECT_EQ(shown->layers().size(), 2);
}

TEST_F(QuotationViews, MiniLinesRender) {
    auto* box = new platform::View(screen->view());
    box->setBackgroundColor(Qt::white);
    box->setGeometry(20, 120, 350, 200);
    const QList<std::pair<QStringList, QString>> rows{
        {{"2030.1", "2031.5", "2029.8", "2033.2", "2035.0", "2034.1", "2036.7"}, "2030"},
        {{"1.0860", "1.0855", "1.0849", "1.0851", "1.0843", "1.0838"}, "1.0870"},
        {{"7.8", "7.8", "7.8"}, "7.7"},
    };
    int y = 20;
    for (const auto& [closes, yc] : rows) {
        auto* line = new OVRINQuotationLineViewzqv(QRect(20, y, 116, 54), box);
        line->setModel(symbolWithCloses(closes, closes.last(), yc));
        y += 60;
    }
    settle();
    const QImage picture = platform::ScreenRender::render(box, 1.0);
    // The falling line is drawn in the fall colour somewhere in its box.
    const QColor fall = OVRINThemeManagerzqv::sharedManager().decreasePriceColor;
    bool found = false;
    for (int x = 20; x < 136 && !found; ++x)
        for (int py = 80; py < 134 && !found; ++py)
            found = picture.pixelColor(x, py) == fall;
    EXPECT_TRUE(found);
    EXPECT_TRUE(platform::ScreenRender::savePng(box, testing_support::renderPath("market-mini-lines.png")));
}

TEST_F(QuotationViews, TheDetailLinkOpensTheDetailPageWithItsQuery) {
    DetailPage::made.clear();
    ovrin_registerMarketClasses();
    // The page under the detail name records what the link opened it with.
    OVRINRouterzqv::registerClass<DetailPage>("OVRINQuotationDetailPagerControllerzqv");
    OVRINRouterzqv::ovrin_doRegisterAllDefaultConfigRouters();
    auto navigation = std::make_shared<platform::NavigationController>(std::make_shared<platform::ViewController>());
    showRoot(navigation);

    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/quotation/detail?symbolCode=XAUUSD"));
    settle();
    ASSERT_EQ(DetailPage::made.size(), 1);
    EXPECT_EQ(DetailPage::made.first().value("symbolCode").toString(), "XAUUSD");
    ASSERT_EQ(navigation->viewControllers().size(), 2);
    EXPECT_TRUE(navigation->viewControllers().last()->hidesBottomBarWhenPushed());

    OVRINSymbolModelzqv gold;
    gold.symbolCode = "XAUUSD";
    OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(&gold, OrderSide::Buy);
    settle();
    ASSERT_EQ(DetailPage::made.size(), 2);
    EXPECT_EQ(DetailPage::made.last(), (QVariantMap{{"symbolCode", "XAUUSD"}, {"desc", ""}}));
    OVRINSymbolModelzqv nameless;
    OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(&nameless);
    OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(nullptr);
    EXPECT_EQ(DetailPage::made.size(), 2);

    // The settings page has a link of its own.
    ASSERT_TRUE(OVRINRouterzqv::openURLString("ovrin://qvx/quotation/setting"));
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 4);
    platform::TypeRegistry::shared().remove("OVRINQuotationDetailPagerControllerzqv");
}

TEST_F(QuotationViews, TheClosedMarketAlertNamesTheNextOpening) {
    const auto alerts = [] {
        QList<OVRINAlertViewzqv*> found;
        for (QWidget* w : QApplication::allWidgets())
            if (auto* alert = qobject_cast<OVRINAlertViewzqv*>(w))
                found.append(alert);
        return found;
    };
    screen->view()->setBackgroundColor(Qt::white);
    OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(0, screen.get());
    settle();
    EXPECT_TRUE(alerts().isEmpty());

    const qint64 monday = 1700431200000; // 2023-11-19 22:00 UTC
    OVRINQuotationUtilzqv::ovrin_showNextOpenTimeAlert(monday, screen.get());
    settle();
    ASSERT_EQ(alerts().size(), 1);
    OVRINAlertViewzqv* alert = alerts().first();
    EXPECT_EQ(alert->title(), "Market closed");
    const QString zone = QTimeZone::systemTimeZone().abbreviation(QDateTime::fromMSecsSinceEpoch(monday));
    EXPECT_EQ(alert->content(),
              QStringLiteral("Next opening: %1\n(%2)").arg(OVRINDateFormatterzqv::stringFromTimeInteval(double(monday)), zone));
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("market-closed-alert.png")));
}
