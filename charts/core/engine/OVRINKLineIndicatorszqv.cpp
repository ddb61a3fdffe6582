/*
 * Builds the parameter list, titles, summary and line colours on first read from the committed
 * item values, and keeps them in mutable members. An empty member means "not built yet", so the
 * readers fill it on demand and ovrin_recalucuteInidcation empties all four together. Committing
 * or resetting changes the items, clears the derived values and then has the shared settings
 * manager save the store. Archiving writes the derived values as they stand, and restoring puts
 * them back without building them again.
 */
#include "charts/core/engine/OVRINKLineIndicatorszqv.h"

#include "charts/core/engine/IndicatorPalette.h"
#include "charts/core/engine/OVRINKLineSettingManagerzqv.h"

#include <QJsonArray>

QList<qint64> OVRINKLineIndicatorszqv::parmsArray() const {
    if (m_parms.isEmpty()) {
        for (const Item& item : items)
            m_parms.append(item->value());
    }
    return m_parms;
}

QStringList OVRINKLineIndicatorszqv::parmTitlesArray() const {
    if (m_titles.isEmpty()) {
        for (qint64 value : parmsArray())
            m_titles.append(QStringLiteral("%1%2").arg(code).arg(value));
    }
    return m_titles;
}

// With no items the summary is the code and "()", which is not empty and so is kept too.
QString OVRINKLineIndicatorszqv::parmTitleString() const {
    if (m_titleString.isEmpty()) {
        QStringList values;
        for (qint64 value : parmsArray())
            values.append(QString::number(value));
        // The two-text form of arg fills both places in one pass, so a percent sign in the code is
        // not taken for a place marker.
        m_titleString = QStringLiteral("%1(%2)").arg(code, values.join(QLatin1Char(',')));
    }
    return m_titleString;
}

QHash<QString, QColor> OVRINKLineIndicatorszqv::parmTitleColorKey() const {
    if (m_titleColors.isEmpty()) {
        const QStringList titles = parmTitlesArray();
        // Values 5, 10, 5 give the titles "MA5", "MA10", "MA5": the third insert replaces the
        // first, so "MA5" ends with palette entry 2.
        for (qsizetype i = 0; i < titles.size(); ++i)
            m_titleColors.insert(titles.at(i), indicator_palette::kLines[size_t(i) % indicator_palette::kLines.size()]);
    }
    return m_titleColors;
}

void OVRINKLineIndicatorszqv::saveAllItemsSet() {
    for (const Item& item : items)
        item->setValue(item->tmpValue);
    // Must come after the items change and before the save, because the archive includes the
    // derived values and would otherwise keep those of the old parameters.
    ovrin_recalucuteInidcation();
    OVRINKLineSettingManagerzqv::sharedManager().save();
}

void OVRINKLineIndicatorszqv::resetAllItems() {
    for (const Item& item : items)
        item->setValue(item->defaultValue);
    ovrin_recalucuteInidcation();
    OVRINKLineSettingManagerzqv::sharedManager().save();
}

void OVRINKLineIndicatorszqv::ovrin_recalucuteInidcation() {
    m_parms.clear();
    m_titles.clear();
    m_titleString.clear();
    m_titleColors.clear();
}

// A null code or explanation is left out, so restoring keeps the field's current value. The
// members are written directly, not through the getters: values not built yet go out empty and are
// built on first read after restoring.
void OVRINKLineIndicatorszqv::encodeWithCoder(QJsonObject& coder) const {
    if (!code.isNull())
        coder.insert(QStringLiteral("_code"), code);
    if (!explain.isNull())
        coder.insert(QStringLiteral("_explain"), explain);
    if (const auto archived = ovrin_model_detail::archiveValue(items))
        coder.insert(QStringLiteral("_items"), *archived);
    coder.insert(QStringLiteral("_parmTitleString"), m_titleString);
    QJsonArray parms;
    for (qint64 value : m_parms)
        parms.append(value);
    coder.insert(QStringLiteral("_parmsArray"), parms);
    coder.insert(QStringLiteral("_parmTitlesArray"), QJsonArray::fromStringList(m_titles));
    QJsonObject colors;
    // HexArgb keeps the alpha, and QColor::fromString reads the same form back.
    for (auto it = m_titleColors.cbegin(); it != m_titleColors.cend(); ++it)
        colors.insert(it.key(), it.value().name(QColor::HexArgb));
    coder.insert(QStringLiteral("_parmTitleColorKey"), colors);
}

// The lists are appended to, so the object must start with empty derived values. Restored values
// that are not empty are returned as they are, without a look at the items, until they are
// cleared.
void OVRINKLineIndicatorszqv::initWithCoder(const QJsonObject& coder) {
    if (coder.contains(QStringLiteral("_code")))
        code = coder.value(QStringLiteral("_code")).toString();
    if (coder.contains(QStringLiteral("_explain")))
        explain = coder.value(QStringLiteral("_explain")).toString();
    ovrin_model_detail::unarchiveValue(items, coder.value(QStringLiteral("_items")));
    m_titleString = coder.value(QStringLiteral("_parmTitleString")).toString();
    for (const QJsonValue& value : coder.value(QStringLiteral("_parmsArray")).toArray())
        m_parms.append(value.toInteger());
    for (const QJsonValue& value : coder.value(QStringLiteral("_parmTitlesArray")).toArray())
        m_titles.append(value.toString());
    const QJsonObject colors = coder.value(QStringLiteral("_parmTitleColorKey")).toObject();
    for (auto it = colors.constBegin(); it != colors.constEnd(); ++it)
        m_titleColors.insert(it.key(), QColor::fromString(it.value().toString()));
}
