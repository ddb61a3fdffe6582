/*
 * Keeps the switches as the mere presence of rows: turning one on inserts its row, turning it off
 * deletes it, and enabled() lists what is there. The constructor creates the table, so it has to
 * run before the other methods. Their SQL relies on the key of user, kind and code, which allows
 * one row for each switch.
 */
#include "sandbox/desks/market/SymbolSwitchStore.h"

#include "platform/core/Log.h"
#include "sandbox/storage/SandboxDatabase.h"

namespace sandbox {

const StatusTexts<SwitchStatus>& switchStatuses() {
    static const StatusTexts<SwitchStatus> table{{SwitchStatus::Enable, "ENABLE"}, {SwitchStatus::Disable, "DISABLE"}};
    return table;
}

SymbolSwitchStore::SymbolSwitchStore(SandboxDatabase& database) : m_database(database) {
    const bool ready = m_database.migrate(QStringLiteral("symbolswitch"),
                                          {{1, "CREATE TABLE symbol_switches ("
                                               " user_id TEXT NOT NULL,"
                                               " kind TEXT NOT NULL,"
                                               " code TEXT NOT NULL,"
                                               " PRIMARY KEY (user_id, kind, code));"}});
    // A failed migration is only logged; the store is still constructed.
    if (!ready)
        platform::Log::error(QStringLiteral("sandbox"),
                             QStringLiteral("symbol switches not ready: %1").arg(m_database.lastError()));
}

QSet<QString> SymbolSwitchStore::enabled(const QString& userId, const QString& kind) const {
    QSet<QString> codes;
    // Nobody signed in has no switches, so the database isn't asked.
    if (userId.isEmpty())
        return codes;
    SqlStatement rows = m_database.query(
        QStringLiteral("SELECT code FROM symbol_switches WHERE user_id = ? AND kind = ?"), userId, kind);
    while (rows.next())
        codes.insert(rows.text(0));
    return codes;
}

bool SymbolSwitchStore::set(const QString& userId, const QString& kind, const QString& symbolCode, bool on) {
    // OR IGNORE lets a switch that is already on be turned on again without a key conflict.
    if (on)
        return m_database
            .query(QStringLiteral("INSERT OR IGNORE INTO symbol_switches (user_id, kind, code) VALUES (?, ?, ?)"), userId,
                   kind, symbolCode)
            .run();
    // For a switch that is already off no row matches, and nothing changes.
    return m_database
        .query(QStringLiteral("DELETE FROM symbol_switches WHERE user_id = ? AND kind = ? AND code = ?"), userId, kind,
               symbolCode)
        .run();
}

} // namespace sandbox
