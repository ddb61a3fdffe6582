#include "market/core/manager/OVRINQuotationManagerzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "market/core/manager/MarketCaches.h"
#include "config/ConfigHooks.h"
#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Reachability.h"

#include <QPointer>

namespace {

std::unique_ptr<OVRINQuotationManagerzqv>& sharedManagerSlot() {
    static std::unique_ptr<OVRINQuotationManagerzqv> manager;
    return manager;
}

qsizetype indexOfCode(const QList<OVRINSymbolModelPtr>& list, const QString& code) {
    for (qsizetype i = 0; i < list.size(); ++i)
        if (list.at(i) && list.at(i)->symbolCode == code)
            return i;
    return -1;
}

QStringList codesOf(const QList<OVRINSymbolModelPtr>& list) {
    QStringList codes;
    codes.reserve(list.size());
    for (const OVRINSymbolModelPtr& symbol : list)
        if (symbol)
            codes.append(symbol->symbolCode);
    return codes;
}

} // namespace

OVRINQuotationManagerzqv& OVRINQuotationManagerzqv::sharedInstance() {
    auto& slot = sharedManagerSlot();
    if (!slot)
        slot = std::make_unique<OVRINQuotationManagerzqv>();
    return *slot;
}

void OVRINQuotationManagerzqv::resetSharedInstance() { sharedManagerSlot().reset(); }

OVRINQuotationManagerzqv::OVRINQuotationManagerzqv() = default;

OVRINQuotationManagerzqv::~OVRINQuotationManagerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(&m_context);
}

void OVRINQuotationManagerzqv::config() {
    if (m_configured)
        return;
    m_configured = true;
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    m_categorySymbolList = cache.get(kMarketsCategoryListCache);
    m_watchList = cache.get(kMarketsWatchListCache);
    ovrin_syncMarketSymbolListOnCompletionBlock({});
    ovrin_syncWatchListFromServer({});

    auto& center = platform::NotificationCenter::defaultCenter();
    center.addObserver(&m_context, kUserLoginStateChangeNotification,
                       [this](const platform::Notification&) { onLoginStateChanged(); });
    center.addObserver(&m_context, platform::kReachabilityChangedNotification,
                       [this](const platform::Notification&) { onNetworkOrActivity(); });
    center.addObserver(&m_context, platform::kAppDidBecomeActiveNotification,
                       [this](const platform::Notification&) { onNetworkOrActivity(); });
}

void OVRINQuotationManagerzqv::reset() {
    ++m_watchSession;
    m_categorySymbolList.clear();
    m_watchList.clear();
    OVRINCacheManager& cache = OVRINCacheManager::sharedManager();
    cache.set(kMarketsCategoryListCache, {});
    cache.set(kMarketsWatchListCache, {});
    ovrin_syncMarketSymbolListOnCompletionBlock({});
    ovrin_syncWatchListFromServer({});
}

void OVRINQuotationManagerzqv::onLoginStateChanged() {
    ++m_watchSession;
    if (!ConfigHooks::currentIsLogin()) {
        m_watchList.clear();
        postWatchListChanged();
    }
    ovrin_syncWatchListFromServer({});
}

void OVRINQuotationManagerzqv::onNetworkOrActivity() {
    if (m_categorySymbolList.isEmpty() && platform::Reachability::shared().isReachable())
        ovrin_syncMarketSymbolListOnCompletionBlock({});
}

void OVRINQuotationManagerzqv::postWatchListChanged() {
    platform::NotificationCenter::defaultCenter().post(kWatchListChangedNotification);
}

// ---- categories ------------------------------------------------------------------------------

void OVRINQuotationManagerzqv::ovrin_syncMarketSymbolListOnCompletionBlock(ListCompletion completion) {
    m_waitingForCategories.append(std::move(completion));
    if (m_loadingCategories)
        return;
    m_loadingCategories = true;
    const QPointer<QObject> alive(&m_context);
    OVRINQuotationNetService::getCategorySymbolListWithModelClass<OVRINCategorySymbolModelzqv>(
        [this, alive](const OVRINResponseResultzqv& result) {
            if (!alive)
                return;
            m_loadingCategories = false;
            if (result.isSuccess()) {
                const auto* categories = result.responseDataAs<QList<OVRINCategorySymbolModelzqv>>();
                m_categorySymbolList = categories ? *categories : QList<OVRINCategorySymbolModelzqv>{};
                OVRINCacheManager::sharedManager().set(kMarketsCategoryListCache, m_categorySymbolList);
            } else {
                platform::Log::info(QStringLiteral("market"), QStringLiteral("category list not loaded (%1)")
                                                                  .arg(result.responseCode));
            }
            const QList<ListCompletion> waiting = std::exchange(m_waitingForCategories, {});
            const QList<OVRINCategorySymbolModelzqv> categories = m_categorySymbolList;
            for (const ListCompletion& done : waiting)
                if (done)
                    done(categories);
        });
}

