/*
 * Takes a user's identity documents in, lets a reviewer decide on them and tells the user the
 * outcome. A submission is checked by submissionOf, then stored together with the status
 * PendingReview; the control route "review" moves that status to Approved or Rejected, and an
 * approval also books the cash bonus. The status lives in the TradeStore and the submitted data in
 * the IdentityStore, so the routes that need both read or write them side by side. After a
 * rejection the user may submit again, while a pending or approved identity blocks a new
 * submission. All routes work on one shared IdentityState.
 */
#include "sandbox/endpoints/api/IdentityApi.h"

#include "sandbox/server/SandboxServer.h"
#include "sandbox/server/ApiEnvelope.h"
#include "sandbox/desks/content/MessageCentreStore.h"
#include "sandbox/desks/user/ConfigCatalog.h"
#include "sandbox/desks/user/UserStore.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/desks/identity/IdentityRules.h"
#include "sandbox/desks/identity/IdentityStore.h"
#include "sandbox/storage/SandboxDatabase.h"
#include "sandbox/desks/trade/BrokerTerms.h"
#include "sandbox/desks/trade/TradeStore.h"
#include "sandbox/desks/trade/TradingAccounts.h"
#include "sandbox/desks/trade/TradingEngine.h"

#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>
#include <QRegularExpression>
#include <QUrl>
#include <memory>

