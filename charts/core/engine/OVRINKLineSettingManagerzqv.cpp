/*
 * Holds the app's list of indicators, taken from the archive in the user defaults or, when that
 * yields none, from the JSON resource "KLineSetting". The list is loaded once, as the manager is
 * constructed, and lookups hand out the shared objects themselves, so an edit to one is an edit to
 * the store. Saving archives the whole list and then announces the change.
 */
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"

#include "platform/core/NotificationCenter.h"
#include "platform/core/Resources.h"
#include "platform/core/UserDefaults.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

namespace {

// An integer of the defaults: a JSON number with its fraction dropped or a numeric text;
// 0 when missing.
qint64 indicatorSettingInteger(const QJsonValue& value) {
    // Fractions are cut towards zero: 14.9 gives 14 and -2.7 gives -2. The text " 20 " gives 20,
    // and text that is not a number gives 0.
    if (value.isDouble())
        return qint64(std::trunc(value.toDouble()));
    if (value.isString()) {
        bool ok = false;
        const double number = value.toString().trimmed().toDouble(&ok);
        return ok ? qint64(std::trunc(number)) : 0;
    }
    return 0;
}

// Anything but a text gives a null string, which the indicator's archive leaves out.
QString indicatorSettingText(const QJsonValue& value) {
    return value.isString() ? value.toString() : QString();
}

} // namespace

// Runs while the static in sharedManager() is being initialised, so nothing called from here may
// call sharedManager() again.
OVRINKLineSettingManagerzqv::OVRINKLineSettingManagerzqv() {
    ovrin_getConfigSetting();
}

OVRINKLineSettingManagerzqv& OVRINKLineSettingManagerzqv::sharedManager() {
    static OVRINKLineSettingManagerzqv manager;
    return manager;
}

void OVRINKLineSettingManagerzqv::ovrin_getConfigSetting() {
    const QByteArray stored = platform::UserDefaults::standard().data(QString::fromLatin1(kCustomSettingKey));
    const auto restored = OVRINBaseModelzqv::unarchivedObject<QList<Indicator>>(stored);
    // An archive that cannot be restored counts as an empty list and leads to the defaults below.
    m_indicators = restored.value_or(QList<Indicator>());
    // Lookups dereference each entry unchecked, so null ones must go first. A list of nothing but
    // nulls becomes empty and falls back to the defaults as well.
    m_indicators.removeIf([](const Indicator& indicator) { return !indicator; });
    // A stored list is used whole and not merged with the resource. The defaults, when used, are
    // not written to the store until the first save.
    if (!m_indicators.isEmpty())
        return;
    m_indicators = defaultIndicators();
}

QList<OVRINKLineSettingManagerzqv::Indicator> OVRINKLineSettingManagerzqv::defaultIndicators() {
    QList<Indicator> list;
    const QJsonDocument doc = QJsonDocument::fromJson(platform::Resources::read(QStringLiteral("KLineSetting"),
                                                                                 QStringLiteral("json")));
    // Text that does not parse as a JSON array gives no elements, hence an empty list.
    for (const QJsonValue& element : doc.array()) {
        const QJsonObject object = element.toObject();
        auto indicator = std::make_shared<OVRINKLineIndicatorszqv>();
        indicator->code = indicatorSettingText(object.value(QStringLiteral("code")));
        indicator->explain = indicatorSettingText(object.value(QStringLiteral("explain")));
        for (const QJsonValue& itemValue : object.value(QStringLiteral("items")).toArray()) {
            const QJsonObject itemObject = itemValue.toObject();
            auto item = std::make_shared<OVRINKLineIndicatorsItemszqv>();
            item->name = indicatorSettingText(itemObject.value(QStringLiteral("name")));
            item->minValue = indicatorSettingInteger(itemObject.value(QStringLiteral("minValue")));
            item->maxValue = indicatorSettingInteger(itemObject.value(QStringLiteral("maxValue")));
            item->defaultValue = indicatorSettingInteger(itemObject.value(QStringLiteral("defaultValue")));
            // The value in use is read apart from the default, and setValue gives the editing copy
            // the same number.
            item->setValue(indicatorSettingInteger(itemObject.value(QStringLiteral("value"))));
            indicator->items.append(item);
        }
        list.append(indicator);
    }
    return list;
}

// Returns the first match, or null for an empty or unknown code, so callers must check the result.
OVRINKLineSettingManagerzqv::Indicator OVRINKLineSettingManagerzqv::indicatrorsWithCode(const QString& code) const {
    if (code.isEmpty())
        return nullptr;
    for (const Indicator& indicator : m_indicators) {
        if (indicator->code == code)
            return indicator;
    }
    return nullptr;
}

void OVRINKLineSettingManagerzqv::save() {
    // An empty list is never written, so it cannot replace settings stored earlier, and no change
    // is announced.
    if (m_indicators.isEmpty())
        return;
    platform::UserDefaults& defaults = platform::UserDefaults::standard();
    defaults.set(QString::fromLatin1(kCustomSettingKey), OVRINBaseModelzqv::archivedData(m_indicators));
    defaults.synchronize();
    // Posted last, so that an observer reading the defaults finds the new archive there.
    platform::NotificationCenter::defaultCenter().post(kLineSettingChangedNotification);
}
