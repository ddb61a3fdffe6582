// The Home tab's first screen at a cold start of the tab: every first-screen cache held
// in the defaults (8 menu entries, 3 banners, 3 notices, 20 profit posts, 12 hot symbols
// and 20 copy-trading orders), nothing read yet, no network. One round makes the page,
// lays it out in the phone's window and paints it once at two device pixels a point.
// Goal: under 100 ms.

#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "services/menu/OVRINCommonMenuManagerzqv.h"
#include "genius/screens/route/OVRINGeniusRegistration.h"
#include "home/screens/page/OVRINHomeRegistration.h"
#include "home/screens/page/OVRINHomeViewControllerzqv.h"
#include "home/core/service/HomeCaches.h"
#include "platform/core/AppPaths.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Reachability.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"
#include "bench/support/BenchMain.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <string>

namespace {

void fillCaches() {
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    QList<OVRINCommonMenuModelzqv> menus;
    for (int i = 0; i < 8; ++i) {
        OVRINCommonMenuModelzqv entry;
        entry.menu = QStringLiteral("MENU_%1").arg(i);
        entry.menuName = QStringLiteral("Entry %1").arg(i + 1);
        entry.link = QStringLiteral("ovrin://qvx/app/news");
        menus.append(entry);
    }
    caches.set(kHomeMenuCache, menus);
    QList<OVRINBannerModelzqv> banners;
    for (int i = 0; i < 3; ++i)
        banners.append({QString(), QStringLiteral("ovrin://qvx/app/deposit")});
    caches.set(kHomeBannerCache, banners);
    QList<OVRINHomeNoticeModelzqv> notices;
    for (int i = 0; i < 3; ++i) {
        OVRINHomeNoticeModelzqv notice;
        notice.id = QString::number(i);
        notice.title = QStringLiteral("Notice number %1 of the week").arg(i + 1);
        notices.append(notice);
    }
    caches.set(kHomeNoticeCache, notices);
    QList<OVRINProfitPostModelzqv> posts;
    for (int i = 0; i < 20; ++i) {
        OVRINProfitPostModelzqv post;
        post.nickname = QStringLiteral("Trader %1").arg(i);
        post.symbol = QStringLiteral("EURUSD");
        post.openDirection = i % 2 ? QStringLiteral("BUY") : QStringLiteral("SELL");
        post.volume = QStringLiteral("0.10");
        post.profit = QStringLiteral("%1.50").arg(100 + i);
        posts.append(post);
    }
    caches.set(kHomeProfitPostCache, posts);
    QList<OVRINHotTradeSymbolModelPtr> hot;
    const char* codes[] = {"EURUSD", "GBPUSD", "USDJPY", "XAUUSD", "US30", "BTCUSD",
                           "AUDUSD", "USDCAD", "NZDUSD", "XAGUSD", "ETHUSD", "NAS100"};
    for (int i = 0; i < 12; ++i) {
        auto symbol = std::make_shared<OVRINHotTradeSymbolModel>();
        symbol->symbolCode = QString::fromLatin1(codes[i]);
        symbol->desc = symbol->symbolCode + QStringLiteral(" spot");
        symbol->bid = QStringLiteral("1.08%1").arg(100 + i);
        symbol->ask = symbol->bid;
        symbol->yc = QStringLiteral("1.08000");
        symbol->priceScale = 5;
        symbol->hotLevel = i % 4;
        hot.append(symbol);
    }
    caches.set(kHomeHotTradesCache, hot);
    QList<OVRINGeniusFollowListModelPtr> follows;
    for (int i = 0; i < 20; ++i) {
        auto order = std::make_shared<OVRINGeniusFollowListModelzqv>();
        order->nickname = QStringLiteral("Genius %1").arg(i);
        order->symbol = QStringLiteral("XAUUSD");
        order->direction = QStringLiteral("BUY");
        order->openPrice = QStringLiteral("2331.45");
        follows.append(order);
    }
    caches.set(kHomeFollowListCache, follows);
}

void BM_HomeFirstScreenFromTheCaches(benchmark::State& state) {
    QTemporaryDir data;
    platform::AppPaths::setDataDir(data.path());
    // No back end: nothing answers on this address, and the page waits for a network.
    platform::DeploymentConfig::set(QStringLiteral("frontDomain"), QStringLiteral("http://127.0.0.1:9"));
    platform::Reachability::shared().simulate(false);
    ovrin_registerGeniusClasses();
    ovrin_registerHomeClasses();
    // The benchmark runs more than once in the program, each time in a new data folder: the
    // caches forget the texts they held for the last one, which would otherwise count as
    // stored already, so that the new folder is given them.
    OVRINCacheManager::sharedManager().dropHeldValues();
    fillCaches();
    OVRINCommonMenuManagerzqv::sharedManager();
    platform::Window window;
    window.makeKeyAndVisible();
    QImage frame(QSize(390, 844) * 2, QImage::Format_ARGB32_Premultiplied);
    frame.setDevicePixelRatio(2);
    int rows = 0;
    for (auto _ : state) {
        OVRINCacheManager::sharedManager().dropHeldValues();
        auto home = std::make_shared<OVRINHomeViewControllerzqv>();
        window.setRootViewController(std::make_shared<platform::NavigationController>(home));
        QCoreApplication::processEvents();
        window.rootViewController()->view()->layoutIfNeeded();
        QPainter painter(&frame);
        window.render(&painter);
        painter.end();
        rows = home->topTableView() ? int(home->topTableView()->visibleCells().size()) : 0;
        state.PauseTiming();
        window.setRootViewController(nullptr);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    state.counters["rows"] = rows;
    if (rows != 5) {
        const std::string error = QStringLiteral("the first screen showed %1 rows, not its five").arg(rows).toStdString();
        state.SkipWithError(error.c_str());
    }
}
BENCHMARK(BM_HomeFirstScreenFromTheCaches)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return benchsupport::runBenchmarksIn<QApplication>(argc, argv);
}
