#pragma once

// The runner of follow tables: a screen that shows what the server owns is open, the
// object is changed on the back end's side (a control endpoint, the market, a second
// user), and the screen must show the new state within a second and a margin for the
// push, with no tap. A table is a list of cases; a road runs its table in one launch and
// checks it again after a relaunch, where the server's state must still show.
//
//   const QList<roads::FollowCase> table = {{.object = "pending order", ...}, ...};
//   ROAD_LAUNCH(MyFollow_first) { ... roads::runFollowTable(app, sandbox, "my", table); }
//   ROAD_LAUNCH(MyFollow_relaunch) { ... roads::checkFollowTableAfterRelaunch(app, sandbox, "my", table); }

#include "tests/shell/roads/RoadApp.h"

#include <QList>
#include <QString>
#include <functional>

namespace roads {

// How long a screen may take to show a change the server made: a second, and a margin for
// the push on its way.
inline constexpr int kFollowLimitMs = 1500;

struct FollowCase {
    // The table's row, in words: what the server owns and changes, who changes it and how,
    // the screen the user looks at, and what must show once it changed.
    QString object;
    QString cause;
    QString screen;
    QString shows;
    // Makes what the screen is to show (on the back end, or through the app's own services)
    // and notes (writeNote) what the relaunch needs. May be empty.
    std::function<void(RoadApp&, const RoadSandbox&)> setUp;
    // Opens the screen as a user would.
    std::function<void(RoadApp&, const RoadSandbox&)> open;
    // The state before the change is on screen; waited for after `open`.
    std::function<bool(RoadApp&)> before;
    // The change, on the back end's side.
    std::function<void(const RoadSandbox&)> change;
    // The new state is on screen.
    std::function<bool(RoadApp&)> after;
    // Leaves the screen for the next case. May be empty.
    std::function<void(RoadApp&)> close;
    // Whether the relaunch checks the case: false for a state a later case changes again.
    bool relaunch = true;
};

// What a case saw: its row and how long the new state took to show (-1: not within the
// limit, or the case did not get that far).
struct FollowSeen {
    QString object;
    QString cause;
    QString screen;
    QString shows;
    qint64 afterMs = -1;
};

// One case: set up, open, the state before (10 s at most) and not yet the new one, the
// change, then the new state waited for with no tap within the limit (timed from the end of
// the change); a picture of the screen; close. A case that
// fails says which row it is (the change is made even when the state before did not show,
// so that the next cases start where they expect), and the table goes on with the next one.
FollowSeen runFollowCase(RoadApp& app, const RoadSandbox& sandbox, const FollowCase& followCase,
                         int limitMs = kFollowLimitMs);

// Every case in order (OVRIN_FOLLOW_ONLY, case numbers from 0 comma-separated: those only);
// the table of what was seen goes to the output and, as Markdown, to "follow-<name>.md" in
// OVRIN_RENDER_DIR (else the road's data folder).
QList<FollowSeen> runFollowTable(RoadApp& app, const RoadSandbox& sandbox, const QString& name,
                                 const QList<FollowCase>& table, int limitMs = kFollowLimitMs);

// After a relaunch: each case's screen opened again, its new state must show (the server
// kept it, the app shows what the server holds rather than what it had).
void checkFollowTableAfterRelaunch(RoadApp& app, const RoadSandbox& sandbox, const QString& name,
                                   const QList<FollowCase>& table);

// The table of what was seen, as Markdown.
QString followTableText(const QList<FollowSeen>& seen);

} // namespace roads
