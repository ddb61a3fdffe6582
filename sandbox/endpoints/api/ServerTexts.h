#pragma once

#include <QString>
#include <QStringList>

namespace sandbox {

// The texts the back end writes for the app's screens (the function menus, the
// announcements) in every language the app offers, named as the device header sends them
// ("en", "de", "zh", "zh-Hant-TW", "pt", ...). A text is looked up by its English wording.
namespace ServerTexts {

// The languages of the table besides English.
const QStringList& languages();
// Every English text of the table.
QStringList texts();
// The text in the language: its English wording for English, for a language the app does
// not offer, or for a text outside the table.
QString translate(const QString& english, const QString& language);
// Whether the table holds the text in the language.
bool has(const QString& english, const QString& language);

} // namespace ServerTexts
} // namespace sandbox
