#include "platform/core/SecretServiceModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

namespace {

// Where this build put the module (programs of the build that live elsewhere).
QString builtSecretServiceModule() {
#ifdef OVRIN_KEYCHAIN_MODULE
    return QStringLiteral(OVRIN_KEYCHAIN_MODULE);
#else
    return {};
#endif
}

SecretServiceModule* loadSecretServiceModule() {
    return loadModule<SecretServiceModule>(
        QStringLiteral("libovrin_keychain.so"), builtSecretServiceModule(), "ovrinSecretServiceModule",
        QStringLiteral("keychain"),
        QStringLiteral("the secret service's module cannot be loaded; secrets stay in memory."));
}

} // namespace

SecretServiceModule* secretServiceModule() {
    static SecretServiceModule* const module = loadSecretServiceModule();
    return module;
}

} // namespace platform
