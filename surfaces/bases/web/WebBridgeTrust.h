#pragma once

// Which pages the script bridge answers, and how an answer reaches only such a page.
//
// A page is the app's own when its address is on the web domain of the built-in
// settings: the same scheme, host and port, its path below the domain's path (whole
// segments: a domain "/app" holds "/app" and "/app/x", never "/apple"). The web
// domain must be served over https; plain http counts only for a web domain on this
// machine (the local back end). Any other page gets nothing from the bridge.
//
// Answers and the page functions the app calls are scripts that check, when they run in
// the page, that the document there is still on the web domain: a page that navigated
// elsewhere in the meantime receives nothing.

#include <QString>
#include <QUrl>
#include <optional>

namespace web_bridge {

bool isAppWebPage(const QUrl& page);

// The text as a script string literal: quotes, backslashes, line breaks and every other
// character that would end or alter the literal are escaped.
QString scriptStringLiteral(const QString& text);

// A script that calls the page's global function with the argument (a script expression;
// none calls it with no argument), only while the page is on the web domain and only
// when the function exists.
QString guardedCallScript(const QString& function, const std::optional<QString>& argumentExpression);

} // namespace web_bridge
