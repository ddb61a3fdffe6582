#pragma once

// The first-screen caches: the last content of the main screens, kept in the user
// defaults as JSON text of the models, so a screen shows it at once on the next launch
// and then asks for fresh data. Each cache is read from storage once, on its first read;
// its setter changes the held value and the stored one together. Main thread only.
//
// Stored forms: a one-model cache is the model's JSON text (no model: no key); a list
// cache is an array of texts, one per model in order (an empty list: an empty array); a
// keyed cache (OVRINCacheDictionary) is a map from sub-key to such an array.
//
// Caches of one user's content are kept per user, and those of one trading account per
// user and account: their key carries "_<user id>" (or "_UNLOGIN") and, for an account,
// "_<account id>". When the user or the account changes, the held values of those caches
// are let go and the next read takes the new owner's. At sign-out the stored caches of
// the user who signed out are removed. Content of nobody in particular (menus, banners,
// symbol lists) is shared by everyone on the device. The signed-in user's own profile is
// the one cache kept without a user in its key (the session reads it to learn who is
// signed in); the session removes it at sign-out.
//
// The caches are read and written through their entries (OVRINCacheEntry.h), which the
// cores declare with the types of their content: get(entry) and set(entry, value).

#include "services/cache/CacheElementText.h"
#include "services/cache/OVRINCacheDictionary.h"
#include "services/cache/OVRINCacheEntry.h"
#include "services/cache/OVRINCacheType.h"
#include "platform/core/ModelJson.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <future>
#include <memory>
#include <type_traits>

class OVRINCacheManager {
public:
    static OVRINCacheManager& sharedManager();

    // The user-defaults key of a cache number; empty for numbers outside the table.
    static QString keyForType(unsigned type);
    static QString keyForType(OVRINCacheType type) { return keyForType(unsigned(type)); }
    static OVRINCacheScope scopeOf(OVRINCacheType type);
    // The key the cache is stored under now: keyForType, and for a user's or an account's
    // cache the signed-in user's id and the current account's; empty while a user is
    // signed in whose id is not known yet (nothing is read or stored then).
    static QString storageKeyForType(OVRINCacheType type);

    // A list cache. A list never written reads as an empty list; a list set is copied, and
    // stored unless its texts are the ones stored already. Elements are models or shared
    // models; a stored text that holds no model is left out.
    template <class Element>
    QList<Element> get(const OVRINCacheEntry<QList<Element>>& entry);
    template <class Element>
    void set(const OVRINCacheEntry<QList<Element>>& entry, const std::type_identity_t<QList<Element>>& list);

    // Starts making a list cache's models on a thread of their own from the texts stored
    // now, for a cache of nobody in particular not read yet; the first get() takes them
    // (waiting for what is not made yet) if the texts stored then are the same, and reads
    // them itself otherwise. A list the screens read first at start is made meanwhile,
    // while the main thread builds what comes before them.
    template <class Element>
    void readAhead(const OVRINCacheEntry<QList<Element>>& entry);

    // A one-model cache: none while none is stored; setting none removes it.
    template <platform::Model T>
    std::shared_ptr<T> get(const OVRINCacheEntry<std::shared_ptr<T>>& entry);
    template <platform::Model T>
    void set(const OVRINCacheEntry<std::shared_ptr<T>>& entry, std::type_identity_t<std::shared_ptr<T>> model);

    // A keyed cache, made and loaded on first use. Setting only replaces the object held
    // (the dictionary stores its own changes).
    template <class Element>
    std::shared_ptr<OVRINCacheDictionary<Element>> get(const OVRINCacheEntry<OVRINCacheDictionary<Element>>& entry);
    template <class Element>
    void set(const OVRINCacheEntry<OVRINCacheDictionary<Element>>& entry,
             std::type_identity_t<std::shared_ptr<OVRINCacheDictionary<Element>>> dictionary);

    // Forgets what is held in memory; the next reads come from storage, as after a new launch.
    void dropHeldValues();

private:
    OVRINCacheManager();
    // For a user or account cache: lets go of the held values of such caches when their
    // owner changed. Caches of nobody in particular never ask the session (the session
    // itself reads one while it is being made).
    void followOwner(OVRINCacheType type);
    void dropOwnedValues();
    // Removes the stored user and account caches of the user.
    static void removeStoredCachesOfUser(const QString& userId);

    template <class Value>
    std::shared_ptr<Value> held(OVRINCacheType type) const {
        return std::static_pointer_cast<Value>(m_held.value(unsigned(type)));
    }
    void hold(OVRINCacheType type, std::shared_ptr<void> value);

    static QString storedText(OVRINCacheType type);
    static void store(OVRINCacheType type, const QString& text);
    static QStringList storedTexts(OVRINCacheType type);
    static void storeTexts(OVRINCacheType type, const QStringList& texts);

