// Sends arbitrary values through the back end's field check and its control arguments:
// the check never fails hard, and a value it lets through holds what its kind promises (an
// amount is an exact decimal above 0 of at most its decimals, a whole number is within its
// range, an identifier has its shape, a choice is one of its choices, text holds no
// control characters). The first byte chooses the rule; the rest is the value, or a JSON
// object of arguments.
#include "fuzz/FuzzCheck.h"
#include "sandbox/desks/trade/ExactDecimal.h"
#include "sandbox/transport/http/ControlArgs.h"
#include "sandbox/transport/http/HttpRequest.h"
#include "sandbox/transport/http/RequestFields.h"

#include <QDate>
#include <QJsonDocument>
#include <QRegularExpression>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace sandbox;

namespace {

using fuzz::check;

const QList<FieldRule>& rules() {
    static const QList<FieldRule> all{
        fields::money(QStringLiteral("f"), 2),         fields::money(QStringLiteral("f"), 6, 1000),
        fields::id(QStringLiteral("f")),               fields::idList(QStringLiteral("f"), 5),
        fields::choice(QStringLiteral("f"), {QStringLiteral("BUY"), QStringLiteral("SELL")}),
        fields::text(QStringLiteral("f"), 16),         fields::lines(QStringLiteral("f"), 64),
        fields::date(QStringLiteral("f")),             fields::dateTime(QStringLiteral("f")),
        fields::size(QStringLiteral("f"), -5, 5),      fields::size(QStringLiteral("f"), 1, 1'000'000),
        fields::flag(QStringLiteral("f")),             fields::measure(QStringLiteral("f"), 100'000),
    };
    return all;
}

void checkAccepted(const FieldRule& rule, const QString& text) {
    for (const QChar c : text)
        check(c.unicode() >= 0x20 || (rule.lines && (c == u'\n' || c == u'\r' || c == u'\t')));
    switch (rule.kind) {
    case FieldKind::Money: {
        const std::optional<ExactDecimal> amount = ExactDecimal::parse(text);
        check(amount.has_value());
        check(amount->sign() > 0 && amount->scale() <= rule.decimals);
        check(*amount <= ExactDecimal(rule.maxValue));
        break;
    }
    case FieldKind::Size: {
        bool ok = false;
        const qint64 n = text.toLongLong(&ok);
        check(ok && n >= rule.minValue && n <= rule.maxValue);
        break;
    }
    case FieldKind::Id: {
        static const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9_.:-]{1,64}$"));
        check(shape.match(text).hasMatch());
        break;
    }
    case FieldKind::IdList:
        check(text.split(u',').size() <= rule.maxItems);
        break;
    case FieldKind::Choice:
        check(rule.choices.contains(text));
        break;
    case FieldKind::Text:
        check(text.size() <= rule.maxLength);
        break;
    case FieldKind::Date:
        check(QDate::fromString(text, QStringLiteral("yyyy-MM-dd")).isValid());
        break;
    case FieldKind::DateTime:
        check(QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm")).isValid());
        break;
    case FieldKind::Flag:
        check(QStringList{"true", "false", "1", "0"}.contains(text));
        break;
    case FieldKind::Upload:
    case FieldKind::UploadList:
        break;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1)
        return 0;
    const QByteArray rest(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1));
    if (data[0] == 0xFF) {
        // Control arguments read strictly from a JSON object.
        const QJsonDocument json = QJsonDocument::fromJson(rest);
        if (!json.isObject())
            return 0;
        ControlArgs args(json.object());
        const qint64 n = args.number(QStringLiteral("n"), 7, -100, 100);
        check(!args.ok() || (n >= -100 && n <= 100));
        (void)args.flag(QStringLiteral("f"), false);
        (void)args.text(QStringLiteral("t"));
        (void)args.texts(QStringLiteral("l"));
        return 0;
    }
    const FieldRule& rule = rules().at(data[0] % rules().size());
    const QString text = QString::fromUtf8(rest);
    HttpRequest request;
    request.params.insert(QStringLiteral("f"), text);
    const std::optional<QString> refusal = checkRequestFields(request, {rule}, {}, {});
    if (!refusal && !text.isEmpty())
        checkAccepted(rule, text);
    // The same value as a JSON number, when it is one, is judged by its text.
    bool isNumber = false;
    const double number = text.toDouble(&isNumber);
    if (isNumber) {
        request.params.insert(QStringLiteral("f"), number);
        (void)checkRequestFields(request, {rule}, {}, {});
    }
    return 0;
}
