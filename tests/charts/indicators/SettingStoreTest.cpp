#include "charts/core/engine/IndicatorPalette.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"
#include "charts/bases/kline/KLineIndexLayer.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/Resources.h"
#include "platform/core/UserDefaults.h"

#include <QObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using Indicator = OVRINKLineSettingManagerzqv::Indicator;
using indicator_palette::kLines;

// The shared store loaded afresh from this test's empty data folder, and a count of the
// change notifications it posts.
struct SettingStore : ::testing::Test {
    OVRINKLineSettingManagerzqv& store = OVRINKLineSettingManagerzqv::sharedManager();
    QObject observer;
    int notifications = 0;
    void SetUp() override {
        store.ovrin_getConfigSetting();
        platform::NotificationCenter::defaultCenter().addObserver(
            &observer, kLineSettingChangedNotification, [this](const platform::Notification&) { ++notifications; });
    }
    QByteArray stored() const {
        return platform::UserDefaults::standard().data(OVRINKLineSettingManagerzqv::kCustomSettingKey);
    }
    static Indicator make(const QString& code, std::initializer_list<qint64> values) {
        auto indicator = std::make_shared<OVRINKLineIndicatorszqv>();
        indicator->code = code;
        for (qint64 v : values) {
            auto item = std::make_shared<OVRINKLineIndicatorsItemszqv>();
            item->name = "Indicator_Param_Period";
            item->minValue = 1;
            item->maxValue = 120;
            item->defaultValue = v;
            item->setValue(v);
            indicator->items.append(item);
        }
        return indicator;
    }
};

QStringList codes(const QList<Indicator>& list) {
    QStringList out;
    for (const Indicator& i : list)
        out.append(i->code);
    return out;
}

} // namespace

TEST_F(SettingStore, WithNothingSavedTheShippedDefaultsAreLoaded) {
    ASSERT_EQ(codes(store.indicatorsArray()), (QStringList{"MA", "EMA", "BOLL", "MACD", "KDJ", "RSI"}));
    const Indicator ma = store.indicatrorsWithCode("MA");
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->parmsArray(), (QList<qint64>{5, 10, 20, 40}));
    for (const auto& item : ma->items) {
        EXPECT_EQ(item->tmpValue, item->value());
        EXPECT_EQ(item->defaultValue, item->value());
        EXPECT_LE(item->minValue, item->defaultValue);
        EXPECT_GE(item->maxValue, item->defaultValue);
    }
    EXPECT_EQ(store.indicatrorsWithCode("BOLL")->parmsArray(), (QList<qint64>{20, 2}));
    EXPECT_EQ(store.indicatrorsWithCode("MACD")->parmsArray(), (QList<qint64>{12, 26, 9}));
    EXPECT_EQ(store.indicatrorsWithCode("KDJ")->parmsArray(), (QList<qint64>{9, 3, 3}));
    EXPECT_EQ(store.indicatrorsWithCode("RSI")->parmsArray(), (QList<qint64>{6, 12, 24}));
    // Loading alone writes nothing.
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(notifications, 0);
}

TEST_F(SettingStore, ASavedListReplacesTheDefaultsEntirely) {
    store.setIndicatorsArray({make("MA", {7, 14})});
    store.save();
    // Without any resource at all the saved list still loads.
    QTemporaryDir empty;
    platform::Resources::setRoot(empty.path());
    store.ovrin_getConfigSetting();
    platform::Resources::setRoot(QString());
    ASSERT_EQ(codes(store.indicatorsArray()), QStringList{"MA"});
    EXPECT_EQ(store.indicatrorsWithCode("MA")->parmsArray(), (QList<qint64>{7, 14}));

    // Data that is no archive of a list falls back to the defaults.
    platform::UserDefaults::standard().set(OVRINKLineSettingManagerzqv::kCustomSettingKey, QByteArray("not an archive"));
    store.ovrin_getConfigSetting();
    EXPECT_EQ(store.indicatorsArray().size(), 6);
    platform::UserDefaults::standard().set(OVRINKLineSettingManagerzqv::kCustomSettingKey, QByteArray("[]"));
    store.ovrin_getConfigSetting();
    EXPECT_EQ(store.indicatorsArray().size(), 6);
}

TEST_F(SettingStore, LookupIsByExactCodeAndTheFirstMatchWins) {
    const Indicator first = make("MA", {5});
    store.setIndicatorsArray({make("EMA", {5}), first, make("MA", {9})});
    EXPECT_EQ(store.indicatrorsWithCode("MA"), first);
    EXPECT_FALSE(store.indicatrorsWithCode("ma"));
    EXPECT_FALSE(store.indicatrorsWithCode(""));
    EXPECT_FALSE(store.indicatrorsWithCode(QString()));
    EXPECT_FALSE(store.indicatrorsWithCode("ATR"));
}

