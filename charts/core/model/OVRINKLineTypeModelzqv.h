#pragma once

// A chart period: the time-sharing chart (the time line) or a K-line chart whose bars
// last `seconds`. `code` is the period's name on the server ("MINUTE1" ... "MONTH"), the
// `type` of a K-line request. Periods are shared objects compared by identity.

#include "foundation/util/OVRINBaseModelzqv.h"
#include "platform/core/ModelFields.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <memory>

struct OVRINKLineTypeModelzqv : OVRINBaseModelzqv {
    using Ptr = std::shared_ptr<OVRINKLineTypeModelzqv>;

    bool isTLine = false;
    QString code;
    QString title;
    qint64 seconds = 0;

    OVRIN_MODEL(OVRINKLineTypeModelzqv, OVRIN_FIELD(isTLine), OVRIN_FIELD(code), OVRIN_FIELD(title),
                OVRIN_FIELD(seconds))

    // The nine K-line periods M1, M5, M15, M30, 1H, 4H, 1D, 1W, 1MO; new objects on
    // every call.
    static QList<Ptr> ovrin_defaultLineTypeArray();
    // A new time-line period: code "MINUTE1", 60 seconds, titled in the current language.
    static Ptr timeTypeModel();
    static Ptr modelWithTitle(const QString& title, const QString& code, qint64 seconds);

    // JSON also names the title "desc" and the code "type"; "title" and "code" win.
    void didReadJson(const QJsonObject& object);
};
