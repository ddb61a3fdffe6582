// Reads arbitrary text as the body of a chat push, as the chat topics hand it over: a new
// message ("/topic/message_" + account) or a read receipt ("/topic/message_read_ack_" +
// account). Any JSON object gives a model and nothing else does; a whole number the
// server wrote for a conversation is the conversation; text fields come as they were
// sent; and a receipt written from ids the bytes choose reads back as those ids.
#include "chat/core/model/OVRINChatMessageDataModelzqv.h"
#include "chat/core/model/OVRINChatReadAckModelzqv.h"
#include "fuzz/FuzzCheck.h"
#include "platform/core/ModelJson.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <cstdint>
#include <cstring>

namespace {

using fuzz::check;

// The whole number a JSON value holds exactly, if it does.
std::optional<qint64> exactWhole(const QJsonValue& value) {
    if (!value.isDouble() || value.toInteger(1) != value.toInteger(0))
        return std::nullopt;
    return value.toInteger();
}

void checkReceipt(const QString& text, const QJsonDocument& document) {
    const std::optional<OVRINChatReadAckModelzqv> receipt = platform::modelFromJsonText<OVRINChatReadAckModelzqv>(text);
    check(receipt.has_value() == document.isObject());
    if (!receipt)
        return;
    const QJsonObject object = document.object();
    if (const std::optional<qint64> chat = exactWhole(object.value(QLatin1String("chatId"))))
        check(receipt->chatId == *chat);
    if (!object.contains(QLatin1String("chatId")))
        check(receipt->chatId == 0);
}

void checkMessage(const QString& text, const QJsonDocument& document) {
    const std::optional<OVRINChatMessageDataModelzqv> message = platform::modelFromJsonText<OVRINChatMessageDataModelzqv>(text);
    check(message.has_value() == document.isObject());
    if (!message)
        return;
    const QJsonObject object = document.object();
    if (const std::optional<qint64> chat = exactWhole(object.value(QLatin1String("chatId"))))
        check(message->chatId == *chat);
    const QJsonValue content = object.value(QLatin1String("content"));
    if (content.isString())
        check(message->content == content.toString());
    // What the app keeps of a message reads back as the same message.
    const QString again = platform::modelToJsonText(*message);
    const std::optional<OVRINChatMessageDataModelzqv> reread = platform::modelFromJsonText<OVRINChatMessageDataModelzqv>(again);
    check(reread.has_value() && platform::modelToJsonText(*reread) == again);
}

void checkReceiptRoundTrip(QByteArrayView bytes) {
    if (bytes.size() < 24)
        return;
    OVRINChatReadAckModelzqv sent;
    std::memcpy(&sent.chatId, bytes.data(), 8);
    std::memcpy(&sent.imUserIdTo, bytes.data() + 8, 8);
    std::memcpy(&sent.userIdTo, bytes.data() + 16, 8);
    const std::optional<OVRINChatReadAckModelzqv> read =
        platform::modelFromJsonText<OVRINChatReadAckModelzqv>(platform::modelToJsonText(sent));
    check(read.has_value());
    check(read->chatId == sent.chatId && read->imUserIdTo == sent.imUserIdTo && read->userIdTo == sent.userIdTo);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const QString text = QString::fromUtf8(bytes);
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8());
    checkReceipt(text, document);
    checkMessage(text, document);
    checkReceiptRoundTrip(bytes);
    return 0;
}
