// The back end's answer for a page of a conversation's history as the conversation grows:
// 1,000, 10,000 and 100,000 messages between two users (the argument): the first sent
// through the chat server's own sending, the rest written after it into its database in
// one transaction, and the
// newest page of 20 asked as the app asks it
// (GET /chat/getHistoryMessage, page 1) in a session of one of the two. Each iteration is
// one answer, from the request to its last byte, with the back end on a thread of its own
// off the timed core. Counter: the database's bytes on disk per stored message
// (bytes_per_message).
// Goal: at 100,000 messages within 1.3x the answer at 1,000.

#include "bench/support/BackEndCalls.h"
#include "bench/support/BenchMain.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <benchmark/benchmark.h>

#include <memory>
#include <optional>

namespace {

class ChatHistoryStage : public benchsupport::BackEndCalls {
public:
    // Stores `count` messages from one user to another; the chat.
    qint64 conversation(const QString& from, const QString& to, int count) {
        const QJsonValue first = call("POST", control(QStringLiteral("chat/send")),
                                      {{"fromUserId", from}, {"toUserId", to}, {"content", QStringLiteral("message 1")}});
        const qint64 chatId = first.toObject().value(QStringLiteral("chatId")).toVariant().toLongLong();
        std::unique_ptr<sandbox::SandboxDatabase> db = sandbox::SandboxDatabase::open(databasePath());
        if (!chatId || !db)
            return 0;
        // The messages after the first, a millisecond apart, each the next in the
        // conversation: copies of it with texts of their own.
        const bool stored = db->transaction([&] {
            return db
                ->query(QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?), "
                            "first AS MATERIALIZED (SELECT * FROM messages WHERE chat_id = ? ORDER BY seq DESC LIMIT 1) "
                            "INSERT INTO messages (chat_id, group_id, im_user_id_from, im_user_id_to, user_id_from,"
                            " user_id_to, content, file_type, file_url, quote_message, extension, nickname, profile_photo,"
                            " image_width, image_height, audio_duration, send_time_ms, seq, client_msg_id, upload_name) "
                            "SELECT m.chat_id, m.group_id, m.im_user_id_from, m.im_user_id_to, m.user_id_from, m.user_id_to,"
                            " 'Gold at the day''s high, watching 2,410: message ' || (n.i + 1), m.file_type, m.file_url,"
                            " m.quote_message, m.extension, m.nickname, m.profile_photo, m.image_width, m.image_height,"
                            " m.audio_duration, m.send_time_ms + n.i, m.seq + n.i, NULL, m.upload_name "
                            "FROM first m, n"),
                        qint64(count - 1), chatId)
                .run();
        });
        return stored ? chatId : 0;
    }
};

ChatHistoryStage* g_stage = nullptr;

void BM_ChatHistoryNewestPage(benchmark::State& state) {
    if (!g_stage->started()) {
        state.SkipWithError("the back end did not start");
        return;
    }
    const int count = int(state.range(0));
    const QString reader = QStringLiteral("9%1001").arg(count);
    const QString writer = QStringLiteral("9%1002").arg(count);
    const double bytesBefore = g_stage->databaseBytes();
    const qint64 chatId = g_stage->conversation(writer, reader, count);
    if (!chatId) {
        state.SkipWithError("the conversation could not be stored");
        return;
    }
    const double bytesPerMessage = (g_stage->databaseBytes() - bytesBefore) / count;
    const QString token = g_stage->session(reader);
    const QUrl page = g_stage->api(QStringLiteral("/chat/getHistoryMessage?chatId=%1&pageNo=1&pageSize=20").arg(chatId));
    const std::optional<qsizetype> rows = g_stage->timeReads(state, page, token, benchsupport::BackEndCalls::paged);
    if (!rows)
        return;
    state.counters["rows"] = double(*rows);
    state.counters["bytes_per_message"] = bytesPerMessage;
}
BENCHMARK(BM_ChatHistoryNewestPage)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithBench<ChatHistoryStage>(argc, argv, g_stage);
}
