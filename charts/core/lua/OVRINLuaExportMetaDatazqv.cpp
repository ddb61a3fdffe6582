/*
 * Collects what a marked class offers to scripts and serves reads, writes and calls by name.
 * exportFor walks the class and its bases and fills two hash tables, one for properties and one
 * for methods; later queries and accesses look the name up there and pass the work to the entry
 * found. An unknown name yields false or an empty result, so the canReadProperty family is what
 * tells a missing member from an empty value.
 */
#include "charts/core/lua/OVRINLuaExportMetaDatazqv.h"

#include "charts/core/lua/LuaExport.h"
#include "platform/core/Log.h"

#include <QObject>
#include <QStringList>

std::shared_ptr<OVRINLuaExportMetaDatazqv> OVRINLuaExportMetaDatazqv::createExport() {
    return std::make_shared<OVRINLuaExportMetaDatazqv>();
}

std::shared_ptr<OVRINLuaExportMetaDatazqv> OVRINLuaExportMetaDatazqv::exportFor(const QMetaObject& cls) {
    auto meta = createExport();
    for (const QMetaObject* m = &cls; m; m = m->superClass()) {
        // Only a class that carries the mark itself exports what it declares itself.
        const int mark = m->indexOfClassInfo(kLuaExportClassInfo);
        // indexOfClassInfo searches the bases too, so an inherited mark has an index below this
        // class's own offset. With the mark as the only class info of a base and none in the
        // subclass, the subclass has offset 1 against index 0 and is skipped, while the base has
        // offset 0 and is exported. A missing mark gives -1 and is skipped as well.
        if (mark < m->classInfoOffset())
            continue;
        for (int i = m->propertyOffset(); i < m->propertyCount(); ++i)
            meta->addAllowedProperty(m->property(i));
        for (int i = m->methodOffset(); i < m->methodCount(); ++i) {
            const QMetaMethod method = m->method(i);
            // Signals and slots have other method types and stay out, as do protected and private
            // invokables.
            if (method.methodType() == QMetaMethod::Method && method.access() == QMetaMethod::Public)
                meta->addAllowedMethod(method);
        }
    }
    return meta;
}

void OVRINLuaExportMetaDatazqv::addAllowedProperty(const QMetaProperty& property) {
    auto meta = OVRINLuaExportPropertyMetaDatazqv::propertyMetaDataFor(property);
    if (!meta) {
        platform::Log::warn(QStringLiteral("lua"), QStringLiteral("not adding %1").arg(QString::fromLatin1(property.name())));
        return;
    }
    exportedProperties.insert(QString::fromLatin1(property.name()), std::move(meta));
}

void OVRINLuaExportMetaDatazqv::addAllowedMethod(const QMetaMethod& method) {
    auto meta = OVRINLuaExportMethodMetaDatazqv::methodMetaDataFor(method);
    if (!meta) {
        platform::Log::warn(QStringLiteral("lua"), QStringLiteral("not adding %1").arg(QString::fromLatin1(method.name())));
        return;
    }
    // The key is the bare name without parameters, so overloads share one entry and the one added
    // last stays.
    exportedMethods.insert(QString::fromLatin1(method.name()), std::move(meta));
}

bool OVRINLuaExportMetaDatazqv::canReadProperty(const QString& name) const {
    const auto it = exportedProperties.constFind(name);
    return it != exportedProperties.constEnd() && (*it)->hasGetter();
}

bool OVRINLuaExportMetaDatazqv::canWriteProperty(const QString& name) const {
    const auto it = exportedProperties.constFind(name);
    return it != exportedProperties.constEnd() && (*it)->hasSetter() && !(*it)->readonly;
}

bool OVRINLuaExportMetaDatazqv::canCallMethod(const QString& name) const {
    const auto it = exportedMethods.constFind(name);
    return it != exportedMethods.constEnd() && (*it)->hasInvocation();
}

QVariant OVRINLuaExportMetaDatazqv::getProperty(const QString& name, const QObject& instance) const {
    const auto it = exportedProperties.constFind(name);
    if (it == exportedProperties.constEnd())
        return QVariant();
    return (*it)->read(instance);
}

std::optional<QString> OVRINLuaExportMetaDatazqv::setProperty(const QString& name, const QVariant& value,
                                                             QObject& instance) const {
    const auto it = exportedProperties.constFind(name);
    if (it == exportedProperties.constEnd())
        return std::nullopt;
    return (*it)->write(instance, value);
}

QVariant OVRINLuaExportMetaDatazqv::callMethod(const QString& name, const QVariantList& args, QObject& instance) const {
    const auto it = exportedMethods.constFind(name);
    if (it == exportedMethods.constEnd() || !(*it)->hasInvocation())
        return QVariant();
    return (*it)->invoke(instance, args);
}

QString OVRINLuaExportMetaDatazqv::description(const QString& className) const {
    QStringList properties = exportedProperties.keys();
    QStringList methods = exportedMethods.keys();
    // Hash order is arbitrary, so the names are sorted to give the same member lists each time.
    properties.sort();
    methods.sort();
    return QStringLiteral("<%1: %2 { properties: (%3), methods: (%4) }>")
        .arg(className, QStringLiteral("0x%1").arg(quintptr(this), 0, 16), properties.join(QStringLiteral(", ")),
             methods.join(QStringLiteral(", ")));
}
