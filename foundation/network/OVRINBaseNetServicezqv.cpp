/*
 * Turns a path or URL with its parameters into a sent request, and the answer into a result the
 * caller hears on the main thread. Requests whose answer is to be parsed meet in
 * doRequestWithUrl_encryptMethod(), which adds a key to writes, encrypts and picks the manager; a
 * call with an idempotency key gets there through KeyedRequests. The answer then goes through
 * parseOCResponseObject(), and a rejected session is reported before the caller's completion runs.
 * doNoneParseRequestWithUrl() stays outside this path and hands on the manager's answer unparsed.
 */
#include "foundation/network/OVRINBaseNetServicezqv.h"

#include "foundation/network/OVRINAccountRestrictedAlertzqv.h"
#include "foundation/network/KeyedRequests.h"
#include "foundation/network/OVRINIdempotencyKeyzqv.h"
#include "foundation/network/OVRINNetworkApplicationJSONManager.h"
#include "foundation/network/OVRINNetworkHooks.h"
#include "foundation/util/NoticePresenter.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/network/HttpClient.h"

namespace {

// Queued on the main queue by parseOCResponseObject(), whatever thread the answer came on.
void showAccountRestrictedAlert() {
    OVRINAccountRestrictedAlertzqv alert;
    alert.title = OVRINNetworkHooks::localized(QStringLiteral("Account_Restricted"));
    alert.content = OVRINNetworkHooks::localized(QStringLiteral("Account_Restricted_Desc"));
    alert.serviceTitle = OVRINNetworkHooks::localized(QStringLiteral("Setting_Service_Title"));
    alert.serviceLink = QStringLiteral("tradix://qvx/app/service");
    alert.cancelTitle = OVRINNetworkHooks::localized(QStringLiteral("Btn_Cancel"));
    OVRINNetworkHooks::presentAccountRestrictedAlert(alert);
}

// The session token a request carries, empty for none.
QString bearerToken(const ZQHHeaderDic& headers) {
    // "Bearer abc" gives "abc"; a missing header or another scheme gives an empty string, and a
    // rejection of such a request is then not reported as the end of a session.
    const QString value = headers.value(QStringLiteral("Authorization"));
    const QString prefix = QStringLiteral("Bearer ");
    return value.startsWith(prefix) ? value.mid(prefix.size()).trimmed() : QString();
}

// The verb as the HTTP managers take it.
QString verbName(HttpMethod method) { return QString::fromLatin1(platform::HttpRequest::methodName(method)); }

} // namespace

void OVRINBaseNetServicezqv::load() {
    // A static local is initialised once, on the first call, so the log is switched off before the
    // first request and a later call does not touch the setting again.
    static const bool loaded = [] {
        ZQHNetWorkManager::sharedInstance().setLogEnable(false);
        return true;
    }();
    Q_UNUSED(loaded);
}

// The domain is read when the URL is built, so a URL kept by a caller does not follow a later
// change of domain.
QString OVRINBaseNetServicezqv::appendPathWithSuffix(const QString& suffixPath) {
    return pathWithDomain(OVRINNetworkHooks::currentFrontDomain(), suffixPath);
}

QString OVRINBaseNetServicezqv::pathWithDomain(const QString& domain, const QString& suffixPath) {
    return OVRINNetworkConfig::urlWithDomian(domain, suffixPath);
}

// Reads the token the session holds at this moment. With an empty key no key header is set here;
// keyedWrite() still adds one when the request turns out to be a write.
ZQHHeaderDic OVRINBaseNetServicezqv::ovrin_generateRequestHeader(const QString& idempotencyKey) {
    ZQHHeaderDic headers = OVRINNetworkConfig::requestGeneralDeviceInfoHeaderFiled();
    headers.insert(OVRINNetworkConfig::requestAppAccountHeaderFiled(OVRINNetworkHooks::currentToken()));
    if (!idempotencyKey.isEmpty())
        headers.insert(QString::fromLatin1(OVRINIdempotencyKeyzqv::kHeaderName), idempotencyKey);
    return headers;
}

