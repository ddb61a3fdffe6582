#pragma once

#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QList>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// Posted (no object) when the watch list changed: after a server sync, after an add or a
// remove, when a refused save was undone, and on sign-out.
inline const QString kWatchListChangedNotification = QStringLiteral("kWatchListChangedNotification");

// The market categories with their symbols and the user's watch list. Both start from the
// first-screen caches and are synced from the server; every successful sync is written
// back to its cache. The symbol objects of the category list are shared by every screen
// that shows them; ticks update them in place. Main thread.
class OVRINQuotationManagerzqv {
public:
    using ListCompletion = std::function<void(const QList<OVRINCategorySymbolModelzqv>& categories)>;
    using Completion = std::function<void(bool success)>;

    static OVRINQuotationManagerzqv& sharedInstance();
    // Ends the shared manager; the next sharedInstance() makes a fresh one (tests).
    static void resetSharedInstance();

    OVRINQuotationManagerzqv();
    ~OVRINQuotationManagerzqv();
    OVRINQuotationManagerzqv(const OVRINQuotationManagerzqv&) = delete;
    OVRINQuotationManagerzqv& operator=(const OVRINQuotationManagerzqv&) = delete;

    // Start-up: the lists from the caches, then from the server; follows sign-in and
    // sign-out, and asks for the categories again when the network comes back or the app
    // becomes active while it has none.
    void config();
    // Empties both lists and their caches, then loads them again (after a language change).
    void reset();

    // ---- categories ----------------------------------------------------------------------
    const QList<OVRINCategorySymbolModelzqv>& categorySymbolList() const { return m_categorySymbolList; }
    // Loads the categories; callers asking while a load runs wait for it. Every waiting
    // completion gets the list held afterwards (after a failure, the one held before).
    void ovrin_syncMarketSymbolListOnCompletionBlock(ListCompletion completion);
    // The symbols of the category; none for an empty code or no such category.
    std::optional<QList<OVRINSymbolModelPtr>> ovrin_filterSymbolsWithCategoryCode(const QString& categoryCode) const;

    // ---- watch list ------------------------------------------------------------------------
    const QList<OVRINSymbolModelPtr>& watchList() const { return m_watchList; }
    bool isWatchedWithSymbolCode(const QString& symbolCode) const;
    // Replaces the watch list with the server's (and the cache), posts the change; the
    // completion tells whether the server answered.
    void ovrin_syncWatchListFromServer(Completion completion);
    // Adds the symbol of the category list with that code and saves the list. The change
    // shows at once; a save the server refuses undoes it, tells the user and posts the
    // change again. The completion (when given) always runs: true once saved or when the
    // code was already watched, false for an unknown code or a refused save.
    void addWatch(const QString& symbolCode, Completion completion = {});
    // Removes the symbol and saves, as addWatch does; true when the code was not watched.
    void removeWatch(const QString& symbolCode, Completion completion = {});
    // Takes the given symbols in their order as the watch list and saves it, posting
    // nothing and leaving the cache; a refused save puts the previous list back and posts
    // the change.
    void ovrin_updateWatchListWithSymbols(const QList<OVRINSymbolModelPtr>& symbols, Completion completion);
    // Sends the watch list as it stands.
    void ovrin_updateWatchListToServer(Completion completion);

private:
    void onLoginStateChanged();
    void onNetworkOrActivity();
    // Saves the list; a refusal runs `undo`, tells the user and posts the change.
    void save(std::function<void()> undo, Completion completion);
    static void postWatchListChanged();

    QList<OVRINCategorySymbolModelzqv> m_categorySymbolList;
    QList<OVRINSymbolModelPtr> m_watchList;
    // Counts sign-ins and sign-outs (and resets): an answer asked for under another one
    // never touches the list.
    quint64 m_watchSession = 0;
    QList<ListCompletion> m_waitingForCategories;
    bool m_loadingCategories = false;
    bool m_configured = false;
    QObject m_context; // observers and request guards
};
