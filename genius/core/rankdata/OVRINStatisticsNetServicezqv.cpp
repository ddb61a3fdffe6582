/*
 * Asks for the trading statistics with no parameters beyond the account's, and hands the answer to
 * the caller's completion.
 */
#include "genius/core/rankdata/OVRINStatisticsNetServicezqv.h"

ZQHTask OVRINStatisticsNetServicezqv::ovrin_getStatisticsWithModelClass(const OVRINModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return request(HttpMethod::Get, QStringLiteral("/trade/query/statistic"), assembleAccountWithParms({}), modelClass,
                   std::move(onCompletionBlock));
}
