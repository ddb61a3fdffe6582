#pragma once

#include "config/OVRINFrontConfigModelzqv.h"

#include <QJsonObject>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

// Rule texts and small values held on the server, fetched at launch and after a language
// change and kept in memory for the run. Types below 3 come from the configuration call
// (an object keyed by name), types 3 to 109 from the text call ({"list": [{key, value}]}).
class OVRINFrontConfigManagerzqv : public QObject {
    Q_OBJECT
public:
    static OVRINFrontConfigManagerzqv& sharedManager();
    // A fresh shared manager, as after a restart (tests).
    static void replaceSharedManager();

    OVRINFrontConfigManagerzqv();

    QList<OVRINFrontConfigModelzqv> modelsArray;

    // New empty models (types 0, 1, 2, 100 to 109), all fetched again.
    void config();
    void ovrin_requestFrontConfig();
    // Sends both calls (also with an empty key list) and runs the completion on the main
    // thread once both have answered.
    void ovrin_requestFrontConfig(const QList<OVRINFrontConfigModelzqv>& models,
                                  std::function<void()> completionBlock);
    const OVRINFrontConfigModelzqv* ovrin_modelForType(qint64 type) const;

    using ResultBlock = std::function<void(const QVariant&)>;
    void ovrin_getResultWithType(qint64 type, ResultBlock resultBlock);
    // A value already there is handed over at once; otherwise it is fetched on its own
    // first. An unknown type calls none of the blocks.
    void ovrin_getResultWithType(qint64 type, ResultBlock resultBlock, std::function<void()> startBlock,
                                 std::function<void()> endBlock);

    void handle(const QJsonObject& data, const QStringList& keys);
    // The decoded value of a text holding a JSON object or list; invalid for anything else.
    static QVariant json2Object(const QJsonValue& value);

private:
    OVRINFrontConfigModelzqv* model(qint64 type);
};