// A key already in the headers must stay: KeyedRequests puts its key there and later asks the
// server about that same key, so replacing it here would make the question miss the request. A Get
// passes unchanged; any other method without a key takes one from makeKey().
ZQHHeaderDic OVRINBaseNetServicezqv::keyedWrite(ZQHHeaderDic headers, HttpMethod method) {
    const QString name = QString::fromLatin1(OVRINIdempotencyKeyzqv::kHeaderName);
    if (method != HttpMethod::Get && !headers.contains(name))
        headers.insert(name, OVRINIdempotencyKeyzqv::makeKey());
    return headers;
}

ZQHTask OVRINBaseNetServicezqv::request(HttpMethod method, const QString& path, const QVariantMap& parms,
                                        const OVRINModelClass& modelClass, Completion onCompletionBlock,
                                        const QString& idempotencyKey) {
    // KeyedRequests is given the path and not the URL, since it names the path again when it asks
    // for the outcome, and it adds the domain itself on each send.
    if (idempotencyKey.isEmpty())
        return doRequestWithUrl(appendPathWithSuffix(path), parms, method, modelClass, std::move(onCompletionBlock));
    // The same choice as in doRequestWithUrl(): Post and Put go as an encrypted form, other
    // methods with plain parameters. The two must agree, or a request would change its form just
    // because it has a key.
    const bool encrypt = method == HttpMethod::Post || method == HttpMethod::Put;
    return KeyedRequests::send(idempotencyKey,
                               {method, path, parms, encrypt ? OVRINEncryptMethod::Form : OVRINEncryptMethod::None},
                               modelClass, std::move(onCompletionBlock));
}

ZQHTask OVRINBaseNetServicezqv::requestJson(HttpMethod method, const QString& path, const QVariantMap& parms,
                                            const OVRINModelClass& modelClass, Completion onCompletionBlock,
                                            const QString& idempotencyKey) {
    // Json is used here for any method, while request() chooses by the verb.
    if (!idempotencyKey.isEmpty())
        return KeyedRequests::send(idempotencyKey, {method, path, parms, OVRINEncryptMethod::Json}, modelClass,
                                   std::move(onCompletionBlock));
    return doRequestWithUrl_encryptMethod(appendPathWithSuffix(path), parms, ovrin_generateRequestHeader(), method,
                                          modelClass, OVRINEncryptMethod::Json, std::move(onCompletionBlock));
}

// Returns true when the call failed and a notice was shown, so a caller can stop on it. The
// server's message comes first, then the caller's fallback, then the general network text; with an
// empty message and the fallback "Try later", the user reads "Try later".
bool OVRINBaseNetServicezqv::tellIfFailed(const OVRINResponseResultzqv& result, QWidget* over,
                                          const QString& fallback) {
    if (result.isSuccess())
        return false;
    QString text = result.responseMessage;
    if (text.isEmpty())
        text = fallback;
    if (text.isEmpty())
        text = OVRINNetworkHooks::localized(QStringLiteral("Net_Error"));
    notice::showMessage(text, over);
    return true;
}

ZQHTask OVRINBaseNetServicezqv::doRequestWithUrl(const QString& url, const QVariantMap& parms, HttpMethod method,
                                                 const OVRINModelClass& modelClass, Completion onCompletionBlock) {
    if (url.isEmpty())
        return failWithoutAddress(modelClass, onCompletionBlock);
    const bool encrypt = method == HttpMethod::Post || method == HttpMethod::Put;
    return doRequestWithUrl_encryptMethod(url, parms, ovrin_generateRequestHeader(), method, modelClass,
                                          encrypt ? OVRINEncryptMethod::Form : OVRINEncryptMethod::None,
                                          std::move(onCompletionBlock));
}

