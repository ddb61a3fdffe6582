/*
 * Prepares the shared chat widget for the current user and opens its window. Since the widget is
 * one shared object, show first clears the previous visitor, then sets name, group and variables,
 * and presents the window last.
 */
#include "user/screens/customerservice/OVRINLiveChatManagerzqv.h"

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "platform/sdk/CustomerChatWidget.h"
#include "ui/helpers/CommonKit.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QStringList>

bool OVRINLiveChatManagerzqv::isExcludedKey(const QString& key) {
    // Matching is exact and case-sensitive. Other keys of the device map are passed on, so a new
    // key there reaches the widget unless it is added here.
    static const QStringList excluded{
        QStringLiteral("aliasId"), QStringLiteral("appVersion"), QStringLiteral("appChannel"),
        QStringLiteral("appsflyerId"), QStringLiteral("channel"), QStringLiteral("idfa"),
        QStringLiteral("idfv"), QStringLiteral("master"), QStringLiteral("autoFollowFlag"),
    };
    return excluded.contains(key);
}

void OVRINLiveChatManagerzqv::show(const QString& groupId) {
    CustomerChatWidget& widget = CustomerChatWidget::shared();
    widget.clearVisitor();
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    // A signed-out user or an empty nickname leaves the app's name alone, without the dash.
    const QString nickname = user ? user->nickname : QString();
    widget.setVisitorName(nickname.isEmpty() ? CommonKit::ovrin_appName()
                                             : QStringLiteral("%1-%2").arg(CommonKit::ovrin_appName(), nickname));
    // Qt tells a null string from an empty one: QString() selects the language's group, while ""
    // is passed on as given.
    widget.setGroup(groupId.isNull() ? OVRINLocalizedzqv::sharedInstance().ovrin_currentLiveChatGroupId() : groupId);
    if (user && !user->userId.isEmpty())
        widget.setCustomVariable(QStringLiteral("id"), user->userId);
    const QVariantMap device = OVRINGeneralConfigSettingzqv::ovrin_networkDeviceInfoConfig();
    for (auto it = device.cbegin(); it != device.cend(); ++it)
        if (!isExcludedKey(it.key()))
            widget.setCustomVariable(it.key(), it.value().toString());
    widget.presentChatWindow();
}
