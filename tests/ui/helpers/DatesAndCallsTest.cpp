/*
 * Covers text made from dates, bounds-checked list reads, keyed access to the user defaults, and
 * calls sent to the main thread or delayed. The date tests depend on process-wide state: the TZ
 * variable, the default QLocale and the stored "appLanguage". Two scope guards change that state
 * and put it back when they go out of scope, so a guard has to be alive before the text it affects
 * is written. The thread tests wait with spinUntil or QThread::wait, since their callbacks capture
 * local variables by reference.
 */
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
    // The old values are read in the initialiser list, before the body changes anything. QLocale()
    // yields the current default locale, so leaving out the second argument sets the same locale
    // again.
    explicit DeviceZone(const char* zone, const QLocale& locale = QLocale())
        : m_hadTz(qEnvironmentVariableIsSet("TZ")), m_tz(qgetenv("TZ")), m_locale(QLocale()) {
        qputenv("TZ", zone);
        // The C library keeps the zone it has already read; tzset makes it read TZ again.
        tzset();
        QLocale::setDefault(locale);
    }
    ~DeviceZone() {
        // An unset TZ differs from an empty one: unset means the system's zone, so the variable is
        // removed rather than written back as an empty value.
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

// The fields are wall-clock values in whatever zone is current, so a test builds its DeviceZone
// before calling this.
QDateTime local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::LocalTime);
}

TEST(DateFormatter, CommonFormatsWithDaySuffixes) {
    DeviceZone zone("Asia/Tokyo");
    const QDateTime date = local(2024, 1, 1, 14, 5, 9);
    // With no pattern given, the text has seconds first and the day suffix switched on.
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date), QStringLiteral("14:05:09, 1st Jan 2024"));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("hh:mm a, dd MMM yyyy"), true),
              QStringLiteral("02:05 PM, 1st Jan 2024"));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("dd MMM"), true), QStringLiteral("1st Jan"));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("dd MMM"), false), QStringLiteral("01 Jan"));
    // A pattern without "dd" gets no suffix.
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(date, QStringLiteral("MMM yyyy"), true), QStringLiteral("Jan 2024"));

    // 11, 12 and 13 take "th" although they end in 1, 2 and 3, while 21, 22 and 23 go back to
    // "st", "nd" and "rd". A rule that looked at the last digit alone would fail here.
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
    // The call replaced "dd" with "d" and a quoted literal suffix in the formatter's own pattern.
    // No "dd" is left for a second call to replace, so 1 March comes out with the "nd" of the
    // 22nd.
    EXPECT_EQ(formatter.dateFormat(), QStringLiteral("d'nd' MMM yyyy"));
    // Used again, it still writes the first date's suffix.
    EXPECT_EQ(formatter.ovrin_stringFromDate(local(2024, 3, 1)), QStringLiteral("1nd Mar 2024"));
}

TEST(DateFormatter, MillisecondsAreWrittenInTheDeviceZone) {
    {
        // The inner block ends this guard before the New York one is built, so the second guard
        // saves the original zone and not "UTC".
        DeviceZone zone("UTC");
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromTimeInteval(0), QStringLiteral("00:00:00, 1st Jan 1970"));
        // 1704117909000 ms is 50,709 seconds after midnight UTC on 1 January 2024, which is
        // 14:05:09; the pattern leaves out the seconds.
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromTimeInteval(1704117909000.0, QStringLiteral("HH:mm dd MMM"), false),
                  QStringLiteral("14:05 01 Jan"));
    }
    DeviceZone zone("America/New_York");
    // New York was five hours behind UTC at the epoch, so midnight on 1 January becomes 19:00 on
    // the day before, in the previous year.
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromTimeInteval(0), QStringLiteral("19:00:00, 31st Dec 1969"));
}

TEST(DateFormatter, StaysEnglishAndGregorianWhateverTheDevice) {
    // A formatter that followed the default locale could show Arabic month names or digits here;
    // the expected texts are plain English.
    DeviceZone zone("UTC", QLocale(QLocale::Arabic, QLocale::SaudiArabia));
    EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(local(2024, 5, 2, 9, 0, 0)), QStringLiteral("09:00:00, 2nd May 2024"));
    // This shared formatter writes the day as "02", without a suffix, and uses a 12-hour clock.
    EXPECT_EQ(OVRINDateFormatterzqv::commonFormatterWithoutSeconds().format(local(2024, 5, 2, 21, 30, 0)),
              QStringLiteral("09:30 PM, 02 May 2024"));
}

