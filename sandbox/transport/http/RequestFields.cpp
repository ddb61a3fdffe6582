/*
 * Builds the rules that describe request fields and tests a request's parameters against them,
 * answering with the first refusal as text or with nothing. Each builder fills one FieldRule;
 * checkRequestFields picks the rules that apply and settles absent values, then hands each
 * remaining one to checkFieldValue. That turns the value into text, runs the tests shared by the
 * kinds, then the kind's own. The order matters: the patterns for amounts, numbers and identifiers
 * count on text that holds no line break.
 */
#include "sandbox/transport/http/RequestFields.h"

#include "sandbox/transport/http/HttpRequest.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <limits>

namespace sandbox {
namespace fields {
namespace {

// The members not set here keep FieldRule's defaults, such as 2 decimals and 16 items, so a
// builder only sets the limits its kind reads.
FieldRule requiredField(const QString& name, FieldKind kind) {
    FieldRule rule;
    rule.name = name;
    rule.kind = kind;
    rule.required = true;
    return rule;
}

} // namespace

// maxValue counts whole units, not the smallest decimal: with the default limit 1000000000.00 is
// the largest amount taken.
FieldRule money(const QString& name, int decimals, qint64 maxValue) {
    FieldRule rule = requiredField(name, FieldKind::Money);
    rule.decimals = decimals;
    rule.maxValue = maxValue;
    return rule;
}

FieldRule id(const QString& name) { return requiredField(name, FieldKind::Id); }

FieldRule numberId(const QString& name) { return requiredField(name, FieldKind::NumberId); }

FieldRule numberIdList(const QString& name, int maxItems) {
    FieldRule rule = requiredField(name, FieldKind::NumberIdList);
    rule.maxItems = maxItems;
    return rule;
}

FieldRule choice(const QString& name, QStringList choices) {
    FieldRule rule = requiredField(name, FieldKind::Choice);
    rule.choices = std::move(choices);
    return rule;
}

FieldRule text(const QString& name, int maxLength) {
    FieldRule rule = requiredField(name, FieldKind::Text);
    rule.maxLength = maxLength;
    return rule;
}

// Stays a Text rule, so the length limit works as in text(); the flag only lets line breaks and
// tabs through.
FieldRule lines(const QString& name, int maxLength) {
    FieldRule rule = text(name, maxLength);
    rule.lines = true;
    return rule;
}

// Being a Money rule, it refuses zero and signs as well: 0.5 passes, 0 and -3 do not.
FieldRule measure(const QString& name, qint64 maxValue) { return money(name, 6, maxValue); }

FieldRule upload(const QString& name) { return requiredField(name, FieldKind::Upload); }

FieldRule uploads(const QString& name, int maxItems) {
    FieldRule rule = requiredField(name, FieldKind::UploadList);
    rule.maxItems = maxItems;
    return rule;
}

FieldRule date(const QString& name) { return requiredField(name, FieldKind::Date); }

FieldRule dateTime(const QString& name) { return requiredField(name, FieldKind::DateTime); }

// Both ends are included, and minValue may be negative.
FieldRule size(const QString& name, qint64 minValue, qint64 maxValue) {
    FieldRule rule = requiredField(name, FieldKind::Size);
    rule.minValue = minValue;
    rule.maxValue = maxValue;
    return rule;
}

FieldRule flag(const QString& name) { return requiredField(name, FieldKind::Flag); }

} // namespace fields

std::optional<qint64> idNumber(const QString& text) {
    // The largest qint64 has 19 digits, so longer text is refused unread. Comparing with '0' to
    // '9' keeps out the digits of other scripts. Leading zeros pass: "007" gives 7.
    if (text.isEmpty() || text.size() > 19 || !std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return std::nullopt;
    bool ok = false;
    const qint64 number = text.toLongLong(&ok);
    // Some 19-digit numbers still overflow: 9999999999999999999 passes the test above and is
    // refused here.
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

namespace {

// A scalar value as text (a JSON number as a person writes it); none for a list, an
// object, or a number that is not finite.
std::optional<QString> requestFieldText(const QVariant& value) {
    // The stored type decides, not what QVariant could convert: a list holding a single string is
    // refused although toString() would give its text.
    switch (value.typeId()) {
    case QMetaType::QString:
        return value.toString();
    case QMetaType::QByteArray:
        return QString::fromUtf8(value.toByteArray());
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
        return value.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        if (!std::isfinite(number))
            return std::nullopt;
        // The shortest digits that read back as the same double, so 10.5 becomes "10.5" and the
        // decimals counted later are those that were sent.
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    default:
        return std::nullopt; // lists, objects, null
    }
}

// A QString never counts as null here, even a null one; checkRequestFields finds it by its being
// empty.
bool isNullFieldValue(const QVariant& value) {
    return !value.isValid() || (value.isNull() && value.typeId() != QMetaType::QString);
}

// Characters no field holds: NUL and the other controls (line breaks only in text that
// has lines), and the marks that turn the direction of the text around it.
bool fieldHasForbiddenCharacter(const QString& text, bool lines) {
    // Looking at single UTF-16 units is enough, because each refused character fits in one unit;
    // the halves of a surrogate pair pass.
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u < 0x20 && !(lines && (u == u'\n' || u == u'\r' || u == u'\t')))
            return true;
        if (u == 0x7F || (u >= 0x202A && u <= 0x202E) || (u >= 0x2066 && u <= 0x2069) || u == 0xFEFF)
            return true;
    }
    return false;
}

// The shape alone settles mixed text such as "abc-1". Text of digits only must also fit a qint64,
// so twenty nines are refused here although their shape is right.
bool isFieldId(const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_.:-]{1,64}$"));
    if (!shape.match(text).hasMatch())
        return false;
    // A number is a number the server can hold.
    static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
    if (digits.match(text).hasMatch()) {
        bool ok = false;
        text.toLongLong(&ok);
        return ok;
    }
    return true;
}

// Returns an optional rather than a plain string so that it can stand opposite std::nullopt in the
// conditional returns below. Both arguments go into one arg() call, so a "%1" inside the name or
// the reason is not replaced in turn.
std::optional<QString> fieldRefusal(const FieldRule& rule, const QString& what) {
    return QStringLiteral("%1: %2").arg(rule.name, what);
}

// Works on the text and never on a double, so no rounding can change the amount. The pattern
// refuses "007", ".5" and "5.", and its limit of 15 whole digits means that toLongLong() cannot
// overflow.
std::optional<QString> checkMoneyField(const FieldRule& rule, const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^(0|[1-9][0-9]{0,14})(\\.([0-9]+))?$"));
    const QRegularExpressionMatch match = shape.match(text);
    if (!match.hasMatch())
        return fieldRefusal(rule, QStringLiteral("must be an amount such as 10.50"));
    // Trailing zeros count too: with 2 decimals "10.500" is refused. Without a fraction the
    // captured length is 0.
    if (match.capturedLength(3) > rule.decimals)
        return fieldRefusal(rule, QStringLiteral("takes at most %1 decimals").arg(rule.decimals));
    const qint64 whole = match.captured(1).toLongLong();
    // A whole part of 0 does not settle it: "0.00" is zero, "0.01" is not.
    const bool zero = whole == 0 && !match.captured(3).contains(QRegularExpression(QStringLiteral("[1-9]")));
    if (zero)
        return fieldRefusal(rule, QStringLiteral("must be more than 0"));
    // At the limit itself only a fraction of zeros passes: with a maxValue of 1000, "1000.00" is
    // taken and "1000.01" refused.
    if (whole > rule.maxValue || (whole == rule.maxValue && match.captured(3).contains(QRegularExpression(QStringLiteral("[1-9]")))))
        return fieldRefusal(rule, QStringLiteral("must be at most %1").arg(rule.maxValue));
    return std::nullopt;
}

std::optional<QString> checkSizeField(const FieldRule& rule, const QVariant& value, const QString& text) {
    static const QRegularExpression shape(QStringLiteral("^-?[0-9]{1,18}$"));
    // A JSON number can arrive as a double even when it is whole: 3.0 goes on as "3", 2.5 stops
    // here.
    if (value.typeId() == QMetaType::Double && std::trunc(value.toDouble()) != value.toDouble())
        return fieldRefusal(rule, QStringLiteral("must be a whole number"));
    // At most 18 digits always fit a qint64, which is why the conversion below needs no check of
    // its own.
    if (!shape.match(text).hasMatch())
        return fieldRefusal(rule, QStringLiteral("must be a whole number"));
    const qint64 number = text.toLongLong();
    if (number < rule.minValue || number > rule.maxValue)
        return fieldRefusal(rule, QStringLiteral("must be from %1 to %2").arg(rule.minValue).arg(rule.maxValue));
    return std::nullopt;
}

std::optional<QString> checkListField(const FieldRule& rule, const QString& text, const std::function<bool(const QString&)>& item,
                                 const QString& itemName) {
    // Parts are neither trimmed nor skipped: for number identifiers "1, 2", "1,,2" and "1," are
    // all refused, since a space or an empty part is no number.
    const QStringList items = text.split(QLatin1Char(','));
    // Counted before the parts are looked at, so the item check, which may call out to the upload
    // owner check, runs at most maxItems times.
    if (items.size() > rule.maxItems)
        return fieldRefusal(rule, QStringLiteral("takes at most %1 items").arg(rule.maxItems));
    for (const QString& one : items)
        if (!item(one))
            return fieldRefusal(rule, QStringLiteral("must be %1 separated by commas").arg(itemName));
    return std::nullopt;
}

} // namespace

