#pragma once

// The application delegate's identifier side: the advertising and vendor identifiers that
// the device-information header of every request carries, the tracking consent, and the
// notice "kIDFADidChangeNotification" that makes the request envelope rebuild that header
// when an identifier it carries changes (also the attribution service's device id). The
// shell's start-up, push and link handling build on this class.

#include <QMutex>
#include <QObject>
#include <QString>

inline const QString kIDFADidChangeNotification = QStringLiteral("kIDFADidChangeNotification");

class AppDelegate : public QObject {
    Q_OBJECT
public:
    // The first delegate made becomes the application's delegate until it is destroyed.
    explicit AppDelegate(QObject* parent = nullptr);
    ~AppDelegate() override;
    // The application's delegate, or null before there is one.
    static AppDelegate* shared();

    // The advertising identifier as UUID text; null until the first tracking answer. May be
    // set from any thread; a value different from the stored one posts the notice.
    QString idfa() const;
    void setIdfa(const QString& idfa);
    // The vendor identifier as UUID text; null until the first requestTracking.
    QString idfv() const;
    void setIdfv(const QString& idfv);

    // Stores the vendor identifier and asks for the advertising identifier: from system
    // version 14.5 through the tracking consent (the answer arrives on a worker thread, sets
    // the advertiser flags to whether it is an authorisation and stores the identifier, all
    // zeros when refused); before it only when ad tracking is enabled, with both flags on.
    // Called on every activation.
    void requestTracking();

    // The attribution service's attribution-change callback with its device identifier:
    // a value different from the last one seen in this run posts the notice.
    void attributionChanged(const QString& attributionDeviceId);

private:
    mutable QMutex m_mutex;
    QString m_idfa;
    QString m_idfv;
    QString m_lastAttributionId;
};
