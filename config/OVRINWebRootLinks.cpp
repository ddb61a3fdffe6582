#include "config/OVRINWebRootLinks.h"

#include "platform/core/DeploymentConfig.h"

namespace web_root_links {
namespace {

// This run's web root, ending with its slash; empty when the run has none.
QString webRoot() {
    QString root = platform::DeploymentConfig::string(QStringLiteral("webDomain"));
    if (!root.isEmpty() && !root.endsWith(QLatin1Char('/')))
        root.append(QLatin1Char('/'));
    return root;
}

} // namespace

QString stored(const QString& text) {
    const QString root = webRoot();
    if (root.isEmpty() || !text.contains(root))
        return text;
    QString relative = text;
    return relative.replace(root, kWebRootMark);
}

QString resolved(const QString& text) {
    if (!text.contains(kWebRootMark))
        return text;
    const QString root = webRoot();
    if (root.isEmpty())
        return text;
    QString absolute = text;
    return absolute.replace(kWebRootMark, root);
}

} // namespace web_root_links
