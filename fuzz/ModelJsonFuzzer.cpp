// Maps arbitrary JSON text onto declared models and checks that mapping never fails
// hard and that a model's own JSON maps back onto the same model.
#include "platform/core/ModelJson.h"

#include <cstdint>
#include <cstdlib>

using namespace platform;

namespace {

// A flat record of scalars. Symbol nests it four ways: by value, in a list, as an optional and
// behind a shared pointer.
struct Tick {
    QString bid;
    QString ask;
    qint64 time = 0;
    int digits = 0;
    double spread = 0;
    bool open = false;
    OVRIN_MODEL(Tick, OVRIN_FIELD(bid), OVRIN_FIELD(ask), OVRIN_FIELD(time), OVRIN_FIELD(digits),
                OVRIN_FIELD(spread), OVRIN_FIELD(open))
};

struct Symbol {
    QString code;
    QStringList tags;
    Tick tick;
    // Mapped under the JSON key "tickList", so a "history" key in the input is not this field's.
    QList<Tick> history;
    QList<qint64> ids;
    std::optional<double> leverage;
    std::optional<Tick> last;
    std::shared_ptr<Tick> close;
    QVariantMap extra;
    QVariantList list;
    QVariant any;
    QJsonObject object;
    QJsonArray array;
    QJsonValue value;
    OVRIN_MODEL(Symbol, OVRIN_FIELD(code), OVRIN_FIELD(tags), OVRIN_FIELD(tick),
                OVRIN_FIELD_KEY(history, "tickList"), OVRIN_FIELD(ids), OVRIN_FIELD(leverage),
                OVRIN_FIELD(last), OVRIN_FIELD(close), OVRIN_FIELD(extra), OVRIN_FIELD(list),
                OVRIN_FIELD(any), OVRIN_FIELD(object), OVRIN_FIELD(array), OVRIN_FIELD(value))
};

struct Stock : Symbol {
    QString exchange;
    // The elements are Symbol, not Stock, and Symbol has no such list, so the nesting of models
    // ends here.
    QList<Symbol> related;
    OVRIN_MODEL_DERIVED(Stock, Symbol, OVRIN_FIELD(exchange), OVRIN_FIELD(related))
};

// QJsonObject keeps its keys sorted, so equal objects give equal text whatever order their keys
// were inserted in.
QByteArray text(const QJsonObject& object) {
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // Text that does not parse gives a null document, neither object nor array: the list stays
    // empty and the round trip is skipped, but the calls that take raw text still run.
    const QJsonDocument doc = QJsonDocument::fromJson(bytes);

    QList<Stock> stocks;
    if (doc.isObject())
        stocks.append(modelFromJson<Stock>(doc.object()));
    else if (doc.isArray())
        stocks = modelsFromJson<Stock>(doc.array());
    (void)modelFromJsonText<Tick>(QString::fromUtf8(bytes));

    for (const Stock& stock : stocks) {
        const QJsonObject first = writeModel(stock);
        const Stock again = modelFromJson<Stock>(first);
        // Two written forms are compared, not the input, which may hold keys no field claims: from
        // {"code":"A","x":1}, "x" has no field to land in.
        if (text(writeModel(again)) != text(first))
            std::abort();
        (void)modelToMap(stock);
    }

    // Setting fields by name from the same text.
    Stock stock;
    const QString value = QString::fromUtf8(bytes);
    // These names are declared in Symbol, so setting them on a Stock exercises inherited fields.
    for (const char* name : {"code", "tick", "history", "ids", "leverage", "close", "extra", "any", "value"})
        setModelField(stock, QString::fromLatin1(name), value);
    return 0;
}
