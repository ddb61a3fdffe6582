#pragma once

#include <QString>

// Addresses of the back end's own web root inside stored data. The web root's address is
// the deployment's web domain, which need not be the same from one run to the next
// (a local back end listens on other ports each time): what is stored holds such an
// address relative to the web root, behind kWebRootMark, and reads it back against the
// web root of the run that reads it. Other addresses are stored as they are.
namespace web_root_links {

inline constexpr QLatin1String kWebRootMark{"ovrin-web-root:/"};

// The text with every address under this run's web root written relative to it.
QString stored(const QString& text);
// The stored text with every relative address resolved against this run's web root.
QString resolved(const QString& text);

} // namespace web_root_links
