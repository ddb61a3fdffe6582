// The back end's answers for the message centre as a user's messages grow: 100, 1,000 and
// 10,000 system messages (the argument), the first through the back end's own adding, the
// rest written after it into its database in one transaction, read as the app reads them
// in a session of the user:
//   BM_MessageCentreKinds      the kinds with their newest message and unread count
//                              (GET /front/message/type)
//   BM_MessageCentreNewestPage the newest page of 20 system messages (GET /front/message/list)
// Each iteration is one answer, from the request to its last byte, with the back end on a
// thread of its own off the timed core. Counter: the database's bytes on disk per stored
// message (bytes_per_message).
// Goal: at 10,000 within 1.3x the answer at 100.

#include "bench/support/BackEndCalls.h"
#include "bench/support/BenchMain.h"
#include "sandbox/storage/SandboxDatabase.h"

#include <QCoreApplication>
#include <QHash>
#include <QJsonArray>
#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Inbox {
    QString token;
    double bytesPerMessage = 0;
};

class MessageCentreStage : public benchsupport::BackEndCalls {
public:
    // The user with `count` messages, made once for the benchmarks of that size.
    const Inbox* inbox(int count) {
        if (!m_inboxes.contains(count)) {
            Inbox made;
            const QString user = QStringLiteral("9%1004").arg(count);
            made.token = session(user);
            const double bytesBefore = databaseBytes();
            if (made.token.isEmpty() || !store(user, count))
                return nullptr;
            made.bytesPerMessage = (databaseBytes() - bytesBefore) / count;
            m_inboxes.insert(count, made);
        }
        return &m_inboxes[count];
    }

private:
    bool store(const QString& user, int count) {
        const QJsonValue first = call("POST", control(QStringLiteral("message/add")),
                                      {{"userId", user},
                                       {"type", "SYSTEM"},
                                       {"title", "Account notice 1"},
                                       {"content", "Your statement for period 1 is ready to read in the app."}});
        std::unique_ptr<sandbox::SandboxDatabase> db = sandbox::SandboxDatabase::open(databasePath());
        if (first.isUndefined() || !db)
            return false;
        // The messages after the first, a millisecond apart, each with a title of its own.
        return db->transaction([&] {
            return db
                ->query(QStringLiteral(
                            "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?), "
                            "first AS MATERIALIZED (SELECT * FROM centre_messages WHERE user_id = ? AND type = 'SYSTEM'"
                            " ORDER BY id DESC LIMIT 1) "
                            "INSERT INTO centre_messages (user_id, type, title, content, link, time_ms) "
                            "SELECT m.user_id, m.type, 'Account notice ' || (n.i + 1), m.content, m.link, m.time_ms + n.i "
                            "FROM first m, n ORDER BY n.i"),
                        qint64(count - 1), user)
                .run();
        });
    }

    QHash<int, Inbox> m_inboxes;
};

MessageCentreStage* g_stage = nullptr;

void timeAnswer(benchmark::State& state, const QString& pathAndQuery, qsizetype (*rows)(const QJsonValue&)) {
    if (!g_stage->started()) {
        state.SkipWithError("the back end did not start");
        return;
    }
    const Inbox* inbox = g_stage->inbox(int(state.range(0)));
    if (!inbox) {
        state.SkipWithError("the messages could not be stored");
        return;
    }
    const QUrl url = g_stage->api(pathAndQuery);
    const std::optional<qsizetype> held = g_stage->timeReads(state, url, inbox->token, rows);
    if (!held)
        return;
    state.counters["rows"] = double(*held);
    state.counters["bytes_per_message"] = inbox->bytesPerMessage;
}

using benchsupport::BackEndCalls;

void BM_MessageCentreKinds(benchmark::State& state) { timeAnswer(state, QStringLiteral("/front/message/type"), BackEndCalls::listed); }
void BM_MessageCentreNewestPage(benchmark::State& state) {
    timeAnswer(state, QStringLiteral("/front/message/list?type=SYSTEM&pageNo=1&pageSize=20"), BackEndCalls::paged);
}
BENCHMARK(BM_MessageCentreKinds)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MessageCentreNewestPage)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    return benchsupport::runWithBench<MessageCentreStage>(argc, argv, g_stage);
}
