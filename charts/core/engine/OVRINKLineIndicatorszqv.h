#pragma once

// One indicator of the settings store: its code ("MA"), its explanation and its
// parameters, and what follows from the committed values: the parameter list handed to
// the script, the title of every line ("MA5"), the colour of each line and the summary
// "MA(5,10,20,40)". Those four are kept once built, until a commit or reset clears them.
// Indicators are shared: the settings page edits, and the layers read, the store's own
// objects.

#include "charts/core/engine/OVRINKLineIndicatorsItemszqv.h"
#include "foundation/util/OVRINBaseModelzqv.h"

#include <QColor>
#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

class OVRINKLineIndicatorszqv : public OVRINBaseModelzqv {
public:
    using Item = std::shared_ptr<OVRINKLineIndicatorsItemszqv>;

    QString code;
    QString explain;
    // The parameters in resource order: the order of the script's parameters and of the
    // indicator's lines.
    QList<Item> items;

    // The committed values in order (never the editing copies).
    QList<qint64> parmsArray() const;
    void setParmsArray(const QList<qint64>& values) { m_parms = values; }
    // One title per value: the code followed by the value ("MA5").
    QStringList parmTitlesArray() const;
    void setParmTitlesArray(const QStringList& titles) { m_titles = titles; }
    // "MA(5,10,20,40)".
    QString parmTitleString() const;
    void setParmTitleString(const QString& text) { m_titleString = text; }
    // The colour of each title's line: the palette in order, from the fifth line on again
    // from the first; equal titles share one entry, the later colour winning.
    QHash<QString, QColor> parmTitleColorKey() const;
    void setParmTitleColorKey(const QHash<QString, QColor>& colors) { m_titleColors = colors; }

    // Commits the editing copies, clears the derived values and saves the whole store.
    void saveAllItemsSet();
    // Restores the defaults (committed and editing copies), clears the derived values and
    // saves the whole store.
    void resetAllItems();
    // Clears the derived values.
    void ovrin_recalucuteInidcation();

    OVRIN_MODEL(OVRINKLineIndicatorszqv, OVRIN_FIELD(code), OVRIN_FIELD(explain), OVRIN_FIELD(items))
    // The archive holds the derived values as they stand, under "_parmTitleString",
    // "_parmsArray", "_parmTitlesArray" and "_parmTitleColorKey", beside the fields.
    void encodeWithCoder(QJsonObject& coder) const;
    void initWithCoder(const QJsonObject& coder);

private:
    mutable QList<qint64> m_parms;
    mutable QStringList m_titles;
    mutable QString m_titleString;
    mutable QHash<QString, QColor> m_titleColors;
};
