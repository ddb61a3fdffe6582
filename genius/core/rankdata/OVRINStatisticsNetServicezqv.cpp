#include "genius/core/rankdata/OVRINStatisticsNetServicezqv.h"

ZQHTask OVRINStatisticsNetServicezqv::ovrin_getStatisticsWithModelClass(const OVRINModelClass& modelClass,
                                                                        Completion onCompletionBlock) {
    return doRequestWithUrl(appendPathWithSuffix(QStringLiteral("/trade/query/statistic")),
                            assembleAccountWithParms({}), HttpMethod::Get, modelClass,
                            std::move(onCompletionBlock));
}
