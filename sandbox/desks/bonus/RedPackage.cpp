/*
 * Ties the rows and status texts of `bonus_red_packages` to the RedPackage type. The status reader
 * and the SQL condition draw on one table of texts, so a status added there is known to both.
 */
#include "sandbox/desks/bonus/RedPackage.h"

namespace sandbox {

const StatusTexts<RedPackageStatus>& redPackageStatuses() {
    // Built on the first call, so it is ready whenever another static object asks for it.
    static const StatusTexts<RedPackageStatus> table{{RedPackageStatus::Incomplete, "INCOMPLETE"},
                                                     {RedPackageStatus::CanReceive, "CAN_RECEIVE"},
                                                     {RedPackageStatus::Received, "RECEIVED"}};
    return table;
}

const RecordColumns<RedPackage>& redPackageColumns() {
    // An unknown text would come out as Received, which is not claimable, if a query left out
    // knownRedPackage().
    static const RecordColumns<RedPackage> columns{
        {"id", &RedPackage::id},
        {"name", &RedPackage::name},
        {"reward_money", &RedPackage::rewardMoney},
        {"receive_type", &RedPackage::receiveType},
        // Rows of a status the table does not know are not read (see knownRedPackage()).
        {"status", &RedPackage::status,
         [](const QString& text) { return redPackageStatuses().of(text).value_or(RedPackageStatus::Received); }},
        {"expire_time", &RedPackage::expireTime},
        {"receive_time", &RedPackage::receiveTime},
        {"use_time", &RedPackage::useTime},
        {"condition", &RedPackage::condition},
        {"action_address", &RedPackage::actionAddress},
        {"applicable_user_type", &RedPackage::applicableUserType},
        {"red_package_type", &RedPackage::redPackageType},
    };
    return columns;
}

// Starts with a space, so it can follow WHERE or AND directly.
QString knownRedPackage() { return QStringLiteral(" status IN (") + redPackageStatuses().sqlList() + QLatin1Char(')'); }

} // namespace sandbox
