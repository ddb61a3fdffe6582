#include "sandbox/api/AgentApi.h"

#include "sandbox/SandboxServer.h"
#include "sandbox/api/ApiEnvelope.h"
#include "sandbox/control/ControlArgs.h"
#include "sandbox/trade/BrokerTerms.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>
#include <memory>

namespace sandbox {

namespace {

const QString kDeskAgentId = QStringLiteral("AG1001");

struct AgentDesk {
    QHash<QString, QJsonObject> evaluations;   // by user id
    QHash<QString, QJsonArray> feedback;       // by user id
    QSet<QString> withoutManager;
};

QString agentText(const HttpRequest& request, const char* key) {
    return request.params.value(QLatin1String(key)).toString();
}

// A rating the user gives: 0 to 5.
bool validRating(const QString& text) {
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0 && value <= 5;
}

QJsonObject agentChannel(const QString& assets, const char* type, const char* name, const char* info,
                         const char* appLink, const char* webLink) {
    return {{QStringLiteral("contactType"), QLatin1String(type)},
            {QStringLiteral("contactTypeName"), QLatin1String(name)},
            {QStringLiteral("icon"), assets + QStringLiteral("/menu/service-%1.png").arg(QString::fromLatin1(type).toLower())},
            {QStringLiteral("info"), QLatin1String(info)},
            {QStringLiteral("appLink"), QLatin1String(appLink)},
            {QStringLiteral("webLink"), QLatin1String(webLink)},
            {QStringLiteral("rewardMoney"), QString()}};
}

// The desk manager's scores: the base scores averaged with every evaluation given.
QJsonObject agentInfo(const AgentDesk& desk, const QString& userId, const QString& assets) {
    double attitude = 4.5, speed = 4.0;
    int count = 1;
    for (const QJsonObject& evaluation : desk.evaluations) {
        attitude += evaluation.value(QStringLiteral("attitudeRating")).toString().toDouble();
        speed += evaluation.value(QStringLiteral("responseTimelyRating")).toString().toDouble();
        ++count;
    }
    attitude /= count;
    speed /= count;
    const QJsonArray channels{
        agentChannel(assets, "AGENT", "WhatsApp", "+44 20 3000 0101", "whatsapp://send?phone=442030000101",
                     "https://wa.me/442030000101"),
        agentChannel(assets, "OFFICIAL_GROUP", "Telegram", "Ovrin traders", "tg://resolve?domain=ovrin", "https://t.me/ovrin"),
    };
    return {{QStringLiteral("agentId"), kDeskAgentId},
            {QStringLiteral("name"), QStringLiteral("Emma Li")},
            {QStringLiteral("profilePhoto"), assets + QStringLiteral("/avatar/7.png")},
            {QStringLiteral("workingYears"), QStringLiteral("6")},
            {QStringLiteral("workingDays"), QStringLiteral("2190")},
            {QStringLiteral("overallRating"), QString::number((attitude + speed) / 2, 'f', 1)},
            {QStringLiteral("attitudeRating"), QString::number(attitude, 'f', 1)},
            {QStringLiteral("responseTimelyRating"), QString::number(speed, 'f', 1)},
            {QStringLiteral("allowChange"), true},
            {QStringLiteral("existEvaluation"), desk.evaluations.contains(userId)},
            {QStringLiteral("agentUserId"), 900001},
            {QStringLiteral("agentImUserId"), 800001},
            {QStringLiteral("contactInfo"), channels}};
}

} // namespace

void registerAgentApi(SandboxServer& server) {
    auto desk = std::make_shared<AgentDesk>();
    HttpRouter& api = server.api();
    SandboxServer* srv = &server;
    auto assets = [srv] { return QStringLiteral("http://127.0.0.1:%1/assets").arg(srv->port()); };

    api.get(QStringLiteral("/crm/agent/info"), ApiEnvelope::signedIn([desk, assets](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                if (desk->withoutManager.contains(userId))
                    return HttpResponse::envelope(QJsonValue::Null);
                return HttpResponse::envelope(agentInfo(*desk, userId, assets()));
            }));
    api.get(QStringLiteral("/crm/agent/evaluation"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const auto found = desk->evaluations.constFind(ApiEnvelope::userId(request));
                if (found == desk->evaluations.constEnd())
                    return HttpResponse::envelope(QJsonValue::Null);
                return HttpResponse::envelope(*found);
            }));
    api.put(QStringLiteral("/crm/agent/evaluation/update"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const QString attitude = agentText(request, "attitudeRating");
                const QString speed = agentText(request, "responseTimelyRating");
                if (agentText(request, "agentId") != kDeskAgentId)
                    return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("This is not your account manager"));
                if (!validRating(attitude) || !validRating(speed))
                    return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Please rate from 0 to 5 stars"));
                desk->evaluations.insert(ApiEnvelope::userId(request),
                                         {{QStringLiteral("agentId"), kDeskAgentId},
                                          {QStringLiteral("attitudeRating"), attitude},
                                          {QStringLiteral("responseTimelyRating"), speed},
                                          {QStringLiteral("content"), agentText(request, "content")},
                                          {QStringLiteral("image"), agentText(request, "image")},
                                          {QStringLiteral("name"), QStringLiteral("Emma Li")}});
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.post(QStringLiteral("/crm/agent/feedback"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 if (agentText(request, "agentId") != kDeskAgentId)
                     return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("This is not your account manager"));
                 if (agentText(request, "content").trimmed().isEmpty())
                     return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Please describe the problem"));
                 const QVariant change = request.params.value(QStringLiteral("applyChangeAgent"));
                 const bool applyChange = change.toString() == QLatin1String("1") || change.toString() == QLatin1String("true");
                 desk->feedback[ApiEnvelope::userId(request)].append(
                     QJsonObject{{QStringLiteral("content"), agentText(request, "content")},
                                 {QStringLiteral("image"), agentText(request, "image")},
                                 {QStringLiteral("applyChangeAgent"), applyChange}});
                 return HttpResponse::envelope(QJsonValue::Null);
             }));

    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("agent/");
    server.control().post(prefix + QStringLiteral("remove"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (userId.isEmpty())
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("userId is required"));
        desk->withoutManager.insert(userId);
        return HttpResponse::envelope(QJsonValue::Null);
    });
    server.control().get(prefix + QStringLiteral("feedback"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        return HttpResponse::envelope(desk->feedback.value(args.text(QStringLiteral("userId"))));
    });
}

} // namespace sandbox
