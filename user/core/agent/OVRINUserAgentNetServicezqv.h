#pragma once

// The account-manager requests. Every completion gets the response envelope on the main
// thread; the service shows nothing and retries nothing.

#include "foundation/network/OVRINBaseNetServicezqv.h"

#include <QString>

// Posted (no object) when the server has accepted the user's evaluation of the manager or
// feedback about the manager; observers load the manager again.
inline const QString kUserAgentInfoChangedNotification = QStringLiteral("kUserAgentInfoChangedNotification");

class OVRINUserAgentNetServicezqv : public OVRINBaseNetServicezqv {
public:
    // GET "/crm/agent/info".
    static ZQHTask ovrin_getAgentInfoModelClass(const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // GET "/crm/agent/evaluation" with "agentId".
    static ZQHTask ovrin_getAgentEvaluationWithModelClass(const OVRINModelClass& modelClass, const QString& agentId,
                                                          Completion onCompletionBlock);

    struct EvaluationUpdate {
        QString agentId;
        QString attitudeRating;
        QString content;
        QString image;   // left out when empty
        QString responseTimelyRating;
    };
    // PUT "/crm/agent/evaluation/update".
    static ZQHTask ovrin_updateAgentEvaluationWithAgentId(const EvaluationUpdate& update, Completion onCompletionBlock);

    struct Feedback {
        QString agentId;
        bool applyChangeAgent = false;
        QString content;
        QString image;              // left out when empty
        QString verificationCode;   // left out when empty
        QString type;               // "PHONE" or "EMAIL"; left out when empty
    };
    // POST "/crm/agent/feedback".
    static ZQHTask ovrin_submitAgentFeedbackWithAgentId(const Feedback& feedback, Completion onCompletionBlock);

    // The parameters the two writes send (empty optional values left out).
    static QVariantMap evaluationParams(const EvaluationUpdate& update);
    static QVariantMap feedbackParams(const Feedback& feedback);
};
