/*
 * Loads the app's string tables and picks out shown texts that are still English. The constructor
 * passes the English texts that matter to add(), which keeps them as plain strings or, where they
 * have gaps, as patterns. englishAmong() tests against both, so server texts must be added before
 * it is called.
 */
#include "tests/shell/roads/RoadLanguage.h"

#include "platform/core/Resources.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>

namespace roads {

QJsonObject languageTable(const QString& code) {
    const QDir folder(platform::Resources::root() + QStringLiteral("/") + code + QStringLiteral(".lproj"));
    QJsonObject table;
    for (const QString& name : folder.entryList({QStringLiteral("Localizable*.json")}, QDir::Files)) {
        QFile file(folder.filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QJsonObject area = QJsonDocument::fromJson(file.readAll()).object();
        // A key that stands in two files takes the value from the file read later.
        for (auto e = area.begin(); e != area.end(); ++e)
            table.insert(e.key(), e.value());
    }
    return table;
}

RoadLanguage::RoadLanguage(const QString& code) : m_english(languageTable(QStringLiteral("en"))), m_other(languageTable(code)) {
    for (auto e = m_english.begin(); e != m_english.end(); ++e) {
        const QString english = e.value().toString().simplified();
        const QString other = m_other.value(e.key()).toString().simplified();
        if (english.isEmpty())
            continue;
        // A single word that is the same in both, such as "Forex", may be right in either language
        // and is left out; with a blank in it, it counts as untranslated. A key the other table
        // lacks reads as empty and so counts as different.
        if (other != english || english.count(u' ') >= 1)
            add(english);
    }
}

void RoadLanguage::addServerText(const QString& english, const QString& other) {
    if (!english.isEmpty() && (english != other || english.count(u' ') >= 1))
        add(english.simplified());
}

QStringList RoadLanguage::englishAmong(const QStringList& shown) const {
    QStringList left;
    for (const QString& text : shown) {
        if (m_plain.contains(text)) {
            left.append(text);
            continue;
        }
        for (const QRegularExpression& pattern : m_patterns) {
            if (pattern.match(text).hasMatch()) {
                left.append(text);
                break;
            }
        }
    }
    return left;
}

void RoadLanguage::add(const QString& english) {
    static const QRegularExpression gap(QStringLiteral("%(@|d|ld|s|\\.\\d+f|f)|\\{\\{[^}]*\\}\\}"));
    if (!english.contains(gap)) {
        m_plain.insert(english);
        return;
    }
    QString pattern;
    QString fixed;
    qsizetype at = 0;
    for (auto it = gap.globalMatch(english); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        fixed += english.mid(at, m.capturedStart() - at);
        // A gap needs at least one character: "Get %@ now" matches "Get 5 USD now" but not "Get
        // now". The fixed parts are escaped so that their points and brackets stand for
        // themselves.
        pattern += QRegularExpression::escape(english.mid(at, m.capturedStart() - at)) + QStringLiteral(".+");
        at = m.capturedEnd();
    }
    fixed += english.mid(at);
    pattern += QRegularExpression::escape(english.mid(at));
    // A format of nothing but gaps and marks says nothing of a language.
    if (fixed.count(QRegularExpression(QStringLiteral("[A-Za-z]"))) < 3)
        return;
    m_patterns.append(QRegularExpression(QStringLiteral("^") + pattern + QStringLiteral("$")));
}

} // namespace roads
