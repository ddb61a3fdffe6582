#include "foundation/util/NSMutableArray+Operation.h"
#include "foundation/util/NSObject+ZQHProperties.h"

#include <QThread>
#include <gtest/gtest.h>

#include "support/TestSupport.h"

namespace {
struct ProfileBase {
    QString userId;
    OVRIN_MODEL(ProfileBase, OVRIN_FIELD(userId))
};

struct Profile : ProfileBase {
    QString nickName;
    QString avatar;
    qint64 level = 0;
    std::optional<QString> motto;
    QStringList tags;
    OVRIN_MODEL_DERIVED(Profile, ProfileBase, OVRIN_FIELD(nickName), OVRIN_FIELD(avatar), OVRIN_FIELD(level),
                        OVRIN_FIELD(motto), OVRIN_FIELD(tags))
};
} // namespace

TEST(ObjectProperties, SetterNames) {
    EXPECT_EQ(getSetterSelWithAttibuteName("nickName"), "setNickName:");
    EXPECT_EQ(getSetterSelWithAttibuteName("URL"), "setURL:");
    EXPECT_EQ(getSetterSelWithAttibuteName("a"), "setA:");
}

TEST(ObjectProperties, OwnFieldNamesAndValues) {
    EXPECT_EQ(propertyNames<Profile>(), QStringList({"nickName", "avatar", "level", "motto", "tags"}));

    Profile profile;
    profile.userId = "u1";
    profile.nickName = "Ann";
    profile.level = 3;
    profile.tags = {"fx"};
    const QVariantMap values = qj_dataDictionary(profile);
    EXPECT_EQ(values.keys(), QStringList({"avatar", "level", "motto", "nickName", "tags"}));   // base field left out
    EXPECT_EQ(values.value("nickName").toString(), "Ann");
    EXPECT_EQ(values.value("level").toLongLong(), 3);
    EXPECT_EQ(values.value("tags").toStringList(), QStringList{"fx"});
    // Fields holding none read as "".
    EXPECT_EQ(values.value("avatar"), QVariant(QString("")));
    EXPECT_EQ(values.value("motto"), QVariant(QString("")));

    // An explicit list may name inherited fields; names of no field are left out.
    const QVariantMap some = propertiesAndValuesDictionary(profile, {"userId", "nickName", "nothing"});
    EXPECT_EQ(some.keys(), QStringList({"nickName", "userId"}));
    EXPECT_EQ(some.value("userId").toString(), "u1");
}

TEST(ObjectProperties, SetsNamedFieldsAndSkipsTheRest) {
    Profile profile;
    profile.avatar = "a.png";
    profile.motto = "hold";
    qj_setDataDictionary(profile, {{"nickName", "Bo"},
                                   {"userId", "u9"},         // inherited fields can be set
                                   {"level", "7"},           // text into a number field
                                   {"avatar", QVariant()},   // null resets the field
                                   {"motto", QVariant::fromValue(nullptr)},
                                   {"", "skipped"},
                                   {"unknown", "skipped"}});
    EXPECT_EQ(profile.nickName, "Bo");
    EXPECT_EQ(profile.userId, "u9");
    EXPECT_EQ(profile.level, 7);
    EXPECT_TRUE(profile.avatar.isNull());
    EXPECT_FALSE(profile.motto.has_value());

    // Round trip: what qj_dataDictionary reads, qj_setDataDictionary writes back.
    Profile copy;
    qj_setDataDictionary(copy, qj_dataDictionary(profile));
    EXPECT_EQ(copy.nickName, "Bo");
    EXPECT_EQ(copy.level, 7);
}

TEST(ObjectProperties, SetsOnTheMainThreadFromOtherThreads) {
    // A plain object: the worker waits until the main thread has set it.
    Profile profile;
    QThread* worker = QThread::create([&] { setAttributes(QVariantMap{{"nickName", "Cy"}}, profile); });
    worker->start();
    ASSERT_TRUE(testing_support::spinUntil([&] { return worker->isFinished(); }));
    delete worker;
    EXPECT_EQ(profile.nickName, "Cy");

    // A shared object: queued without waiting; the queued work keeps it alive.
    auto shared = std::make_shared<Profile>();
    QThread* other = QThread::create([object = shared] { setAttributes(QVariantMap{{"level", 5}}, object); });
    other->start();
    other->wait();
    delete other;
    EXPECT_EQ(shared->level, 0);        // not yet: the main loop has not turned
    EXPECT_EQ(shared.use_count(), 2);   // the queued work holds it
    ASSERT_TRUE(testing_support::spinUntil([&] { return shared->level == 5; }));
    EXPECT_EQ(shared.use_count(), 1);
}

TEST(ArrayOperation, MoveObject) {
    struct Case {
        qint64 from, to;
        QList<int> expected;
    };
    const Case cases[] = {
        {0, 2, {2, 3, 1, 4}},
        {3, 0, {4, 1, 2, 3}},
        {1, 1, {1, 2, 3, 4}},
        {4, 0, {1, 2, 3, 4}},    // an index equal to the count changes nothing
        {0, 4, {1, 2, 3, 4}},
        {-1, 2, {1, 2, 3, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + "->" + std::to_string(c.to));
        QList<int> list{1, 2, 3, 4};
        qj_moveObjectAtIndex(list, c.from, c.to);
        EXPECT_EQ(list, c.expected);
    }
}
