#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace sandbox {

class SandboxDatabase;

// What the app's devices leave with the back end: each device's push token (keyed by the
// device id, or by the user when the device sent none) and the surveys users answered.
class DeviceStore {
public:
    explicit DeviceStore(SandboxDatabase& db);

    bool setPushToken(const QString& holder, const QString& token);
    // {holder: token}
    QJsonObject pushTokens();
    // The answers as sent, with the user who sent them ("userId").
    bool addSurvey(const QJsonObject& answers);
    // Every survey, oldest first.
    QJsonArray surveys();

private:
    SandboxDatabase& m_db;
};

} // namespace sandbox
