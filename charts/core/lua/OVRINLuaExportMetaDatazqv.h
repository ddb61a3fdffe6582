#pragma once

// The export description of one class: the properties and methods a script may use on its
// objects (see LuaExport.h for how a class declares them).

#include "charts/core/lua/OVRINLuaExportMethodMetaDatazqv.h"
#include "charts/core/lua/OVRINLuaExportPropertyMetaDatazqv.h"

#include <QHash>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>

class QObject;

class OVRINLuaExportMetaDatazqv {
public:
    // An empty description.
    static std::shared_ptr<OVRINLuaExportMetaDatazqv> createExport();
    // The description of a class: the class and then each base up to the root; a name
    // added again replaces the earlier entry.
    static std::shared_ptr<OVRINLuaExportMetaDatazqv> exportFor(const QMetaObject& cls);

    void addAllowedProperty(const QMetaProperty& property);
    void addAllowedMethod(const QMetaMethod& method);

    bool canReadProperty(const QString& name) const;
    bool canWriteProperty(const QString& name) const;
    bool canCallMethod(const QString& name) const;

    // Nothing when there is no such property.
    QVariant getProperty(const QString& name, const QObject& instance) const;
    // The failure's description when the value cannot be assigned, else nothing.
    std::optional<QString> setProperty(const QString& name, const QVariant& value, QObject& instance) const;
    QVariant callMethod(const QString& name, const QVariantList& args, QObject& instance) const;

    QString description(const QString& className) const;

    QHash<QString, std::shared_ptr<OVRINLuaExportPropertyMetaDatazqv>> exportedProperties;
    QHash<QString, std::shared_ptr<OVRINLuaExportMethodMetaDatazqv>> exportedMethods;
};
