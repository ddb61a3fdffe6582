#pragma once

#include "foundation/network/ZQHNetWorkManager.h"

#include <QString>
#include <QUrl>
#include <QVariantMap>

// How the parameters of a POST or PUT are turned into the encrypted body.
enum class OVRINEncryptMethod {
    None, // parameters sent as they are
    Form, // the form text of the parameters, encrypted
    Json, // the JSON text of the parameters, encrypted
};

// The envelope every call to the back end carries: the device header "GeneralParam", the
// "Authorization" header with the session token, and the encrypted body {data, stamp}
// that hides the real parameters of a POST or PUT; and the address rule.
class OVRINNetworkConfig {
public:
    // Starts following "kIDFADidChangeNotification", which empties the device header's
    // cache. Done by the first request; calling it again does nothing.
    static void load();
    static void reset();

    // {"GeneralParam": compact JSON of the device information}, built once and kept until
    // a reset.
    static ZQHHeaderDic requestGeneralDeviceInfoHeaderFiled();
    // Empties the cache (the app rebuild after a language change).
    static void resetGeneralDeviceInfoHeaderFiled();
    // {"Authorization": "Bearer " + token}, the empty value without a token.
    static ZQHHeaderDic requestAppAccountHeaderFiled(const QString& token);
    // A request made before the device id and the session's token were known (held at
    // start-up until they are, see platform::HttpClient::holdRequestsUntilReleased): the
    // device and session headers it carries become what they are now.
    static void refreshHeldRequest(platform::HttpRequest& request);

    // The session's "Authorization" for an address of the back end's upload folder (the
    // front domain's "/uploads/..."), which serves a user's files only to those they belong
    // to; empty for any other address or without a session. load() gives it to every HTTP
    // client of the app.
    static QByteArray uploadAuthorization(const QUrl& url);

    // {data, stamp}: the parameter text for the method (form text when none is given),
    // encrypted with a key made from the current time's stamp.
    static QVariantMap encryptRequestArgument(const QVariantMap& parms);
    static QVariantMap encryptRequestArgument(const QVariantMap& parms, OVRINEncryptMethod method);
    static QVariantMap encryptRequestArgumentString(const QString& parms);

    // The text that is encrypted: "k=v" pairs joined with "&" (values percent-encoded) for
    // Form, compact JSON for Json, the empty text for None.
    static QString requestArgumentText(const QVariantMap& parms, OVRINEncryptMethod method);
    // Milliseconds since 1970 as plain decimal digits.
    static QString currentStamp();

    // The domain followed by the path ("/" put in front when missing); a null text when
    // either is empty.
    static QString urlWithDomian(const QString& domain, const QString& suffixPath);
};