namespace sandbox {
namespace {

// Used for the refusals the user can correct on the form as well as for bad control requests; a
// document held by someone else has its own code below.
constexpr int kIdentityBadRequest = 400;
// The document is already bound to another account.
constexpr int kIdentityDocumentBound = 612;
// Both limits count QString characters after trimming. They serve twice, in the field list of the
// submission route and in submissionOf, so the two stay in step; the refusal text for the name
// spells out the 80 and has to follow a change.
constexpr int kIdentityNameLimit = 80;
constexpr int kIdentityDocumentNoLimit = 64;

// The cash bonus the broker grants for a verified identity.
const QString kIdentityBonus = QString::fromLatin1(broker_terms::kKycCashBonus);

// One form for both region lists, the accepted document regions and the full country list.
QJsonObject identityRegionJson(const ConfigCatalog::Country& country) {
    return QJsonObject{{QStringLiteral("code"), country.code},
                       {QStringLiteral("desc"), country.desc},
                       {QStringLiteral("phoneCode"), country.phoneCode}};
}

// A parameter that was not sent reads as an empty string, so the callers' checks treat missing and
// empty alike.
QString identityParam(const HttpRequest& request, const char* name) {
    return request.params.value(QString::fromLatin1(name)).toString();
}

// Whether the address is a picture uploaded to this back end (a file of its upload folder).
bool isUploadedPicture(const QString& address, const QString& uploadFolder) {
    // The name is letters, digits and hyphens, one dot and a short lower-case ending: "ab-1.jpg"
    // passes, while "x/ab.jpg", "..", and "ab.JPG" fail. With no slash possible, the name denotes
    // an entry directly in the upload folder.
    static const QRegularExpression fileName(QStringLiteral("^[A-Za-z0-9-]{1,64}\\.[a-z]{2,4}$"));
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || (url.scheme() != QLatin1String("http") && url.scheme() != QLatin1String("https")))
        return false;
    // path() comes percent-decoded and without the query, so an encoded slash is already a real
    // slash when the pattern is applied.
    const QString path = url.path();
    if (!path.startsWith(QLatin1String("/uploads/")))
        return false;
    const QString name = path.mid(QStringLiteral("/uploads/").size());
    // The pattern is tested before the name is joined to the folder and looked up on disk. The
    // file must exist by now, so the pictures have to be uploaded before the form is sent.
    return fileName.match(name).hasMatch() && QFileInfo(uploadFolder + u'/' + name).isFile();
}

// Filled by position in registerIdentityApi, so the order of the fields matters there. The server
// pointer and the trade reference are borrowed and must outlive the routes, whose closures share
// this object.
struct IdentityState {
    SandboxServer* server;
    IdentityStore store;
    TradeStore& trade;
    // The decision is told to the user in the system messages.
    MessageCentreStore messages;
};

// The system message that tells the user the reviewer's decision: the reason of a
// rejection, with the way back to the form; the cash bonus of an approval.
void tellTheDecision(IdentityState& state, const QString& userId, const IdentityStatus& decided, bool bonusBooked) {
    const qint64 now = MessageCentreStore::nowMs();
    if (decided.status == IdentityCheck::Rejected) {
        // The message text puts its own full stop after the reason, so trailing ones are cut:
        // "Photo is blurred.." becomes "Photo is blurred". Only the message is affected; the
        // stored reason keeps its wording.
        QString reason = decided.rejectReason.trimmed();
        while (reason.endsWith(QLatin1Char('.')))
            reason.chop(1);
        state.messages.add(userId, QStringLiteral("SYSTEM"), QStringLiteral("Identity check not passed"),
                           QStringLiteral("Your identity documents were not accepted: %1. Please correct them and submit again.")
                               .arg(reason),
                           QStringLiteral("ovrin://qvx/account/kyc"), now);
        return;
    }
    // The sentence depends on what was really booked, not on the approval alone, so a user without
    // a live account is not told of a credit.
    const QString bonus =
        bonusBooked ? QStringLiteral(" A cash bonus of %1 USD has been added to your live account.")
                          .arg(ExactDecimal::of(broker_terms::kKycCashBonus).toString(2))
                    : QString();
    state.messages.add(userId, QStringLiteral("SYSTEM"), QStringLiteral("Identity verified"),
                       QStringLiteral("Your identity has been verified.") + bonus,
                       QStringLiteral("ovrin://qvx/app/main?tab=trade"), now);
}

// The submission the request describes, or the reason it is refused.
std::optional<IdentityStore::Submission> submissionOf(IdentityState& state, HttpRequest& request, HttpResponse* refusal) {
    // Fills the caller's refusal and yields the empty optional in one step. The refusal is
    // therefore meaningful only when submissionOf returns no value.
    const auto refuse = [refusal](int code, const QString& why) {
        *refusal = HttpResponse::failure(code, why);
        return std::nullopt;
    };
    IdentityStore::Submission s;
    s.userId = ApiEnvelope::userId(request);
    s.name = identityParam(request, "name").trimmed();
    s.birthday = identityParam(request, "birthday");
    s.documentType = identityParam(request, "documentType");
    s.documentNo = identityParam(request, "documentNo").trimmed();
    s.region = identityParam(request, "region");
    // Empty parts are dropped before the photos are counted: "a,,b," gives two.
    s.photos = identityParam(request, "photos").split(QLatin1Char(','), Qt::SkipEmptyParts);
    s.submittedAt = QDateTime::currentMSecsSinceEpoch();
    if (s.name.isEmpty() || s.name.size() > kIdentityNameLimit)
        return refuse(kIdentityBadRequest, QStringLiteral("Please enter your legal name (at most 80 characters)"));
    // The date is written back and compared, so only the exact form passes and the stored text is
    // the canonical one. "2001-02-30" fails because there is no such day.
    const QDate birth = QDate::fromString(s.birthday, QStringLiteral("yyyy-MM-dd"));
    if (!birth.isValid() || birth.toString(QStringLiteral("yyyy-MM-dd")) != s.birthday)
        return refuse(kIdentityBadRequest, QStringLiteral("Please enter your date of birth"));
    if (!identity_rules::knownDocumentType(s.documentType))
        return refuse(kIdentityBadRequest, QStringLiteral("Please choose a document type"));
    if (s.documentNo.isEmpty() || s.documentNo.size() > kIdentityDocumentNoLimit)
        return refuse(kIdentityBadRequest, QStringLiteral("Please enter the document number"));
    // The region's rule has to be found first, as the age limit and the number of photos below
    // come from it.
    const std::optional<identity_rules::RegionRule> rule = identity_rules::rule(s.region);
    if (!rule)
        return refuse(kIdentityBadRequest, QStringLiteral("Documents of this region are not accepted"));
    // Age is counted on the server's current date. With an adultAge of 18, someone who turns 18
    // today passes and 17 is refused.
    const int age = identity_rules::ageOn(birth, QDate::currentDate());
    if (age < rule->adultAge)
        return refuse(kIdentityBadRequest, QStringLiteral("You must be at least %1 years old").arg(rule->adultAge));
    // The number must match exactly; a photo too many is refused just like a missing one.
    if (s.photos.size() != rule->photoCount())
        return refuse(kIdentityBadRequest, QStringLiteral("Please upload %1 photos").arg(rule->photoCount()));
    const QString uploads = state.server->dataDir() + QStringLiteral("/uploads");
    for (const QString& photo : std::as_const(s.photos))
        if (!isUploadedPicture(photo, uploads))
            return refuse(kIdentityBadRequest, QStringLiteral("Please upload the photos again"));
    // Another user's claim on the same type and number blocks this one unless that user's identity
    // was rejected, which frees the document. The holder's own resubmission is not hindered, since
    // the lookup leaves the caller out.
    const QString holder = state.store.otherHolderOf(s.documentType, s.documentNo, s.userId);
    if (!holder.isEmpty() && state.trade.identity(holder).status != IdentityCheck::Rejected)
        return refuse(kIdentityDocumentBound, QStringLiteral("This document is bound to another account"));
    return s;
}

// The routes of the app. The full country list at the end answers without a session; the others
// need a signed-in user.
void registerIdentityEndpoints(HttpRouter& api, const std::shared_ptr<IdentityState>& state) {
    api.get(QStringLiteral("/user/info/identity/region/list"), ApiEnvelope::signedIn([](HttpRequest&) {
                QJsonArray list;
                // Only regions that have a rule are listed, the same rules submissionOf accepts;
                // the catalogue merely adds description and phone code.
                for (const identity_rules::RegionRule& rule : identity_rules::regions())
                    list.append(identityRegionJson(ConfigCatalog::country(rule.code)));
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/user/auth/documentType"), ApiEnvelope::signedIn([](HttpRequest&) {
                QJsonArray list;
                for (const identity_rules::DocumentType& type : identity_rules::documentTypes())
                    list.append(QJsonObject{{QStringLiteral("type"), type.type}, {QStringLiteral("name"), type.name}});
                return HttpResponse::envelope(list);
            }));
    api.get(QStringLiteral("/user/info/identity/pageInfo"), ApiEnvelope::signedIn([](HttpRequest& request) {
                // Reads the same rule that submissionOf enforces, so the form asks for what the
                // check will demand.
                const std::optional<identity_rules::RegionRule> rule = identity_rules::rule(identityParam(request, "region"));
                if (!rule)
                    return HttpResponse::failure(kIdentityBadRequest, QStringLiteral("Documents of this region are not accepted"));
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("adultAge"), rule->adultAge},
                                                          {QStringLiteral("provideAddrProof"), rule->addressProof},
                                                          {QStringLiteral("provideSelfieWithID"), rule->selfieWithId}});
            }));
    api.put(QStringLiteral("/user/info/update/identity/audit"),
            {fields::text(QStringLiteral("name"), kIdentityNameLimit), fields::date(QStringLiteral("birthday")),
             fields::id(QStringLiteral("documentType")), fields::text(QStringLiteral("documentNo"), kIdentityDocumentNoLimit),
             fields::id(QStringLiteral("region")), fields::uploads(QStringLiteral("photos"), 4)},
            ApiEnvelope::signedIn([state](HttpRequest& request) {
                const QString userId = ApiEnvelope::userId(request);
                // None and Rejected go on to a submission. The two statuses refused here keep the
                // data under review, or already approved, from being replaced by the user.
                const IdentityStatus current = state->trade.identity(userId);
                if (current.status == IdentityCheck::Approved)
                    return HttpResponse::failure(kIdentityBadRequest, QStringLiteral("Your identity is already verified"));
                if (current.status == IdentityCheck::PendingReview)
                    return HttpResponse::failure(kIdentityBadRequest, QStringLiteral("Your identity is in review"));
                HttpResponse refusal;
                const std::optional<IdentityStore::Submission> submission = submissionOf(*state, request, &refusal);
                if (!submission)
                    return refusal;
                // A bonus already on record is carried over, and the default is used only when
                // there is none. The empty string clears the reason of an earlier rejection, so a
                // user who submits again no longer shows it while waiting.
                const IdentityStatus pending{IdentityCheck::PendingReview, current.bonus.isEmpty() ? kIdentityBonus : current.bonus, QString(),
                                             submission->name, submission->documentType, submission->documentNo};
                // The data and the pending status belong together: a saved submission without the
                // status could not be reviewed, and a status without data would leave nothing to
                // review. If save fails, setIdentity is not called and the request answers 500.
                if (!state->store.database().transaction(
                        [&] { return state->store.save(*submission) && state->trade.setIdentity(userId, pending); }))
                    return HttpResponse::failure(500, QStringLiteral("The identity data could not be stored"));
                return HttpResponse::envelope(QJsonValue::Null);
            }));
    // Only the caller's own submission: the session names the user, never a parameter.
    api.get(QStringLiteral("/user/info/identity/submission"), ApiEnvelope::signedIn([state](HttpRequest& request) {
                const std::optional<IdentityStore::Submission> s = state->store.submission(ApiEnvelope::userId(request));
                // Nothing submitted yet is a normal answer with null data, not an error.
                if (!s)
                    return HttpResponse::envelope(QJsonValue::Null);
                return HttpResponse::envelope(QJsonObject{{QStringLiteral("name"), s->name},
                                                          {QStringLiteral("birthday"), s->birthday},
                                                          {QStringLiteral("documentType"), s->documentType},
                                                          {QStringLiteral("documentNo"), s->documentNo},
                                                          {QStringLiteral("region"), s->region},
                                                          {QStringLiteral("photos"), QJsonArray::fromStringList(s->photos)}});
            }));
    api.get(QStringLiteral("/common/region/code"), [](HttpRequest&) {
        QJsonArray list;
        for (const ConfigCatalog::Country& country : ConfigCatalog::countries())
            list.append(identityRegionJson(country));
        return HttpResponse::envelope(list);
    });
}

