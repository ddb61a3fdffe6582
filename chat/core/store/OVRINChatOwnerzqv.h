#pragma once

#include <QString>

// Whose chat data the device holds at the moment: the signed-in user with the IM identity
// in use. Stored messages and media live in folders of their own per owner, named by a
// digest of the two ids (never by the ids as given), so another user of the device, or
// another IM identity of the same user, never sees them.
struct OVRINChatOwnerzqv {
    QString userId;
    qint64 imUserId = 0;

    // Signed in with an IM identity.
    bool isValid() const { return !userId.isEmpty() && imUserId != 0; }
    // The folder name of the owner; "guest" for none.
    QString folderName() const;
    bool operator==(const OVRINChatOwnerzqv&) const = default;

    // The signed-in user with the identity in use; an invalid owner when there is none.
    static OVRINChatOwnerzqv current();
};
