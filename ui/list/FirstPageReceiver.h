#pragma once

// A paged list whose first page its host may hand over: rows the host loaded itself or
// kept from an earlier run. The list shows them as its page 1, drops any page it was still
// waiting for and goes on with page 2. A list with a filter of its own tells the host what
// to ask its first page with, so that page 1 is filtered as the later pages are.

#include <QList>
#include <QVariantMap>
#include <any>

class FirstPageReceiver {
public:
    virtual ~FirstPageReceiver() = default;
    virtual void takeFirstPage(const QList<std::any>& rows) = 0;
    // The list's filter as the request's parameters by name; empty for the list's default.
    virtual QVariantMap firstPageFilter() const { return {}; }
};
