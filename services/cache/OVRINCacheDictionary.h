#pragma once

#include "services/cache/CacheElementText.h"
#include "platform/core/UserDefaults.h"

#include <QHash>
#include <QString>
#include <QVariantMap>
#include <optional>

// A first-screen cache that keeps one list per sub-key (a market category's code, a list
// type), stored as one map from sub-key to the list's JSON texts under its main key. It
// loads every stored sub-key when made. A change of one sub-key turns only that sub-key's
// list into text, and stores the map only when those texts differ from the ones stored;
// the map goes to the file with the other changes of the moment (UserDefaults), not at
// once. Main thread only.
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
            if (texts.isEmpty())
                continue;
            m_dict.insert(it.key(), cache_text::listFromTexts<Element>(texts));
            m_texts.insert(it.key(), texts);
        }
    }

    // The list of the sub-key; none when it has none.
    std::optional<QList<Element>> cacheForKey(const QString& key) const {
        const auto it = m_dict.constFind(key);
        return it == m_dict.cend() ? std::nullopt : std::optional<QList<Element>>(*it);
    }

    // Sets the sub-key's list (none removes it) and stores every sub-key held, unless the
    // stored texts stay as they are.
    void setCache(const std::optional<QList<Element>>& list, const QString& key) {
        if (list) {
            m_dict.insert(key, *list);
            QStringList texts = cache_text::listTexts(*list);
            const auto stored = m_texts.constFind(key);
            if (stored != m_texts.cend() && *stored == texts)
                return;
            m_texts.insert(key, std::move(texts));
        } else {
            m_dict.remove(key);
            if (!m_texts.remove(key))
                return;
        }
        QVariantMap stored;
        for (auto it = m_texts.cbegin(); it != m_texts.cend(); ++it)
            stored.insert(it.key(), *it);
        platform::UserDefaults::standard().set(m_mainKey, stored);
    }

    QStringList keys() const { return m_dict.keys(); }

private:
    QHash<QString, QList<Element>> m_dict;
    // The stored texts of each sub-key's list, as loaded or last stored; the same sub-keys
    // as m_dict.
    QHash<QString, QStringList> m_texts;
    QString m_mainKey;
};
