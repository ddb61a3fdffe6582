/*
 * Maps a front configuration number to its server key and lets a single model ask for its own
 * value. The fetch runs through the shared manager, which stores what it receives in its own
 * models.
 */
#include "config/OVRINFrontConfigModelzqv.h"

#include "config/OVRINFrontConfigManagerzqv.h"

OVRINFrontConfigModelzqv::OVRINFrontConfigModelzqv(qint64 t) : type(t) { setupKeyString(); }

void OVRINFrontConfigModelzqv::setupKeyString() { keyString = keyForType(type); }

QString OVRINFrontConfigModelzqv::keyForType(qint64 type) {
    switch (type) {
    case 0: return QStringLiteral("liveDisplaySwitch");
    case 1: return QStringLiteral("followerRewardRule");
    case 2: return QStringLiteral("inviteReward");
    case 100: return QStringLiteral("followOrderRule");
    case 101: return QStringLiteral("profitRankingRule");
    case 102: return QStringLiteral("followOrderPartRule");
    case 103: return QStringLiteral("openAccountLeverageText");
    case 104: return QStringLiteral("bonusRule");
    case 105: return QStringLiteral("friendHelpRule");
    case 106: return QStringLiteral("bonusTypeDesc");
    case 107: return QStringLiteral("inviterRewardRule");
    case 108: return QStringLiteral("inviteSuccessText");
    case 109: return QStringLiteral("inviteSuccessRewardRule");
    // Unlisted numbers, including 3 to 99, get an empty key.
    default: return QStringLiteral("");
    }
}

// Passes a copy of this model, used only for its type and key. Type 101 puts "profitRankingRule"
// in the text call and leaves the configuration call's key list empty. The value lands in the
// shared manager's model, so a separate copy of the model has to read it from there.
void OVRINFrontConfigModelzqv::request(std::function<void()> block) const {
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_requestFrontConfig({*this}, std::move(block));
}
