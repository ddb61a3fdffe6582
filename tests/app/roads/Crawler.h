#pragma once

// Taps every control a user can reach within one tap of the tabs, once each, from a known
// state, and writes down what followed. From each tab's root page and from each screen a
// control of a root page opens (each screen class once), every visible, enabled control is
// tapped: buttons and switches, rows and cells (the first rows of a list), picture buttons,
// views that take taps, the tab and bar items. Before each tap the app is put back where the
// control was found (pop-ups and pages above it closed); after it the crawler waits a short
// while for what a user would notice:
//
//   screen   a page pushed or presented (its class)
//   sheet    an alert or a sheet over the page
//   web      a web page
//   outside  a link handed to another app
//   toast    a toast, a progress HUD or a banner
//   keyboard an input took the focus
//   tab      another tab selected
//   change   the window's picture changed where it was still before the tap
//   selected none of these after a tap on a control already selected (the segment in sight)
//   nothing  none of these
//
// Each line of the report is written as it is found, so a crash leaves the report up to
// the control that caused it.

#include <QFile>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <memory>

namespace roads {

class RoadApp;

struct CrawlRecord {
    QString screen;  // the page the control was on
    QString control; // its kind and the text it shows
    QString outcome; // screen, sheet, ... nothing
    QString detail;  // what opened, what the log said
};

// A control the crawler may find dead, with the reason: "Home" "Deposit" ... .
struct DeadControl {
    const char* screen;  // the page's class
    const char* control; // the control as the report names it
    const char* reason;
};

class Crawler {
public:
    // The report goes to the file (overwritten).
    Crawler(RoadApp& app, const QString& reportPath);
    ~Crawler();

    // Crawls the five tabs and the screens one tap from them. Stops early (and says so in
    // the report) once the time is spent.
    void crawl(int budgetMs);

    const QList<CrawlRecord>& records() const { return m_records; }
    QStringList screensVisited() const { return m_visited; }
    bool ranOutOfTime() const { return m_outOfTime; }

    // Records whose outcome is "nothing" and that stand on neither list.
    QList<CrawlRecord> unlistedDead(const QList<DeadControl>& lists) const;
    // Entries of the list the crawl found responding (to be taken off the list).
    QStringList listedButAlive(const QList<DeadControl>& list) const;

    static QString summary(const QList<CrawlRecord>& records);

private:
    struct Found;
    struct Path;

    void crawlScreen(const Path& path);
    bool reach(const Path& path);
    void reset(int tab);
    QString whatCovers() const;
    // The control again: the same widget while it is there, else the one of the same name
    // nearest to where it was, waited for a moment.
    QWidget* findAgain(QWidget* widget, const QString& name, const QRect& rect) const;
    QList<Found> controlsOnScreen() const;
    CrawlRecord tapAndObserve(QWidget* control, const QString& screen, const QString& name);
    void write(const CrawlRecord& record);
    bool timeLeft();

    RoadApp& m_app;
    QFile m_file;
    std::unique_ptr<QTextStream> m_out;
    QList<CrawlRecord> m_records;
    QStringList m_visited;
    QList<Path> m_queue;
    qint64 m_deadline = 0;
    bool m_outOfTime = false;
};

} // namespace roads
