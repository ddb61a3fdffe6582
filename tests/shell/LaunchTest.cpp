#include "services/router/OVRINRouterzqv.h"
#include "services/menu/OVRINBannerModelzqv.h"
#include "services/cache/OVRINCacheManager.h"
#include "services/menu/MenuCaches.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Resources.h"
#include "home/core/service/HomeCaches.h"
#include "funding/core/payment/FundingOrders.h"
#include "shell/OVRINLoadPageViewzqv.h"
#include "shell/OVRINLoadViewControllerzqv.h"
#include "shell/OVRINRootViewControllerzqv.h"
#include "shell/ShellAppDelegate.h"
#include "config/OVRINBundleExzqv.h"
#include "config/StringTable.h"
#include "genius/screens/feed/OVRINGeniusFollowTableViewHeaderzqv.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "foundation/util/KeyChainManager.h"
#include "foundation/util/UUIDManager.h"
#include "platform/network/HttpClient.h"
#include "tests/support/SessionSupport.h"
#include "user/core/session/OVRINUserSessionHooks.h"
#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/sdk/AttributionService.h"
#include "platform/sdk/LocalNotifier.h"
#include "platform/sdk/SocialPlatforms.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/TabBarItem.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageCache.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/view/Label.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/testing/ScreenRender.h"
#include "tests/support/SandboxFixture.h"
#include "tests/support/TestSupport.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonArray>
#include <QUrl>
#include <QSet>
#include <QCoreApplication>
#include <QRandomGenerator>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>

namespace {

// The picture as the advertisement's aspect-filled picture view draws it at that size.
QImage filledView(const QImage& picture, const QSize& size) {
    platform::ImageView view(picture);
    view.setContentMode(platform::ContentMode::ScaleAspectFill);
    view.setClipsToBounds(true);
    view.resize(size);
    return view.renderToImage().convertToFormat(QImage::Format_RGB32);
}

// The mean difference of two pictures of one size per colour channel (0-255); 255 when
// their sizes differ.
double meanDifference(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_RGB32), y = b.convertToFormat(QImage::Format_RGB32);
    if (x.size() != y.size() || x.isNull())
        return 255;
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const QRgb* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const QRgb* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col]))
                   + std::abs(qBlue(p[col]) - qBlue(q[col]));
    }
    return sum / (3.0 * x.width() * x.height());
}

class LaunchTest : public ::testing::Test {
protected:
    using Root = OVRINRootViewControllerzqv;
    void SetUp() override {
        platform::Animations::setEnabled(false);
        ASSERT_TRUE(sandbox.start());
        sandbox.useForDeployment();
    }
    void TearDown() override {
        delegate.reset();
        // The launch's banner fetch stores what it got when it ends: it ends here, not
        // inside the next test's fresh defaults.
        sandbox.stop();
        for (int round = 0; round < 2; ++round) {
            QCoreApplication::processEvents();
            testing_support::spinUntil([] { return platform::ImageLoader::shared().pendingDownloads() == 0; });
            QThreadPool::globalInstance()->waitForDone(); // pictures still being decoded
        }
        QCoreApplication::processEvents();
        platform::Animations::setEnabled(true);
    }
    Root* rootOf() const { return dynamic_cast<Root*>(delegate->window()->rootViewController().get()); }
    // The start services have run: the tab bar was painted and the keychain answered.
    bool servicesStarted() const { return delegate->isRunning(); }
    // A start, in a fresh process of its own, on the data folder the environment variable
    // names (set to this test's on the first call): true when its services started and
    // `settled` held. `atFirstFrame` checks the process as the first frame has been shown,
    // before any other work waiting for it.
    bool startInFreshProcess(const char* dataDirVariable, const std::function<bool()>& atFirstFrame,
                             const std::function<bool()>& settled = [] { return true; }) {
        platform::AppPaths::setDataDir(qEnvironmentVariable(dataDirVariable));
        bool checked = false, ok = true;
        platform::AppState::shared().afterFirstFrame([&] {
            checked = true;
            ok = atFirstFrame() && ok;
        });
        ok = delegate->didFinishLaunchingWithOptions({}) && ok;
        ok = testing_support::spinUntil([&] { return checked && servicesStarted() && settled(); }) && ok;
        delegate.reset();
        QCoreApplication::processEvents();
        QThreadPool::globalInstance()->waitForDone();
        platform::UserDefaults::standard().synchronize();
        return ok;
    }

    testing_support::SandboxFixture sandbox;
    std::unique_ptr<ShellAppDelegate> delegate = std::make_unique<ShellAppDelegate>();
};

