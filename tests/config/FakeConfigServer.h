#pragma once

// A stand-in for the back end's configuration endpoints behind the configuration's
// request seam: switch states kept per user, configuration values, texts, the user's
// region and the support list. Answers come on a later turn of the main loop, like
// network answers; every call is recorded.

#include "config/ConfigRequests.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <memory>

struct RecordedCall {
    QString path;
    QVariantMap params;
};

class FakeConfigServer : public ConfigRequests {
public:
    // The user whose switches and region the calls reach; empty: signed out.
    QString user;
    QHash<QString, QMap<QString, QString>> switchStatus;   // user -> key -> "ENABLE"/"DISABLE"
    QJsonObject configValues;                              // "/front/common/config" members
    QMap<QString, QJsonValue> texts;                       // "/front/common/text" entries
    QHash<QString, QJsonObject> regions;                   // user -> region
    QJsonArray supportList;
    // Answers replacing the computed ones, by path (code, message, data).
    QHash<QString, ConfigAnswer> forced;
    // Answers held back until release() (in call order).
    bool holdAnswers = false;

    QList<RecordedCall> calls;
    int count(const QString& path) const;
    QList<RecordedCall> callsTo(const QString& path) const;
    // Delivers the answers held back so far.
    void release();
    // The answers given but not delivered yet (held back ones aside); what a test waits on
    // for every call it made to have had its answer.
    int answersOwed() const { return *m_owed; }

    void getCommonSwitchWithTypes(const QStringList& types, Completion completion) override;
    void updateCommonSwitchWithType(const QString& type, bool on, Completion completion) override;
    void updateCommonSwitchListWithTypes(const QString& types, bool on, Completion completion) override;
    void getFrontConfig(const QStringList& keys, Completion completion) override;
    void getFrontConfigText(const QStringList& keys, Completion completion) override;
    void getServieSupportList(Completion completion) override;
    void getUserRegion(Completion completion) override;

private:
    void answer(const QString& path, const QVariantMap& params, ConfigAnswer result, Completion completion);
    QList<std::function<void()>> m_held;
    // Shared with the answers on their way, which may outlive the server.
    std::shared_ptr<int> m_owed = std::make_shared<int>(0);
};

// Installs a fresh fake server for the test's life and removes it afterwards.
class FakeServerScope {
public:
    FakeServerScope();
    ~FakeServerScope();
    FakeConfigServer& operator*() { return *m_server; }
    FakeConfigServer* operator->() { return m_server.get(); }

private:
    std::shared_ptr<FakeConfigServer> m_server;
};
