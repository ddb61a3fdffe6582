#include "platform/core/UserDefaults.h"

#include "platform/core/AppPaths.h"
#include "platform/core/AppState.h"
#include "platform/core/Log.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaultsFiles.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QSettings>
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

// A value kept in a file of its own is named in the defaults file under this group, by its
// stored key (which never holds a '/', so no value of the store's own is in a group), with
// the file's name as the value for whoever reads the file.
const QString kFileGroup = QStringLiteral("ValueFiles");
QString fileMark(const QString& stored) { return kFileGroup + QLatin1Char('/') + stored; }

// Keeps the large values in their files and writes the store: each change makes the
// settings object ask to write the whole file at the next turn of the loop, and the changes
// of a second go to the files in one write instead.
class Writer : public QObject {
public:
    static constexpr int kDelayMs = 1000;

    Writer(QSettings& settings, const QString& valueFolder) : m_settings(settings), m_files(valueFolder) {
        m_timer.setSingleShot(true);
        m_timer.setInterval(kDelayMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { write(); });
        settings.installEventFilter(this);
        if (auto* app = QCoreApplication::instance())
            connect(app, &QCoreApplication::aboutToQuit, this, [this] { write(); });
        NotificationCenter::defaultCenter().addObserver(this, kAppDidEnterBackgroundNotification,
                                                        [this](const Notification&) { write(); });
    }
    ~Writer() override {
        NotificationCenter::defaultCenter().removeObserver(this);
        write();
    }

    // The value of a key the defaults file names as kept in a file (invalid: none, or the
    // file could not be read).
    QVariant fileValue(const QString& key, const QString& stored) {
        if (stored.isEmpty() || !m_settings.contains(fileMark(stored)))
            return QVariant();
        auto it = m_fileValues.find(key);
        if (it == m_fileValues.end())
            it = m_fileValues.insert(key, m_files.read(key));
        return *it;
    }

    void set(const QString& key, const QString& stored, const QVariant& value) {
        m_changed = true;
        if (UserDefaultsFiles::isLarge(value) && !stored.isEmpty()) {
            keepInFile(key, stored, value);
        } else {
            dropFile(key, stored);
            m_settings.setValue(stored, value);
        }
    }

    void remove(const QString& key, const QString& stored) {
        m_changed = true;
        dropFile(key, stored);
        m_settings.remove(stored);
    }

    // The values' files first, so that the defaults file never names a file not written;
    // the files it no longer names go after it.
    void write() {
        if (!m_changed) {
            m_settings.sync();
            return;
        }
        m_changed = false;
        if (!m_movedOut)
            moveLargeValuesOut();
        for (const QString& key : std::as_const(m_unwritten)) {
            if (m_files.write(key, m_fileValues.value(key)))
                continue;
            Log::warn(QStringLiteral("defaults"), QStringLiteral("could not write %1").arg(m_files.path(key)));
            const QString stored = storedKey(key);
            m_settings.remove(fileMark(stored));
            m_settings.setValue(stored, m_fileValues.take(key));
        }
        m_unwritten.clear();
        m_settings.sync();
        for (const QString& key : std::as_const(m_unlinked))
            m_files.remove(key);
        m_unlinked.clear();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &m_settings || event->type() != QEvent::UpdateRequest)
            return false;
        if (!m_timer.isActive())
            m_timer.start();
        return true;
    }