TEST_F(LaunchTest, TheTabBarShowsAtOnceAndRequestsAndServicesWaitForTheKeychain) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    // The launch screen handed over at once: the window shows the tab bar before the
    // keychain has answered, and nothing that needs the device id or token has gone out.
    EXPECT_TRUE(delegate->window()->isVisible());
    ASSERT_NE(rootOf(), nullptr);
    EXPECT_FALSE(delegate->launchSteps().contains("keychain"));
    EXPECT_FALSE(delegate->launchSteps().contains("market socket"));
    EXPECT_GT(platform::HttpClient::requestsInFlight(), 0);   // the banner request, held
    EXPECT_TRUE(platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-first-frame.png")));

    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    const QStringList expected = {
        "attribution", "customer chat", "skeleton placeholders", "push messaging", "app events",
        "quote settings", "run information", "language", "front configuration", "server switches", "theme",
        "introducer and bonus managers", "window",
        // the launch screen's hand-over at once, the first tab's caches read on threads as
        // it builds; the services (sockets, token refresh, ...)
        // follow both the first frame and the keychain's answer, which come in either order
        // (the keychain waits for the first frame at the process's first launch only)
        "first tab's caches", "root tab bar", "first frame", "keychain", "token refresh", "market socket", "quotation manager",
        "trading-account manager", "start report", "customer service", "route table", "notifications",
        "social sign-in", "floating windows"};
    QStringList steps = delegate->launchSteps();
    if (steps.indexOf("keychain") == steps.indexOf("first frame") - 1)
        steps.swapItemsAt(steps.indexOf("keychain"), steps.indexOf("first frame"));
    EXPECT_EQ(steps, expected);
    EXPECT_TRUE(platform::AppState::shared().hasShownFirstFrame());
    EXPECT_TRUE(AttributionService::shared().isStarted());
    EXPECT_EQ(AttributionService::shared().environment(), "sandbox");
    ASSERT_FALSE(AttributionService::shared().events().isEmpty());
    EXPECT_EQ(AttributionService::shared().events().first().token, "ujzde8");   // "start"
    EXPECT_EQ(LocalNotifier::shared().authorizationOptions(), 7);
    EXPECT_EQ(SocialPlatforms::shared().facebook().displayName, "Ovrin-iOS-Login");
    EXPECT_TRUE(SocialPlatforms::shared().google().redirectUrl.endsWith(":/oauthredirect"));

    // The server saw the start report and the banner request; the banner was asked for
    // before the keychain answered and went out with the device id kept there, like all.
    EXPECT_TRUE(testing_support::spinUntil([&] {
        return sandbox.control("GET", "api/common").toObject().value("starts").toInt() >= 1;
    }));
    const QString deviceId = UUIDManager::UUID();
    EXPECT_FALSE(deviceId.isEmpty());
    QSet<QString> withDeviceId;
    for (const QJsonValue& request : sandbox.control("GET", "api/requests").toArray()) {
        if (request.toObject().value("path").toString().startsWith("/assets/"))
            continue;   // pictures, which carry no envelope
        const QString sentId = request.toObject().value("device").toObject().value("deviceId").toString();
        EXPECT_EQ(sentId, deviceId) << request.toObject().value("path").toString().toStdString();
        if (sentId == deviceId)
            withDeviceId << request.toObject().value("path").toString();
    }
    EXPECT_TRUE(withDeviceId.contains("/front/common/start"));
    EXPECT_TRUE(withDeviceId.contains("/front/common/banner"));
    testing_support::spinFor(50);
    EXPECT_TRUE(platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-after-launch.png")));
}

// A returning user's launch: the first frame shows them signed in from the mark in the
// defaults, before the keychain has given the token; the requests made for that frame go
// out with the token once it has. A keyring that lost the token ends the session then.
class ReturningUserLaunch : public LaunchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ReturningUserLaunch, TheFirstFrameShowsTheSignedInUserAndTheKeychainConfirmsOrEndsTheSession) {
    const bool tokenKept = GetParam();
    ovrin_installUserSessionHooks();
    const QString phone = QStringLiteral("44-7712%1").arg(QRandomGenerator::global()->bounded(100000, 999999));
    const QString userId = testing_support::signInNewUser(sandbox, AccountKind::Phone, phone);
    ASSERT_FALSE(userId.isEmpty());
    const QString token = OVRINUserManagerzqv::sharedManager().token();
    if (!tokenKept)
        KeyChainManager::delete_(OVRINUserManagerzqv::kTokenKeychainKey);
    // The next launch: the session as the process starts, with the cached user only.
    OVRINUserManagerzqv::replaceSharedManager();
    sandbox.control("DELETE", "api/requests");
    int loginPosts = 0;
    QObject observer;
    platform::NotificationCenter::defaultCenter().addObserver(&observer, kUserLoginStateChangeNotification,
                                                              [&](const platform::Notification&) { ++loginPosts; });
    auto meRoot = [&] { return QString::fromLatin1(rootOf()->rootPageAt(4)->metaObject()->className()); };

    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_NE(rootOf(), nullptr);
    EXPECT_FALSE(delegate->launchSteps().contains("keychain"));
    OVRINUserManagerzqv& session = OVRINUserManagerzqv::sharedManager();
    EXPECT_TRUE(session.isLogin());
    EXPECT_TRUE(session.token().isEmpty());
    EXPECT_EQ(meRoot(), "OVRINUserViewControllerzqv");
    EXPECT_TRUE(platform::ScreenRender::savePng(
        delegate->window(), testing_support::renderPath(tokenKept ? "shell-first-frame-signed-in.png"
                                                                  : "shell-first-frame-keyring-lost.png")));

    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    EXPECT_EQ(session.isLogin(), tokenKept);
    EXPECT_EQ(session.token(), tokenKept ? token : QString());
    EXPECT_EQ(loginPosts, tokenKept ? 0 : 1);
    EXPECT_EQ(meRoot(), tokenKept ? "OVRINUserViewControllerzqv" : "OVRINMineUnloginViewControllerzqv");
    EXPECT_EQ(session.user() != nullptr, tokenKept);
    // The banner request, made for the first frame, carried the token the keychain gave.
    auto bannerRequests = [&] {
        QJsonArray found;
        for (const QJsonValue& request : sandbox.control("GET", "api/requests").toArray())
            if (request.toObject().value("path").toString() == "/front/common/banner")
                found.append(request);
        return found;
    };
    ASSERT_TRUE(testing_support::spinUntil([&] { return !bannerRequests().isEmpty(); }));
    for (const QJsonValue& request : bannerRequests())
        EXPECT_EQ(request.toObject().value("userId").toString(), tokenKept ? userId : QString());
    session.logout();
}

