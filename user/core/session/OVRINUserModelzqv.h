#pragma once

#include "user/core/session/OVRINChatImUserInfoModelzqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"
#include "user/core/session/OVRINMyGeniusModelzqv.h"

#include <QJsonObject>
#include <QString>
#include <optional>

// The signed-in user. The session holds one shared instance; screens that change a field
// (the photo after an upload, the IM identity after a switch) write into that instance and
// hand it back to the session.
struct OVRINUserModelzqv : OVRINBaseModelzqv {
    QString userId;               // JSON "id"
    QString nickname;
    QString mobile;               // calling code, "-", number; empty while none is bound
    QString email;                // empty while none is bound
    QString profilePhoto;         // the avatar's address
    QString regionCode;
    QString regionDesc;
    QString name;
    QString documentNo;
    QString documentType;
    bool vip = false;
    bool trial = false;           // a VIP trial
    double trialEndTime = 0;      // end of the trial, seconds since 1970
    std::optional<OVRINMyGeniusModelzqv> geniusInfo;
    std::optional<OVRINChatImUserInfoModelzqv> imUserInfo;

    // A trial that has not ended yet.
    bool u_trail() const;
    // The copy-trading flags of geniusInfo; false while it is missing.
    bool master() const { return geniusInfo && geniusInfo->master; }
    bool autoFollowFlag() const { return geniusInfo && geniusInfo->autoFollowFlag; }
    bool tradeDataFlag() const { return geniusInfo && geniusInfo->tradeDataFlag; }

    // The JSON form also carries the derived flags.
    void didWriteJson(QJsonObject& object) const;

    OVRIN_MODEL(OVRINUserModelzqv, OVRIN_FIELD_KEY(userId, "id"), OVRIN_FIELD(nickname), OVRIN_FIELD(mobile),
                OVRIN_FIELD(email), OVRIN_FIELD(profilePhoto), OVRIN_FIELD(regionCode), OVRIN_FIELD(regionDesc),
                OVRIN_FIELD(name), OVRIN_FIELD(documentNo), OVRIN_FIELD(documentType), OVRIN_FIELD(vip),
                OVRIN_FIELD(trial), OVRIN_FIELD(trialEndTime), OVRIN_FIELD(geniusInfo), OVRIN_FIELD(imUserInfo))
};
