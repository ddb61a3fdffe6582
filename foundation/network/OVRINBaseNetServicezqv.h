#pragma once

#include "foundation/network/OVRINNetworkConfig.h"
#include "foundation/network/OVRINResponseResultzqv.h"
#include "foundation/network/ZQHNetWorkManager.h"
#include "platform/network/HttpRequest.h"

#include <QString>
#include <QVariantMap>
#include <functional>

using HttpMethod = platform::HttpMethod;

class QWidget;

// Base of every network service. A service names a verb (HttpMethod), a path, parameters
// and the model type it expects, through the one funnel request(); the base builds the
// address from the front domain, adds the device and session headers, encrypts the
// parameters of POST and PUT, sends through the HTTP manager, turns the reply into the
// response envelope (mapping the payload onto the model type, with the kind of a failure
// in NetFailure), raises the account-restricted alert for code 540 and calls the
// completion on the main thread. Every request returns its task, which callers may keep
// to cancel. tellIfFailed() is the one way to tell the user that their action failed.
class OVRINBaseNetServicezqv {
public:
    using Completion = std::function<void(const OVRINResponseResultzqv& result)>;

    // Account restricted: the one app-wide alert is raised for every such reply.
    static constexpr qint64 kAccountRestrictedCode = 540;
    // Not signed in: a reply to a request that carried a token tells the session that the
    // server no longer knows that token (before the caller hears of it).
    static constexpr qint64 kSessionRejectedCode = 401;

    // Turns the diagnostics of the shared plain manager off. Done by the first request.
    static void load();

    // The front domain of the run information joined with the path.
    static QString appendPathWithSuffix(const QString& suffixPath);
    static QString pathWithDomain(const QString& domain, const QString& suffixPath);
    // "GeneralParam", then "Authorization" for the session's token; "Idempotency-Key"
    // when a key is given.
    static ZQHHeaderDic ovrin_generateRequestHeader(const QString& idempotencyKey = QString());
    // The headers a write goes with: with its caller's key (a confirmation's), else with a
    // key of its own for this send. The HTTP stack sends a request again by itself when its
    // connection closes before any answer, writes included; with a key the server answers
    // that repeat with the first answer instead of booking it again. A GET goes as it is.
    static ZQHHeaderDic keyedWrite(ZQHHeaderDic headers, HttpMethod method);

    // The standard request to `path` on the front domain (doRequestWithUrl with
    // appendPathWithSuffix): the one funnel of the services. A request that moves money or
    // places, changes or cancels an order carries the key of its confirmation
    // (OVRINIdempotencyKeyzqv) as the "Idempotency-Key" header, and goes to a definite
    // answer through KeyedRequests (a lost answer is asked about before the caller hears of
    // it); without one, a write carries a key of its own for its send (keyedWrite()).
    static ZQHTask request(HttpMethod method, const QString& path, const QVariantMap& parms,
                           const OVRINModelClass& modelClass, Completion onCompletionBlock,
                           const QString& idempotencyKey = QString());
    template <class Model = void>
    static ZQHTask request(HttpMethod method, const QString& path, const QVariantMap& parms,
                           Completion onCompletionBlock, const QString& idempotencyKey = QString()) {
        return request(method, path, parms, OVRINModelClass::of<Model>(), std::move(onCompletionBlock),
                       idempotencyKey);
    }
    // The same with the parameters as an encrypted JSON body through the JSON manager
    // (15 s), for the calls whose parameters nest lists or objects.
    static ZQHTask requestJson(HttpMethod method, const QString& path, const QVariantMap& parms,
                               const OVRINModelClass& modelClass, Completion onCompletionBlock,
                               const QString& idempotencyKey = QString());

    // Tells the user that an action they took failed: the server's message, else
    // `fallback`, else the network error text, as a short notice over `over` (the key
    // window when null). True when the result failed (and was told).
    static bool tellIfFailed(const OVRINResponseResultzqv& result, QWidget* over = nullptr,
                             const QString& fallback = QString());

    // The standard request: common headers; POST and PUT encrypted as form text, GET and
    // DELETE with their parameters in the query.
    static ZQHTask doRequestWithUrl(const QString& url, const QVariantMap& parms, HttpMethod method,
                                    const OVRINModelClass& modelClass, Completion onCompletionBlock);
    template <class Model = void>
    static ZQHTask doRequestWithUrl(const QString& url, const QVariantMap& parms, HttpMethod method,
                                    Completion onCompletionBlock) {
        return doRequestWithUrl(url, parms, method, OVRINModelClass::of<Model>(), std::move(onCompletionBlock));
    }
    // Encrypted as form text when the flag is set.
    static ZQHTask doRequestWithUrl_encryptParms(const QString& url, const QVariantMap& parms,
                                                 const ZQHHeaderDic& headFiled, HttpMethod method,
                                                 const OVRINModelClass& modelClass, bool encryptParms,
                                                 Completion onCompletionBlock);
    // The general request: None as given, Form encrypted form text, Json encrypted JSON body
    // through the JSON manager (15 s).
    static ZQHTask doRequestWithUrl_encryptMethod(const QString& url, const QVariantMap& parms,
                                                  const ZQHHeaderDic& headFiled, HttpMethod method,
                                                  const OVRINModelClass& modelClass, OVRINEncryptMethod encryptMethod,
                                                  Completion onCompletionBlock);
    // Encrypted as form text whatever the verb.
    static ZQHTask doEncryptRequestWithUrl(const QString& url, const QVariantMap& parms, HttpMethod method,
                                           const OVRINModelClass& modelClass, Completion onCompletionBlock);
    // Through the plain manager; the completion gets the manager's answer unparsed.
    static ZQHTask doNoneParseRequestWithUrl(const QString& url, const QVariantMap& parms,
                                             const ZQHHeaderDic& headFiled, HttpMethod method, bool encryptParms,
                                             ZQHNetWorkManager::Completion onCompletionBlock);

    // Builds the envelope, maps the payload, schedules the 540 alert and delivers on the
    // main thread.
    static void parseOCResponseObject(const std::optional<QByteArray>& responseObject,
                                      const OVRINModelClass& modelClass, const std::optional<ZQHNetError>& error,
                                      const Completion& onCompletionBlock);

    // The parameters with `accountId` of the current trading account in front (the given
    // ones win).
    static QVariantMap assembleAccountWithParms(const QVariantMap& parms);

private:
    static ZQHTask failWithoutAddress(const OVRINModelClass& modelClass, const Completion& onCompletionBlock);
};
