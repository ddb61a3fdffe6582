/*
 * Serves one fixed account manager to signed-in users and keeps what they say about that manager.
 * The HTTP handlers check the input, then go through a single shared AgentDesk, which holds the
 * SQL for three tables. Ratings stored by the update route flow back into the scores of the info
 * route, since these are recomputed from the table on each call. The control routes act on the
 * same desk: a removal there makes the info route answer with null data.
 */
#include "sandbox/endpoints/api/AgentApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/storage/RecordColumns.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/BrokerTerms.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <memory>

namespace sandbox {

namespace {

// The evaluation update and the feedback route refuse a request whose agentId differs from this
// one.
const QString kDeskAgentId = QStringLiteral("AG1001");

// A user's evaluation of their manager: the two ratings are decimal texts.
struct AgentEvaluation {
    // Kept as the text the user sent, so "4.50" is given back as "4.50"; ratings() converts to
    // numbers only for averaging.
    QString attitude;
    QString speed;
    QString content;
    QString image;
};

// names() fills the SELECT and reader() decodes its rows, so both follow this one list. A new
// field needs an entry here and a column in the table.
const RecordColumns<AgentEvaluation> kAgentEvaluationColumns{
    {"attitude", &AgentEvaluation::attitude},
    {"speed", &AgentEvaluation::speed},
    {"content", &AgentEvaluation::content},
    {"image", &AgentEvaluation::image},
};

// One feedback a user sent.
struct AgentFeedback {
    QString content;
    QString image;
    bool applyChange = false;
};

const RecordColumns<AgentFeedback> kAgentFeedbackColumns{
    {"content", &AgentFeedback::content},
    {"image", &AgentFeedback::image},
    {"apply_change", &AgentFeedback::applyChange},
};

// The evaluations, the feedback and the users without a manager, in the sandbox database
// (area "agent").
class AgentDesk {
public:
    // Creates the tables under version 1 of the "agent" area and keeps the outcome in m_ready,
    // which must be checked before the desk is used. The primary key on agent_evaluations.user_id
    // is what limits a user to one evaluation and what the upsert in evaluate() conflicts on. The
    // feedback index matches the filter and the order of feedback().
    explicit AgentDesk(SandboxDatabase& db) : m_db(db) {
        m_ready = m_db.migrate(
            QStringLiteral("agent"),
            {{1, "CREATE TABLE agent_evaluations ("
                 " user_id TEXT PRIMARY KEY, attitude TEXT NOT NULL, speed TEXT NOT NULL, content TEXT NOT NULL,"
                 " image TEXT NOT NULL, update_time INTEGER NOT NULL);"
                 "CREATE TABLE agent_feedback ("
                 " id INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, content TEXT NOT NULL,"
                 " image TEXT NOT NULL, apply_change INTEGER NOT NULL, create_time INTEGER NOT NULL);"
                 "CREATE INDEX agent_feedback_by_user ON agent_feedback (user_id, id);"
                 "CREATE TABLE agent_unassigned (user_id TEXT PRIMARY KEY);"}});
    }
    bool isReady() const { return m_ready; }

