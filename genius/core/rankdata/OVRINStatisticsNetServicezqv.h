#pragma once

#include "foundation/network/OVRINBaseNetServicezqv.h"

// The trading statistics of the signed-in user.
class OVRINStatisticsNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/trade/query/statistic" with the current trading account's "accountId" (none
    // without a current account).
    static ZQHTask ovrin_getStatisticsWithModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
};
