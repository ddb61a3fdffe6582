/*
 * Fetches server texts and values and keeps them in modelsArray, one model per type. A request
 * sorts its models' keys into a configuration call and a text call, sends both, and uses a
 * dispatch group to run the completion after the two answers. Each usable answer goes through
 * handle(), which writes into the manager's own models, not into the list passed to the request.
 * ovrin_getResultWithType() serves a stored value directly or fetches it first and then reads the
 * model again.
 */
#include "config/OVRINFrontConfigManagerzqv.h"

#include "config/ConfigRequests.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "platform/core/MainQueue.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QPointer>
#include <mutex>

namespace {
std::unique_ptr<OVRINFrontConfigManagerzqv>& sharedFrontConfigManager() {
    static std::unique_ptr<OVRINFrontConfigManagerzqv> shared;
    return shared;
}
// The shared instance is made once, also when first asked for from two threads.
std::recursive_mutex& frontConfigManagerMutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

// Decides which call carries a key. The configuration range has no lower bound, so a negative type
// would count as one too, while types above 109 belong to neither call and are skipped.
bool isConfigKey(qint64 type) { return type < 3; }
bool isTextKey(qint64 type) { return type >= 3 && type <= 109; }
} // namespace

OVRINFrontConfigManagerzqv& OVRINFrontConfigManagerzqv::sharedManager() {
    std::lock_guard lock(frontConfigManagerMutex());
    auto& shared = sharedFrontConfigManager();
    if (!shared)
        shared = std::make_unique<OVRINFrontConfigManagerzqv>();
    return *shared;
}

void OVRINFrontConfigManagerzqv::replaceSharedManager() {
    std::lock_guard lock(frontConfigManagerMutex());
    sharedFrontConfigManager().reset();
    sharedFrontConfigManager() = std::make_unique<OVRINFrontConfigManagerzqv>();
}

OVRINFrontConfigManagerzqv::OVRINFrontConfigManagerzqv() { config(); }

void OVRINFrontConfigManagerzqv::config() {
    QList<OVRINFrontConfigModelzqv> models = {OVRINFrontConfigModelzqv(0), OVRINFrontConfigModelzqv(1),
                                              OVRINFrontConfigModelzqv(2)};
    // Types 3 to 99 count as text keys but get no model here, so looking up type 50, for example,
    // gives null.
    for (qint64 type = 100; type <= 109; ++type)
        models.append(OVRINFrontConfigModelzqv(type));
    // Replaces the list before requesting, because the request takes its keys from it. Values
    // received earlier are dropped, and pointers into the old list become invalid.
    modelsArray = models;
    ovrin_requestFrontConfig();
}

void OVRINFrontConfigManagerzqv::ovrin_requestFrontConfig() { ovrin_requestFrontConfig(modelsArray, nullptr); }

void OVRINFrontConfigManagerzqv::ovrin_requestFrontConfig(const QList<OVRINFrontConfigModelzqv>& models,
                                                          std::function<void()> completionBlock) {
    QStringList configKeys, textKeys;
    for (const auto& m : models) {
        if (isConfigKey(m.type))
            configKeys.append(m.keyString);
        else if (isTextKey(m.type))
            textKeys.append(m.keyString);
    }
    QPointer<OVRINFrontConfigManagerzqv> self(this);
    OVRINDispatchGroupzqv group;
    // Builds one callback per call, each remembering the keys it asked for so that handle() can
    // tell which models the answer may change.
    auto answered = [self, group](const QStringList& keys) mutable {
        return [self, group, keys](const ConfigAnswer& answer) mutable {
            if (self && answer.code == 200 && answer.data.isObject())
                self->handle(answer.data.toObject(), keys);
            // Leaves the group on failure as well, and also when the manager is gone; otherwise
            // the completion would never run.
            group.leave();
        };
    };
    group.enter();
    ConfigRequests::shared().getFrontConfig(configKeys, answered(configKeys));
    group.enter();
    ConfigRequests::shared().getFrontConfigText(textKeys, answered(textKeys));
    // Registered after both enter() calls, so an answer that comes back at once cannot complete
    // the group before the second call is counted.
    group.notify([completionBlock = std::move(completionBlock)] {
        if (completionBlock)
            completionBlock();
    });
}