ZQHTask OVRINBaseNetServicezqv::doRequestWithUrl_encryptParms(const QString& url, const QVariantMap& parms,
                                                              const ZQHHeaderDic& headFiled, HttpMethod method,
                                                              const OVRINModelClass& modelClass, bool encryptParms,
                                                              Completion onCompletionBlock) {
    return doRequestWithUrl_encryptMethod(url, parms, headFiled, method, modelClass,
                                          encryptParms ? OVRINEncryptMethod::Form : OVRINEncryptMethod::None,
                                          std::move(onCompletionBlock));
}

ZQHTask OVRINBaseNetServicezqv::doRequestWithUrl_encryptMethod(const QString& url, const QVariantMap& parms,
                                                               const ZQHHeaderDic& headFiled, HttpMethod method,
                                                               const OVRINModelClass& modelClass,
                                                               OVRINEncryptMethod encryptMethod, Completion onCompletionBlock) {
    load();
    if (url.isEmpty())
        return failWithoutAddress(modelClass, onCompletionBlock);
    // A request made before the session's token was known goes out with the token known
    // when it is released: the token the session holds when its answer comes stands for it.
    const bool tokenOnRelease = platform::HttpClient::isHoldingUntilReleased();
    // The token to report is taken from headFiled below, so the headers given must be the ones the
    // request is meant to go out with; keyedWrite() adds nothing but the key.
    const ZQHHeaderDic sentHeaders = keyedWrite(headFiled, method);
    // Holds the token the request was sent with. The user may have signed in again before the
    // answer comes, and a rejection has to be reported for the session it concerns, not for the
    // newer one.
    auto completion = [modelClass, token = bearerToken(headFiled), tokenOnRelease,
                       onCompletionBlock = std::move(onCompletionBlock)](
                          const std::optional<QByteArray>& responseObject, const std::optional<ZQHNetError>& error) {
        parseOCResponseObject(responseObject, modelClass, error,
                              [token = tokenOnRelease ? OVRINNetworkHooks::currentToken() : token,
                               onCompletionBlock](const OVRINResponseResultzqv& result) {
                                  // A request sent without a token has no session to lose, so its
                                  // rejection is left to the caller. With one, the report goes out
                                  // before the caller's completion, which therefore runs after the
                                  // session hook was told.
                                  if (result.responseCode == kSessionRejectedCode && !token.isEmpty())
                                      OVRINNetworkHooks::reportSessionRejected(
                                          token, result.responseJson()[QStringLiteral("reason")].toString());
                                  if (onCompletionBlock)
                                      onCompletionBlock(result);
                              });
    };
    if (encryptMethod == OVRINEncryptMethod::Json) {
        ZQHHeaderDic headers = sentHeaders;
        // Inserting replaces a Content-Type or Accept the caller gave, so the headers agree with
        // the JSON body sent below.
        headers.insert(QStringLiteral("Content-Type"), QStringLiteral("application/json"));
        headers.insert(QStringLiteral("Accept"), QStringLiteral("application/json"));
        return OVRINNetworkApplicationJSONManager::sharedInstance().requestWithUrl(
            url, OVRINNetworkConfig::encryptRequestArgument(parms, OVRINEncryptMethod::Json), headers,
            verbName(method), {}, std::move(completion));
    }
    // With None the parameters go out as given; the Json case has already returned above.
    const QVariantMap sent =
        encryptMethod == OVRINEncryptMethod::Form ? OVRINNetworkConfig::encryptRequestArgument(parms) : parms;
    return ZQHNetWorkManager::sharedInstance().requestWithUrl(url, sent, sentHeaders, verbName(method), {},
                                                              std::move(completion));
}