INSTANTIATE_TEST_SUITE_P(Keyring, ReturningUserLaunch, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "TokenKept" : "TokenLost"; });

// Neither a new user's first start nor a returning one loads the vector picture renderer
// for its first frame: the first start's pictures are the ones the build rendered, the
// returning start's are read back. A returning start's first frame does without the secret
// service's client too: the keychain's jobs wait for the frame, and its module loads once
// they go out. Each start runs in a fresh process (this one's pictures in memory would hide
// the files), on this test's data folder.
TEST_F(LaunchTest, AStartLoadsTheSvgModuleOnlyAfterItsFirstFrameAndAReturningOneTheKeychainsToo) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const char kStartsDataDir[] = "OVRIN_TEST_STARTS_DATA_DIR";
    if (!qEnvironmentVariableIsSet(kStartsDataDir))
        qputenv(kStartsDataDir, platform::AppPaths::dataDir().toLocal8Bit());
    auto start = [&](const std::function<bool()>& atFirstFrame) { return startInFreshProcess(kStartsDataDir, atFirstFrame); };
    auto noneLoaded = [](std::initializer_list<const char*> modules) {
        bool none = true;
        for (const char* module : modules) {
            if (testing_support::isLoaded(QString::fromLatin1(module))) {
                std::fprintf(stderr, "%s loaded for the first frame\n", module);
                none = false;
            }
        }
        return none;
    };
    EXPECT_EXIT(std::exit(start([&] { return noneLoaded({"libovrin_svg.so", "libQt6Svg.so"}); }) ? 0 : 1),
                ::testing::ExitedWithCode(0), "")
        << "first start";
    auto returningStart = [&] {
        bool ok = start([&] { return noneLoaded({"libovrin_svg.so", "libQt6Svg.so", "libovrin_keychain.so"}); });
        if (!testing_support::isLoaded(QStringLiteral("libovrin_keychain.so"))) {
            std::fprintf(stderr, "the keychain answered without its module\n");
            ok = false;
        }
        return ok ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(returningStart()), ::testing::ExitedWithCode(0), "") << "returning start";
    qunsetenv(kStartsDataDir);
}

namespace {

// The text of a key as the language folder's files give it: the table's own file, then
// its areas' files by name, a later file winning.
QString textInFiles(const QString& folder, const QString& key) {
    QStringList files = QDir(folder).entryList({QStringLiteral("Localizable-*.json")}, QDir::Files, QDir::Name);
    files.prepend(QStringLiteral("Localizable.json"));
    QString text;
    for (const QString& name : std::as_const(files)) {
        QFile file(folder + QLatin1Char('/') + name);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
        if (object.value(key).isString())
            text = object.value(key).toString();
    }
    return text;
}

} // namespace

