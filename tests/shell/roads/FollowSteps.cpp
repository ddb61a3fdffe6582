/*
 * Runs tables of follow cases against the running app and reports how soon each change reached the
 * screen. runFollowTable picks the cases and hands them one by one to runFollowCase, which drives
 * the case's callbacks in a fixed order and returns a timed row; followTableText turns the rows
 * into Markdown. The cases share one app and one back end, so each starts from what the one before
 * it left. checkFollowTableAfterRelaunch uses the same table in a later launch, but calls only
 * open, after and close, never setUp or change.
 */
#include "tests/shell/roads/FollowSteps.h"

#include "tests/support/TestSupport.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>
#include <gtest/gtest.h>
#include <iostream>

namespace roads {

namespace {

// What the screen shows now, for a failure's message.
std::string followShownTexts(const RoadApp& app) {
    return (app.pageOnTopName() + QStringLiteral(": ") + app.visibleTexts().join(QStringLiteral(" | "))).toStdString();
}

std::string followRow(const FollowCase& c) {
    return (c.object + QStringLiteral(" / ") + c.cause + QStringLiteral(" / ") + c.screen).toStdString();
}

// Turns a case into a file name: "follow", "pending order" and "a/b" give
// "follow-pending-order-a-b.png". The cut at 90 characters comes before the suffix, so the
// extension is kept.
QString followPictureName(const QString& prefix, const FollowCase& c) {
    QString name = prefix + QStringLiteral("-") + c.object + QStringLiteral("-") + c.cause;
    for (QChar& ch : name)
        if (!ch.isLetterOrNumber() && ch != QLatin1Char('-'))
            ch = QLatin1Char('-');
    return name.left(90) + QStringLiteral(".png");
}

} // namespace

FollowSeen runFollowCase(RoadApp& app, const RoadSandbox& sandbox, const FollowCase& c, int limitMs) {
    // afterMs keeps its default of -1 here, so a case that returns early is reported as "not
    // seen".
    FollowSeen seen{c.object, c.cause, c.screen, c.shows};
    SCOPED_TRACE(followRow(c));
    if (c.setUp) {
        c.setUp(app, sandbox);
        // A fatal assertion inside a callback leaves only that callback, so the failure has to be
        // asked for here to stop the case. The early returns also skip the picture and close.
        if (::testing::Test::HasFatalFailure())
            return seen;
    }
    c.open(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return seen;
    // A case whose screen already shows the new state would prove nothing. The change is
    // made all the same: the cases after it start from the state it leaves.
    if (!RoadApp::waitFor([&] { return c.before(app); }, 10000))
        ADD_FAILURE() << "the screen does not show the state before the change: " << followShownTexts(app);
    RoadApp::settle();
    if (c.after(app))
        ADD_FAILURE() << "the screen shows the new state before the change: " << followShownTexts(app);
    c.change(sandbox);
    if (::testing::Test::HasFatalFailure())
        return seen;
    // From the end of the change to the new state on screen.
    QElapsedTimer clock;
    clock.start();
    if (RoadApp::waitFor([&] { return c.after(app); }, limitMs))
        seen.afterMs = clock.elapsed();
    else
        ADD_FAILURE() << "within " << limitMs << " ms the screen does not show " << c.shows.toStdString() << ": "
                      << followShownTexts(app);
    app.screenshot(followPictureName(QStringLiteral("follow"), c));
    // Reached after a timeout too, since ADD_FAILURE does not leave the function: the next case
    // still finds the screen left.
    if (c.close)
        c.close(app);
    return seen;
}

QString followTableText(const QList<FollowSeen>& seen) {
    QString text;
    QTextStream out(&text);
    out << "| object | cause of the change | screen | what shows | seen after |\n|---|---|---|---|---|\n";
    // Only a negative time reads "not seen"; 0 is a valid time and prints "0 ms".
    for (const FollowSeen& row : seen)
        out << "| " << row.object << " | " << row.cause << " | " << row.screen << " | " << row.shows << " | "
            << (row.afterMs < 0 ? QStringLiteral("not seen") : QStringLiteral("%1 ms").arg(row.afterMs)) << " |\n";
    return text;
}

QList<FollowSeen> runFollowTable(RoadApp& app, const RoadSandbox& sandbox, const QString& name,
                                 const QList<FollowCase>& table, int limitMs) {
    QList<FollowSeen> seen;
    // OVRIN_FOLLOW_ONLY names the cases to run (their numbers from 0, comma-separated), to
    // look into some of them alone.
    QList<int> only;
    // Unset or empty, the variable leaves the list empty and every case runs; "2,5" runs the third
    // and the sixth.
    for (const QString& number : qEnvironmentVariable("OVRIN_FOLLOW_ONLY").split(QLatin1Char(','), Qt::SkipEmptyParts))
        only.append(number.toInt());
    for (int i = 0; i < table.size(); ++i) {
        if (!only.isEmpty() && !only.contains(i))
            continue;
        const FollowCase& c = table.at(i);
        // The row is added before the check, so the case that ends the run is still in the table.
        // Non-fatal failures let the loop go on.
        seen.append(runFollowCase(app, sandbox, c, limitMs));
        if (::testing::Test::HasFatalFailure())
            break;
    }
    const QString text = followTableText(seen);
    std::cout << text.toStdString() << std::flush;
    QFile file(testing_support::renderPath(QStringLiteral("follow-%1.md").arg(name)));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(text.toUtf8());
    return seen;
}

void checkFollowTableAfterRelaunch(RoadApp& app, const RoadSandbox& sandbox, const QString& name,
                                   const QList<FollowCase>& table) {
    for (const FollowCase& c : table) {
        if (!c.relaunch)
            continue;
        SCOPED_TRACE(followRow(c));
        c.open(app, sandbox);
        if (::testing::Test::HasFatalFailure())
            return;
        // The wait is 10 s rather than the follow limit: this checks that the state was kept, not
        // how fast it shows.
        if (!RoadApp::waitFor([&] { return c.after(app); }, 10000))
            ADD_FAILURE() << "after the relaunch the screen does not show " << c.shows.toStdString() << ": "
                          << followShownTexts(app);
        app.screenshot(followPictureName(QStringLiteral("follow-relaunch-") + name, c));
        if (c.close)
            c.close(app);
    }
}

} // namespace roads
