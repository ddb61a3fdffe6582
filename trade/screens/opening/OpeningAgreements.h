#pragma once

#include <QList>
#include <QPair>
#include <QString>

// The broker's eight trading documents that a user accepts before a first deposit, in the
// order both agreement views list them: (localised title, address).
namespace opening_agreements {

// The title keys and paths, in order.
QList<QPair<QString, QString>> documentKeysAndPaths();
// The documents under the web domain of the run-time settings (one "/" before "protocol").
QList<QPair<QString, QString>> underWebDomain(const QString& webDomain);
// The documents under the broker's public H5 host.
QList<QPair<QString, QString>> underPublicHost();
// The web domain joined to a path with exactly one "/" between them.
QString joinedAddress(const QString& domain, const QString& path);

} // namespace opening_agreements
