#pragma once

#include <QString>

// Router links of the price-alert screens. Values are percent-encoded into the query, so
// a symbol code from a push or the server cannot add parameters of its own.
namespace warning_links {

// "ovrin://qvx/quotation/detail?symbolCode=<code>": the symbol's detail page.
QString symbolDetailLink(const QString& symbolCode);
// "ovrin://qvx/market/alarm/list?symbolCode=<code>": the symbol's alert list.
QString symbolAlertsLink(const QString& symbolCode);
// "ovrin://qvx/market/alarm/all": every alert of the user.
QString allAlertsLink();

} // namespace warning_links