OVRINFrontConfigModelzqv* OVRINFrontConfigManagerzqv::model(qint64 type) {
    for (auto& m : modelsArray) {
        if (m.type == type)
            return &m;
    }
    return nullptr;
}

const OVRINFrontConfigModelzqv* OVRINFrontConfigManagerzqv::ovrin_modelForType(qint64 type) const {
    for (const auto& m : modelsArray) {
        if (m.type == type)
            return &m;
    }
    return nullptr;
}

void OVRINFrontConfigManagerzqv::ovrin_getResultWithType(qint64 type, ResultBlock resultBlock) {
    ovrin_getResultWithType(type, std::move(resultBlock), nullptr, nullptr);
}

void OVRINFrontConfigManagerzqv::ovrin_getResultWithType(qint64 type, ResultBlock resultBlock,
                                                         std::function<void()> startBlock,
                                                         std::function<void()> endBlock) {
    const OVRINFrontConfigModelzqv* found = ovrin_modelForType(type);
    if (!found)
        return;
    // Validity marks a value as received. One that failed to arrive or was cleared is invalid, and
    // so is fetched again on the next question.
    if (found->result.isValid()) {
        if (startBlock)
            startBlock();
        if (resultBlock)
            resultBlock(found->result);
        if (endBlock)
            endBlock();
        return;
    }
    if (startBlock)
        startBlock();
    QPointer<OVRINFrontConfigManagerzqv> self(this);
    found->request([self, type, resultBlock = std::move(resultBlock), endBlock = std::move(endBlock)] {
        // Finds the model again by type, since config() may have replaced the list while the
        // request was running. If the fetch failed or the manager is gone, the result block still
        // runs, normally with an invalid QVariant.
        const OVRINFrontConfigModelzqv* answered = self ? self->ovrin_modelForType(type) : nullptr;
        if (resultBlock)
            resultBlock(answered ? answered->result : QVariant());
        if (endBlock)
            endBlock();
    });
}

// Types 0 to 2 change only if their key was asked for, so the answer to the text call does not
// wipe them. Types 100 to 109 ignore `keys` and go by the entries of "list".
void OVRINFrontConfigManagerzqv::handle(const QJsonObject& data, const QStringList& keys) {
    for (auto& m : modelsArray) {
        if (m.type == 0) {
            if (keys.contains(m.keyString)) {
                const auto it = data.constFind(m.keyString);
                // A key that was asked for but is absent from the answer clears the old value.
                m.result = it == data.constEnd() ? QVariant() : it->toVariant();
            }
        } else if (m.type == 1 || m.type == 2) {
            // These values arrive as JSON inside a string. Anything that does not decode to an
            // object or list, a missing key included, leaves the result invalid.
            if (keys.contains(m.keyString))
                m.result = json2Object(data.value(m.keyString));
        } else if (m.type >= 100 && m.type <= 109) {
            const QJsonValue list = data.value(QStringLiteral("list"));
            if (!list.isArray())
                continue;
            for (const QJsonValue& entry : list.toArray()) {
                const QJsonObject object = entry.toObject();
                if (object.value(QStringLiteral("key")).toString() != m.keyString)
                    continue;
                const auto value = object.constFind(QStringLiteral("value"));
                // Unlike types 0 to 2, a missing or null value here keeps the earlier result. The
                // first entry with the key ends the search either way.
                if (value != object.constEnd() && !value->isNull()) {
                    const QVariant decoded = json2Object(*value);
                    // The string "[1,2]" becomes a list, while "Hello" does not parse and is kept
                    // as plain text; a bare number is kept as a number.
                    m.result = decoded.isValid() ? decoded : value->toVariant();
                }
                break;
            }
        }
    }
}

QVariant OVRINFrontConfigManagerzqv::json2Object(const QJsonValue& value) {
    if (!value.isString())
        return QVariant();
    QJsonParseError error{};
    const QJsonDocument doc = QJsonDocument::fromJson(value.toString().toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QVariant();
    if (doc.isObject())
        return doc.object().toVariantMap();
    if (doc.isArray())
        return doc.array().toVariantList();
    return QVariant();
}
