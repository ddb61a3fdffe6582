#include "foundation/util/TrackingConsent.h"

#include "platform/core/DeviceProfile.h"
#include "platform/core/MainQueue.h"
#include "platform/core/UserDefaults.h"

#include <QThreadPool>
#include <QUuid>
#include <QVersionNumber>
#include <atomic>
#include <memory>

namespace {
const QString kStatusKey = QStringLiteral("kTrackingAuthorizationStatusKey");
const QString kAdvertisingKey = QStringLiteral("kAdvertisingIdentifierKey");
const QString kVendorKey = QStringLiteral("kVendorIdentifierKey");
const QString kZeroIdentifier = QStringLiteral("00000000-0000-0000-0000-000000000000");

TrackingConsent::Prompt& prompt() {
    static TrackingConsent::Prompt installed;
    return installed;
}

// The identifier kept under the key, made on first use.
QString keptIdentifier(const QString& key) {
    auto& defaults = platform::UserDefaults::standard();
    QString id = defaults.string(key);
    if (id.isEmpty()) {
        id = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        defaults.set(key, id);
        defaults.synchronize();
    }
    return id;
}

// Main thread: remembers the answer, then hands it with its identifier to a worker.
void conclude(TrackingConsent::Status status, bool remember, const TrackingConsent::Completion& completion) {
    if (remember) {
        platform::UserDefaults::standard().set(kStatusKey, int(status));
        platform::UserDefaults::standard().synchronize();
    }
    if (!completion)
        return;
    const QString identifier = TrackingConsent::advertisingIdentifier();
    QThreadPool::globalInstance()->start([completion, status, identifier] { completion(status, identifier); });
}
} // namespace

TrackingConsent::Status TrackingConsent::status() {
    const qint64 stored = platform::UserDefaults::standard().integer(kStatusKey);
    return stored >= 0 && stored <= 3 ? Status(stored) : Status::NotDetermined;
}

void TrackingConsent::requestTrackingAuthorization(Completion completion) {
    platform::MainQueue::run([completion = std::move(completion)] {
        const Status current = status();
        if (current != Status::NotDetermined) {
            conclude(current, false, completion);
            return;
        }
        if (!prompt()) {
            conclude(Status::Denied, true, completion);
            return;
        }
        // The prompt answers once; later answers are ignored.
        auto answered = std::make_shared<std::atomic_bool>(false);
        prompt()([answered, completion](Status answer) {
            if (answered->exchange(true))
                return;
            if (answer == Status::NotDetermined)
                answer = Status::Denied;
            platform::MainQueue::run([answer, completion] { conclude(answer, true, completion); });
        });
    });
}

void TrackingConsent::setPrompt(Prompt installed) { prompt() = std::move(installed); }

void TrackingConsent::reset() {
    platform::UserDefaults::standard().remove(kStatusKey);
    platform::UserDefaults::standard().remove(kAdvertisingKey);
}

QString TrackingConsent::advertisingIdentifier() {
    // Systems with the consent prompt give the identifier only with consent; older ones
    // unless tracking was refused.
    const bool withPrompt =
        QVersionNumber::fromString(platform::DeviceProfile::current().systemVersion) >= QVersionNumber(14, 5);
    const bool allowed = withPrompt ? status() == Status::Authorized : isAdvertisingTrackingEnabled();
    if (!allowed)
        return kZeroIdentifier;
    return keptIdentifier(kAdvertisingKey);
}

bool TrackingConsent::isAdvertisingTrackingEnabled() {
    const Status current = status();
    return current != Status::Denied && current != Status::Restricted;
}

QString TrackingConsent::identifierForVendor() { return keptIdentifier(kVendorKey); }