// Encrypts as a form whatever the method, where doRequestWithUrl() would send the parameters of a
// Get plain.
ZQHTask OVRINBaseNetServicezqv::doEncryptRequestWithUrl(const QString& url, const QVariantMap& parms,
                                                        HttpMethod method, const OVRINModelClass& modelClass,
                                                        Completion onCompletionBlock) {
    return doRequestWithUrl_encryptMethod(url, parms, ovrin_generateRequestHeader(), method, modelClass,
                                          OVRINEncryptMethod::Form, std::move(onCompletionBlock));
}

// The completion goes straight to the manager: no model is mapped, no rejected session is reported
// and no restricted-account alert is shown, so a caller that needs these has to see to them
// itself. A write still gets its key.
ZQHTask OVRINBaseNetServicezqv::doNoneParseRequestWithUrl(const QString& url, const QVariantMap& parms,
                                                          const ZQHHeaderDic& headFiled, HttpMethod method,
                                                          bool encryptParms,
                                                          ZQHNetWorkManager::Completion onCompletionBlock) {
    load();
    const QVariantMap sent = encryptParms ? OVRINNetworkConfig::encryptRequestArgument(parms) : parms;
    return ZQHNetWorkManager::sharedInstance().requestWithUrl(url, sent, keyedWrite(headFiled, method), verbName(method),
                                                              {}, std::move(onCompletionBlock));
}

// A request without address is a fault of the caller; it still hears back, as after a
// transport failure.
ZQHTask OVRINBaseNetServicezqv::failWithoutAddress(const OVRINModelClass& modelClass,
                                                   const Completion& onCompletionBlock) {
    platform::Log::error(QStringLiteral("network"), QStringLiteral("url can not be nil"));
    // Queued and not called directly, so the completion runs after this call has returned, as
    // callers expect of a request. They get a null task, as nothing was sent.
    platform::MainQueue::async([modelClass, onCompletionBlock] {
        parseOCResponseObject(std::nullopt, modelClass,
                              ZQHNetError{platform::HttpResponse::Error::Network, 0, QStringLiteral("no address")},
                              onCompletionBlock);
    });
    return nullptr;
}

// Also called by KeyedRequests with the body of a recovered first answer, so that answer gets the
// same mapping and the same alert as one that came straight back.
void OVRINBaseNetServicezqv::parseOCResponseObject(const std::optional<QByteArray>& responseObject,
                                                   const OVRINModelClass& modelClass,
                                                   const std::optional<ZQHNetError>& error,
                                                   const Completion& onCompletionBlock) {
    OVRINResponseResultzqv result = OVRINResponseResultzqv::responseResultWithOCResponseObject(responseObject, error);
    if (modelClass) {
        // Just an object or an array is given to the model class. A payload that is a plain
        // string, number or null stays the JSON value it was, so a caller with a model class must
        // still check what type responseData holds.
        if (const QJsonValue* payload = result.responseDataAs<QJsonValue>())
            if (payload->isObject() || payload->isArray())
                result.responseData = modelClass.map(*payload);
    }
    // Stands before the check for a completion, so the alert is shown also for a request whose
    // caller does not listen.
    if (result.responseCode == kAccountRestrictedCode)
        platform::MainQueue::async(showAccountRestrictedAlert);
    if (!onCompletionBlock)
        return;
    // On the main thread the completion runs inside this call; from another thread it is queued
    // with its own copy of the result, as the local one is gone by then.
    if (platform::MainQueue::isMainThread())
        onCompletionBlock(result);
    else
        platform::MainQueue::async([onCompletionBlock, result] { onCompletionBlock(result); });
}

QVariantMap OVRINBaseNetServicezqv::assembleAccountWithParms(const QVariantMap& parms) {
    QVariantMap out;
    const QString accountId = OVRINNetworkHooks::currentAccountIdentifier();
    if (!accountId.isEmpty())
        out.insert(QStringLiteral("accountId"), accountId);
    // Inserted last, so the caller's values win: with the current account "7" and parms holding
    // accountId "9", the result holds "9". With no current account the field is there only if the
    // caller gave it.
    out.insert(parms);
    return out;
}
