#include "platform/core/UserDefaults.h"
#include "support/TestSupport.h"
#include "ui/helpers/MainThread.h"
#include "ui/helpers/NSArray+Safe.h"
#include "ui/helpers/NSObject+FireBlock.h"
#include "ui/helpers/NSUserDefaults+Subscript.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QThread>
#include <atomic>
#include <ctime>
#include <gtest/gtest.h>
#include <limits>

namespace {

// Sets the device's time zone (and, when given, locale) for one test.
class DeviceZone {
public:
    explicit DeviceZone(const char* zone, const QLocale& locale = QLocale())
        : m_hadTz(qEnvironmentVariableIsSet("TZ")), m_tz(qgetenv("TZ")), m_locale(QLocale()) {
        qputenv("TZ", zone);
        tzset();
        QLocale::setDefault(locale);
    }
    ~DeviceZone() {
        if (m_hadTz)
            qputenv("TZ", m_tz);
        else
            qunsetenv("TZ");
        tzset();
        QLocale::setDefault(m_locale);
    }

private:
    bool m_hadTz;
    QByteArray m_tz;
    QLocale m_locale;
};

QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

TEST(DateFormatter, CommonFormatsWithDaySuffixes) {
    DeviceZone zone("Asia/Tokyo");
    const QDateTime date = local(2024, 1, 1, 14, 5, 9);
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date), QStringLiteral("14:05:09, 1st Jan 2024"));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("hh:mm a, dd MMM yyyy"), true),
              QStringLiteral("02:05 PM, 1st Jan 2024"));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("dd MMM"), true), QStringLiteral("1st Jan"));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("dd MMM"), false), QStringLiteral("01 Jan"));
    // A pattern without "dd" gets no suffix.
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("MMM yyyy"), true), QStringLiteral("Jan 2024"));

    const struct {
        int day;
        const char* text;
    } days[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                {13, "13th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {30, "30th"}, {31, "31st"}};
    for (const auto& d : days) {
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(local(2024, 1, d.day), QStringLiteral("dd"), true),
                  QString::fromLatin1(d.text));
    }
}

TEST(DateFormatter, SuffixChangesTheFormattersPattern) {
    DeviceZone zone("UTC");
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("dd MMM yyyy"));
    EXPECT_EQ(formatter.ovrin_stringFromDate(local(2024, 3, 22)), QStringLiteral("22nd Mar 2024"));
    EXPECT_EQ(formatter.dateFormat(), QStringLiteral("d'nd' MMM yyyy"));
    // Used again, it still writes the first date's suffix.
    EXPECT_EQ(formatter.ovrin_stringFromDate(local(2024, 3, 1)), QStringLiteral("1nd Mar 2024"));
}

TEST(DateFormatter, MillisecondsAreWrittenInTheDeviceZone) {
    {
        DeviceZone zone("UTC");
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromTimeInteval(0), QStringLiteral("00:00:00, 1st Jan 1970"));
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromTimeInteval(1704117909000.0, QStringLiteral("HH:mm dd MMM"), false),
                  QStringLiteral("14:05 01 Jan"));
    }
    DeviceZone zone("America/New_York");
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromTimeInteval(0), QStringLiteral("19:00:00, 31st Dec 1969"));
}

TEST(DateFormatter, StaysEnglishAndGregorianWhateverTheDevice) {
    DeviceZone zone("UTC", QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(local(2024, 5, 2, 9, 0, 0)), QStringLiteral("09:00:00, 2nd May 2024"));
    EXPECT_EQ(OVRINDateFormatterzqv::commonFormatterWithoutSeconds().format(local(2024, 5, 2, 21, 30, 0)),
              QStringLiteral("09:30 PM, 02 May 2024"));
}

TEST(SafeArrays, ReadOutOfRangeAsNothing) {
    const QList<QString> list{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(ovrin_objectOrNilAtIndex(list, 1), QStringLiteral("b"));
    EXPECT_FALSE(ovrin_objectOrNilAtIndex(list, 2).has_value());
    EXPECT_FALSE(ovrin_objectOrNilAtIndex(list, std::numeric_limits<quint64>::max()).has_value());
    EXPECT_FALSE(ovrin_objectOrNilAtIndex(QList<int>(), 0).has_value());
}

TEST(SafeArrays, MapDropsNilAnswers) {
    const QList<int> numbers{1, 2, 3, 4};
    const QList<int> evens = ovrin_map(numbers, [](int n) -> std::optional<int> {
        return n % 2 == 0 ? std::optional<int>(n * 10) : std::nullopt;
    });
    EXPECT_EQ(evens, (QList<int>{20, 40}));
    const QVariantList texts = ovrin_map(numbers, [](int n) { return n > 2 ? QVariant(QString::number(n)) : QVariant(); });
    EXPECT_EQ(texts, (QVariantList{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_TRUE(ovrin_map(QList<int>(), [](int n) { return n; }).isEmpty());
}

TEST(UserDefaultsSubscript, ReadsWritesAndRemoves) {
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_FALSE(objectForKeyedSubscript(defaults, QStringLiteral("kitKey")).isValid());
    setObject_forKeyedSubscript(defaults, QStringLiteral("value"), QStringLiteral("kitKey"));
    EXPECT_EQ(objectForKeyedSubscript(defaults, QStringLiteral("kitKey")).toString(), QStringLiteral("value"));
    setObject_forKeyedSubscript(defaults, QVariant(), QStringLiteral("kitKey"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("kitKey")));
}

TEST(MainThreadCalls, RunAtOnceOnTheMainThreadAndWaitFromOthers) {
    bool ranInline = false;
    runMainThreadWithBlock([&] { ranInline = true; });
    EXPECT_TRUE(ranInline);

    std::atomic<bool> ranOnMain{false};
    std::atomic<bool> workerSawIt{false};
    QThread* worker = QThread::create([&] {
        runMainThreadWithBlock([&] { ranOnMain = QThread::currentThread() == qApp->thread(); });
        // The worker goes on only after the main thread has run the callback.
        workerSawIt = ranOnMain.load();
    });
    worker->start();
    ASSERT_TRUE(testing_support::spinUntil([&] { return worker->isFinished(); }));
    worker->wait();
    delete worker;
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(workerSawIt);
}

TEST(DelayedCalls, RunAfterTheDelayOnTheCallingThread) {
    QElapsedTimer clock;
    clock.start();
    qint64 firedAfter = -1;
    performAfterDelay(0.15, [&] { firedAfter = clock.elapsed(); });
    EXPECT_EQ(firedAfter, -1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return firedAfter >= 0; }, 3000));
    EXPECT_GE(firedAfter, 140);

    // On a worker thread with its own loop the callback runs on that thread.
    std::atomic<bool> onWorker{false};
    QThread worker;
    QObject context;
    context.moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(&context, [&] {
        performAfterDelay(0.01, [&] {
            onWorker = QThread::currentThread() == &worker;
            worker.quit();
        });
    });
    ASSERT_TRUE(worker.wait(3000));
    EXPECT_TRUE(onWorker);
}

} // namespace