std::optional<QString> checkFieldValue(const FieldRule& rule, const QVariant& value, const HttpRequest& request,
                                       const UploadOwnerCheck& ownsUpload) {
    const std::optional<QString> asText = requestFieldText(value);
    if (!asText)
        return fieldRefusal(rule, QStringLiteral("must be a single value"));
    const QString& text = *asText;
    // The lines flag counts for Text only. For the other kinds this also stops "10.50" followed by
    // a line break, which the patterns would let through because their "$" matches before a final
    // line break.
    if (fieldHasForbiddenCharacter(text, rule.kind == FieldKind::Text && rule.lines))
        return fieldRefusal(rule, QStringLiteral("holds characters it cannot take"));
    // The 4096 covers a whole list, not one item: 200 number identifiers of 19 digits with their
    // commas make 3999 characters and fit.
    if (text.size() > (rule.kind == FieldKind::Text ? rule.maxLength : 4096))
        return fieldRefusal(rule, QStringLiteral("is too long"));
    // Either answer is enough; when neither function is set, no upload is accepted.
    const auto ownUpload = [&](const QString& address) {
        return (ownsUpload && ownsUpload(request, address)) || (rule.orShown && rule.orShown(request, address));
    };
    switch (rule.kind) {
    case FieldKind::Money:
        return checkMoneyField(rule, text);
    case FieldKind::Id:
        return isFieldId(text) ? std::nullopt : fieldRefusal(rule, QStringLiteral("must be an identifier"));
    case FieldKind::NumberId:
        return idNumber(text) ? std::nullopt : fieldRefusal(rule, QStringLiteral("must be a number identifier"));
    case FieldKind::NumberIdList:
        return checkListField(rule, text, [](const QString& item) { return idNumber(item).has_value(); },
                              QStringLiteral("number identifiers"));
    case FieldKind::Choice:
        // Compared exactly, so a difference in case is a refusal.
        return rule.choices.contains(text) ? std::nullopt
                                           : fieldRefusal(rule, QStringLiteral("must be one of %1").arg(rule.choices.join(QStringLiteral(", "))));
    case FieldKind::Text:
        return std::nullopt;
    case FieldKind::Upload:
        return ownUpload(text) ? std::nullopt : fieldRefusal(rule, QStringLiteral("must be a file you uploaded here"));
    case FieldKind::UploadList:
        return checkListField(rule, text, ownUpload, QStringLiteral("files you uploaded here"));
    case FieldKind::Date: {
        const QDate date = QDate::fromString(text, QStringLiteral("yyyy-MM-dd"));
        // Writing the date back must give the same text, so "1990-1-31" is refused for its missing
        // zero, while "1990-02-30" is no valid date at all.
        return date.isValid() && date.toString(QStringLiteral("yyyy-MM-dd")) == text
                   ? std::nullopt
                   : fieldRefusal(rule, QStringLiteral("must be a date such as 1990-01-31"));
    }
    case FieldKind::DateTime: {
        const QString pattern = QStringLiteral("yyyy-MM-dd HH:mm");
        // Read as local time, since the pattern holds no zone. The text must again come back
        // unchanged.
        const QDateTime time = QDateTime::fromString(text, pattern);
        return time.isValid() && time.toString(pattern) == text
                   ? std::nullopt
                   : fieldRefusal(rule, QStringLiteral("must be a time such as 2024-05-20 14:30"));
    }
    case FieldKind::Size:
        return checkSizeField(rule, value, text);
    case FieldKind::Flag: {
        // JSON true and the number 1 have become "true" and "1" by now, so they pass like the
        // texts; "TRUE" does not.
        static const QStringList flags{QStringLiteral("true"), QStringLiteral("false"), QStringLiteral("1"), QStringLiteral("0")};
        return flags.contains(text) ? std::nullopt : fieldRefusal(rule, QStringLiteral("must be true or false"));
    }
    }
    return std::nullopt;
}

