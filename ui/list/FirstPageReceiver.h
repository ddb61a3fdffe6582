#pragma once

// A paged list whose first page its host may hand over: rows the host loaded itself or
// kept from an earlier run. The list shows them as its page 1, drops any page it was still
// waiting for and goes on with page 2.

#include <QList>
#include <any>

class FirstPageReceiver {
public:
    virtual ~FirstPageReceiver() = default;
    virtual void takeFirstPage(const QList<std::any>& rows) = 0;
};
