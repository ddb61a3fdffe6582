#pragma once

#include "foundation/network/ZQHNetWorkManager.h"
#include "platform/core/ModelJson.h"

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <any>
#include <functional>
#include <optional>

// The model type a payload is mapped onto: a JSON object becomes one model, a list a list
// of models, any other value stays as it came. Made with of<Model>(); an empty one leaves
// the payload raw.
struct OVRINModelClass {
    std::function<std::any(const QJsonValue& payload)> map;

    explicit operator bool() const { return bool(map); }

    template <class Model>
    static OVRINModelClass of() {
        if constexpr (std::is_void_v<Model>) {
            return {};
        } else {
            return {[](const QJsonValue& payload) -> std::any {
                if (payload.isObject()) {
                    Model model{};
                    platform::readJsonValue(model, payload);
                    return model;
                }
                if (payload.isArray()) {
                    QList<Model> list;
                    platform::readJsonValue(list, payload);
                    return list;
                }
                return payload;
            }};
        }
    }
};

// Why a request got no envelope from the server: no answer at all, an HTTP status outside
// 200 to 299, or a body that is not a JSON object. None when the envelope came (whatever
// its code says).
enum class NetFailure { None, Transport, HttpStatus, NotJson };

// What became of a request sent with an idempotency key (KeyedRequests), as far as the app
// knows: the server's answer to it; its answer lost and the server's first answer read back
// by its key; its answer lost and the server saying it booked nothing (and never will under
// that key); or not known yet (the server could not be asked), the key kept for the resend.
// None for a request without a key.
enum class KeyedOutcome { None, Answered, Recovered, NotSent, Unknown };

// The envelope of every reply, as handed to the completion of a network service:
//   responseCode     the server's `code`; 500 after a transport failure or an HTTP status
//                    outside 200 to 299; 0 when the body is not a JSON object
//   responseMessage  the server's `msg` (null when it sent none), or the localised
//                    "Net_Error" after a failure
//   responseData     the payload: a Model or QList<Model> when a model class was given and
//                    the payload was an object or a list, else the raw QJsonValue; empty
//                    for JSON null or no payload
//   haveNext         another page exists (paged payloads {list, haveNext})
//   originResponseData  the body bytes as they came, or none
//   failure          why no envelope came (NetFailure::None when one did)
//   keyed            what became of a keyed request (KeyedOutcome::None without a key)
// The fields are plain values; callers may change them.
class OVRINResponseResultzqv {
public:
    bool haveNext = false;
    QString responseMessage;
    std::any responseData;
    qint64 responseCode = 0;
    std::optional<QByteArray> originResponseData;
    NetFailure failure = NetFailure::None;
    KeyedOutcome keyed = KeyedOutcome::None;

    static OVRINResponseResultzqv responseResultWithOCResponseObject(const std::optional<QByteArray>& responseObject,
                                                                     const std::optional<ZQHNetError>& error);
    static void parseOCResponesDic(const QJsonObject& responseDic, OVRINResponseResultzqv& responseResut);

    bool isSuccess() const { return responseCode == 200; }
    // Whether the answer tells what became of the request: a keyed request's outcome
    // unless it is not known yet, an unkeyed one's envelope.
    bool isSettled() const {
        return keyed == KeyedOutcome::None ? failure == NetFailure::None : keyed != KeyedOutcome::Unknown;
    }
    bool hasResponseData() const { return responseData.has_value(); }
    // The payload as that type, or null when it holds something else.
    template <class T>
    const T* responseDataAs() const {
        return std::any_cast<T>(&responseData);
    }
    // The list a successful answer holds (empty when it holds none); none for a failed one.
    template <class T>
    std::optional<QList<T>> responseListOf() const {
        if (!isSuccess())
            return std::nullopt;
        const auto* list = responseDataAs<QList<T>>();
        return list ? *list : QList<T>{};
    }
    // The payload as left raw; undefined when it was mapped or is absent.
    QJsonValue responseJson() const {
        const QJsonValue* value = responseDataAs<QJsonValue>();
        return value ? *value : QJsonValue(QJsonValue::Undefined);
    }
};