// A new user's first start, in a fresh process: nothing kept yet, its first frame reads
// the texts from the string table the build made, and the tab bar shows each tab's text
// as the language's files give it; the table is kept for the next start after that frame.
// The copy feed's filter bar shows its placeholders in that frame and lays out no chip;
// its chips come after it, and a chip chosen then sends its sort.
TEST_F(LaunchTest, AFirstStartShowsTheLanguagesTextsFromTheTableTheBuildMade) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const char kFirstStartDataDir[] = "OVRIN_TEST_FIRST_START_DATA_DIR";
    if (!qEnvironmentVariableIsSet(kFirstStartDataDir))
        qputenv(kFirstStartDataDir, platform::AppPaths::dataDir().toLocal8Bit());
    auto firstStart = [&] {
        QString folder, kept;
        const bool ok = startInFreshProcess(kFirstStartDataDir, [&] {
            // The language chosen at start, else the device's.
            const auto bundle = OVRINBundleExzqv::mainBundle().languageBundle();
            folder = bundle ? bundle->folder()
                            : platform::Resources::root() + QLatin1Char('/') + OVRINBundleExzqv::normalLanguageCode() +
                                  QStringLiteral(".lproj");
            kept = strings::StringTable::keptFile(folder, QStringLiteral("Localizable"));
            bool good = true;
            if (!strings::StringTable::readBuilt(folder, QStringLiteral("Localizable"))) {
                std::fprintf(stderr, "no built table stands for %s\n", qPrintable(folder));
                good = false;
            }
            if (QFileInfo::exists(kept)) {
                std::fprintf(stderr, "a table was kept before the first frame\n");
                good = false;
            }
            auto* root = dynamic_cast<OVRINRootViewControllerzqv*>(delegate->window()->rootViewController().get());
            const QStringList keys = {"Tab_Home", "Tab_Markets", "Tab_Trade_For_Ovrin", "Tab_Community_For_Ovrin", "Tab_Me"};
            if (!root || root->viewControllers().size() != keys.size()) {
                std::fprintf(stderr, "no tab bar of five tabs at the first frame\n");
                return false;
            }
            for (qsizetype i = 0; i < keys.size(); ++i) {
                const QString shown = root->viewControllers()[i]->tabBarItem()->title().trimmed();
                const QString expected = textInFiles(folder, keys[i]);
                if (expected.isEmpty() || shown != expected) {
                    std::fprintf(stderr, "tab %lld shows '%s', the files say '%s'\n", qlonglong(i), qPrintable(shown),
                                 qPrintable(expected));
                    good = false;
                }
            }
            const auto bars = delegate->window()->findChildren<OVRINGeniusFollowTableViewHeaderzqv*>();
            if (bars.isEmpty())
                std::fprintf(stderr, "no copy feed filter bar at the first frame\n");
            for (OVRINGeniusFollowTableViewHeaderzqv* bar : bars) {
                if (bar->chipsShown() || bar->collection()->numberOfItems(0) != 0) {
                    std::fprintf(stderr, "the filter bar laid out its chips before the first frame\n");
                    good = false;
                }
            }
            return good && !bars.isEmpty();
        }, [&] {
            // After the first frame: every bar's chips, with their texts, and a tap on one acts.
            const auto bars = delegate->window()->findChildren<OVRINGeniusFollowTableViewHeaderzqv*>();
            for (OVRINGeniusFollowTableViewHeaderzqv* bar : bars) {
                platform::CollectionView* chips = bar->collection();
                if (!bar->chipsShown() || chips->numberOfItems(0) != bar->dataSource().size())
                    return false;
                for (int i = 0; i < chips->numberOfItems(0); ++i) {
                    platform::CollectionViewCell* chip = chips->cellForItem(platform::IndexPath{0, i});
                    auto* text = chip ? chip->findChild<platform::Label*>(QStringLiteral("chipText")) : nullptr;
                    if (!text || text->text() != bar->dataSource().at(i).name || bar->dataSource().at(i).name.isEmpty())
                        return false;
                }
            }
            if (bars.isEmpty())
                return false;
            OVRINGeniusFollowTableViewHeaderzqv* bar = bars.first();
            QString sent;
            auto send = bar->block;
            bar->block = [&sent, send](const QString& condition) {
                sent = condition;
                if (send)
                    send(condition);
            };
            bar->didSelectItem(*bar->collection(), platform::IndexPath{0, 3});
            bar->block = send;
            if (sent != QLatin1String("PROFIT") || !bar->dataSource().at(3).selected) {
                std::fprintf(stderr, "the profit chip sent '%s'\n", qPrintable(sent));
                return false;
            }
            return true;
        });
        if (!QFileInfo::exists(kept)) {
            std::fprintf(stderr, "the table was not kept after the first frame\n");
            return 1;
        }
        return ok ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(firstStart()), ::testing::ExitedWithCode(0), "");
    qunsetenv(kFirstStartDataDir);
}

