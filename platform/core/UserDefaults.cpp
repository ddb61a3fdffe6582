#include "platform/core/UserDefaults.h"

#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include <thread>

namespace platform {
namespace {
// QSettings treats '/' and '\' in keys as groups; keys are stored escaped so any text is a key.
QString storedKey(const QString& key) {
    QString k = key;
    k.replace(QLatin1Char('%'), QLatin1String("%25"));
    k.replace(QLatin1Char('/'), QLatin1String("%2F"));
    k.replace(QLatin1Char('\\'), QLatin1String("%5C"));
    return k;
}
QString plainKey(const QString& stored) {
    QString k = stored;
    k.replace(QLatin1String("%2F"), QLatin1String("/"));
    k.replace(QLatin1String("%5C"), QLatin1String("\\"));
    k.replace(QLatin1String("%25"), QLatin1String("%"));
    return k;
}
// Each change makes the settings object ask to write the whole file at the next turn of the
// loop, and the file holds the first-screen caches (hundreds of kilobytes): the changes of a
// second go to the file in one write instead.
class DeferredWrite : public QObject {
public:
    static constexpr int kDelayMs = 1000;

    explicit DeferredWrite(QSettings* settings) : m_settings(settings) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(kDelayMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { m_settings->sync(); });
        settings->installEventFilter(this);
        if (auto* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] { m_settings->sync(); });
        NotificationCenter::defaultCenter().addObserver(this, kAppDidEnterBackgroundNotification,
                                                        [this](const Notification&) { m_settings->sync(); });
    }
    ~DeferredWrite() override { NotificationCenter::defaultCenter().removeObserver(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != m_settings || event->type() != QEvent::UpdateRequest)
            return false;
        if (!m_timer.isActive())
            m_timer.start();
        return true;
    }

private:
    QSettings* m_settings;
    QTimer m_timer;
};

QString fileIn(const QString& dataDir) { return dataDir + QStringLiteral("/defaults.ini"); }

// The file read on a thread while the main thread goes on. Settings objects of one process
// over one file share what was read, so the store's own object, made once the thread is
// done and while this one still lives, finds the file read already.
struct ReadAhead {
    std::thread thread;
    std::unique_ptr<QSettings> settings;
    QString path;
};

ReadAhead& readAhead() {
    // Never destroyed: a process may end while the thread still reads.
    static ReadAhead* const ahead = new ReadAhead;
    return *ahead;
}

} // namespace

void UserDefaults::readAheadInBackground() {
    ReadAhead& ahead = readAhead();
    const UserDefaults& store = standard();
    const bool opened = store.m_settings && store.m_generation == AppPaths::generation();
    if (ahead.thread.joinable() || ahead.settings || opened || !QCoreApplication::instance())
        return;
    // The folder is found here, on the main thread: the thread only reads the file.
    ahead.path = fileIn(AppPaths::dataDir());
    QThread* home = QCoreApplication::instance()->thread();
    ahead.thread = std::thread([&ahead, home] {
        auto settings = std::make_unique<QSettings>(ahead.path, QSettings::IniFormat);
        // Asking for any key reads every section of the file.
        settings->contains(QStringLiteral("readAhead"));
        settings->moveToThread(home);
        ahead.settings = std::move(settings);
    });
}

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults;
    return defaults;
}

QSettings& UserDefaults::settings() const {
    if (!m_settings || m_generation != AppPaths::generation()) {
        if (m_settings)
            m_settings->sync();
        m_generation = AppPaths::generation();
        m_writer.reset();
        ReadAhead& ahead = readAhead();
        if (ahead.thread.joinable())
            ahead.thread.join();
        const QString path = fileIn(AppPaths::dataDir());
        m_settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
        // Made while the read-ahead object lives, this one shares what it read.
        ahead.settings.reset();
        m_writer = std::make_unique<DeferredWrite>(m_settings.get());
    }
    return *m_settings;
}

QString UserDefaults::filePath() const { return settings().fileName(); }

QVariant UserDefaults::object(const QString& key) const { return settings().value(storedKey(key)); }
bool UserDefaults::contains(const QString& key) const { return settings().contains(storedKey(key)); }

QString UserDefaults::string(const QString& key) const {
    const QVariant v = object(key);
    return v.isValid() ? v.toString() : QString();
}
qint64 UserDefaults::integer(const QString& key) const { return object(key).toLongLong(); }
double UserDefaults::number(const QString& key) const { return object(key).toDouble(); }
bool UserDefaults::boolean(const QString& key) const {
    const QVariant v = object(key);
    if (v.typeId() == QMetaType::QString)
        return v.toString() == QLatin1String("true") || v.toString().toLongLong() != 0;
    return v.toBool();
}
QByteArray UserDefaults::data(const QString& key) const { return object(key).toByteArray(); }
QVariantMap UserDefaults::map(const QString& key) const { return object(key).toMap(); }
QVariantList UserDefaults::list(const QString& key) const { return object(key).toList(); }

void UserDefaults::set(const QString& key, const QVariant& value) {
    if (!value.isValid())
        remove(key);
    else
        settings().setValue(storedKey(key), value);
}

void UserDefaults::remove(const QString& key) { settings().remove(storedKey(key)); }
void UserDefaults::synchronize() { settings().sync(); }

QStringList UserDefaults::keys() const {
    QStringList out;
    for (const QString& k : settings().allKeys())
        out.append(plainKey(k));
    return out;
}

} // namespace platform
