#pragma once

// Taps every control a user can reach from the tabs, once each, from a known state, and
// writes down what followed. From each tab's root page and from each screen a control of a
// root page opens (each screen class once: every screen lies within one tap of the tabs),
// every visible, enabled control is tapped: buttons and switches, rows and cells (the first
// rows of a list), picture buttons, views that take taps (twice, when they answer a double
// tap only), the tab and bar items. A screen is opened again by the control that opened it,
// found by its name, else, when its text changed (a count, a notice read), by its kind and
// place, as long as it opens the same screen.
//
// The known state: each screen is crawled from a fresh launch of the app, and before each tap
// the app is put back where the control was found (pop-ups and pages above it closed, a
// pushed screen opened afresh), still (no answer awaited, no carousel, ticker or marquee moving). When a tap has left a tab's root page otherwise than the
// launch first showed it (a segment switched, a list grown), the launch ends and the next
// launch of the app (a process of its own) goes on from the next control: the crawl's
// progress is kept in a state file of the road's data folder after every tap. After a tap
// the crawler waits until something shows or the app is still again:
//
//   screen   a page pushed or presented (its class)
//   sheet    an alert or a sheet over the page
//   web      a web page
//   outside  a link handed to another app
//   toast    a toast, a progress HUD or a banner
//   keyboard an input took the focus
//   tab      another tab selected
//   change   the window's picture changed where it does not change by itself
//   selected none of these after a tap on a control chosen already (the segment in sight,
//            the checked row of a choice)
//   nothing  none of these
//   gone     the control was not found again where the page first showed it
//   unreached the screen holding it did not open again
//   once     a page the control showed on the first visit only (a guide); what it opens
//            from then on is crawled in its turn

#include <QHash>
#include <QImage>
#include <QJsonObject>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QStringList>
#include <memory>

namespace platform {
class ScrollView;
}

namespace roads {

class RoadApp;

struct CrawlRecord {
    QString screen;  // the page the control was on
    QString control; // its kind and the text it shows
    QString outcome; // screen, sheet, ... nothing
    QString detail;  // what opened, what the log said

    QJsonObject toJson() const;
    static CrawlRecord fromJson(const QJsonObject& object);
};

// A control the crawler may find dead, with the reason: "Home" "Deposit" ... .
struct DeadControl {
    const char* screen;  // the page's class
    const char* control; // the control as the report names it (* for any text)
    const char* reason;
};

// What a crawl has done so far, as its state file holds it.
struct CrawlProgress {
    bool finished = false;
    int launches = 0;
    QStringList visited;
    QList<CrawlRecord> records;

    static CrawlProgress read(const QString& statePath);
    // Records whose outcome is "nothing" and that stand on none of the lists.
    QList<CrawlRecord> unlistedDead(const QList<DeadControl>& lists) const;
    // Entries of the list the crawl found responding (to be taken off the list).
    QStringList listedButAlive(const QList<DeadControl>& list) const;
    QString summary() const;
    // The report: one line per control, "screen | control | outcome | detail".
    QString report() const;
};

class Crawler {
public:
    enum class Step { Finished, Relaunch };

    // The crawl's state lives in the file; a missing file starts the crawl. It crawls the
    // tabs given (their indexes, 0 for Home), every tab when none is.
    Crawler(RoadApp& app, const QString& statePath, const QList<int>& tabs = {});
    ~Crawler();

    // Goes on with the crawl from where the state file left it, until the crawl is done or
    // the app must be launched afresh for the next control.
    Step crawl();

    // Names a control by what a reader sees: times and dates in its texts as hh:mm and
    // yyyy-mm-dd, so that a name stays the same from run to run.
    static QString stableName(const QString& text);

    // The tabs named in a text such as "Home Trade Me" (any case), every tab for an empty
    // text; a name that is not a tab's is left out.
    static QList<int> tabsNamed(const QString& names);

private:
    struct Found;
    struct Path;
    struct State;

    enum class Reach { Reached, Unreached, Other, RootChanged };

    Step crawlScreen();
    void queueScreen(int tab, const QString& step, const QRect& stepRect, const QString& screen);
    Reach reach(const Path& path);
    void reset(int tab);
    bool rootAsLaunched(int tab);
    void holdStill() const;
    void waitUntilStill() const;
    QImage watchWhatMoves(int ms) const;
    QImage watchOnce(int ms, bool& reloaded) const;
    QString whatCovers() const;
    QWidget* findAgain(const QString& name, const QRect& rect) const;
    QWidget* controlInPlace(const QString& kind, const QRect& rect) const;
    bool scrollIntoSight(const QString& name);
    // The controls a finger reaches, top to bottom: the first rows of each list and the
    // first controls of the page, or all of them.
    QList<Found> controlsOnScreen(bool all = false) const;
    bool underTheFinger(const QWidget* widget) const;
    static QString nameOf(QWidget* widget, const QString& kind);
    CrawlRecord tapAndObserve(QWidget* control, const QString& screen, const QString& name);
    void record(const CrawlRecord& record);
    void save() const;

    RoadApp& m_app;
    QString m_statePath;
    std::unique_ptr<State> m_state;
    QList<int> m_tabs;
    // This launch's pictures of what moves by itself, per screen, and its tab roots' controls
    // as it first showed them.
    QHash<QString, QImage> m_moving;
    QHash<int, QStringList> m_rootsAsLaunched;
    QString m_unreachedBecause;
    // A list scrolled to bring a control in sight, and where it was.
    QPointer<platform::ScrollView> m_scrolled;
    QPointF m_scrolledFrom;
};

} // namespace roads
