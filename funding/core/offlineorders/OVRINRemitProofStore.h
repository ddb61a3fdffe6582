#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// The unsent transfer proofs of the proof forms: a named store on disk ("RemitInfo",
// "USDTRemitInfo") of archived orders keyed by order number, kept per signed-in user
// (another user's entries are never read), holding at most `byteLimit` bytes: past it the
// entries written longest ago go first.
class OVRINRemitProofStore {
public:
    static constexpr qint64 kByteLimit = 102400;
    // The stores of the remittance and the USDT proof forms.
    static inline const char* const kRemitStoreName = "RemitInfo";
    static inline const char* const kUsdtStoreName = "USDTRemitInfo";

    OVRINRemitProofStore(const QString& name, qint64 byteLimit = kByteLimit);

    void setObject(const QByteArray& archive, const QString& key);
    std::optional<QByteArray> objectForKey(const QString& key) const;
    void removeObjectForKey(const QString& key);

    // The folder of the signed-in user's entries; the empty text when no one is signed in
    // (nothing is then written or read).
    QString folder() const;
    // Deletes every user's entries of the named store from disk.
    static void removeAll(const QString& name);

private:
    QString fileFor(const QString& key) const;
    void trim(const QString& written) const;

    QString m_name;
    qint64 m_byteLimit;
};

// The payer the remittance proof form remembers from the last accepted report: the account
// number and the name, per signed-in user, forgotten at sign-out with the unsent proofs
// (which hold the payer's account number and name too).
namespace remit_payer {

// "kRemitInfoCardNumberChacheKey" / "kRemitInfoUserNameChacheKey" of the signed-in user.
QString cardNumber();
QString userName();
void remember(const QString& cardNumber, const QString& userName);
// Forgets every user's remembered payer and unsent proofs.
void forgetAll();
// Forgets them at every sign-out; once per process.
void installSignOutClearing();

} // namespace remit_payer
