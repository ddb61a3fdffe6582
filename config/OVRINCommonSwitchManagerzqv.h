#pragma once

#include "config/ConfigRequests.h"
#include "config/OVRINCommonSwitchResultModelzqv.h"
#include "foundation/network/OVRINResponseResultzqv.h"

#include <QList>
#include <QObject>
#include <functional>

// The state of one switch in a switch answer: the first object whose "type" is the key
// decides, on only for the status "ENABLE"; a failed answer or a missing key is off.
bool enabelForKey(const ConfigAnswer& answer, const QString& key);
// The same on a network service's envelope whose payload was left raw (per-symbol
// subscription answers, for instance).
bool enabelForKey(const OVRINResponseResultzqv& result, const QString& key);

// The user's on/off preferences kept on the server. States are loaded at creation and at
// every sign-in, cleared at sign-out, answered from memory and changed on the server first.
class OVRINCommonSwitchManagerzqv : public QObject {
    Q_OBJECT
public:
    static OVRINCommonSwitchManagerzqv& sharedManager();
    // A fresh shared manager, as after a restart (tests).
    static void replaceSharedManager();

    OVRINCommonSwitchManagerzqv();

    QList<OVRINCommonSwitchResultModelzqv> modelsArray;
    bool isSetted = false;

    void ovrin_request();
    void ovrin_reset();
    void ovrin_onLoginStateChanged();

    // The shared manager's model of a type, or null.
    static OVRINCommonSwitchResultModelzqv* modelForType(quint64 type);
    // From memory; before the first full load each question also starts one.
    static bool switchForType(quint64 type);
    static QList<bool> switchForTypes(const QList<quint64>& types);
    // Changes memory only when the server accepts; a refusal shows the server's message.
    // The completion runs after the answer either way; nothing is sent (and the completion
    // never runs) when there is nothing to change.
    static void ovrin_updateSwitchForType(quint64 type, bool on, std::function<void()> completion);
    static void ovrin_updateSwitchListForTypes(const QList<quint64>& types, bool on,
                                               std::function<void()> completion);

    // The 20 switch types, in the manager's order.
    static QList<quint64> knownTypes();

private:
    OVRINCommonSwitchResultModelzqv* model(quint64 type);
    bool stateOf(quint64 type);
};
