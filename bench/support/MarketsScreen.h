#pragma once

// The Markets tab of a shown 390 x 844 window against the sandbox (its market stopped, moved
// by hand), its first category (12 currency pairs) loaded and in sight, with MESSAGE frames
// of `kStepsPrepared` market steps made ready for handing to the market socket's STOMP
// client as the broker would send them.

#include "bench/support/SandboxMarketBench.h"
#include "bench/support/WindowFrames.h"
#include "foundation/socket/OVRINWebSocketzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/OVRINMarketsViewControllerzqv.h"
#include "market/screens/quotes/OVRINQuotationViewControllerzqv.h"
#include "market/screens/quotes/OVRINSymbolListViewControllerzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListStyleChangeCellzqv.h"
#include "market/screens/quotes/rows/OVRINSymbolListTableViewCellzqv.h"
#include "market/core/socket/MarketTopics.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/AppPaths.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/UserDefaults.h"
#include "platform/network/StompClient.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/TableView.h"

#include <QSet>
#include <QTemporaryDir>
#include <memory>

namespace benchsupport {

constexpr int kStepsPrepared = 64;

struct MarketsScreen : benchsupport::SandboxMarketBench {
    QTemporaryDir data;
    std::unique_ptr<platform::Window> window;
    std::shared_ptr<OVRINQuotationViewControllerzqv> root;
    std::shared_ptr<OVRINSymbolListViewControllerzqv> forex;
    QList<QByteArray> frames; // kStepsPrepared market steps, one MESSAGE frame per symbol each
    // The next of them to send. Runs of a benchmark go on from where the last one stopped:
    // a run that sent the frames from the first again would bring the rows in sight back to
    // the prices they already show after a run of one frame, and nothing would change.
    qsizetype nextFrame = 0;
    std::unique_ptr<benchsupport::WindowFrames> windowFrames;

    explicit MarketsScreen(BackEndCore core = BackEndCore::Timed) : SandboxMarketBench(core) {
        platform::AppPaths::setDataDir(data.path());
        const QString base = QStringLiteral("127.0.0.1:%1").arg(port());
        platform::DeploymentConfig::set(QStringLiteral("frontDomain"), QStringLiteral("http://") + base);
        platform::DeploymentConfig::set(QStringLiteral("market_socketUrl"), QStringLiteral("ws://") + base);
        platform::UserDefaults::standard().set(kQuotationListFirstAppearKey, true);

        OVRINQuotationSocketzqv& socket = OVRINQuotationSocketzqv::sharedInstance();
        socket.connect();
        waitUntil([&socket] { return socket.priceStream().isSubscribed(); });
        bool categories = false;
        OVRINQuotationManagerzqv::sharedInstance().ovrin_syncMarketSymbolListOnCompletionBlock(
            [&categories](const auto&) { categories = true; });
        waitUntil([&categories] { return categories; });

        window = std::make_unique<platform::Window>();
        root = std::make_shared<OVRINQuotationViewControllerzqv>();
        window->setRootViewController(std::make_shared<platform::NavigationController>(root));
        window->makeKeyAndVisible();
        root->selectTab(int(OVRINQuotationViewControllerzqv::Page::Markets));
        waitUntil([this] {
            return root->markets()->isViewLoaded() && root->markets()->categoryPage(0) &&
                   root->markets()->categoryPage(0)->symbols().size() == 12;
        });
        forex = root->markets()->categoryPage(0);
        waitUntil([this] { return !forex->symbols().first()->ask.isEmpty(); });
        windowFrames = std::make_unique<benchsupport::WindowFrames>(*window);
        windowFrames->draw();

        const QString topic = market_topics::allTicks(QString());
        const QByteArray subscription = socket.webSocket()->ovrin_subTaskWithTopic(topic)->taskIdentifer.toUtf8();
        frames = benchsupport::tickFrames(subscription, int(kStepsPrepared * sandbox::marketSymbols().size()));
    }
    ~MarketsScreen() override {
        windowFrames.reset();
        forex.reset();
        window.reset();
        root.reset();
        OVRINQuotationSocketzqv::resetSharedInstance();
        OVRINQuotationManagerzqv::resetSharedInstance();
    }

    platform::StompClient& client() { return *OVRINQuotationSocketzqv::sharedInstance().webSocket()->stompClient(); }

    // The codes of the rows in sight on the category page.
    QSet<QString> codesInSight() {
        QSet<QString> codes;
        for (platform::TableViewCell* cell : forex->tableView()->visibleCells()) {
            if (auto* row = qobject_cast<OVRINSymbolListTableViewCellzqv*>(cell))
                codes.insert(row->symbolModel()->symbolCode);
            else if (auto* change = qobject_cast<OVRINSymbolListStyleChangeCellzqv*>(cell))
                codes.insert(change->symbolModel()->symbolCode);
        }
        return codes;
    }
};

} // namespace benchsupport
