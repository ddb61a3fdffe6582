#pragma once

#include "app/services/cache/CacheElementText.h"
#include "platform/core/UserDefaults.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <optional>

// A first-screen cache that keeps one list per sub-key (a market category's code, a list
// type), stored as one map from sub-key to the list's JSON texts under its main key. It
// loads every stored sub-key when made; a change of one sub-key rewrites the whole map.
// Main thread only.
template <class Element>
class OVRINCacheDictionary {
public:
    explicit OVRINCacheDictionary(const QString& mainKey) : m_mainKey(mainKey) { config(); }

    QString mainKey() const { return m_mainKey; }

    // Loads every stored sub-key; a sub-key stored with an empty list is not loaded.
    void config() {
        m_dict.clear();
        const QVariantMap stored = platform::UserDefaults::standard().map(m_mainKey);
        for (auto it = stored.cbegin(); it != stored.cend(); ++it) {
            const QStringList texts = it.value().toStringList();
            if (!texts.isEmpty())
                m_dict.insert(it.key(), cache_text::listFromTexts<Element>(texts));
        }
    }

    // The list of the sub-key; none when it has none.
    std::optional<QList<Element>> cacheForKey(const QString& key) const {
        const auto it = m_dict.constFind(key);
        return it == m_dict.cend() ? std::nullopt : std::optional<QList<Element>>(*it);
    }

    // Sets the sub-key's list (none removes it) and stores every sub-key held.
    void setCache(const std::optional<QList<Element>>& list, const QString& key) {
        if (list)
            m_dict.insert(key, *list);
        else
            m_dict.remove(key);
        QVariantMap stored;
        for (auto it = m_dict.cbegin(); it != m_dict.cend(); ++it)
            stored.insert(it.key(), cache_text::listTexts(*it));
        auto& defaults = platform::UserDefaults::standard();
        defaults.set(m_mainKey, stored);
        defaults.synchronize();
    }

    QStringList keys() const { return m_dict.keys(); }

private:
    QHash<QString, QList<Element>> m_dict;
    QString m_mainKey;
};
