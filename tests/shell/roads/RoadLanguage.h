#pragma once

// What a screen in a language other than English must no longer show, read from the app's
// string tables.

#include <QJsonObject>
#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>

namespace roads {

// A language's whole table of the app: Localizable.json and every Localizable-<area>.json.
QJsonObject languageTable(const QString& code);

// The texts of the app in English and in another language, and what of English a screen in
// that language must no longer show: every English text whose wording differs there, and
// every English text of two words or more that the other table leaves in English. A text
// made from a format ("Complete it and get %@") is matched with anything in its gaps.
class RoadLanguage {
public:
    explicit RoadLanguage(const QString& code);
    // A text of the back end: English and as it answers in the language.
    void addServerText(const QString& english, const QString& other);
    QString text(const QString& key) const { return m_other.value(key).toString(); }
    // The texts shown that are still English.
    QStringList englishAmong(const QStringList& shown) const;

private:
    void add(const QString& english);

    QJsonObject m_english;
    QJsonObject m_other;
    QSet<QString> m_plain;
    QList<QRegularExpression> m_patterns;
};

} // namespace roads
