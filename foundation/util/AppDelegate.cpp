/*
 * Holds the advertising and vendor identifiers under a mutex and announces changes of the
 * advertising and attribution identifiers. Notices are posted after the mutex is released: it is
 * not recursive, so an observer calling idfa() from the notice would otherwise deadlock.
 */
#include "foundation/util/AppDelegate.h"

#include "foundation/util/AppEventsAdvertiserSettings.h"
#include "foundation/util/TrackingConsent.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"

#include <QPointer>
#include <QVersionNumber>

namespace {
AppDelegate*& current() {
    static AppDelegate* delegate = nullptr;
    return delegate;
}

// Compares number by number, so "14.10" counts as later than 14.5. Text without a leading number
// gives a null version, which sorts below.
bool hasTrackingConsentPrompt() {
    return QVersionNumber::fromString(platform::DeviceProfile::current().systemVersion) >= QVersionNumber(14, 5);
}
} // namespace

AppDelegate::AppDelegate(QObject* parent) : QObject(parent) {
    // A later delegate does not replace the first, and its destruction leaves the pointer alone.
    if (!current())
        current() = this;
}

AppDelegate::~AppDelegate() {
    if (current() == this)
        current() = nullptr;
}

AppDelegate* AppDelegate::shared() { return current(); }

QString AppDelegate::idfa() const {
    QMutexLocker lock(&m_mutex);
    return m_idfa;
}

void AppDelegate::setIdfa(const QString& idfa) {
    {
        QMutexLocker lock(&m_mutex);
        // QString treats null and empty as equal, so the second test makes a step from null to ""
        // count as a change.
        if (idfa == m_idfa && idfa.isNull() == m_idfa.isNull())
            return;
        m_idfa = idfa;
    }
    platform::NotificationCenter::defaultCenter().post(kIDFADidChangeNotification);
}

QString AppDelegate::idfv() const {
    QMutexLocker lock(&m_mutex);
    return m_idfv;
}

void AppDelegate::setIdfv(const QString& idfv) {
    QMutexLocker lock(&m_mutex);
    m_idfv = idfv;
}

void AppDelegate::requestTracking() {
    // Stored first because setIdfv() posts nothing: observers of a notice from setIdfa() then find
    // it in place.
    setIdfv(TrackingConsent::identifierForVendor());
    if (hasTrackingConsentPrompt()) {
        // The answer may come after the delegate is gone.
        QPointer<AppDelegate> self(this);
        TrackingConsent::requestTrackingAuthorization(
            [self](TrackingConsent::Status status, const QString& identifier) {
                const bool authorised = status == TrackingConsent::Status::Authorized;
                AppEventsAdvertiserSettings::setAdvertiserTrackingEnabled(authorised);
                AppEventsAdvertiserSettings::setAdvertiserIDCollectionEnabled(authorised);
                // Stored on the main thread, where the delegate lives and dies.
                platform::MainQueue::run([self, identifier] {
                    if (self)
                        self->setIdfa(identifier);
                });
            });
        return;
    }
    if (TrackingConsent::isAdvertisingTrackingEnabled()) {
        AppEventsAdvertiserSettings::setAdvertiserTrackingEnabled(true);
        AppEventsAdvertiserSettings::setAdvertiserIDCollectionEnabled(true);
        setIdfa(TrackingConsent::advertisingIdentifier());
    }
}

void AppDelegate::attributionChanged(const QString& attributionDeviceId) {
    {
        QMutexLocker lock(&m_mutex);
        // The identifier is kept only to recognise repeats.
        if (attributionDeviceId == m_lastAttributionId && attributionDeviceId.isNull() == m_lastAttributionId.isNull())
            return;
        m_lastAttributionId = attributionDeviceId;
    }
    platform::NotificationCenter::defaultCenter().post(kIDFADidChangeNotification);
}
