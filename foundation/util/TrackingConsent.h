#pragma once

// The device side of ad tracking: the user's consent, the advertising identifier and the
// vendor identifier. A desktop has neither a system consent prompt nor identifiers of its
// own, so this keeps them for the installation: the consent is asked once through a
// prompt the UI installs (refused when none is installed) and remembered; the identifiers
// are random UUIDs made once. Called on the main thread.

#include <QString>
#include <functional>

class TrackingConsent {
public:
    enum class Status { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

    static Status status();
    // Asks for consent unless already answered; the answer is remembered. As on the phone,
    // the completion runs on a worker thread, not the main thread; it receives the answer
    // and the advertising identifier that goes with it.
    using Completion = std::function<void(Status status, const QString& advertisingIdentifier)>;
    static void requestTrackingAuthorization(Completion completion);
    // What asks the user while the consent is undetermined: called on the main thread,
    // answers through `answer` (once, from any thread).
    using Prompt = std::function<void(std::function<void(Status)> answer)>;
    static void setPrompt(Prompt prompt);
    // Forgets the answer and the advertising identifier (the user reset the choice).
    static void reset();

    // The advertising identifier as upper-case UUID text; all zeros unless authorised (on
    // systems older than 14.5, which have no prompt: unless tracking was refused).
    static QString advertisingIdentifier();
    // For older systems, which have no consent prompt: tracking is on unless refused.
    static bool isAdvertisingTrackingEnabled();
    // The vendor identifier as upper-case UUID text, the same for the installation.
    static QString identifierForVendor();
};