// A returning start with a launch advertisement: its first frame is the advertisement,
// over the tab bar, and the Home page, unseen under it, is made from its caches right
// after that frame. Each start runs in a fresh process on this test's data folder.
TEST_F(LaunchTest, AReturningStartWithAnAdvertisementShowsItFirstAndBuildsHomeUnderIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    static const char kStartsDataDir[] = "OVRIN_TEST_AD_STARTS_DATA_DIR";
    if (!qEnvironmentVariableIsSet(kStartsDataDir))
        qputenv(kStartsDataDir, platform::AppPaths::dataDir().toLocal8Bit());
    auto homeRows = [&] { return delegate->window()->findChild<QWidget*>(QStringLiteral("homeRows")); };
    auto ad = [&] { return delegate->window()->findChild<OVRINLoadPageViewzqv*>(); };
    auto start = [&](const std::function<bool()>& atFirstFrame, const std::function<bool()>& settled) {
        return startInFreshProcess(kStartsDataDir, atFirstFrame, settled);
    };
    // The first start caches the advertisement, its picture for this screen and Home's
    // first screen.
    auto firstStart = [&] {
        return start([] { return true; }, [&] {
            auto& caches = OVRINCacheManager::sharedManager();
            return !OVRINBannerModelzqv::cachedScreenImage().isNull() && homeRows()
                   && !caches.get(kHomeBannerCache).isEmpty() && !caches.get(kHomeFollowListCache).isEmpty()
                   && !caches.get(kHomeMenuCache).isEmpty();
        });
    };
    EXPECT_EXIT(std::exit(firstStart() ? 0 : 1), ::testing::ExitedWithCode(0), "") << "first start";
    auto returningStart = [&] {
        bool ok = start(
            [&] {
                const bool covered = ad() && ad()->isVisible() && ad()->geometry() == delegate->window()->rect();
                if (!covered)
                    std::fprintf(stderr, "the first frame is not the advertisement\n");
                if (homeRows())
                    std::fprintf(stderr, "Home was built for a frame that does not show it\n");
                // Nor were Home's caches made for it, on threads that share the core.
                const bool cachesWaited = !delegate->launchSteps().contains("first tab's caches");
                if (!cachesWaited)
                    std::fprintf(stderr, "Home's caches were read for a frame that does not show them\n");
                platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-launch-ad-first-frame.png"));
                return covered && !homeRows() && cachesWaited;
            },
            [&] { return homeRows() != nullptr && delegate->launchSteps().contains("first tab's caches"); });
        return ok ? 0 : 1;
    };
    EXPECT_EXIT(std::exit(returningStart()), ::testing::ExitedWithCode(0), "") << "returning start";
    qunsetenv(kStartsDataDir);
}

TEST_F(LaunchTest, LinksBeforeTheTabBarAreHeldAndOnlyTheLatestOpensOnce) {
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=mine"));
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=community"));
    delegate->openURL(QUrl("tradix://qvx/app/main?tab=trade"));   // other schemes are not routed
    EXPECT_EQ(delegate->toJumpUrl(), QUrl("ovrin://qvx/app/main?tab=community"));
    // The social sign-in layer is handed every link, routed or not, with its options.
    SocialPlatforms::shared().clearOpenedLinks();
    delegate->openURL(QUrl("fb1234567890123456://authorize?code=x"), {{"sourceApplication", "social"}});
    ASSERT_EQ(SocialPlatforms::shared().openedLinks().size(), 1);
    EXPECT_EQ(SocialPlatforms::shared().openedLinks().first().url, QUrl("fb1234567890123456://authorize?code=x"));
    EXPECT_EQ(SocialPlatforms::shared().openedLinks().first().options.value("sourceApplication"), "social");
    EXPECT_EQ(delegate->toJumpUrl(), QUrl("ovrin://qvx/app/main?tab=community")) << "not routed";
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=community"));
    EXPECT_EQ(SocialPlatforms::shared().openedLinks().size(), 2);
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    EXPECT_NE(rootOf(), nullptr);
    EXPECT_TRUE(delegate->toJumpUrl().isValid());   // still held until the start services
    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    EXPECT_FALSE(delegate->toJumpUrl().isValid());
    EXPECT_EQ(rootOf()->selectedViewController()->tabBarItem()->tag(), 104);
    // Once the tab bar exists links open at once.
    delegate->openURL(QUrl("ovrin://qvx/app/main?tab=trade"));
    EXPECT_EQ(rootOf()->selectedViewController()->tabBarItem()->tag(), 101);
}

// Records the links the route of triggered price alerts receives.
class RecordingAlarmRoute : public QZRRouterOpenInterceptor {
public:
    static inline QStringList opened;
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl&, const OVRINRouterItemzqv&) override { return true; }
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv&) override {
        opened.append(url.toString());
    }
};

