#include "user/core/agent/OVRINUserAgentNetServicezqv.h"

namespace {

ZQHTask agentRequest(const char* path, const QVariantMap& parms, const char* method, const OVRINModelClass& modelClass,
                     OVRINBaseNetServicezqv::Completion done) {
    return OVRINBaseNetServicezqv::doRequestWithUrl(OVRINBaseNetServicezqv::appendPathWithSuffix(QLatin1String(path)),
                                                    parms, QLatin1String(method), modelClass, std::move(done));
}

void insertWhenGiven(QVariantMap& parms, const char* key, const QString& value) {
    if (!value.isEmpty())
        parms.insert(QLatin1String(key), value);
}

// Values the caller left out go as empty text.
QString orEmptyText(const QString& value) { return value.isNull() ? QString(QLatin1String("")) : value; }

} // namespace

ZQHTask OVRINUserAgentNetServicezqv::ovrin_getAgentInfoModelClass(const OVRINModelClass& modelClass,
                                                                  Completion onCompletionBlock) {
    return agentRequest("/crm/agent/info", {}, "GET", modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINUserAgentNetServicezqv::ovrin_getAgentEvaluationWithModelClass(const OVRINModelClass& modelClass,
                                                                            const QString& agentId,
                                                                            Completion onCompletionBlock) {
    return agentRequest("/crm/agent/evaluation", {{QStringLiteral("agentId"), orEmptyText(agentId)}}, "GET", modelClass,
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
    return agentRequest("/crm/agent/evaluation/update", evaluationParams(update), "PUT", OVRINModelClass{},
                        std::move(onCompletionBlock));
}

ZQHTask OVRINUserAgentNetServicezqv::ovrin_submitAgentFeedbackWithAgentId(const Feedback& feedback,
                                                                           Completion onCompletionBlock) {
    return agentRequest("/crm/agent/feedback", feedbackParams(feedback), "POST", OVRINModelClass{},
                        std::move(onCompletionBlock));
}
