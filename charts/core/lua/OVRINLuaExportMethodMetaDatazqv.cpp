/*
 * Calls a QMetaMethod with a list of variants and hands its result back as a variant.
 * methodMetaDataFor stores the meta-method once; invoke then converts each argument to the
 * declared parameter type, collects pointers to the converted values and lets Qt make the call.
 * The storage for arguments and result is local to invoke, so a call leaves this object unchanged.
 */
#include "charts/core/lua/OVRINLuaExportMethodMetaDatazqv.h"

#include "charts/core/lua/LuaExportTypes.h"

#include <QObject>
#include <array>

namespace {
// QMetaMethod::invoke carries at most this many arguments.
constexpr int kMaxInvokeArguments = 10;
} // namespace

std::unique_ptr<OVRINLuaExportMethodMetaDatazqv>
OVRINLuaExportMethodMetaDatazqv::methodMetaDataFor(const QMetaMethod& method) {
    // Ten parameters still pass and eleven answer null. invoke indexes its fixed arrays by
    // parameter number and relies on this limit.
    if (method.parameterCount() > kMaxInvokeArguments)
        return nullptr;
    auto meta = std::make_unique<OVRINLuaExportMethodMetaDatazqv>();
    meta->m_method = method;
    for (int i = 0; i < method.parameterCount(); ++i)
        meta->argumentSizes.append(quint64(method.parameterMetaType(i).sizeOf()));
    return meta;
}

QVariant OVRINLuaExportMethodMetaDatazqv::invoke(QObject& object, const QVariantList& args) const {
    const int count = m_method.parameterCount();
    // Each call holds its own arguments: one slot per parameter, filled from the given
    // arguments and zero for the rest.
    std::array<QVariant, kMaxInvokeArguments> values;
    // Entries past the parameter count stay default-constructed, without a type name, which is how
    // Qt tells unused arguments from given ones.
    std::array<QGenericArgument, kMaxInvokeArguments> arguments;
    for (int i = 0; i < count; ++i) {
        const QMetaType type = m_method.parameterMetaType(i);
        const QVariant given = i < args.size() ? args.at(i) : QVariant();
        values[i] = lua_export::argumentValue(type, given);
        // A QVariant parameter is passed as the variant itself.
        const void* data = type.id() == QMetaType::QVariant ? static_cast<const void*>(&values[i])
                                                             : values[i].constData();
        // QGenericArgument keeps only the pointers, so the converted values live in an array
        // declared outside the loop and last until the call is over.
        arguments[i] = QGenericArgument(type.name(), data);
    }

    const QMetaType returnType = m_method.returnMetaType();
    const bool returnsValue = returnType.isValid() && returnType.id() != QMetaType::Void;
    // Qt writes the result into memory the caller provides, so the variant is created holding a
    // default value of the return type. A method that returns QVariant writes to variantResult
    // instead, which avoids a variant inside a variant.
    QVariant result = returnsValue && returnType.id() != QMetaType::QVariant ? QVariant(returnType) : QVariant();
    QVariant variantResult;
    void* resultData = returnType.id() == QMetaType::QVariant ? static_cast<void*>(&variantResult)
                                                              : (returnsValue ? result.data() : nullptr);
    // A direct connection runs the method in the calling thread before invoke returns; a queued
    // one could not fill the local result.
    const bool invoked =
        m_method.invoke(&object, Qt::DirectConnection,
                        returnsValue ? QGenericReturnArgument(returnType.name(), resultData) : QGenericReturnArgument(),
                        arguments[0], arguments[1], arguments[2], arguments[3], arguments[4], arguments[5],
                        arguments[6], arguments[7], arguments[8], arguments[9]);
    if (!invoked || !returnsValue)
        return QVariant();
    if (returnType.id() == QMetaType::QVariant)
        return variantResult;
    // Tested only after the call: a method whose return type has no type code still runs, and just
    // its result is dropped.
    if (lua_export::typeCode(returnType) == 0)
        return QVariant();
    return result;
}