TEST_F(LaunchTest, ForegroundPushesByKind) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    LocalNotifier::shared().clear();
    OVRINRouterzqv::registerClass<RecordingAlarmRoute>("OVRINQuotationWarningAlertHandlerzqv");
    RecordingAlarmRoute::opened.clear();
    auto push = [](const QString& link) {
        return QVariantMap{{"aps", QVariantMap{{"link", link}, {"alert", QVariantMap{{"title", "T"}, {"body", "B"}}}}}};
    };
    using P = NotificationPresentation;
    using O = NotificationOrigin;
    const QString alarmLink = "ovrin://qvx/market/alarm/detail?jsonParam=%7B%7D";
    const QVariantMap alarm = push(alarmLink);
    EXPECT_EQ(delegate->willPresentNotification(alarm, O::Remote), P::None);
    ASSERT_EQ(LocalNotifier::shared().requests().size(), 1);
    const auto copy = LocalNotifier::shared().requests().first();
    EXPECT_EQ(copy.identifier, "LOCATION_NOTIFICATION");
    EXPECT_EQ(copy.userInfo.value("isLocal").toString(), "1");
    EXPECT_EQ(copy.title, "T");
    EXPECT_EQ(delegate->willPresentNotification(copy.userInfo, O::Local), P::AlertAndBadge);
    // Nothing opened by itself.
    EXPECT_TRUE(RecordingAlarmRoute::opened.isEmpty());

    // A remote payload that claims to be the local copy is still a push: it is not shown
    // as a banner of its own and opens nothing.
    EXPECT_EQ(delegate->willPresentNotification(copy.userInfo, O::Remote), P::None);
    EXPECT_TRUE(RecordingAlarmRoute::opened.isEmpty());

    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/deposit/arrived"), O::Remote), P::None);
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/app/im/chat/detail?id=1"), O::Remote), P::None);
    EXPECT_EQ(LocalNotifier::shared().requests().size(), 1);   // the same identifier replaces
    EXPECT_EQ(delegate->willPresentNotification(push("ovrin://qvx/other"), O::Remote), P::AlertAndBadge);
    EXPECT_EQ(delegate->willPresentNotification({}, O::Remote), P::AlertAndBadge);

    // Tapped: the banner of the copy opens the link itself, a delivered push the symbol page.
    delegate->didReceiveNotificationResponse(copy.userInfo, O::Local);
    delegate->didReceiveNotificationResponse(alarm, O::Remote);
    EXPECT_EQ(RecordingAlarmRoute::opened, QStringList({alarmLink, alarmLink + "&detailFlag=1"}));
}

// A deposit-arrived push tells the funding orders' store which order arrived, so that the
// order is read again and the screens showing it follow; another push tells it nothing.
TEST_F(LaunchTest, ADepositArrivedPushTellsTheFundingOrdersWhichOrderArrived) {
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    const QString phone = QStringLiteral("44-7713%1").arg(QRandomGenerator::global()->bounded(100000, 999999));
    ASSERT_FALSE(testing_support::signInNewUser(sandbox, AccountKind::Phone, phone).isEmpty());
    LiveValue<OVRINResponseResultzqv>& first = FundingOrders::shared().order(FundingOrderKind::Deposit, QStringLiteral("DP1"));
    LiveValue<OVRINResponseResultzqv>& second = FundingOrders::shared().order(FundingOrderKind::Deposit, QStringLiteral("DP2"));
    first.refresh(RefreshCause::Shown);
    second.refresh(RefreshCause::Shown);
    ASSERT_TRUE(testing_support::spinUntil([&] { return first.isKnown() && second.isKnown() && !first.isReading() && !second.isReading(); }));
    const quint64 firstRevision = first.revision();
    const quint64 secondRevision = second.revision();
    const auto push = [](const QString& link) { return QVariantMap{{"aps", QVariantMap{{"link", link}}}}; };
    delegate->didReceiveRemoteNotification(push("ovrin://qvx/other?orderNo=DP1"));
    delegate->didReceiveRemoteNotification(push("ovrin://qvx/deposit/arrived?orderNo=DP2&amount=150.00"));
    EXPECT_TRUE(second.isReading()) << "the order that arrived is read again";
    EXPECT_FALSE(first.isReading()) << "another push tells nothing";
    ASSERT_TRUE(testing_support::spinUntil([&] { return second.revision() > secondRevision; }));
    EXPECT_EQ(first.revision(), firstRevision);
}