TEST_F(SettingStore, DerivedTitlesValuesAndColours) {
    const Indicator ma = make("MA", {5, 10, 20, 40});
    EXPECT_EQ(ma->parmsArray(), (QList<qint64>{5, 10, 20, 40}));
    EXPECT_EQ(ma->parmTitlesArray(), (QStringList{"MA5", "MA10", "MA20", "MA40"}));
    EXPECT_EQ(ma->parmTitleString(), "MA(5,10,20,40)");
    const QHash<QString, QColor> colors = ma->parmTitleColorKey();
    EXPECT_EQ(colors.size(), 4);
    EXPECT_EQ(colors.value("MA5"), QColor(215, 161, 104));
    EXPECT_EQ(colors.value("MA10"), QColor(115, 190, 222));
    EXPECT_EQ(colors.value("MA20"), QColor(62, 121, 202));
    EXPECT_EQ(colors.value("MA40"), QColor(110, 226, 121));

    // Six lines: the fifth and sixth take the first two colours again.
    const Indicator six = make("X", {1, 2, 3, 4, 5, 6});
    EXPECT_EQ(six->parmTitleColorKey().value("X5"), kLines[0]);
    EXPECT_EQ(six->parmTitleColorKey().value("X6"), kLines[1]);
    // Equal values share one entry, coloured like the later line.
    const Indicator twice = make("MA", {5, 10, 5});
    EXPECT_EQ(twice->parmTitleColorKey().size(), 2);
    EXPECT_EQ(twice->parmTitleColorKey().value("MA5"), kLines[2]);
    // No parameters.
    const Indicator none = make("MA", {});
    EXPECT_TRUE(none->parmsArray().isEmpty());
    EXPECT_TRUE(none->parmTitlesArray().isEmpty());
    EXPECT_TRUE(none->parmTitleColorKey().isEmpty());
    EXPECT_EQ(none->parmTitleString(), "MA()");
}

TEST_F(SettingStore, ChangingAValueAloneLeavesTheDerivedValuesAsBuilt) {
    const Indicator ma = make("MA", {5});
    EXPECT_EQ(ma->parmTitlesArray(), QStringList{"MA5"});
    ma->items[0]->setValue(8);
    EXPECT_EQ(ma->items[0]->tmpValue, 8);
    EXPECT_EQ(ma->parmTitlesArray(), QStringList{"MA5"});
    ma->ovrin_recalucuteInidcation();
    EXPECT_EQ(ma->parmTitlesArray(), QStringList{"MA8"});
}

TEST_F(SettingStore, CommittingAnEditSavesTheStoreAndNotifiesOnce) {
    const Indicator ma = store.indicatrorsWithCode("MA");
    ASSERT_TRUE(ma);
    EXPECT_EQ(ma->parmTitlesArray().first(), "MA5");
    ma->items[0]->tmpValue = 7;
    EXPECT_EQ(ma->items[0]->value(), 5);   // not committed yet
    ma->saveAllItemsSet();
    EXPECT_EQ(ma->items[0]->value(), 7);
    EXPECT_EQ(ma->parmsArray().first(), 7);
    EXPECT_EQ(ma->parmTitlesArray().first(), "MA7");
    EXPECT_EQ(ma->parmTitleString(), "MA(7,10,20,40)");
    EXPECT_EQ(notifications, 1);
    ASSERT_FALSE(stored().isEmpty());

    // Saved across a restart: a fresh load reads the committed value back.
    store.ovrin_getConfigSetting();
    EXPECT_NE(store.indicatrorsWithCode("MA"), ma);
    EXPECT_EQ(store.indicatrorsWithCode("MA")->items[0]->value(), 7);
    EXPECT_EQ(store.indicatrorsWithCode("MA")->parmTitlesArray().first(), "MA7");
}

TEST_F(SettingStore, ResetRestoresDefaultsAndSavesEvenWithoutChange) {
    const Indicator boll = store.indicatrorsWithCode("BOLL");
    boll->items[0]->tmpValue = 30;
    boll->saveAllItemsSet();
    boll->items[1]->tmpValue = 3;   // an edit left uncommitted
    notifications = 0;
    boll->resetAllItems();
    EXPECT_EQ(boll->items[0]->value(), 20);
    EXPECT_EQ(boll->items[0]->tmpValue, 20);
    EXPECT_EQ(boll->items[1]->tmpValue, 2);
    EXPECT_EQ(boll->parmsArray(), (QList<qint64>{20, 2}));
    EXPECT_EQ(notifications, 1);
    boll->resetAllItems();
    EXPECT_EQ(notifications, 2);
}

TEST_F(SettingStore, ASaveWritesOtherIndicatorsEditingCopiesWithoutCommittingThem) {
    const Indicator rsi = store.indicatrorsWithCode("RSI");
    rsi->items[0]->tmpValue = 9;
    store.indicatrorsWithCode("KDJ")->resetAllItems();
    EXPECT_EQ(rsi->items[0]->value(), 6);

    store.ovrin_getConfigSetting();
    const Indicator restored = store.indicatrorsWithCode("RSI");
    EXPECT_EQ(restored->items[0]->value(), 6);
    EXPECT_EQ(restored->items[0]->tmpValue, 9);
    EXPECT_EQ(restored->parmsArray().first(), 6);
}

TEST_F(SettingStore, TheArchiveKeepsEveryFieldAndTheDerivedValuesAsTheyStood) {
    const Indicator ma = make("MA", {5, 10});
    ma->explain = "averages";
    ma->parmTitleColorKey();   // builds all four
    store.setIndicatorsArray({ma});
    store.save();
    const QString archive = QString::fromUtf8(stored());
    for (const char* key : {"_code", "_explain", "_items", "_parmTitleString", "_parmsArray", "_parmTitlesArray",
                            "_parmTitleColorKey", "_name", "_minValue", "_maxValue", "_defaultValue", "_value",
                            "_tmpValue"})
        EXPECT_TRUE(archive.contains(QLatin1String(key))) << key;

    store.ovrin_getConfigSetting();
    const Indicator restored = store.indicatrorsWithCode("MA");
    ASSERT_TRUE(restored);
    EXPECT_EQ(restored->explain, "averages");
    EXPECT_EQ(restored->items.size(), 2);
    EXPECT_EQ(restored->items[1]->maxValue, 120);
    EXPECT_EQ(restored->parmTitleString(), "MA(5,10)");
    EXPECT_EQ(restored->parmTitleColorKey().value("MA10"), kLines[1]);
}

TEST_F(SettingStore, SavingAnEmptyListDoesNothing) {
    store.setIndicatorsArray({});
    store.save();
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_EQ(notifications, 0);
}
