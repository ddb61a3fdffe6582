/*
 * Creates the chart periods from fixed values and completes those read from JSON. The period list
 * and the time line both go through modelWithTitle, which leaves isTLine false; timeTypeModel then
 * sets it.
 */
#include "charts/core/model/OVRINKLineTypeModelzqv.h"

#include "config/OVRINBundleExzqv.h"

QList<OVRINKLineTypeModelzqv::Ptr> OVRINKLineTypeModelzqv::ovrin_defaultLineTypeArray() {
    // Seconds are nominal lengths: the month counts as 30 days, 30 * 86400 = 2592000, whatever the
    // calendar says.
    return {
        modelWithTitle(QStringLiteral("M1"), QStringLiteral("MINUTE1"), 60),
        modelWithTitle(QStringLiteral("M5"), QStringLiteral("MINUTE5"), 300),
        modelWithTitle(QStringLiteral("M15"), QStringLiteral("MINUTE15"), 900),
        modelWithTitle(QStringLiteral("M30"), QStringLiteral("MINUTE30"), 1800),
        modelWithTitle(QStringLiteral("1H"), QStringLiteral("MINUTE60"), 3600),
        modelWithTitle(QStringLiteral("4H"), QStringLiteral("HOUR4"), 14400),
        modelWithTitle(QStringLiteral("1D"), QStringLiteral("DAY"), 86400),
        modelWithTitle(QStringLiteral("1W"), QStringLiteral("WEEK"), 604800),
        modelWithTitle(QStringLiteral("1MO"), QStringLiteral("MONTH"), 2592000),
    };
}

OVRINKLineTypeModelzqv::Ptr OVRINKLineTypeModelzqv::timeTypeModel() {
    auto model = modelWithTitle(OVRINBundleExzqv::mainBundle().localizedStringForKey(QStringLiteral("Deal_Time")),
                                QStringLiteral("MINUTE1"), 60);
    // Code and seconds equal those of M1, so apart from the title this flag is what tells the time
    // line from the one-minute K-line.
    model->isTLine = true;
    return model;
}

OVRINKLineTypeModelzqv::Ptr OVRINKLineTypeModelzqv::modelWithTitle(const QString& title, const QString& code,
                                                                   qint64 seconds) {
    auto model = std::make_shared<OVRINKLineTypeModelzqv>();
    model->title = title;
    model->code = code;
    model->seconds = seconds;
    return model;
}

void OVRINKLineTypeModelzqv::didReadJson(const QJsonObject& object) {
    // The key's presence decides, not its value: an empty "title" still keeps "desc" from being
    // read. The code below follows the same rule.
    if (!object.contains(QLatin1String("title")))
        platform::readJsonValue(title, object.value(QLatin1String("desc")));
    if (!object.contains(QLatin1String("code")))
        platform::readJsonValue(code, object.value(QLatin1String("type")));
}
