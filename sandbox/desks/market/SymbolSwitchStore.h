#pragma once

#include "sandbox/storage/StatusTexts.h"

#include <QSet>
#include <QString>

namespace sandbox {

class SandboxDatabase;

// A symbol switch as the app sets and reads it: "ENABLE" (on) or "DISABLE" (off).
enum class SwitchStatus { Enable, Disable };
const StatusTexts<SwitchStatus>& switchStatuses();

// Each user's per-symbol alert switches (kind "MARKET_FLUCTUATION", ...) in the sandbox
// database: a row for every switch that is on.
class SymbolSwitchStore {
public:
    explicit SymbolSwitchStore(SandboxDatabase& database);

    // The symbols whose switch of the kind is on for the user.
    QSet<QString> enabled(const QString& userId, const QString& kind) const;
    // False when it could not be stored.
    bool set(const QString& userId, const QString& kind, const QString& symbolCode, bool on);

private:
    SandboxDatabase& m_database;
};

} // namespace sandbox
