#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <optional>

namespace sandbox {

struct HttpRequest;

// What a request field holds. Every field an endpoint reads is declared with its kind at
// the endpoint's registration (or, for the names whose meaning is the same everywhere, in
// the router's catalogue), and the router checks the request against the declarations
// before the endpoint runs: a value of the wrong kind, or a required field that is
// missing, is answered with code 400 naming the field.
enum class FieldKind {
    Money,  // a positive decimal text: digits, at most `decimals` after the point, up to `maxValue`
    Id,     // an identifier: 1 to 64 letters, digits, '_', '-', '.' or ':'
    NumberId,     // a number identifier as idNumber() takes it
    NumberIdList, // such numbers separated by commas (at most `maxItems`)
    Choice, // one of `choices`
    Text,   // text of at most `maxLength` characters, without control characters (line breaks
            // only in text of several `lines`) or marks that turn the text's direction
    Upload, // the address of a file this server received from the requesting user
    UploadList, // such addresses separated by commas (at most `maxItems`)
    Date,   // yyyy-MM-dd
    DateTime, // yyyy-MM-dd HH:mm, a time of day that exists
    Size,   // a whole number from `minValue` to `maxValue`
    Flag,   // true, false, 1 or 0
};

struct FieldRule {
    QString name;
    FieldKind kind = FieldKind::Text;
    bool required = false;
    int maxLength = 256;
    bool lines = false;
    int decimals = 2;
    qint64 minValue = 0;
    qint64 maxValue = 0;
    int maxItems = 16;
    QStringList choices;
    // Checked only when this other field holds one of `whenValues` (an image message's
    // picture, for instance).
    QString whenField;
    QStringList whenValues;
    // For an upload: another user's upload is taken too when this says the requesting
    // user has been shown it (a picture received in a conversation, sent on).
    std::function<bool(const HttpRequest& request, const QString& address)> orShown;

    FieldRule& optional() {
        required = false;
        return *this;
    }
    FieldRule& orShownBy(std::function<bool(const HttpRequest& request, const QString& address)> shown) {
        orShown = std::move(shown);
        return *this;
    }
    FieldRule& when(const QString& field, QStringList values) {
        whenField = field;
        whenValues = std::move(values);
        return *this;
    }
};

using RequestFields = QList<FieldRule>;

// The builders, required unless made optional():
//   api.post(path, {fields::money("amount", 2), fields::upload("pictureVoucher")}, handler);
namespace fields {
constexpr qint64 kMaxMoney = 1'000'000'000;
FieldRule money(const QString& name, int decimals = 2, qint64 maxValue = kMaxMoney);
FieldRule id(const QString& name);
FieldRule numberId(const QString& name);
FieldRule numberIdList(const QString& name, int maxItems = 200);
FieldRule choice(const QString& name, QStringList choices);
FieldRule text(const QString& name, int maxLength);
FieldRule lines(const QString& name, int maxLength); // text that may hold line breaks
// A positive measure such as a picture's width: up to 6 decimals.
FieldRule measure(const QString& name, qint64 maxValue);
FieldRule upload(const QString& name);
FieldRule uploads(const QString& name, int maxItems);
FieldRule date(const QString& name);
FieldRule dateTime(const QString& name);
FieldRule size(const QString& name, qint64 minValue, qint64 maxValue);
FieldRule flag(const QString& name);
} // namespace fields

// A number identifier (of an account, a chat, a card, an order...) as it is sent: digits
// only, no sign, no spaces, no fraction or exponent, and within what the server holds;
// none for anything else. The one reading of such ids.
std::optional<qint64> idNumber(const QString& text);

// Whether the address names a file this server received from the user the request
// acts for.
using UploadOwnerCheck = std::function<bool(const HttpRequest& request, const QString& address)>;

// Checks the request's parameters against the rules: the route's own, then those of the
// catalogue for the names the route does not declare (never required). Returns why the
// request is refused, or nothing when every field holds what it should.
std::optional<QString> checkRequestFields(const HttpRequest& request, const RequestFields& route,
                                          const RequestFields& catalogue, const UploadOwnerCheck& ownsUpload);
// Why the one value does not fit the rule; nothing when it fits (the field is present).
std::optional<QString> checkFieldValue(const FieldRule& rule, const QVariant& value, const HttpRequest& request,
                                       const UploadOwnerCheck& ownsUpload);

} // namespace sandbox