std::optional<QList<OVRINSymbolModelPtr>>
OVRINQuotationManagerzqv::ovrin_filterSymbolsWithCategoryCode(const QString& categoryCode) const {
    if (categoryCode.isEmpty())
        return std::nullopt;
    for (const OVRINCategorySymbolModelzqv& category : m_categorySymbolList)
        if (category.categoryCode == categoryCode)
            return category.symbolList;
    return std::nullopt;
}

// ---- watch list ------------------------------------------------------------------------------

bool OVRINQuotationManagerzqv::isWatchedWithSymbolCode(const QString& symbolCode) const {
    return !symbolCode.isEmpty() && indexOfCode(m_watchList, symbolCode) >= 0;
}

void OVRINQuotationManagerzqv::ovrin_syncWatchListFromServer(Completion completion) {
    const QPointer<QObject> alive(&m_context);
    const quint64 session = m_watchSession;
    OVRINQuotationNetService::getWatchListWithModelClass<OVRINSymbolModelPtr>(
        [this, alive, session, completion = std::move(completion)](const OVRINResponseResultzqv& result) {
            if (alive && session == m_watchSession && result.isSuccess()) {
                const auto* symbols = result.responseDataAs<QList<OVRINSymbolModelPtr>>();
                m_watchList = symbols ? *symbols : QList<OVRINSymbolModelPtr>{};
                OVRINCacheManager::sharedManager().set(kMarketsWatchListCache, m_watchList);
                postWatchListChanged();
            }
            if (completion)
                completion(result.isSuccess());
        });
}

void OVRINQuotationManagerzqv::addWatch(const QString& symbolCode, Completion completion) {
    if (isWatchedWithSymbolCode(symbolCode)) {
        if (completion)
            completion(true);
        return;
    }
    OVRINSymbolModelPtr symbol;
    for (const OVRINCategorySymbolModelzqv& category : std::as_const(m_categorySymbolList)) {
        const qsizetype at = symbolCode.isEmpty() ? -1 : indexOfCode(category.symbolList, symbolCode);
        if (at >= 0) {
            symbol = category.symbolList.at(at);
            break;
        }
    }
    if (!symbol) {
        if (completion)
            completion(false);
        return;
    }
    m_watchList.append(symbol);
    postWatchListChanged();
    save(
        [this, symbol] {
            const qsizetype at = m_watchList.indexOf(symbol);
            if (at >= 0)
                m_watchList.removeAt(at);
        },
        std::move(completion));
}

void OVRINQuotationManagerzqv::removeWatch(const QString& symbolCode, Completion completion) {
    const qsizetype at = symbolCode.isEmpty() ? -1 : indexOfCode(m_watchList, symbolCode);
    if (at < 0) {
        if (completion)
            completion(true);
        return;
    }
    const OVRINSymbolModelPtr symbol = m_watchList.takeAt(at);
    postWatchListChanged();
    save(
        [this, symbol, at] {
            if (isWatchedWithSymbolCode(symbol->symbolCode))
                return;
            m_watchList.insert(qMin(at, m_watchList.size()), symbol);
        },
        std::move(completion));
}

void OVRINQuotationManagerzqv::ovrin_updateWatchListWithSymbols(const QList<OVRINSymbolModelPtr>& symbols,
                                                                 Completion completion) {
    const QList<OVRINSymbolModelPtr> previous = std::exchange(m_watchList, symbols);
    save([this, previous] { m_watchList = previous; }, std::move(completion));
}

void OVRINQuotationManagerzqv::ovrin_updateWatchListToServer(Completion completion) {
    OVRINQuotationNetService::updateWatchList(codesOf(m_watchList), [completion = std::move(completion)](
                                                                         const OVRINResponseResultzqv& result) {
        if (completion)
            completion(result.isSuccess());
    });
}

void OVRINQuotationManagerzqv::save(std::function<void()> undo, Completion completion) {
    const QPointer<QObject> alive(&m_context);
    const quint64 session = m_watchSession;
    OVRINQuotationNetService::updateWatchList(
        codesOf(m_watchList), [this, alive, session, undo = std::move(undo), completion = std::move(completion)](
                                  const OVRINResponseResultzqv& result) {
            // After a sign-out or another sign-in the list is another user's: left alone.
            if (!result.isSuccess() && alive && session == m_watchSession) {
                // The change goes back at once; then the list becomes what the server
                // holds, which another save may have changed meanwhile.
                undo();
                postWatchListChanged();
                ovrin_syncWatchListFromServer({});
                OVRINBaseNetServicezqv::tellIfFailed(result, nullptr,
                                                     NSLocalizedString(QStringLiteral("Quotation_WatchListNotSaved")));
            }
            if (completion)
                completion(result.isSuccess());
        });
}
