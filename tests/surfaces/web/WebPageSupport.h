#pragma once

// The in-app web page in the real web engine against the local back end, which serves the
// H5 pages and the bridge test page ("/test/"): a phone window with a navigation stack,
// the router with the app's route table, the user session, and helpers that run scripts
// in the page and read what the bridge test page recorded.

#include "ui/helpers/PhotoAlbum.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/photo/PhotoLibrary.h"
#include "platform/web/WebView.h"
#include "support/TestSupport.h"
#include "tests/user/UserScreenSupport.h"
#include "ui/base/KitHooks.h"

#include <QImage>
#include <QJsonArray>
#include <QWidget>
#include <QJsonDocument>
#include <QJsonObject>
#include <optional>

namespace webtest {

struct QuickOrder {
    QString symbolCode;
    int side = -1;
    QString lots;
    bool pending = false;
    QString version;
};

class WebPageSuite : public usertest::UserScreenSuite {
protected:
    void SetUp() override {
        UserScreenSuite::SetUp();
        OVRINRunInfozqv::replaceSharedManager();
        savedAccountSource = OVRINWebViewControllerzqv::currentAccountSource();
        OVRINWebViewControllerzqv::currentAccountSource() = [this] { return account; };
        KitHooks::shared().quickTranscation = [this](const QString& code, OrderSide side, const QString& lots,
                                                     const QString&, const QString&, bool pending, const QString& version) {
            orders.append({code, int(order_side::number(side)), lots, pending, version});
        };
        platform::PhotoLibrary::setFolder(testing_support::testDataDir() + QStringLiteral("/Pictures"));
        platform::ExternalApps::shared().simulate({});
    }
    void TearDown() override {
        platform::ExternalApps::shared().clearSimulation();
        platform::PhotoLibrary::setFolder(QString());
        KitHooks::shared().quickTranscation = {};
        OVRINWebViewControllerzqv::currentAccountSource() = savedAccountSource;
        UserScreenSuite::TearDown();
    }

    QString onDomain(const QString& path) const { return sandbox().frontDomain() + path; }
    // The same back end under another host name: a page off the web domain.
    QString offDomain(const QString& path) const {
        return QStringLiteral("http://localhost:%1%2").arg(sandbox().port()).arg(path);
    }

    // Opens the address through the router and waits until the page has loaded.
    OVRINWebViewControllerzqv* openWeb(const QString& address) {
        EXPECT_TRUE(OVRINRouterzqv::openURLString(address, nav->topViewController()));
        settle();
        auto* page = topPage<OVRINWebViewControllerzqv>();
        if (!page)
            return nullptr;
        openedPages.append(page);
        waitLoaded(page);
        return page;
    }
    static void waitLoaded(OVRINWebViewControllerzqv* page) {
        EXPECT_TRUE(testing_support::spinUntil(
            [page] { return page->webView() && !page->webView()->isLoading() && !page->webView()->title().isEmpty(); },
            20000));
    }

    static QVariant evaluate(OVRINWebViewControllerzqv* page, const QString& script) {
        std::optional<QVariant> answer;
        page->webView()->evaluateJavaScript(script, [&](const QVariant& value) { answer = value; });
        EXPECT_TRUE(testing_support::spinUntil([&] { return answer.has_value(); }, 10000)) << script.toStdString();
        return answer.value_or(QVariant());
    }
    static QJsonValue evaluateJson(OVRINWebViewControllerzqv* page, const QString& expression) {
        const QString text = evaluate(page, QStringLiteral("JSON.stringify(%1)").arg(expression)).toString();
        return QJsonDocument::fromJson(QStringLiteral("[%1]").arg(text).toUtf8()).array().at(0);
    }
    // The answers the bridge test page recorded for the message: one argument list each.
    static QJsonArray answers(OVRINWebViewControllerzqv* page, const QString& name) {
        return evaluateJson(page, QStringLiteral("bridgeResults.%1.answers").arg(name)).toArray();
    }
    static QJsonArray waitAnswers(OVRINWebViewControllerzqv* page, const QString& name, int count = 1) {
        QJsonArray found;
        EXPECT_TRUE(testing_support::spinUntil(
            [&] {
                found = answers(page, name);
                return found.size() >= count;
            },
            10000))
            << name.toStdString();
        return found;
    }
    static void send(OVRINWebViewControllerzqv* page, const QString& name, const QString& body = QString()) {
        evaluate(page, body.isEmpty() ? QStringLiteral("send('%1'); 1").arg(name)
                                      : QStringLiteral("send('%1', %2); 1").arg(name, body));
    }
    // Every message the page sent so far has been taken: the bridge takes them in order, and
    // one it answers at once, sent after them, has had its answer.
    static bool bridgeCaughtUp(OVRINWebViewControllerzqv* page) {
        const qsizetype before = answers(page, "getTheme").size();
        send(page, "getTheme");
        return testing_support::spinUntil([&] { return answers(page, "getTheme").size() > before; }, 10000);
    }
    static QJsonArray pageCalls(OVRINWebViewControllerzqv* page) { return evaluateJson(page, "pageCalls").toArray(); }

    // Renders the window once the engine has painted the page (its picture is no longer
    // one plain colour).
    void renderWeb(OVRINWebViewControllerzqv* page, const QString& name) {
        EXPECT_TRUE(testing_support::spinUntil(
            [page] {
                const QImage shot = page->webView()->engineView()->grab().toImage();
                if (shot.isNull())
                    return false;
                const QRgb first = shot.pixel(0, 0);
                for (int y = 0; y < shot.height(); y += 7)
                    for (int x = 0; x < shot.width(); x += 7)
                        if (shot.pixel(x, y) != first)
                            return true;
                return false;
            },
            10000));
        // The first picture may be partial; the next frames complete it.
        testing_support::spinFor(400);
        render(name);
    }

    // What the trading-account manager tells its listeners when the current account changes.
    void tellAccountChanged() {
        for (const QPointer<OVRINWebViewControllerzqv>& page : openedPages)
            if (page)
                page->ovrin_onMTAccountManagerCurrentAccountChanged();
    }

    using OVRINCurrentTradeAccount = OVRINWebViewControllerzqv::CurrentAccount;
    std::optional<OVRINCurrentTradeAccount> account;
    std::function<std::optional<OVRINCurrentTradeAccount>()> savedAccountSource;
    QList<QPointer<OVRINWebViewControllerzqv>> openedPages;
    QList<QuickOrder> orders;
};

} // namespace webtest
