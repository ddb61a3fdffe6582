/*
 * Compares two sets of "METHOD path" names, one read from the route table of a server that is
 * built but not started, the other from the tables in sandbox/README.md, and fails when a name is
 * in just one of them. The names are compared as plain strings, so both sides have to spell a
 * route alike: the control prefix is cut off and a "*" method is written as ANY.
 */
#include "sandbox/server/SandboxServer.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <gtest/gtest.h>

namespace {

// "POST trade/funds" for each control endpoint the server registers (a prefix route as
// "GET media/*").
QSet<QString> registeredControlEndpoints() {
    sandbox::SandboxOptions options;
    options.port = 0;
    options.market = false;
    sandbox::SandboxServer server(options);
    QSet<QString> names;
    const QString prefix = sandbox::SandboxServer::kControlPrefix;
    for (const sandbox::HttpRoute& route : server.control().routes()) {
        QString path = route.path;
        if (path.startsWith(prefix))
            path = path.mid(prefix.size());
        names.insert(QString::fromLatin1(route.method == "*" ? QByteArray("ANY") : route.method) + u' ' + path);
    }
    return names;
}

// The first cell of each row of the guide's tables: `POST trade/funds`.
QSet<QString> guideEndpoints(const QString& text) {
    QSet<QString> names;
    // A row counts when its line starts with a pipe and its first cell is one backticked method
    // and path; heading and separator rows fall through.
    static const QRegularExpression row(QStringLiteral(R"(^\|\s*`((?:GET|POST|PUT|DELETE|ANY) [^`]+)`\s*\|)"),
                                        QRegularExpression::MultilineOption);
    for (auto it = row.globalMatch(text); it.hasNext();)
        names.insert(it.next().captured(1));
    return names;
}

QStringList sorted(const QSet<QString>& set) {
    // A QSet has no stable order; sorting keeps the failure message the same between runs.
    QStringList list(set.begin(), set.end());
    list.sort();
    return list;
}

} // namespace

TEST(ControlGuide, ListsEveryControlEndpointTheServerRegistersAndNoOther) {
    QFile file(testing_support::sourceDir() + QStringLiteral("/sandbox/README.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "sandbox/README.md is missing";
    const QSet<QString> guide = guideEndpoints(QString::fromUtf8(file.readAll()));
    const QSet<QString> registered = registeredControlEndpoints();
    // Two empty sets would agree, so an empty route table has to fail by itself.
    ASSERT_FALSE(registered.isEmpty());
    EXPECT_TRUE(sorted(registered - guide).isEmpty())
        << "registered but not in sandbox/README.md:\n  " << sorted(registered - guide).join(QStringLiteral("\n  ")).toStdString();
    EXPECT_TRUE(sorted(guide - registered).isEmpty())
        << "in sandbox/README.md but not registered:\n  " << sorted(guide - registered).join(QStringLiteral("\n  ")).toStdString();
}