    // Gives nullopt when the user has not rated yet. The info route uses only that presence, for
    // existEvaluation, while the evaluation route sends the object itself.
    std::optional<QJsonObject> evaluation(const QString& userId) {
        const std::optional<AgentEvaluation> stored = sqlFirstRow(
            m_db.query(QStringLiteral("SELECT %1 FROM agent_evaluations WHERE user_id = ?").arg(kAgentEvaluationColumns.names()),
                       userId),
            kAgentEvaluationColumns.reader());
        if (!stored)
            return std::nullopt;
        return QJsonObject{{QStringLiteral("agentId"), kDeskAgentId},
                           {QStringLiteral("attitudeRating"), stored->attitude},
                           {QStringLiteral("responseTimelyRating"), stored->speed},
                           {QStringLiteral("content"), stored->content},
                           {QStringLiteral("image"), stored->image},
                           {QStringLiteral("name"), QStringLiteral("Emma Li")}};
    }
    // Inserts the first evaluation and overwrites all its fields on later ones, so an update
    // without content or image clears the earlier text. COALESCE turns a NULL into '' because both
    // columns are NOT NULL and would refuse the row. The ratings get no such fallback: the caller
    // must have passed them through validRating().
    bool evaluate(const QString& userId, const QString& attitude, const QString& speed, const QString& content,
                  const QString& image) {
        return m_db.query(QStringLiteral("INSERT INTO agent_evaluations (user_id, attitude, speed, content, image,"
                                         " update_time) VALUES (?, ?, ?, COALESCE(?, ''), COALESCE(?, ''), ?) ON CONFLICT (user_id) DO UPDATE SET"
                                         " attitude = excluded.attitude, speed = excluded.speed, content = excluded.content,"
                                         " image = excluded.image, update_time = excluded.update_time"),
                          userId, attitude, speed, content, image, QDateTime::currentMSecsSinceEpoch())
            .run();
    }
    // Every evaluation's two ratings.
    QList<QPair<double, double>> ratings() {
        QList<QPair<double, double>> found;
        for (const AgentEvaluation& evaluation :
             sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM agent_evaluations").arg(kAgentEvaluationColumns.names())),
                     kAgentEvaluationColumns.reader()))
            found.append(qMakePair(evaluation.attitude.toDouble(), evaluation.speed.toDouble()));
        return found;
    }
    // Each call adds a row, so the same feedback sent twice is listed twice.
    bool addFeedback(const QString& userId, const QString& content, const QString& image, bool applyChange) {
        return m_db.query(QStringLiteral("INSERT INTO agent_feedback (user_id, content, image, apply_change, create_time)"
                                         " VALUES (?, COALESCE(?, ''), COALESCE(?, ''), ?, ?)"),
                          userId, content, image, applyChange, QDateTime::currentMSecsSinceEpoch())
            .run();
    }
    // The autoincrementing id gives the order of arrival, so sorting by it lists the oldest first
    // without relying on the clock. A user without feedback gets an empty array.
    QJsonArray feedback(const QString& userId) {
        QJsonArray list;
        for (const AgentFeedback& item :
             sqlRows(m_db.query(QStringLiteral("SELECT %1 FROM agent_feedback WHERE user_id = ? ORDER BY id")
                                    .arg(kAgentFeedbackColumns.names()),
                                userId),
                     kAgentFeedbackColumns.reader()))
            list.append(QJsonObject{{QStringLiteral("content"), item.content},
                                    {QStringLiteral("image"), item.image},
                                    {QStringLiteral("applyChangeAgent"), item.applyChange}});
        return list;
    }
    // Only the existence of a row matters; the reader returns a dummy value so that has_value()
    // can tell a row from none.
    bool withoutManager(const QString& userId) {
        return sqlFirstRow(m_db.query(QStringLiteral("SELECT 1 FROM agent_unassigned WHERE user_id = ?"), userId),
                           [](const SqlStatement&) { return true; })
            .has_value();
    }
    // OR IGNORE makes a repeated removal succeed without a second row, where a plain INSERT would
    // fail on the primary key.
    bool removeManager(const QString& userId) {
        return m_db.query(QStringLiteral("INSERT OR IGNORE INTO agent_unassigned (user_id) VALUES (?)"), userId).run();
    }

private:
    SandboxDatabase& m_db;
    bool m_ready = false;
};

// A missing parameter comes back as an empty string, so callers cannot tell it from one sent
// empty.
QString agentText(const HttpRequest& request, const char* key) {
    return request.params.value(QLatin1String(key)).toString();
}

// A rating the user gives: 0 to 5.
bool validRating(const QString& text) {
    // Both bounds are included and fractions are allowed: "4.5" and "5" pass, "5.1" does not.
    // Empty or non-numeric text fails through ok, and "nan", which Qt does parse, fails the
    // comparisons.
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0 && value <= 5;
}

// The icon path is derived from the type in lower case: "OFFICIAL_GROUP" becomes
// "/menu/service-official_group.png" below the assets address. A new type therefore needs an image
// of that name.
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
QJsonObject agentInfo(AgentDesk& desk, const QString& userId, const QString& assets) {
    // The base scores weigh as much as one evaluation, so count starts at 1 and the division below
    // never meets zero. With a single evaluation of 2.5 and 5, attitude is (4.5 + 2.5) / 2 = 3.5
    // and speed is (4.0 + 5) / 2 = 4.5, giving an overall 4.0.
    double attitude = 4.5, speed = 4.0;
    int count = 1;
    for (const auto& [given, quick] : desk.ratings()) {
        attitude += given;
        speed += quick;
        ++count;
    }
    attitude /= count;
    speed /= count;
    const QJsonArray channels{
        agentChannel(assets, "AGENT", "WhatsApp", "+44 20 3000 0101", "whatsapp://send?phone=442030000101",
                     "https://wa.me/442030000101"),
        agentChannel(assets, "OFFICIAL_GROUP", "Telegram", "Ovrin traders", "tg://resolve?domain=ovrin", "https://t.me/ovrin"),
    };
    // The overall rating is taken from the unrounded averages, so it can differ slightly from the
    // mean of the two rounded ratings shown beside it.
    return {{QStringLiteral("agentId"), kDeskAgentId},
            {QStringLiteral("name"), QStringLiteral("Emma Li")},
            {QStringLiteral("profilePhoto"), assets + QStringLiteral("/avatar/7.png")},
            {QStringLiteral("workingYears"), QStringLiteral("6")},
            {QStringLiteral("workingDays"), QStringLiteral("2190")},
            {QStringLiteral("overallRating"), QString::number((attitude + speed) / 2, 'f', 1)},
            {QStringLiteral("attitudeRating"), QString::number(attitude, 'f', 1)},
            {QStringLiteral("responseTimelyRating"), QString::number(speed, 'f', 1)},
            {QStringLiteral("allowChange"), true},
            {QStringLiteral("existEvaluation"), desk.evaluation(userId).has_value()},
            {QStringLiteral("agentUserId"), 900001},
            {QStringLiteral("agentImUserId"), 800001},
            {QStringLiteral("contactInfo"), channels}};
}

} // namespace

