#pragma once

#include <QByteArray>
#include <QString>
#include <QVariantMap>

namespace platform {

// Values of the deployment: base URLs, keys and identifiers of the back end and of
// outside services. They come from the "Deployment" JSON resource, overlaid by the file
// named in OVRIN_DEPLOYMENT (a deployment of its own), then by values set at run time
// (the local back end's ports, tests). Code never carries such values as literals.
class DeploymentConfig {
public:
    static QString string(const QString& key);
    // A secret given as Base64 text in the configuration.
    static QByteArray secret(const QString& key);
    static QVariant value(const QString& key);
    static bool contains(const QString& key);

    // Overlays values for this run (tests, the local back end's chosen ports).
    static void set(const QString& key, const QVariant& value);
    static void reload();

    static QVariantMap all();
};

} // namespace platform