// Sets the language the user chose for one test.
class ChosenLanguage {
public:
    // The initialiser reads the stored code before the body overwrites it, so the destructor can
    // write the earlier one back.
    explicit ChosenLanguage(const QString& code) : m_saved(platform::UserDefaults::standard().string(QStringLiteral("appLanguage"))) {
        platform::UserDefaults::standard().set(QStringLiteral("appLanguage"), code);
    }
    ~ChosenLanguage() { platform::UserDefaults::standard().set(QStringLiteral("appLanguage"), m_saved); }

private:
    QString m_saved;
};

TEST(DateFormatter, WritesDatesAndTimesInTheChosenLanguage) {
    DeviceZone zone("UTC", QLocale(QLocale::English, QLocale::UnitedStates));
    const QDateTime evening = local(2026, 12, 29, 16, 56, 0);
    const QDateTime fifth = local(2027, 1, 5, 9, 3, 0);
    // Expected month names come from QLocale itself, because their short forms, such as a trailing
    // dot, depend on the locale data Qt was built with.
    const auto month = [](QLocale::Language language, int m) {
        return QLocale(language).monthName(m, QLocale::ShortFormat);
    };
    // The same English-style patterns give a different order and clock for each language. German
    // and Spanish drop the leading zero of the 5th, Japanese, Chinese and Korean put the year and
    // month first, and only English and Korean keep the 12-hour clock for "hh:mm a".
    const struct {
        const char* code;
        QString dayMonth, monthYear, expiry, clock, common;
    } cases[] = {
        {"en", "29th Dec", "Dec 2026", "5th Jan", "04:56 PM", "16:56:00, 29th Dec 2026"},
        {"de", "29. " + month(QLocale::German, 12), month(QLocale::German, 12) + " 2026", "5. " + month(QLocale::German, 1),
         "16:56", "16:56:00, 29. " + month(QLocale::German, 12) + " 2026"},
        {"es", "29 " + month(QLocale::Spanish, 12), month(QLocale::Spanish, 12) + " 2026", "5 " + month(QLocale::Spanish, 1),
         "16:56", "16:56:00, 29 " + month(QLocale::Spanish, 12) + " 2026"},
        {"ja", QString::fromUtf8("12月29日"), QString::fromUtf8("2026年12月"), QString::fromUtf8("1月5日"), "16:56",
         QString::fromUtf8("16:56:00, 2026年12月29日")},
        {"zh-Hans", QString::fromUtf8("12月29日"), QString::fromUtf8("2026年12月"), QString::fromUtf8("1月5日"), "16:56",
         QString::fromUtf8("16:56:00, 2026年12月29日")},
        {"ko", QString::fromUtf8("12월 29일"), QString::fromUtf8("2026년 12월"), QString::fromUtf8("1월 5일"),
         "04:56 " + QLocale(QLocale::Korean).pmText(), QString::fromUtf8("16:56:00, 2026년 12월 29일")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ChosenLanguage chosen(QString::fromLatin1(c.code));
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(evening, QStringLiteral("dd MMM"), true), c.dayMonth);
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(evening, QStringLiteral("MMM yyyy"), false), c.monthYear);
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(fifth, QStringLiteral("dd MMM"), true), c.expiry);
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(evening, QStringLiteral("hh:mm a"), false), c.clock);
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(evening), c.common);
        // Numbers-only patterns stay as they are.
        EXPECT_EQ(OVRINDateFormatterzqv::stringFromDate(evening, QStringLiteral("yyyy-MM-dd HH:mm"), false), "2026-12-29 16:56");
    }
    // Every language of the list writes its own month names.
    for (const QString code : {"vi", "th", "it", "hi", "ms", "pt-PT", "zh-Hant-TW"}) {
        ChosenLanguage chosen(code);
        const QString written = OVRINDateFormatterzqv::stringFromDate(evening, QStringLiteral("MMM yyyy"), false);
        // Only the absence of the English "Dec" is checked, so the test does not depend on how
        // each language spells December.
        EXPECT_FALSE(written.contains(QStringLiteral("Dec"))) << code.toStdString() << ": " << written.toStdString();
    }
}

