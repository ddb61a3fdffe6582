#include "user/core/agent/OVRINUserAgentNetServicezqv.h"

namespace {

void insertWhenGiven(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isEmpty())
        parms.insert(QLatin1String(key), value);
}

// Values the caller left out go as empty text.
QString orEmptyText(const QString& value) { return value.isNull() ? QString(QLatin1String("")) : value; }

} // namespace

ZQHTask OVRINUserAgentNetServicezqv::ovrin_getAgentInfoModelClass(const OVRINModelClass& modelClass,
                                                                  Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/crm/agent/info"), {}, modelClass,
                                           std::move(onCompletionBlock));
}

ZQHTask OVRINUserAgentNetServicezqv::ovrin_getAgentEvaluationWithModelClass(const OVRINModelClass& modelClass,
                                                                            const QString& agentId,
                                                                            Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Get, QStringLiteral("/crm/agent/evaluation"),
                                           {{QStringLiteral("agentId"), orEmptyText(agentId)}}, modelClass,
                                           std::move(onCompletionBlock));
}

QVariantMap OVRINUserAgentNetServicezqv::evaluationParams(const EvaluationUpdate& update) {
    QVariantMap parms{{QStringLiteral("agentId"), orEmptyText(update.agentId)},
                      {QStringLiteral("attitudeRating"), orEmptyText(update.attitudeRating)},
                      {QStringLiteral("content"), orEmptyText(update.content)},
                      {QStringLiteral("responseTimelyRating"), orEmptyText(update.responseTimelyRating)}};
    insertWhenGiven(parms, "image", update.image);
    return parms;
}

QVariantMap OVRINUserAgentNetServicezqv::feedbackParams(const Feedback& feedback) {
    QVariantMap parms{{QStringLiteral("agentId"), orEmptyText(feedback.agentId)},
                      {QStringLiteral("content"), orEmptyText(feedback.content)},
                      {QStringLiteral("applyChangeAgent"), feedback.applyChangeAgent}};
    insertWhenGiven(parms, "image", feedback.image);
    insertWhenGiven(parms, "verificationCode", feedback.verificationCode);
    insertWhenGiven(parms, "type", feedback.type);
    return parms;
}

ZQHTask OVRINUserAgentNetServicezqv::ovrin_updateAgentEvaluationWithAgentId(const EvaluationUpdate& update,
                                                                             Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Put, QStringLiteral("/crm/agent/evaluation/update"),
                                           evaluationParams(update), OVRINModelClass{}, std::move(onCompletionBlock));
}

ZQHTask OVRINUserAgentNetServicezqv::ovrin_submitAgentFeedbackWithAgentId(const Feedback& feedback,
                                                                           Completion onCompletionBlock) {
    return OVRINBaseNetServicezqv::request(HttpMethod::Post, QStringLiteral("/crm/agent/feedback"),
                                           feedbackParams(feedback), OVRINModelClass{}, std::move(onCompletionBlock));
}
