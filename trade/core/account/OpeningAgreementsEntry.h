#pragma once

// The agreements view of the account opening as other subsystems' screens show it: made by
// its registered name (the opening screens register it at start-up) through the type
// registry, then given what to run on Accept and on Cancel.

#include "platform/ui/view/View.h"

#include <QString>
#include <functional>

inline const QString kOpeningAgreementsViewClassName = QStringLiteral("OVRINOpenAccountFlowProtocolViewzqv");

class OpeningAgreementsEntry {
public:
    virtual ~OpeningAgreementsEntry() = default;
    virtual void setAnswerBlocks(std::function<void()> accepted, std::function<void()> cancelled) = 0;

    // A new agreements view, owned by the caller, running `accepted` on Accept and
    // `cancelled` on Cancel; none while the view's class is not registered.
    static platform::View* make(std::function<void()> accepted, std::function<void()> cancelled);
};
