#pragma once

// One exported method: the meta-method with its parameter sizes. Every call prepares its
// own arguments, so a method re-entered from a script it called keeps the outer call's
// arguments and result.

#include <QList>
#include <QMetaMethod>
#include <QVariant>
#include <memory>

class QObject;

class OVRINLuaExportMethodMetaDatazqv {
public:
    // Nothing for a method with more parameters than a call can carry.
    static std::unique_ptr<OVRINLuaExportMethodMetaDatazqv> methodMetaDataFor(const QMetaMethod& method);

    // Byte size of each parameter, in order.
    QList<quint64> argumentSizes;

    bool hasInvocation() const { return m_method.isValid(); }
    // Calls the method with the arguments: missing trailing ones, and null objects, are
    // zero or nil; extra ones are ignored. Answers the result, or nothing for none.
    QVariant invoke(QObject& object, const QVariantList& args) const;

private:
    QMetaMethod m_method;
};
