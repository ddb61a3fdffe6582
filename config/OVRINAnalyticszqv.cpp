#include "config/OVRINAnalyticszqv.h"

#include "config/ConfigHooks.h"
#include "platform/core/DeploymentConfig.h"
#include "platform/core/Log.h"

#include <QMutex>
#include <exception>

namespace {
const QString kUserIdParam = QStringLiteral("tradix_userId");

OVRINAnalyticszqv::Tracker& trackerRef() {
    static OVRINAnalyticszqv::Tracker tracker;
    return tracker;
}

// Callback parameters are texts: flags become "true"/"false", numbers their decimal text.
QString parameterText(const QVariant& value) {
    if (!value.isValid() || value.isNull())
        return QStringLiteral("");
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    const QString text = value.toString();
    return text.isNull() ? QStringLiteral("") : text;
}

void send(const QString& token, const QVariantMap& given) {
    try {
        QVariantMap params = given;
        const QString userId = ConfigHooks::currentIsLogin() ? ConfigHooks::currentUserId() : QString();
        params.insert(kUserIdParam, userId.isNull() ? QStringLiteral("") : userId);
        AttributionEvent event;
        event.token = token;
        for (auto it = params.cbegin(); it != params.cend(); ++it)
            event.callbackParameters.append({it.key(), parameterText(it.value())});
        if (const auto& tracker = trackerRef())
            tracker(event);
    } catch (const std::exception&) {
        // Logging never disturbs the caller.
    } catch (...) {
    }
}
} // namespace

QStringList OVRINAnalyticszqv::eventNames() {
    return {
        "start", "login", "sign_up", "kyc", "open_demo_account", "submit_order", "close_order",
        "edit_sltp", "view_item", "view_order_detail", "watch_select", "edit_kline_indicate",
        "deposit", "withdraw", "band_card", "view_capital_history", "bind_email_send_code",
        "bind_email_success", "bind_mobile_success", "edit_user_email", "edit_user_mobile",
        "edit_user_name", "edit_user_photo", "user_set_pwd", "view_messages", "switch_language",
        "switch_rise_fall_color", "switch_quick_submit", "switch_quick_close",
    };
}

QMap<QString, QString> OVRINAnalyticszqv::eventTokenMaps() {
    static const QMap<QString, QString> map = [] {
        const QVariantMap configured =
            platform::DeploymentConfig::value(QStringLiteral("attributionEventTokens")).toMap();
        QMap<QString, QString> tokens;
        for (const QString& name : eventNames()) {
            const QString token = configured.value(name).toString();
            if (token.isEmpty())
                platform::Log::warn(QStringLiteral("analytics"), QStringLiteral("no event token for %1").arg(name));
            else
                tokens.insert(name, token);
        }
        return tokens;
    }();
    return map;
}

QString OVRINAnalyticszqv::eventTokenForEvent(const QString& name) {
    return eventTokenMaps().value(name, name);
}

void OVRINAnalyticszqv::logEvent(const QString& name) { logEvent(name, {}); }

void OVRINAnalyticszqv::logEvent(const QString& name, const QVariantMap& params) {
    if (name.isEmpty())
        return;
    send(eventTokenForEvent(name), params);
}

void OVRINAnalyticszqv::logEventWithToken(const QString& token, const QVariantMap& params) {
    if (token.isEmpty())
        return;
    send(token, params);
}

void OVRINAnalyticszqv::setTracker(Tracker tracker) { trackerRef() = std::move(tracker); }