TEST_F(LaunchTest, LaunchBannerIsCachedWholeAndAFailedPictureKeepsTheOldBanner) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.remove(kLaunchBannerModelKey);
    defaults.remove(kLaunchBannerImageKey);
    OVRINLoadViewControllerzqv::ovrin_requestLatestPage();
    ASSERT_TRUE(testing_support::spinUntil([] { return !OVRINBannerModelzqv::cachedImage().isNull(); }));
    const auto first = OVRINBannerModelzqv::ovrin_cachedLaunchModel();
    ASSERT_TRUE(first.has_value());
    EXPECT_TRUE(first->img.endsWith("/assets/banner/launch-welcome.png"));
    // The defaults hold the picture's address; its bytes are a file of the image cache.
    const QString firstImage = defaults.string(kLaunchBannerImageKey);
    EXPECT_EQ(firstImage, first->img);
    const QImage picture = OVRINBannerModelzqv::cachedImage();
    EXPECT_EQ(QImage::fromData(platform::ImageCache::shared().diskData(firstImage).value_or(QByteArray())), picture);
    defaults.synchronize();
    EXPECT_LT(QFileInfo(defaults.filePath()).size(), 4096);

    // A new banner whose picture cannot be downloaded leaves the stored one whole.
    ASSERT_TRUE(sandbox.addHttpFault({{"action", "status"}, {"status", 404}, {"path", "/assets/*"}}));
    OVRINBannerModelzqv next{sandbox.frontDomain() + "/assets/banner/gold-week.png", "ovrin://qvx/app/main?tab=trade"};
    bool finished = false, stored = true;
    next.cache([&](bool ok) { finished = true, stored = ok; });
    ASSERT_TRUE(testing_support::spinUntil([&] { return finished; }));
    EXPECT_FALSE(stored);
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->link, first->link);
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->img, first->img);
    EXPECT_EQ(defaults.string(kLaunchBannerImageKey), firstImage);
    EXPECT_EQ(OVRINBannerModelzqv::cachedImage(), picture);

    // Beside the picture, the advertisement as this screen shows it: the whole picture
    // filled into the portrait screen and cut to it, ready to draw.
    ASSERT_TRUE(testing_support::spinUntil([] { return !OVRINBannerModelzqv::cachedScreenImage().isNull(); }));
    const QImage screenPicture = OVRINBannerModelzqv::cachedScreenImage();
    const QSize screen{int(qj_shorterSide()), int(qj_longerSide())};
    EXPECT_EQ(screenPicture.deviceIndependentSize().toSize(), screen);
    EXPECT_LT(meanDifference(filledView(picture, screen), filledView(screenPicture, screen)), 2.0);
    // Read over the stored file: the very pixels kept, pixel for pixel.
    int screenPictures = 0;
    for (const QFileInfo& file : QDir(QFileInfo(platform::ImageCache::shared().diskPath("x")).path()).entryInfoList(QDir::Files)) {
        const QImage kept = platform::Images::pixelsFromStored(platform::ImageCache::readStoredFile(file.filePath(), 3600).value_or(QByteArray()));
        if (kept.isNull())
            continue;
        ++screenPictures;
        EXPECT_EQ(kept, screenPicture);
        EXPECT_EQ(kept.devicePixelRatio(), screenPicture.devicePixelRatio());
    }
    EXPECT_EQ(screenPictures, 1);

    // The next launch lays the cached banner over the tab bar before its first frame;
    // skip hides it once.
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    auto* ad = delegate->window()->findChild<OVRINLoadPageViewzqv*>();
    ASSERT_NE(ad, nullptr);
    EXPECT_EQ(ad->findChild<platform::ImageView*>()->image(), screenPicture);
    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    int gone = 0;
    platform::NotificationCenter::defaultCenter().addObserver(ad, kLaunchAdDisappearNotification,
                                                              [&](const platform::Notification&) { ++gone; });
    testing_support::spinFor(20);
    platform::ScreenRender::savePng(delegate->window(), testing_support::renderPath("shell-launch-ad.png"));
    ad->hiddenPage();
    ad->hiddenPage();
    EXPECT_TRUE(testing_support::spinUntil([&] { return delegate->window()->findChild<OVRINLoadPageViewzqv*>() == nullptr; }));
    EXPECT_EQ(gone, 1);
}

