#pragma once

// The one decision point of the next-step introducer: from the welcome-bonus information
// and the sign-in state it picks the step (register, first deposit, deposit activity,
// identity check, or none) and hands the same content to every registered strip, so the
// Home and Me strips agree. It decides again at sign-in and sign-out, when the account-
// opening status changes and when a strip is closed. Main thread.

#include "rewards/core/bonus/OVRINCommonIntroducerModelzqv.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <optional>

inline const QString kIntroducerCloseNotification = QStringLiteral("kIntroducerCloseNotification");
inline const QString kIntroducerUpdateNotification = QStringLiteral("kIntroducerUpdateNotification");

class OVRINCommonIntroducerManagerzqv : public QObject, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    // Made on first use (at launch): decides at once, then observes the sign-in state,
    // strip closes and the account-opening status.
    static OVRINCommonIntroducerManagerzqv& shared();
    // Ends the shared manager (tests).
    static void resetShared();
    ~OVRINCommonIntroducerManagerzqv() override;

    // Gives the strip the current content and every later one. The strip is a QObject
    // (held weakly: a strip that is gone is skipped).
    template <class Strip>
    static void addView(Strip* strip) {
        shared().addStrip(strip, strip);
    }
    // Forgets every strip, then decides again (after the root screens are rebuilt).
    static void reset();

    void requestModel();
    // Stores the content, hands it to every strip and posts kIntroducerUpdateNotification.
    void setModel(std::optional<OVRINCommonIntroducerModelzqv> model);
    const std::optional<OVRINCommonIntroducerModelzqv>& model() const { return m_model; }

    void ovrin_onMTAccountManagerOpenAccountStatusChanged() override;

private:
    OVRINCommonIntroducerManagerzqv();
    void addStrip(QObject* owner, OVRINIntroducerStrip* strip);
    void decide();

    struct Registered {
        QPointer<QObject> owner;
        OVRINIntroducerStrip* strip;
    };
    QList<Registered> m_views;
    std::optional<OVRINCommonIntroducerModelzqv> m_model;
};
