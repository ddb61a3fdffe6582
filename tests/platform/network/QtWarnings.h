#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <string>
#include <utility>

// Qt's own warnings while it lives (what the app's log would show), instead of printing them.
class QtWarnings {
public:
    QtWarnings() { m_previous = qInstallMessageHandler(&QtWarnings::collect); }
    ~QtWarnings() { qInstallMessageHandler(m_previous); }
    QtWarnings(const QtWarnings&) = delete;
    QtWarnings& operator=(const QtWarnings&) = delete;
    // What came since the last ask, a line each.
    std::string taken() { return std::exchange(seen(), {}).join(QLatin1Char('\n')).toStdString(); }

private:
    static QStringList& seen() {
        static QStringList texts;
        return texts;
    }
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtDebugMsg && type != QtInfoMsg)
            seen().append(text);
    }
    QtMessageHandler m_previous = nullptr;
};
