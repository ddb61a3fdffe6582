#pragma once

#include <QObject>
#include <QString>
#include <QTemporaryDir>
#include <chrono>
#include <memory>

class QProcess;
class QTimer;

namespace platform {

// Turns an office document (Word, Excel, PowerPoint and the open formats) into a PDF file
// with LibreOffice's headless converter, so that it is previewed as a PDF document. The
// converter runs on a copy of the file with a fixed name, in a private folder that also
// holds its own profile (the user's LibreOffice settings are neither read nor changed), as
// a program with its arguments (no shell reads them), and is stopped when it runs longer
// than the time limit. The folder and the PDF go with the converter. Main thread only.
class OfficeConverter : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kTimeLimit{60000};

    explicit OfficeConverter(QObject* parent = nullptr);
    ~OfficeConverter() override;

    // Whether the machine has the converter.
    static bool isAvailable();

    // Starts converting the file; false (and nothing started) when there is no converter,
    // the file cannot be copied or a conversion runs already.
    bool start(const QString& source, std::chrono::milliseconds timeLimit = kTimeLimit);
    bool isRunning() const;
    // The PDF file written; empty before a conversion succeeded.
    QString pdfPath() const { return m_pdf; }

signals:
    // The conversion ended; with `converted`, pdfPath() names the PDF file.
    void finished(bool converted);

private:
    void end(bool converted);

    std::unique_ptr<QTemporaryDir> m_dir;
    QProcess* m_process = nullptr;
    QTimer* m_limit = nullptr;
    QString m_pdf;
};

} // namespace platform
