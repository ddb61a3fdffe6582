#include "platform/core/SecretServiceModule.h"

#include "platform/core/LoadableModule.h"

namespace platform {

SecretServiceModule* secretServiceModule() {
    return sharedModule<SecretServiceModule>({.file = "libovrin_keychain.so",
                                              .builtAt = OVRIN_KEYCHAIN_MODULE,
                                              .entry = "ovrinSecretServiceModule",
                                              .area = "keychain",
                                              .missing = "the secret service's module cannot be loaded; "
                                                         "secrets stay in memory."});
}

} // namespace platform