// The reviewer's side. These routes take the user from the userId parameter instead of a session.
void registerIdentityControl(HttpRouter& control, const std::shared_ptr<IdentityState>& state) {
    const QString prefix = SandboxServer::kControlPrefix + QStringLiteral("identity/");
    control.post(prefix + QStringLiteral("review"), [state](HttpRequest& request) {
        ControlArgs args(request);
        const QString userId = args.text(QStringLiteral("userId"));
        // An unknown result text gives no value and becomes None, which the check below refuses
        // together with every status other than the two decisions.
        const std::optional<IdentityCheck> decision = identityChecks().of(args.text(QStringLiteral("result")));
        const IdentityCheck result = decision.value_or(IdentityCheck::None);
        const QString reason = args.text(QStringLiteral("rejectReason"));
        if (userId.isEmpty() || (result != IdentityCheck::Approved && result != IdentityCheck::Rejected))
            args.reject(QStringLiteral("userId and result (APPROVED or REJECTED) are required"));
        else if (result == IdentityCheck::Rejected && reason.trimmed().isEmpty())
            args.reject(QStringLiteral("a rejection needs its rejectReason"));
        if (!args.ok())
            return HttpResponse::failure(kIdentityBadRequest, args.error());
        // Only a pending identity can be decided. A repeated approval finds Approved here and is
        // refused before it gets near the bonus, so the same decision does not pay twice.
        IdentityStatus status = state->trade.identity(userId);
        if (status.status != IdentityCheck::PendingReview)
            return HttpResponse::failure(kIdentityBadRequest, QStringLiteral("The user has no identity in review"));
        // The record was read from the store and only status and reason change, so name, document
        // and bonus go back as they were. A reason sent along with an approval is dropped.
        status.status = result;
        status.rejectReason = result == IdentityCheck::Rejected ? reason : QString();
        // An approval grants the identity cash bonus to the live account, with the decision.
        TradingAccounts& accounts = state->server->tradingAccounts();
        // Declared outside the transaction because the message afterwards needs to know whether a
        // credit was booked.
        bool bonusBooked = false;
        if (!state->store.database().transaction([&] {
                bonusBooked = false;
                if (!state->trade.setIdentity(userId, status))
                    return false;
                // A rejection is complete with the status and books nothing.
                if (result != IdentityCheck::Approved)
                    return true;
                // Returning from inside the loop means that the first live account gets the credit
                // and later ones get none. If the booking fails, the whole body reports failure,
                // so the approval is not answered as done without its bonus.
                for (const TradeAccount& account : accounts.of(userId))
                    if (!account.isDemo())
                        return bonusBooked = accounts
                                                 .bookCredit(account, QLatin1String(broker_terms::kKycCashBonus),
                                                             QStringLiteral("Identity verified: cash bonus"),
                                                             QStringLiteral("CASH_BONUS"))
                                                 .ok();
                // Reached when the user has no live account: the approval stands, without a bonus.
                return true;
            }))
            return HttpResponse::failure(500, QStringLiteral("The identity status could not be stored"));
        // The live account is usable, or stays under review with the reason, from now on: the
        // store tells the user's topic ("IDENTITY").
        tellTheDecision(*state, userId, status, bonusBooked);
        return HttpResponse::envelope(QJsonObject{{QStringLiteral("status"), identityChecks().text(status.status)},
                                                  {QStringLiteral("rejectReason"), status.rejectReason}});
    });
    // Status and reason are in every answer; the key "submission" appears only when the user has
    // submitted something. It carries submittedAt in epoch milliseconds, which the user's own
    // route leaves out.
    control.get(prefix + QStringLiteral("submission"), [state](HttpRequest& request) {
        const QString userId = request.params.value(QStringLiteral("userId")).toString();
        const IdentityStatus status = state->trade.identity(userId);
        QJsonObject answer{{QStringLiteral("status"), identityChecks().text(status.status)},
                           {QStringLiteral("rejectReason"), status.rejectReason}};
        if (const std::optional<IdentityStore::Submission> s = state->store.submission(userId))
            answer.insert(QStringLiteral("submission"),
                          QJsonObject{{QStringLiteral("name"), s->name},
                                      {QStringLiteral("birthday"), s->birthday},
                                      {QStringLiteral("documentType"), s->documentType},
                                      {QStringLiteral("documentNo"), s->documentNo},
                                      {QStringLiteral("region"), s->region},
                                      {QStringLiteral("photos"), QJsonArray::fromStringList(s->photos)},
                                      {QStringLiteral("submittedAt"), s->submittedAt}});
        return HttpResponse::envelope(answer);
    });
}

} // namespace

// Builds the shared state and hands it to both registrations, so a submission from the app and the
// review that follows work on the same stores. The state must be complete before the routes are
// bound to it.
void registerIdentityApi(SandboxServer& server) {
    auto state = std::make_shared<IdentityState>(IdentityState{&server, IdentityStore(server.database()),
                                                               server.tradingAccounts().engine().store(),
                                                               MessageCentreStore(server.database(), &server.market())});
    UserStore* users = &server.tradingAccounts().users();
    // Gives the message store a way to ask when a user registered, looked up at each call; an
    // unknown user counts as 0. The closure holds a plain pointer to the user store, which must
    // live as long as the state.
    state->messages.setRegisteredAt([users](const QString& userId) {
        const std::optional<UserStore::User> user = users->findById(userId);
        return user ? user->createdMs : qint64(0);
    });
    registerIdentityEndpoints(server.api(), state);
    registerIdentityControl(server.control(), state);
}

} // namespace sandbox
