#pragma once

// The user's personal account manager ("/crm/agent/info") and the user's own evaluation
// of that manager ("/crm/agent/evaluation"). Ratings and working figures are kept as text,
// as the server may send them as numbers or as text.

#include "config/OVRINServiceModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <memory>

struct OVRINUserAgentInfoModelzqv : OVRINBaseModelzqv {
    QString agentId;
    QString attitudeRating;
    QString name;
    QString overallRating;
    QString profilePhoto;
    QString responseTimelyRating;
    QString workingYears;
    QString workingDays;
    bool allowChange = false;
    bool existEvaluation = false;
    qint64 agentUserId = 0;
    qint64 agentImUserId = 0;

    OVRIN_MODEL(OVRINUserAgentInfoModelzqv, OVRIN_FIELD(agentId), OVRIN_FIELD(attitudeRating), OVRIN_FIELD(name),
                OVRIN_FIELD(overallRating), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(responseTimelyRating),
                OVRIN_FIELD(workingYears), OVRIN_FIELD(workingDays), OVRIN_FIELD(allowChange),
                OVRIN_FIELD(existEvaluation), OVRIN_FIELD(agentUserId), OVRIN_FIELD(agentImUserId))

    // The manager's channels as sent; setting them builds u_contactInfo: every element that
    // maps onto a channel of a known type, in the server's order, duplicates kept. An empty
    // or missing list keeps the channels built before.
    const QJsonArray& contactInfo() const { return m_contactInfo; }
    void setContactInfo(const QJsonArray& contactInfo);
    // None until a non-empty list was set.
    const std::optional<QList<OVRINServiceModelzqv>>& u_contactInfo() const { return m_channels; }

    void didReadJson(const QJsonObject& object);

private:
    QJsonArray m_contactInfo;
    std::optional<QList<OVRINServiceModelzqv>> m_channels;
};
using OVRINUserAgentInfoModelPtr = std::shared_ptr<OVRINUserAgentInfoModelzqv>;

struct OVRINUserAgentEvaluationModelzqv : OVRINBaseModelzqv {
    QString agentId;
    QString attitudeRating;
    QString content;
    QString image;   // addresses joined with ","
    QString name;
    QString responseTimelyRating;

    OVRIN_MODEL(OVRINUserAgentEvaluationModelzqv, OVRIN_FIELD(agentId), OVRIN_FIELD(attitudeRating),
                OVRIN_FIELD(content), OVRIN_FIELD(image), OVRIN_FIELD(name), OVRIN_FIELD(responseTimelyRating))
};