TEST(SafeArrays, ReadOutOfRangeAsNothing) {
    const QList<QString> list{QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(ovrin_objectOrNilAtIndex(list, 1), QStringLiteral("b"));
    EXPECT_FALSE(ovrin_objectOrNilAtIndex(list, 2).has_value());
    // The largest unsigned index would turn into -1 if it were narrowed to a signed type before
    // the bounds check.
    EXPECT_FALSE(ovrin_objectOrNilAtIndex(list, std::numeric_limits<quint64>::max()).has_value());
    EXPECT_FALSE(ovrin_objectOrNilAtIndex(QList<int>(), 0).has_value());
}

TEST(SafeArrays, MapDropsNilAnswers) {
    const QList<int> numbers{1, 2, 3, 4};
    // 1 and 3 answer nullopt and are dropped; 2 and 4 become 20 and 40, still in their input
    // order.
    const QList<int> evens = ovrin_map(numbers, [](int n) -> std::optional<int> {
        return n % 2 == 0 ? std::optional<int>(n * 10) : std::nullopt;
    });
    EXPECT_EQ(evens, (QList<int>{20, 40}));
    // For a callback that returns QVariant, an invalid one counts as nil, so only 3 and 4 remain.
    const QVariantList texts = ovrin_map(numbers, [](int n) { return n > 2 ? QVariant(QString::number(n)) : QVariant(); });
    EXPECT_EQ(texts, (QVariantList{QStringLiteral("3"), QStringLiteral("4")}));
    EXPECT_TRUE(ovrin_map(QList<int>(), [](int n) { return n; }).isEmpty());
}

TEST(UserDefaultsSubscript, ReadsWritesAndRemoves) {
    auto& defaults = platform::UserDefaults::standard();
    EXPECT_FALSE(objectForKeyedSubscript(defaults, QStringLiteral("kitKey")).isValid());
    setObject_forKeyedSubscript(defaults, QStringLiteral("value"), QStringLiteral("kitKey"));
    EXPECT_EQ(objectForKeyedSubscript(defaults, QStringLiteral("kitKey")).toString(), QStringLiteral("value"));
    // Writing an invalid QVariant removes the key, which also leaves the store without it for a
    // later run of the first check.
    setObject_forKeyedSubscript(defaults, QVariant(), QStringLiteral("kitKey"));
    EXPECT_FALSE(defaults.contains(QStringLiteral("kitKey")));
}

TEST(MainThreadCalls, RunAtOnceOnTheMainThreadAndWaitFromOthers) {
    bool ranInline = false;
    // On the main thread the block has finished by the time the call returns; queueing it would
    // leave ranInline false at the next line.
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
    // The worker blocks until the main thread has run its callback, so the main thread has to keep
    // processing events here. Calling worker->wait() first would leave each thread waiting for the
    // other.
    ASSERT_TRUE(testing_support::spinUntil([&] { return worker->isFinished(); }));
    worker->wait();
    delete worker;
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(workerSawIt);
}

TEST(DelayedCalls, RunAfterTheDelayOnTheCallingThread) {
    QElapsedTimer clock;
    clock.start();
    // -1 means not fired yet, which an elapsed time cannot be.
    qint64 firedAfter = -1;
    performAfterDelay(0.15, [&] { firedAfter = clock.elapsed(); });
    EXPECT_EQ(firedAfter, -1);
    ASSERT_TRUE(testing_support::spinUntil([&] { return firedAfter >= 0; }, 3000));
    // The bound is 140 ms for a delay of 150 ms, because a coarse Qt timer may fire a few percent
    // early.
    EXPECT_GE(firedAfter, 140);

    // On a worker thread with its own loop the callback runs on that thread.
    std::atomic<bool> onWorker{false};
    QThread worker;
    // The object lives on the worker thread, so invokeMethod queues the lambda there, and
    // performAfterDelay is then called from that thread. QThread's default run() supplies the
    // event loop that the timer needs.
    QObject context;
    context.moveToThread(&worker);
    worker.start();
    QMetaObject::invokeMethod(&context, [&] {
        performAfterDelay(0.01, [&] {
            // The result is stored before quit(), so it is set once worker.wait() has returned
            // true.
            onWorker = QThread::currentThread() == &worker;
            worker.quit();
        });
    });
    ASSERT_TRUE(worker.wait(3000));
    EXPECT_TRUE(onWorker);
}

} // namespace
