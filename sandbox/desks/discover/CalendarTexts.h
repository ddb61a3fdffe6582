#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>

namespace sandbox {

// The economic calendar's words in every language the app offers: the indicators' names and
// what they measure, the countries, the levels of importance and the calendar's refusals.
// Figures, units and codes are the same in every language. A language is named as the app
// names it ("en", "de", "zh-Hans", "zh-Hant-TW", "pt-PT", ...); English is the calendar's
// own wording, and what a language lacks stays English.
namespace CalendarTexts {

// The languages of the table besides English.
const QStringList& languages();
// The calendar's language for a language tag as a request names it: a BCP 47 tag of the
// Accept-Language header ("de-DE", "zh-Hans-CN", "zh-TW", "pt-BR"), an app code, or the
// device header's locale ("zh", "pt"). Empty for a language the table does not have.
QString languageFor(const QString& tag);
// The first language of an Accept-Language value (by weight) the table has, or "en" when
// English comes first; empty when none does.
QString languageOfAcceptLanguage(const QByteArray& header);

// A text of the table by its key ("title.US_NFP", "content.US_NFP", "country.US",
// "level.1", "message.passed"): in the language, or empty when it has none.
QString text(const QString& key, const QString& language);
// Every key of the table.
QStringList keys();
// The key of one of the calendar's English refusals, or empty.
QString messageKey(const QString& english);

// A release, the detail of a release, the filter categories and a refusal, as the calendar
// writes them in English, written in the language.
QJsonObject release(QJsonObject release, const QString& language);
QJsonObject detail(QJsonObject detail, const QString& language);
QJsonObject categories(QJsonObject categories, const QString& language);
QString message(const QString& english, const QString& language);

} // namespace CalendarTexts
} // namespace sandbox