std::optional<QString> checkRequestFields(const HttpRequest& request, const RequestFields& route,
                                          const RequestFields& catalogue, const UploadOwnerCheck& ownsUpload) {
    // When the other field is missing or is a list, the rule is skipped altogether, even a
    // required one. Values are compared as text, so a JSON 1 meets a listed "1".
    const auto applies = [&request](const FieldRule& rule) {
        if (rule.whenField.isEmpty())
            return true;
        const std::optional<QString> other = requestFieldText(request.params.value(rule.whenField));
        return other && rule.whenValues.contains(*other);
    };
    // mayBeRequired is false for catalogue rules: an absent field then passes whatever the rule
    // says, but a value that is present is still checked.
    const auto check = [&](const FieldRule& rule, bool mayBeRequired) -> std::optional<QString> {
        if (!applies(rule))
            return std::nullopt;
        const auto found = request.params.constFind(rule.name);
        // An empty value is no value: the app sends "" for what the user left out.
        const bool absent = found == request.params.cend() || isNullFieldValue(*found)
                            || (found->typeId() == QMetaType::QString && found->toString().isEmpty());
        if (absent)
            return mayBeRequired && rule.required ? fieldRefusal(rule, QStringLiteral("is required")) : std::nullopt;
        // A required text of spaces alone counts as missing, while an optional one goes on to the
        // checks below.
        if (rule.kind == FieldKind::Text && rule.required && found->typeId() == QMetaType::QString
            && found->toString().trimmed().isEmpty())
            return fieldRefusal(rule, QStringLiteral("is required"));
        return checkFieldValue(rule, *found, request, ownsUpload);
    };
    for (const FieldRule& rule : route)
        if (std::optional<QString> why = check(rule, true))
            return why;
    for (const FieldRule& rule : catalogue) {
        // The name alone decides: a route's rule replaces the catalogue's even when its own
        // condition leaves it unchecked for this request.
        const bool declared = std::any_of(route.cbegin(), route.cend(), [&rule](const FieldRule& own) { return own.name == rule.name; });
        if (!declared)
            if (std::optional<QString> why = check(rule, false))
                return why;
    }
    return std::nullopt;
}

} // namespace sandbox