// Without the picture made for this screen (a banner cached by an earlier version, or on
// another screen), the launch decodes the whole picture and lays it over the tab bar once
// decoded.
TEST_F(LaunchTest, WithoutItsScreenPictureTheAdvertisementShowsTheWholePictureOnceDecoded) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.remove(kLaunchBannerModelKey);
    defaults.remove(kLaunchBannerImageKey);
    OVRINLoadViewControllerzqv::ovrin_requestLatestPage();
    ASSERT_TRUE(testing_support::spinUntil([] { return !OVRINBannerModelzqv::cachedScreenImage().isNull(); }));
    // The pictures kept ready to draw go, the advertisement's for this screen among them.
    for (const QFileInfo& file : QDir(QFileInfo(platform::ImageCache::shared().diskPath("x")).path()).entryInfoList(QDir::Files)) {
        if (platform::Images::pixelsFromStored(platform::ImageCache::readStoredFile(file.filePath(), 3600).value_or(QByteArray())).isNull())
            continue;
        ASSERT_TRUE(QFile::remove(file.filePath()));
    }
    ASSERT_TRUE(OVRINBannerModelzqv::cachedScreenImage().isNull());
    const QImage picture = OVRINBannerModelzqv::cachedImage();
    ASSERT_FALSE(picture.isNull());

    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    ASSERT_TRUE(testing_support::spinUntil([&] { return delegate->window()->findChild<OVRINLoadPageViewzqv*>() != nullptr; }));
    auto* ad = delegate->window()->findChild<OVRINLoadPageViewzqv*>();
    EXPECT_EQ(ad->findChild<platform::ImageView*>()->image(), picture) << "the cached picture, whole";
}

TEST_F(LaunchTest, APictureKeptInsideTheDefaultsIsDroppedAndAMissingFileShowsNothing) {
    auto& defaults = platform::UserDefaults::standard();
    QImage old(40, 80, QImage::Format_RGB32);
    old.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    old.save(&buffer, "PNG");
    // As an earlier version stored it: the picture's bytes inside the defaults.
    defaults.set(kLaunchBannerModelKey, QVariantMap{{"img", "http://127.0.0.1:1/old.png"}, {"link", ""}});
    defaults.set(kLaunchBannerImageKey, bytes);
    EXPECT_TRUE(OVRINBannerModelzqv::cachedImage().isNull());
    EXPECT_FALSE(defaults.contains(kLaunchBannerImageKey));

    // An address whose file the image cache no longer has.
    defaults.set(kLaunchBannerImageKey, QStringLiteral("http://127.0.0.1:1/old.png"));
    EXPECT_TRUE(OVRINBannerModelzqv::cachedImage().isNull());
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    EXPECT_EQ(delegate->window()->findChild<OVRINLoadPageViewzqv*>(), nullptr);
}

TEST_F(LaunchTest, ABannerWithoutItsPictureShowsNothing) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.set(kLaunchBannerModelKey, QVariantMap{{"img", "http://127.0.0.1:1/x.png"}, {"link", ""}});
    defaults.remove(kLaunchBannerImageKey);
    ASSERT_TRUE(delegate->didFinishLaunchingWithOptions({}));
    ASSERT_TRUE(testing_support::spinUntil([&] { return servicesStarted(); }));
    EXPECT_EQ(delegate->window()->findChild<OVRINLoadPageViewzqv*>(), nullptr);
}

} // namespace

namespace {

// The launch advertisement stored at one run opens its page on the back end of the run
// that shows it: its addresses under the web root are stored relative to it.
TEST_F(LaunchTest, TheStoredLaunchBannerLinksTheWebRootOfTheRunThatShowsIt) {
    auto& defaults = platform::UserDefaults::standard();
    defaults.remove(kLaunchBannerModelKey);
    defaults.remove(kLaunchBannerImageKey);
    OVRINLoadViewControllerzqv::ovrin_requestLatestPage();
    ASSERT_TRUE(testing_support::spinUntil([] { return OVRINBannerModelzqv::ovrin_cachedLaunchModel().has_value(); }));
    const QString root = platform::DeploymentConfig::string(QStringLiteral("webDomain"));
    ASSERT_EQ(root, sandbox.frontDomain() + u'/');
    EXPECT_EQ(OVRINBannerModelzqv::ovrin_cachedLaunchModel()->link, root + QStringLiteral("activity/welcome/"));
    const QString port = QString::number(QUrl(root).port());
    const QVariantMap stored = defaults.map(kLaunchBannerModelKey);
    EXPECT_FALSE(stored.value("link").toString().contains(port)) << stored.value("link").toString().toStdString();
    EXPECT_FALSE(stored.value("img").toString().contains(port)) << stored.value("img").toString().toStdString();

    // The next run's back end listens elsewhere.
    const QString next = QStringLiteral("http://127.0.0.1:%1/").arg(QUrl(root).port() + 1);
    platform::DeploymentConfig::set(QStringLiteral("webDomain"), next);
    const auto shown = OVRINBannerModelzqv::ovrin_cachedLaunchModel();
    platform::DeploymentConfig::set(QStringLiteral("webDomain"), root);
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->link, next + QStringLiteral("activity/welcome/"));
    EXPECT_EQ(shown->img, next + QStringLiteral("assets/banner/launch-welcome.png"));
}

} // namespace