    // What is held of each cache, by number: the list, the model or the dictionary of its
    // entry (absent: not read yet, or let go).
    QHash<unsigned, std::shared_ptr<void>> m_held;
    // Of the list caches being read ahead: the texts they are made from and the list being
    // made from them (a QList of the entry's elements).
    struct ReadAhead {
        QStringList texts;
        std::shared_future<std::shared_ptr<void>> list;
    };
    QHash<unsigned, ReadAhead> m_readAhead;
    // Of the list caches held: the texts stored for them, as read or last stored (let go
    // with the held value).
    QHash<unsigned, QStringList> m_heldTexts;
    // The owner the held user and account caches belong to ("<user>_<account>").
    QString m_heldOwner;
    // The signed-in user, followed so that a sign-out knows whose caches to remove.
    QString m_signedInUserId;
};

template <class Element>
QList<Element> OVRINCacheManager::get(const OVRINCacheEntry<QList<Element>>& entry) {
    followOwner(entry.type);
    if (const auto list = held<QList<Element>>(entry.type))
        return *list;
    const QStringList texts = storedTexts(entry.type);
    std::shared_ptr<QList<Element>> list;
    if (const auto ahead = m_readAhead.constFind(unsigned(entry.type)); ahead != m_readAhead.cend()) {
        if (ahead->texts == texts)
            list = std::static_pointer_cast<QList<Element>>(ahead->list.get());
        m_readAhead.erase(ahead);
    }
    if (!list)
        list = std::make_shared<QList<Element>>(cache_text::listFromTexts<Element>(texts));
    hold(entry.type, list);
    m_heldTexts.insert(unsigned(entry.type), texts);
    return *list;
}

template <class Element>
void OVRINCacheManager::readAhead(const OVRINCacheEntry<QList<Element>>& entry) {
    const unsigned type = unsigned(entry.type);
    if (scopeOf(entry.type) != OVRINCacheScope::Device || m_held.contains(type) || m_readAhead.contains(type))
        return;
    QStringList texts = storedTexts(entry.type);
    if (texts.isEmpty())
        return;
    // The thread reads only the texts (shared, never changed) and makes models of its own.
    std::shared_future<std::shared_ptr<void>> list = std::async(std::launch::async, [texts] {
        return std::shared_ptr<void>(std::make_shared<QList<Element>>(cache_text::listFromTexts<Element>(texts)));
    }).share();
    m_readAhead.insert(type, ReadAhead{std::move(texts), std::move(list)});
}

template <class Element>
void OVRINCacheManager::set(const OVRINCacheEntry<QList<Element>>& entry, const std::type_identity_t<QList<Element>>& list) {
    followOwner(entry.type);
    m_readAhead.remove(unsigned(entry.type));
    QStringList texts = cache_text::listTexts(list);
    // An answer that changed nothing stores nothing (the defaults would write their file again).
    const auto stored = m_heldTexts.constFind(unsigned(entry.type));
    const bool unchanged = stored != m_heldTexts.cend() && *stored == texts;
    hold(entry.type, std::make_shared<QList<Element>>(list));
    if (!unchanged)
        storeTexts(entry.type, texts);
    m_heldTexts.insert(unsigned(entry.type), std::move(texts));
}

template <platform::Model T>
std::shared_ptr<T> OVRINCacheManager::get(const OVRINCacheEntry<std::shared_ptr<T>>& entry) {
    followOwner(entry.type);
    if (auto model = held<T>(entry.type))
        return model;
    const QString text = storedText(entry.type);
    if (text.isEmpty())
        return nullptr;
    auto model = platform::modelFromJsonText<T>(text);
    if (!model)
        return nullptr;
    auto shared = std::make_shared<T>(std::move(*model));
    hold(entry.type, shared);
    return shared;
}

template <platform::Model T>
void OVRINCacheManager::set(const OVRINCacheEntry<std::shared_ptr<T>>& entry, std::type_identity_t<std::shared_ptr<T>> model) {
    followOwner(entry.type);
    store(entry.type, model ? platform::modelJsonText(*model) : QString());
    hold(entry.type, std::move(model));
}

template <class Element>
std::shared_ptr<OVRINCacheDictionary<Element>>
OVRINCacheManager::get(const OVRINCacheEntry<OVRINCacheDictionary<Element>>& entry) {
    if (auto dictionary = held<OVRINCacheDictionary<Element>>(entry.type))
        return dictionary;
    auto dictionary = std::make_shared<OVRINCacheDictionary<Element>>(keyForType(entry.type));
    hold(entry.type, dictionary);
    return dictionary;
}

template <class Element>
void OVRINCacheManager::set(const OVRINCacheEntry<OVRINCacheDictionary<Element>>& entry,
                            std::type_identity_t<std::shared_ptr<OVRINCacheDictionary<Element>>> dictionary) {
    hold(entry.type, std::move(dictionary));
}
