// The local chat store at the size of a busy user: 1,000,000 messages across 1,000
// conversations. Opening a conversation reads its newest page of 100 (goal: under 5 ms);
// a catch-up after a reconnect stores a burst of 10,000 incoming messages in one save
// (goal: 50,000 messages/s or more).

#include "chat/core/store/ChatMessageStore.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kChats = 1000;
constexpr int kMessagesPerChat = 1000;
constexpr int kPage = 100;
constexpr int kBurst = 10000;
constexpr double kFirstSendTime = 1.7e12;

OVRINChatMessageDataModelzqv benchMessage(qint64 serial, qint64 chatId, double sendTime) {
    OVRINChatMessageDataModelzqv record;
    record.id = QString::number(serial);
    record.chatId = chatId;
    record.imUserIdFrom = 50000000 + serial % 7;
    record.imUserIdTo = 50000100;
    record.userIdFrom = 10000000 + serial % 7;
    record.userIdTo = 10000100;
    record.content = QStringLiteral("Watching gold into the close, stops at the day's low %1").arg(serial);
    record.fileType = TypeText;
    record.imUserFromNickname = QStringLiteral("Trader %1").arg(serial % 7);
    record.sendTime = sendTime;
    return record;
}

// One store of a million messages for the whole run, messages of all chats interleaved in
// time as they arrive.
struct PopulatedStore {
    QTemporaryDir dir;
    ChatMessageStore store;
    qint64 serial = 0;

    PopulatedStore() {
        store.openAtPath(dir.filePath(QStringLiteral("BGFMDB.db")));
        QList<OVRINChatMessageDataModelzqv> batch;
        batch.reserve(kBurst);
        for (int round = 0; round < kMessagesPerChat; ++round) {
            for (int chat = 1; chat <= kChats; ++chat) {
                ++serial;
                batch.append(benchMessage(serial, chat, kFirstSendTime + double(serial)));
            }
            if (batch.size() >= kBurst) {
                store.saveOrUpdate(batch);
                batch.clear();
            }
        }
        store.saveOrUpdate(batch);
    }
    static PopulatedStore& shared() {
        static PopulatedStore populated;
        return populated;
    }
};

void BM_NewestPageOfAConversation(benchmark::State& state) {
    PopulatedStore& populated = PopulatedStore::shared();
    std::mt19937 random(7);
    std::uniform_int_distribution<int> chats(1, kChats);
    const double now = kFirstSendTime + 1e9;
    qint64 rows = 0;
    for (auto _ : state) {
        const QList<OVRINChatMessageDataModelzqv> page = populated.store.findWithChatId(chats(random), now, kPage);
        rows += page.size();
        benchmark::DoNotOptimize(page.constData());
    }
    if (rows != qint64(state.iterations()) * kPage)
        state.SkipWithError("a page was not full");
    state.counters["stored"] = double(populated.store.messageCount());
    state.SetItemsProcessed(rows);
}
BENCHMARK(BM_NewestPageOfAConversation)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_StoreABurstOfIncomingMessages(benchmark::State& state) {
    PopulatedStore& populated = PopulatedStore::shared();
    for (auto _ : state) {
        state.PauseTiming();
        QList<OVRINChatMessageDataModelzqv> burst;
        burst.reserve(kBurst);
        for (int i = 0; i < kBurst; ++i) {
            ++populated.serial;
            burst.append(benchMessage(populated.serial, 1 + i % kChats, kFirstSendTime + double(populated.serial)));
        }
        state.ResumeTiming();
        if (!populated.store.saveOrUpdate(burst))
            state.SkipWithError("the burst was not stored");
    }
    state.SetItemsProcessed(state.iterations() * kBurst);
}
// Wall time: the goal is how many messages a second reach the disk, waits included.
BENCHMARK(BM_StoreABurstOfIncomingMessages)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
