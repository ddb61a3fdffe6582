/*
 * Turns the list of windows into compact JSON and back, so that it can be kept as one stored
 * value. Reading is lenient: damaged entries are dropped one by one and the rest keep their order.
 */
#include "market/bases/floating/OVRINFloatingWindowModelzqv.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

QByteArray OVRINFloatingWindowModelzqv::archivedData(const QList<Ptr>& models) {
    QJsonArray list;
    for (const Ptr& model : models) {
        if (!model)
            continue;
        // The parked page is a live object and cannot be stored, so its key is written as null and
        // ignored on reading.
        list.append(QJsonObject{
            {QStringLiteral("targetViewController"), QJsonValue::Null},
            {QStringLiteral("frame"),
             QJsonArray{model->frame.x(), model->frame.y(), model->frame.width(), model->frame.height()}},
            {QStringLiteral("price"), model->price},
            {QStringLiteral("yc"), model->yc},
            {QStringLiteral("symbolCode"), model->symbolCode},
        });
    }
    return QJsonDocument(list).toJson(QJsonDocument::Compact);
}

QList<OVRINFloatingWindowModelzqv::Ptr> OVRINFloatingWindowModelzqv::unarchived(const QByteArray& data) {
    QList<Ptr> models;
    const QJsonDocument doc = QJsonDocument::fromJson(data);
    // Empty or malformed data gives a null document, which is no array, so a first start ends here
    // with no windows.
    if (!doc.isArray())
        return models;
    for (const QJsonValue& entry : doc.array()) {
        const QJsonObject object = entry.toObject();
        const QJsonArray frame = object.value(QStringLiteral("frame")).toArray();
        const QString code = object.value(QStringLiteral("symbolCode")).toString();
        // A window needs a place and a symbol to be of use, so an entry without four frame values
        // or a code is skipped. A missing price or yc only reads as an empty string.
        if (frame.size() != 4 || code.isEmpty())
            continue;
        auto model = std::make_shared<OVRINFloatingWindowModelzqv>();
        model->frame = QRectF(frame.at(0).toDouble(), frame.at(1).toDouble(), frame.at(2).toDouble(), frame.at(3).toDouble());
        model->price = object.value(QStringLiteral("price")).toString();
        model->yc = object.value(QStringLiteral("yc")).toString();
        model->symbolCode = code;
        models.append(model);
    }
    return models;
}