private:
    void keepInFile(const QString& key, const QString& stored, const QVariant& value) {
        if (m_settings.contains(stored))
            m_settings.remove(stored);
        m_settings.setValue(fileMark(stored), UserDefaultsFiles::fileName(key));
        m_fileValues.insert(key, value);
        m_unwritten.insert(key);
        m_unlinked.remove(key);
    }

    // Forgets the key's file, if it has one; the file goes with the next write.
    void dropFile(const QString& key, const QString& stored) {
        const QString mark = fileMark(stored);
        if (stored.isEmpty() || !m_settings.contains(mark))
            return;
        m_settings.remove(mark);
        m_fileValues.remove(key);
        m_unwritten.remove(key);
        m_unlinked.insert(key);
    }

    // A file written by an earlier build holds the large values among the others: they move
    // to files of their own with its first write.
    void moveLargeValuesOut() {
        m_movedOut = true;
        for (const QString& stored : m_settings.childKeys()) {
            const QVariant value = m_settings.value(stored);
            if (UserDefaultsFiles::isLarge(value))
                keepInFile(plainKey(stored), stored, value);
            else // set by an earlier build after this one had kept it in a file
                dropFile(plainKey(stored), stored);
        }
    }

    QSettings& m_settings;
    UserDefaultsFiles m_files;
    // The values kept in files, by key, as read or set.
    QHash<QString, QVariant> m_fileValues;
    // Keys whose files are to be written, and keys whose files are to be removed.
    QSet<QString> m_unwritten;
    QSet<QString> m_unlinked;
    // Whether anything was set or removed since the last write.
    bool m_changed = false;
    bool m_movedOut = false;
    QTimer m_timer;
};

Writer& writerOf(const std::unique_ptr<QObject>& writer) { return static_cast<Writer&>(*writer); }

QString fileIn(const QString& dataDir) { return dataDir + QStringLiteral("/defaults.ini"); }
QString valueFolderIn(const QString& dataDir) { return dataDir + QStringLiteral("/defaults"); }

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
    const UserDefaults& defaults = standard();
    const bool opened = defaults.m_settings && defaults.m_generation == AppPaths::generation();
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
        // The writer writes what the folder left has not written yet.
        m_writer.reset();
        m_settings.reset();
        m_generation = AppPaths::generation();
        ReadAhead& ahead = readAhead();
        if (ahead.thread.joinable())
            ahead.thread.join();
        const QString dir = AppPaths::dataDir();
        m_settings = std::make_unique<QSettings>(fileIn(dir), QSettings::IniFormat);
        // Made while the read-ahead object lives, this one shares what it read.
        ahead.settings.reset();
        m_writer = std::make_unique<Writer>(*m_settings, valueFolderIn(dir));
    }
    return *m_settings;
}

QString UserDefaults::filePath() const { return settings().fileName(); }

QVariant UserDefaults::object(const QString& key) const {
    const QString stored = storedKey(key);
    const QVariant value = settings().value(stored);
    return value.isValid() ? value : writerOf(m_writer).fileValue(key, stored);
}

bool UserDefaults::contains(const QString& key) const {
    const QString stored = storedKey(key);
    return settings().contains(stored) || writerOf(m_writer).fileValue(key, stored).isValid();
}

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
    if (!value.isValid()) {
        remove(key);
        return;
    }
    settings();
    writerOf(m_writer).set(key, storedKey(key), value);
}

void UserDefaults::remove(const QString& key) {
    settings();
    writerOf(m_writer).remove(key, storedKey(key));
}

void UserDefaults::synchronize() {
    settings();
    // While the first screen is on its way the write waits for it: each write waits for the
    // disk (the file and its lock), and the frame would wait with it. The values are read
    // from memory meanwhile, and the write goes out right after that frame.
    AppState& app = AppState::shared();
    if (app.isAwaitingFirstFrame()) {
        if (!m_writeAfterFirstFrame) {
            m_writeAfterFirstFrame = true;
            QPointer<QObject> writer(m_writer.get());
            app.afterFirstFrame([this, writer] {
                m_writeAfterFirstFrame = false;
                // A writer of another data folder since has written what this one held.
                if (writer)
                    writerOf(m_writer).write();
            });
        }
        return;
    }
    writerOf(m_writer).write();
}

QStringList UserDefaults::keys() const {
    QSettings& s = settings();
    QStringList out;
    const QString group = kFileGroup + QLatin1Char('/');
    for (const QString& k : s.allKeys()) {
        if (!k.startsWith(group))
            out.append(plainKey(k));
        else if (const QString stored = k.mid(group.size()); !s.contains(stored))
            out.append(plainKey(stored));
    }
    return out;
}

} // namespace platform