// Registers the routes only once the tables are ready; if the migration failed, none of them
// exist. The handlers share ownership of the desk, which keeps it alive after this function
// returns. The desk itself holds only a reference to the database, so the database must outlive
// the handlers.
void registerAgentApi(SandboxServer& server) {
    auto desk = std::make_shared<AgentDesk>(server.database());
    if (!desk->isReady())
        return;
    HttpRouter& api = server.api();
    SandboxServer* srv = &server;
    // A lambda rather than a finished string, so the port is read on each request and not fixed at
    // registration.
    auto assets = [srv] { return QStringLiteral("http://127.0.0.1:%1/assets").arg(srv->port()); };

    api.get(QStringLiteral("/crm/agent/info"), ApiEnvelope::signedIn([desk, assets](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                // A removed manager is a successful answer with null data, not an error. This must
                // come before agentInfo(), which does not look at the removal itself.
                if (desk->withoutManager(userId))
                    return HttpResponse::envelope(QJsonValue::Null);
                return HttpResponse::envelope(agentInfo(*desk, userId, assets()));
            }));
    api.get(QStringLiteral("/crm/agent/evaluation"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const std::optional<QJsonObject> found = desk->evaluation(ApiEnvelope::userId(request));
                if (!found)
                    return HttpResponse::envelope(QJsonValue::Null);
                return HttpResponse::envelope(*found);
            }));
    api.put(QStringLiteral("/crm/agent/evaluation/update"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                const QString attitude = agentText(request, "attitudeRating");
                const QString speed = agentText(request, "responseTimelyRating");
                // The agent is checked before the ratings, so a request wrong in both respects is
                // told about the agent.
                if (agentText(request, "agentId") != kDeskAgentId)
                    return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("This is not your account manager"));
                if (!validRating(attitude) || !validRating(speed))
                    return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Please rate from 0 to 5 stars"));
                if (!desk->evaluate(ApiEnvelope::userId(request), attitude, speed, agentText(request, "content"),
                                    agentText(request, "image")))
                    return HttpResponse::failure(500, QStringLiteral("The evaluation could not be kept"));
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    api.post(QStringLiteral("/crm/agent/feedback"), ApiEnvelope::signedIn([desk](HttpRequest& request) {
                 if (agentText(request, "agentId") != kDeskAgentId)
                     return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("This is not your account manager"));
                 // Trimming serves only this test, which refuses content made of blanks; the text
                 // is stored as it was sent.
                 if (agentText(request, "content").trimmed().isEmpty())
                     return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("Please describe the problem"));
                 // Going through text accepts a boolean true as well as the strings "1" and
                 // "true". Anything else counts as false, including "TRUE" and a missing
                 // parameter.
                 const QVariant change = request.params.value(QStringLiteral("applyChangeAgent"));
                 const bool applyChange = change.toString() == QLatin1String("1") || change.toString() == QLatin1String("true");
                 if (!desk->addFeedback(ApiEnvelope::userId(request), agentText(request, "content"),
                                        agentText(request, "image"), applyChange))
                     return HttpResponse::failure(500, QStringLiteral("The feedback could not be kept"));
                 return HttpResponse::envelope(QJsonValue::Null);
             }));

    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("agent/");
    // Control routes are not wrapped in signedIn; the user they act on is named by the userId
    // argument instead.
    server.control().post(prefix + QStringLiteral("remove"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        if (userId.isEmpty())
            return HttpResponse::failure(broker_terms::kBadRequest, QStringLiteral("userId is required"));
        if (!desk->removeManager(userId))
            return HttpResponse::failure(500, QStringLiteral("not stored"));
        return HttpResponse::envelope(QJsonValue::Null);
    });
    server.control().get(prefix + QStringLiteral("feedback"), [desk](HttpRequest& request) {
        ControlArgs args(request);
        return HttpResponse::envelope(desk->feedback(args.text(QStringLiteral("userId"))));
    });
}

} // namespace sandbox
