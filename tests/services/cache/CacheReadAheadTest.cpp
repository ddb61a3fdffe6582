/*
 * Follows a list through the shared cache manager: set stores it as texts, dropHeldValues leaves
 * only those texts, readAhead may build models from them on another thread, and get returns the
 * list. The tests tell where the models were built by the thread each note recorded, and which
 * list won by its names.
 */
#include "services/cache/OVRINCacheManager.h"
#include "platform/core/UserDefaults.h"

#include <QJsonObject>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A model that notes the thread it was read on.
struct ReadAheadNote {
    QString name;
    OVRIN_MODEL(ReadAheadNote, OVRIN_FIELD(name))

    void didReadJson(const QJsonObject&) { readOn = QThread::currentThread(); }
    // Null until a read from JSON sets it, so notes built in memory carry no thread. That is why
    // held values are dropped before a read whose thread is checked.
    QThread* readOn = nullptr;
};

// A cache of nobody in particular and one of the user's.
constexpr OVRINCacheEntry<QList<ReadAheadNote>> kDeviceNotes{OVRINCacheType::OVRINCacheTypeHomeBanner};
constexpr OVRINCacheEntry<QList<ReadAheadNote>> kUserNotes{OVRINCacheType::OVRINCacheTypeMarketsWatchList};

// Numbers the names from 0, so notes("since", 3) gives "since 0" to "since 2"; the tag shows which
// list a read returned.
QList<ReadAheadNote> notes(const QString& tag, int count) {
    QList<ReadAheadNote> list;
    for (int i = 0; i < count; ++i)
        list.append(ReadAheadNote{QStringLiteral("%1 %2").arg(tag).arg(i)});
    return list;
}

QStringList namesOf(const QList<ReadAheadNote>& list) {
    QStringList names;
    for (const ReadAheadNote& note : list)
        names.append(note.name);
    return names;
}

class CacheReadAhead : public ::testing::Test {
protected:
    void SetUp() override { clear(); }
    void TearDown() override { clear(); }
    // Clears both the held values and the stored texts, since either could carry over into the
    // next case. An entry added to these tests needs its type in this loop too.
    static void clear() {
        OVRINCacheManager::sharedManager().dropHeldValues();
        for (OVRINCacheType type : {kDeviceNotes.type, kUserNotes.type})
            platform::UserDefaults::standard().set(OVRINCacheManager::storageKeyForType(type), QVariant());
    }
};

} // namespace

TEST_F(CacheReadAhead, TheFirstReadTakesTheModelsMadeAheadOnlyFromTheTextsStoredThen) {
    const struct {
        const char* name;
        OVRINCacheEntry<QList<ReadAheadNote>> entry;
        bool storedAgainMeanwhile; // the stored texts change behind the cache after the read ahead
        bool madeAhead;
    } cases[] = {
        {"unchanged texts", kDeviceNotes, false, true},
        {"texts stored since", kDeviceNotes, true, false},
        {"a user's cache", kUserNotes, false, false},
    };
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        caches.set(c.entry, notes(QStringLiteral("first"), 50));
        caches.dropHeldValues(); // as at the next launch
        caches.readAhead(c.entry);
        const QList<ReadAheadNote> since = notes(QStringLiteral("since"), 3);
        // Writes straight to the defaults, so the manager gets no set call; get must still return
        // the 3 new notes, not the 50 read ahead.
        if (c.storedAgainMeanwhile)
            platform::UserDefaults::standard().set(OVRINCacheManager::storageKeyForType(c.entry.type),
                                                   cache_text::listTexts(since));

        const QList<ReadAheadNote> read = caches.get(c.entry);
        EXPECT_EQ(namesOf(read), namesOf(c.storedAgainMeanwhile ? since : notes(QStringLiteral("first"), 50)));
        // An empty list would let the loop below pass without checking a note.
        ASSERT_FALSE(read.isEmpty());
        // With unchanged texts the recorded thread differs from this one; in the other two cases
        // get reads the texts here, so the threads match.
        for (const ReadAheadNote& note : read)
            EXPECT_EQ(note.readOn != QThread::currentThread(), c.madeAhead) << note.name.toStdString();
        // Held from then on: a second read is the same list.
        EXPECT_EQ(namesOf(caches.get(c.entry)), namesOf(read));
    }
}

TEST_F(CacheReadAhead, ASetBeforeTheFirstReadWinsOverTheModelsMadeAhead) {
    OVRINCacheManager& caches = OVRINCacheManager::sharedManager();
    caches.set(kDeviceNotes, notes(QStringLiteral("first"), 20));
    caches.dropHeldValues();
    caches.readAhead(kDeviceNotes);
    caches.set(kDeviceNotes, notes(QStringLiteral("answer"), 4));
    EXPECT_EQ(namesOf(caches.get(kDeviceNotes)), namesOf(notes(QStringLiteral("answer"), 4)));
    // Dropping the held list makes the next get go back to the stored texts, which shows that set
    // replaced those as well.
    caches.dropHeldValues();
    EXPECT_EQ(namesOf(caches.get(kDeviceNotes)), namesOf(notes(QStringLiteral("answer"), 4)));
}
