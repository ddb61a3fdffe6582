#pragma once

// What the Markets tab's tests share: symbols made by hand, a stand-in for the symbol
// detail page (which records what it was opened with), clean quote settings and theme,
// and a phone window with a navigation stack against the shared local back end.

#include "services/cache/OVRINCacheManager.h"
#include "services/router/OVRINRouteParameters.h"
#include "surfaces/bases/web/OVRINWebRegistration.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "market/MarketTestSupport.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "market/core/socket/OVRINQuotationSocketzqv.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "support/TestSupport.h"
#include "tests/support/ScreenFixture.h"
#include "ui/base/KitHooks.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <memory>

namespace quotestest {

// A symbol as the lists answer it.
inline OVRINSymbolModelPtr symbol(const QString& code, const QString& bid = QString(), const QString& ask = QString(),
                                  const QString& yc = QString()) {
    auto s = std::make_shared<OVRINSymbolModelzqv>();
    s->symbolCode = code;
    s->desc = code + QStringLiteral(" description");
    s->bid = bid;
    s->ask = ask;
    s->yc = yc;
    s->priceScale = bid.contains(u'.') ? bid.size() - bid.indexOf(u'.') - 1 : 0;
    s->tickSize = s->priceScale > 0 ? QStringLiteral("0.") + QString(s->priceScale - 1, u'0') + u'1' : QStringLiteral("1");
    s->t = 1767600000000.0; // 2026-01-05 08:00 UTC
    return s;
}

// Stands in for the symbol detail page: the tests see which symbol a tap opened.
class DetailPageStub : public platform::ViewController {
public:
    QString symbolCode;
    QString desc;
    OVRIN_ROUTE_PARAMETERS(DetailPageStub, OVRIN_FIELD(symbolCode), OVRIN_FIELD(desc))
};

// The quick orders the long presses started.
struct QuickOrder {
    QString symbol;
    int side = -1;
    QString lots;
};

// Quote settings, theme and caches as on a fresh installation; animations off.
class CleanQuoteState {
public:
    CleanQuoteState() {
        platform::Animations::setEnabled(false);
        OVRINQuotationSettingManagerzqv::resetShared();
        OVRINThemeManagerzqv::replaceSharedManager();
        OVRINCacheManager::sharedManager().dropHeldValues();
        OVRINRouterzqv::registerClass<DetailPageStub>(QStringLiteral("OVRINQuotationDetailPagerControllerzqv"));
        KitHooks::shared().quickTranscation = [this](const QString& code, OrderSide side, const QString& lots,
                                                     const QString&, const QString&, bool, const QString&) {
            orders.append({code, int(order_side::number(side)), lots});
        };
    }
    ~CleanQuoteState() {
        KitHooks::shared().quickTranscation = nullptr;
        OVRINQuotationSettingManagerzqv::resetShared();
        OVRINThemeManagerzqv::replaceSharedManager();
        OVRINCacheManager::sharedManager().dropHeldValues();
        platform::Animations::setEnabled(true);
    }
    // Changes the settings as the settings screen saves them (the change is announced).
    static void setListStyle(QuoteListStyle style) {
        OVRINQuotationSettingManagerzqv::shared().listStyle = style;
        OVRINQuotationSettingManagerzqv::shared().save();
    }

    QList<QuickOrder> orders;
};

// Lets deferred deletions, layouts and queued calls run.
inline void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
}

// A phone window whose root is a navigation stack over the given page, against the
// shared local back end (its market stopped unless a test starts it).
class QuotesScreenSuite : public testing_support::ScreenFixture<markettest::MarketSandboxSuite<>> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        ASSERT_TRUE(sandbox().reset());
        sandbox().control("DELETE", QStringLiteral("api/requests"));
        sandbox().useForDeployment();
        state = std::make_unique<CleanQuoteState>();
    }
    void TearDown() override {
        ScreenFixture::TearDown();
        OVRINQuotationSocketzqv::resetSharedInstance();
        OVRINQuotationManagerzqv::resetSharedInstance();
        sandbox().clearHttpFaults();
        state.reset();
    }
    // The page as the first screen of a navigation stack whose bar is hidden, as the
    // quote tab hides it: the page starts at the top of the window.
    void show(const platform::ViewController::Ptr& page) {
        page->setPrefersNavigationBarHidden(true);
        ScreenFixture::show(page);
    }
    // The parameters of one kind of API request the back end saw, oldest first.
    static QList<QJsonObject> requestsTo(const QString& path) {
        QList<QJsonObject> found;
        for (const QJsonValue& r : sandbox().control("GET", QStringLiteral("api/requests")).toArray())
            if (r.toObject().value("path").toString() == path)
                found.append(r.toObject().value("params").toObject());
        return found;
    }
    static void forgetRequests() { sandbox().control("DELETE", QStringLiteral("api/requests")); }
    DetailPageStub* openedDetail() const { return dynamic_cast<DetailPageStub*>(nav->topViewController()); }

    std::unique_ptr<CleanQuoteState> state;
};

} // namespace quotestest
