#include "tests/shell/roads/Crawler.h"

#include "shell/OVRINRootViewControllerzqv.h"
#include "home/screens/rows/HomeTickerView.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/Log.h"
#include "platform/network/HttpClient.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/gesture/GestureDispatcher.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/list/CycleScrollView.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/overlay/NotificationBanner.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Control.h"
#include "platform/ui/view/MarqueeLabel.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/view/Slider.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/support/TestSupport.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>
#include <QTimer>
#include <algorithm>

namespace roads {

namespace {

using platform::WidgetFinder;

constexpr int kRowsPerList = 4;        // the first rows of a list stand for the rest
constexpr int kControlsPerScreen = 40;
constexpr int kQuietMs = 200;          // no answer awaited for this long: the app is still
constexpr int kStillTimeoutMs = 20000; // an app never still is crawled as it stands
constexpr int kFirstLookMs = 400;      // a tap is watched at least this long
constexpr int kObserveMaxMs = 15000;   // and at most this long, answers awaited or not
constexpr int kScreenWatchMs = 1100;   // a screen is watched this long for what moves by itself (a clock)
constexpr int kTapWatchMs = 120;       // and again before each tap
constexpr int kLookEveryMs = 100;      // how often the picture is compared after a tap
constexpr int kWatchAttempts = 3;      // a watch the page's reloads spoil is made again this often
constexpr int kChangedPixels = 40;
constexpr int kMaskedWidgetArea = 390 * 844 / 8; // a moving widget smaller than this is left out whole

QString classOf(const QObject* object) {
    return object ? QString::fromLatin1(object->metaObject()->className()) : QStringLiteral("none");
}

bool takesTaps(const QWidget* widget) {
    for (platform::GestureRecognizer* r : platform::GestureDispatcher::shared().recognizersOf(widget)) {
        if (r->isEnabled() && r->kind() == QLatin1String("tap"))
            return true;
    }
    return false;
}

// A view that answers a double tap only (a chart's indicator switch): a finger taps it twice.
bool takesDoubleTapsOnly(const QWidget* widget) {
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const platform::Control*>(widget) ||
        qobject_cast<const platform::TableViewCell*>(widget) || qobject_cast<const platform::CollectionViewCell*>(widget))
        return false;
    bool doubleTaps = false;
    for (platform::GestureRecognizer* r : platform::GestureDispatcher::shared().recognizersOf(widget)) {
        if (!r->isEnabled() || r->kind() != QLatin1String("tap"))
            continue;
        const auto* tap = qobject_cast<const platform::TapGestureRecognizer*>(r);
        if (!tap || tap->numberOfTapsRequired() < 2)
            return false;
        doubleTaps = true;
    }
    return doubleTaps;
}

// A control that shows it is the one chosen already: a selected segment or tab, a row with
// the checkmark of a choice list.
bool chosenAlready(const QWidget* widget) {
    if (const auto* control = qobject_cast<const platform::Control*>(widget))
        return control->isSelected();
    if (const auto* row = qobject_cast<const platform::TableViewCell*>(widget))
        return row->accessoryType() == platform::TableViewCell::AccessoryType::Checkmark;
    return false;
}

// The table a row lies in.
const platform::TableView* tableOf(const QWidget* row) {
    for (const QWidget* up = row->parentWidget(); up; up = up->parentWidget()) {
        if (const auto* table = qobject_cast<const platform::TableView*>(up))
            return table;
    }
    return nullptr;
}

// What the control is, or empty when the widget is no control a finger would try.
QString kindOf(const QWidget* widget) {
    if (qobject_cast<const platform::TableViewCell*>(widget)) {
        // A row of a table that selects none (the row holding a pager's pages, a list whose
        // rows act through their own buttons) is no control in itself.
        const platform::TableView* table = tableOf(widget);
        if (!table || table->allowsSelection())
            return QStringLiteral("row");
        return takesTaps(widget) ? QStringLiteral("view") : QString();
    }
    if (qobject_cast<const platform::CollectionViewCell*>(widget))
        return QStringLiteral("cell");
    if (qobject_cast<const platform::TextField*>(widget) || qobject_cast<const platform::TextView*>(widget))
        return QStringLiteral("field");
    if (qobject_cast<const platform::Slider*>(widget))
        return {};
    if (qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const platform::Control*>(widget))
        return QStringLiteral("button");
    if (takesTaps(widget))
        return QStringLiteral("view");
    return {};
}

// The texts a reader would name the control by.
QString textOfControl(QWidget* widget) {
    QString text = WidgetFinder::textOf(widget).simplified();
    if (text.isEmpty()) {
        QStringList inside = WidgetFinder(widget).visibleTexts();
        inside.removeAll(QString());
        text = inside.mid(0, 2).join(QStringLiteral(" / ")).simplified();
    }
    if (text.size() > 60)
        text = text.left(57) + QStringLiteral("...");
    return text;
}

// The input the focus is in (a field's own line edit has it), or null.
const QWidget* fieldAround(const QWidget* focus) {
    for (const QWidget* up = focus; up && !up->isWindow(); up = up->parentWidget()) {
        if (qobject_cast<const platform::TextField*>(up) || qobject_cast<const platform::TextView*>(up) ||
            up->inherits("QLineEdit") || up->inherits("QTextEdit") || up->inherits("QPlainTextEdit"))
            return up;
    }
    return nullptr;
}

bool insideTabBar(const QWidget* widget) {
    for (const QWidget* up = widget; up; up = up->parentWidget()) {
        if (qobject_cast<const platform::TabBar*>(up))
            return true;
    }
    return false;
}

// The list a row belongs to.
const QWidget* listOf(const QWidget* widget) {
    for (const QWidget* up = widget->parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<const platform::ScrollView*>(up))
            return up;
    }
    return nullptr;
}

// Toasts, progress HUDs and banners on the window now.
QSet<const QWidget*> transientsOn(QWidget* window) {
    QSet<const QWidget*> found;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if ((qobject_cast<OVRINCommonToastViewzqv*>(w) || qobject_cast<platform::ProgressHUD*>(w)) &&
            WidgetFinder::isShown(w))
            found.insert(w);
    }
    if (platform::NotificationBanner* banner = platform::NotificationBanner::current())
        found.insert(banner);
    return found;
}

// What floats over every screen (a service's sign-in sheet, the input view), toasts aside.
QSet<const QWidget*> floatingOn(QWidget* window) {
    QSet<const QWidget*> found;
    for (platform::OverlayLayer* layer : window->findChildren<platform::OverlayLayer*>()) {
        for (QWidget* view : layer->shownViews()) {
            if (!qobject_cast<OVRINCommonToastViewzqv*>(view) && !qobject_cast<platform::ProgressHUD*>(view))
                found.insert(view);
        }
    }
    return found;
}

// Pixels that differ between two pictures of the same size, outside the mask when one is given.
int changedPixels(const QImage& a, const QImage& b, const QImage* mask, QImage* markInto = nullptr) {
    if (a.size() != b.size() || a.format() != b.format())
        return a.width() * a.height();
    int changed = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto* la = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        const uchar* lm = mask ? mask->constScanLine(y) : nullptr;
        uchar* mark = markInto ? markInto->scanLine(y) : nullptr;
        for (int x = 0; x < a.width(); ++x) {
            if (la[x] == lb[x] || (lm && lm[x]))
                continue;
            ++changed;
            if (mark)
                mark[x] = 1;
        }
    }
    return changed;
}

// Turns the event loop for the time, asleep while no event comes (a busy wait would take
// the cores the app and its back end need).
void restFor(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
    RoadApp::settle();
}

// Marks the area (clipped to the mask) as moving.
void markArea(QImage& mask, const QRect& area) {
    const QRect clipped = area.intersected(mask.rect());
    for (int y = clipped.top(); y <= clipped.bottom(); ++y)
        std::fill_n(mask.scanLine(y) + clipped.left(), clipped.width(), uchar(255));
}

// The warnings and errors the log writes while a tap is watched (the log's sink is a plain
// function).
QStringList g_crawlWarnings;
void collectCrawlWarning(const QString& line) {
    if (line.contains(QStringLiteral("warn"), Qt::CaseInsensitive) || line.contains(QStringLiteral("error"), Qt::CaseInsensitive))
        g_crawlWarnings.append(line.simplified());
}

// The presented page the router's top page lies in, or null.
platform::ViewController* presentedAround(platform::ViewController* page) {
    for (platform::ViewController* vc = page; vc; vc = vc->parentViewController()) {
        if (vc->presentingViewController())
            return vc;
    }
    return nullptr;
}

} // namespace


struct Crawler::Found {
    QPointer<QWidget> widget;
    QString name;
    QRect rect;
};

struct Crawler::Path {
    int tab = 0;
    QString step;   // the control of the tab's root page that opens the screen (none: the root)
    QRect stepRect;
    QString screen; // the class of the page it opens

    QJsonObject toJson() const {
        return {{"tab", tab}, {"step", step}, {"rect", QJsonArray{stepRect.x(), stepRect.y(), stepRect.width(), stepRect.height()}},
                {"screen", screen}};
    }
    static Path fromJson(const QJsonObject& o) {
        const QJsonArray r = o.value("rect").toArray();
        return Path{o.value("tab").toInt(), o.value("step").toString(),
                    QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt()), o.value("screen").toString()};
    }
};

namespace {

QJsonArray rectJson(const QRect& r) {
    return QJsonArray{r.x(), r.y(), r.width(), r.height()};
}

QRect rectOf(const QJsonValue& value) {
    const QJsonArray r = value.toArray();
    return QRect(r.at(0).toInt(), r.at(1).toInt(), r.at(2).toInt(), r.at(3).toInt());
}

constexpr int kTabs = 5;
// The tab bar's items are named by their tab, not found by their texts.
constexpr const char* kTabBar = "tab bar";
const char* const kTabNames[kTabs] = {"Home", "Markets", "Trade", "Community", "Me"};

} // namespace

// What the state file holds.
struct Crawler::State {
    bool finished = false;
    int launches = 0;
    int tabBarNext = 0;      // the next tab bar item to tap
    bool queued = false;     // the tab roots are in the queue
    QList<Path> queue;       // the screens to crawl, the first being crawled
    QStringList visited;
    QList<CrawlRecord> records;
    // The screen being crawled: its controls as it first showed them, the next to tap.
    bool listed = false;
    QString screen;
    QList<QPair<QString, QRect>> controls;
    int next = 0;
    int retried = -1;        // the control looked for again in a fresh launch

    QJsonObject toJson() const {
        QJsonArray q, v, r, c;
        for (const Path& p : queue)
            q.append(p.toJson());
        for (const QString& s : visited)
            v.append(s);
        for (const CrawlRecord& rec : records)
            r.append(rec.toJson());
        for (const auto& [name, rect] : controls)
            c.append(QJsonObject{{"name", name}, {"rect", rectJson(rect)}});
        return {{"finished", finished}, {"launches", launches}, {"tabBarNext", tabBarNext}, {"queued", queued},
                {"queue", q}, {"visited", v}, {"records", r}, {"listed", listed}, {"screen", screen},
                {"controls", c}, {"next", next}, {"retried", retried}};
    }
    static State fromJson(const QJsonObject& o) {
        State s;
        s.finished = o.value("finished").toBool();
        s.launches = o.value("launches").toInt();
        s.tabBarNext = o.value("tabBarNext").toInt();
        s.queued = o.value("queued").toBool();
        for (const QJsonValue& p : o.value("queue").toArray())
            s.queue.append(Path::fromJson(p.toObject()));
        for (const QJsonValue& v : o.value("visited").toArray())
            s.visited.append(v.toString());
        for (const QJsonValue& r : o.value("records").toArray())
            s.records.append(CrawlRecord::fromJson(r.toObject()));
        s.listed = o.value("listed").toBool();
        s.screen = o.value("screen").toString();
        for (const QJsonValue& c : o.value("controls").toArray())
            s.controls.append({c.toObject().value("name").toString(), rectOf(c.toObject().value("rect"))});
        s.next = o.value("next").toInt();
        s.retried = o.value("retried").toInt(-1);
        return s;
    }
};

namespace {

QJsonObject readJsonFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

} // namespace

QJsonObject CrawlRecord::toJson() const {
    return {{"screen", screen}, {"control", control}, {"outcome", outcome}, {"detail", detail}};
}

CrawlRecord CrawlRecord::fromJson(const QJsonObject& o) {
    return CrawlRecord{o.value("screen").toString(), o.value("control").toString(), o.value("outcome").toString(),
                       o.value("detail").toString()};
}

QString Crawler::stableName(const QString& text) {
    // Two-digit hours, as the app writes its times: a leverage (1:50) stays as it is.
    static const QRegularExpression time(QStringLiteral(R"(\b\d{2}:\d{2}(?::\d{2})?\b)"));
    static const QRegularExpression date(QStringLiteral(R"(\b\d{4}[-/.]\d{1,2}[-/.]\d{1,2}\b)"));
    QString stable = text;
    stable.replace(date, QStringLiteral("yyyy-mm-dd"));
    stable.replace(time, QStringLiteral("hh:mm"));
    return stable;
}

QList<int> Crawler::tabsNamed(const QString& names) {
    QList<int> tabs;
    const QStringList words = names.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (int tab = 0; tab < kTabs; ++tab) {
        if (words.isEmpty() || words.contains(QLatin1String(kTabNames[tab]), Qt::CaseInsensitive))
            tabs.append(tab);
    }
    return tabs;
}

Crawler::Crawler(RoadApp& app, const QString& statePath, const QList<int>& tabs)
    : m_app(app), m_statePath(statePath), m_state(std::make_unique<State>(State::fromJson(readJsonFile(statePath)))),
      m_tabs(tabs.isEmpty() ? tabsNamed(QString()) : tabs) {
    // Links for other apps are recorded, not handed to the desktop.
    platform::ExternalApps::shared().simulate({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                               QStringLiteral("tel"), QStringLiteral("whatsapp"), QStringLiteral("tg"),
                                               QStringLiteral("fb"), QStringLiteral("twitter"), QStringLiteral("line")});
}

Crawler::~Crawler() {
    platform::ExternalApps::shared().clearSimulation();
}

void Crawler::save() const {
    QSaveFile file(m_statePath);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.write(QJsonDocument(m_state->toJson()).toJson(QJsonDocument::Compact));
        file.commit();
    }
}

void Crawler::record(const CrawlRecord& record) {
    m_state->records.append(record);
    save();
}

Crawler::Step Crawler::crawl() {
    State& state = *m_state;
    ++state.launches;
    save();
    OVRINRootViewControllerzqv* root = m_app.root();
    if (!root || state.finished)
        return Step::Finished;
    // The tab bar's items, each from another tab.
    for (; state.tabBarNext < kTabs; ++state.tabBarNext) {
        const int tab = state.tabBarNext;
        if (!m_tabs.contains(tab))
            continue;
        reset((tab + 1) % kTabs);
        record(tapAndObserve(root->tabBar()->buttonAt(tab), QLatin1String(kTabBar),
                             QStringLiteral("tab \"%1\"").arg(QLatin1String(kTabNames[tab]))));
    }
    if (!state.queued) {
        for (int tab : m_tabs)
            state.queue.append(Path{tab, {}, {}, {}});
        state.queued = true;
        save();
    }
    bool crawledOne = false;
    while (!state.queue.isEmpty()) {
        // Each screen from a fresh launch: what a screen before it left in memory stays there.
        if (crawledOne && !state.listed)
            return Step::Relaunch;
        if (crawlScreen() == Step::Relaunch)
            return Step::Relaunch;
        state.queue.removeFirst();
        save();
        crawledOne = true;
    }
    state.finished = true;
    save();
    return Step::Finished;
}

void Crawler::holdStill() const {
    // What moves by itself is held: carousels stop turning, marquees stop running.
    for (auto* carousel : m_app.window()->findChildren<platform::CycleScrollView*>()) {
        if (carousel->autoScrollTimeInterval().count() != 0)
            carousel->setAutoScrollTimeInterval(std::chrono::milliseconds(0));
    }
    for (auto* marquee : m_app.window()->findChildren<platform::MarqueeLabel*>())
        marquee->setStep(std::chrono::hours(24));
    for (auto* ticker : m_app.window()->findChildren<HomeTickerView*>())
        ticker->setInterval(std::chrono::hours(24));
}

void Crawler::waitUntilStill() const {
    holdStill();
    QElapsedTimer quiet, clock;
    quiet.start();
    clock.start();
    while (clock.elapsed() < kStillTimeoutMs) {
        RoadApp::settle();
        if (platform::HttpClient::requestsInFlight() > 0)
            quiet.restart();
        else if (quiet.elapsed() >= kQuietMs)
            break;
        restFor(25);
    }
    holdStill();
}

QImage Crawler::watchWhatMoves(int ms) const {
    // A page that reloads while it is watched (an answer asked for by a push, a page's
    // loading cover shown and taken away) is no movement: taken for it, it would hide
    // every change a tap makes there. The watch starts again once the page is still.
    for (int attempt = 1;; ++attempt) {
        bool reloaded = false;
        QImage moving = watchOnce(ms, reloaded);
        if (!reloaded || attempt == kWatchAttempts)
            return moving;
        waitUntilStill();
    }
}

QImage Crawler::watchOnce(int ms, bool& reloaded) const {
    QWidget* window = m_app.window();
    QImage last = m_app.picture();
    QImage moving(last.size(), QImage::Format_Grayscale8);
    moving.fill(0);
    QImage changed(last.size(), QImage::Format_Grayscale8);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms) {
        restFor(100);
        reloaded = reloaded || platform::HttpClient::requestsInFlight() > 0;
        const QImage now = m_app.picture();
        changed.fill(0);
        if (changedPixels(last, now, nullptr, &changed) == 0)
            continue;
        last = now;
        // A small widget that moved is left out whole (every digit of a clock), else the
        // pixels that moved and a margin round them.
        for (int y = 0; y < changed.height(); ++y) {
            const uchar* line = changed.constScanLine(y);
            for (int x = 0; x < changed.width(); ++x) {
                if (!line[x] || moving.constScanLine(y)[x])
                    continue;
                QWidget* hit = window->childAt(x, y);
                QRect area(x - 6, y - 6, 13, 13);
                if (hit && hit != window && hit->width() * hit->height() < kMaskedWidgetArea)
                    area = area.united(QRect(hit->mapTo(window, QPoint(0, 0)), hit->size()));
                markArea(moving, area);
            }
        }
    }
    return moving;
}

void Crawler::reset(int tab) {
    OVRINRootViewControllerzqv* root = m_app.root();
    if (m_scrolled) {
        m_scrolled->setContentOffset(m_scrolledFrom);
        m_scrolled = nullptr;
    }
    for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
        view->doDismissAlertAndSheetView();
    for (int i = 0; i < 12; ++i) {
        platform::ViewController* presented = presentedAround(m_app.pageOnTop());
        if (!presented)
            break;
        presented->presentingViewController()->dismissViewController(false);
        RoadApp::settle();
    }
    if (QWidget* focus = QApplication::focusWidget())
        focus->clearFocus();
    // What floats over every screen is put away: the phone's back button first, then by hand.
    if (!floatingOn(m_app.window()).isEmpty())
        m_app.goBack();
    for (const QWidget* view : floatingOn(m_app.window()))
        const_cast<QWidget*>(view)->hide();
    if (root->selectedIndex() != tab)
        root->setSelectedIndex(tab);
    if (auto* nav = qobject_cast<platform::NavigationController*>(root->viewControllers().value(tab).get()))
        nav->popToRootViewController(false);
    waitUntilStill();
}

bool Crawler::rootAsLaunched(int tab) {
    QStringList now;
    for (const Found& found : controlsOnScreen())
        now.append(found.name + u'@' + QString::number(found.rect.x()) + u',' + QString::number(found.rect.y()));
    const auto launched = m_rootsAsLaunched.constFind(tab);
    if (launched == m_rootsAsLaunched.cend()) {
        m_rootsAsLaunched.insert(tab, now);
        return true;
    }
    return *launched == now;
}

namespace {

// Pages the app shows once, on the first visit of the page under them (the symbol page's
// guide): a later launch cannot open them again, whatever the crawl taps.
bool isFirstVisitOnly(const QString& screen) {
    return screen == QLatin1String("OVRINNewNewbieGuideViewControllerzqv");
}

} // namespace

Crawler::Reach Crawler::reach(const Path& path) {
    reset(path.tab);
    if (!rootAsLaunched(path.tab))
        return Reach::RootChanged;
    if (path.step.isEmpty())
        return Reach::Reached;
    // The control where it was found, else the one of the same name nearest to that place;
    // else, when its text changed since (a count, a notice read), the control of the same
    // kind in the very place, if it opens the same screen.
    QWidget* step = findAgain(path.step, path.stepRect);
    if (!step && scrollIntoSight(path.step))
        step = findAgain(path.step, path.stepRect);
    const bool byPlace = !step;
    if (byPlace)
        step = controlInPlace(path.step.section(u' ', 0, 0), path.stepRect);
    if (!step) {
        m_unreachedBecause = QStringLiteral("the control that opens it is not on the tab's page");
        return Reach::Unreached;
    }
    m_unreachedBecause = QStringLiteral("a tap on %1 opened nothing").arg(byPlace ? nameOf(step, kindOf(step)) : path.step);
    platform::ViewController* root = m_app.pageOnTop();
    m_app.tap(step);
    const bool opened = RoadApp::waitFor([&] { return m_app.pageOnTop() != root; }, 10000);
    if (!opened)
        return Reach::Unreached;
    if (m_app.pageOnTopName() == path.screen)
        return Reach::Reached;
    if (byPlace) {
        m_unreachedBecause = QStringLiteral("the control in its place, %1, opens %2")
                                 .arg(nameOf(step, kindOf(step)), m_app.pageOnTopName());
        return Reach::Unreached;
    }
    // A page shown on the first visit only (a guide) stands before the screen the first
    // time: the step now opens that screen.
    return Reach::Other;
}

bool Crawler::scrollIntoSight(const QString& name) {
    // A row the page holds out of the finger's reach (a longer header above it in this
    // launch pushed it under the tab bar): its list scrolled so that it stands in the
    // list's middle, as a finger would scroll it; the next reset scrolls it back.
    for (QWidget* w : m_app.window()->findChildren<QWidget*>()) {
        if (!w->isEnabled() || !WidgetFinder::isShown(w) || insideTabBar(w))
            continue;
        const QString kind = kindOf(w);
        if (kind.isEmpty() || nameOf(w, kind) != name || underTheFinger(w))
            continue;
        auto* list = const_cast<platform::ScrollView*>(qobject_cast<const platform::ScrollView*>(listOf(w)));
        if (!list || !list->isScrollEnabled())
            continue;
        const double centre = w->mapTo(list, QPoint(0, w->height() / 2)).y();
        const double most = std::max(0.0, list->contentSize().height() - list->height());
        const QPointF was = list->contentOffset();
        const double y = std::clamp(was.y() + centre - list->height() / 2.0, 0.0, most);
        if (std::abs(y - was.y()) < 1)
            continue;
        m_scrolled = list;
        m_scrolledFrom = was;
        list->setContentOffset(QPointF(was.x(), y));
        RoadApp::settle();
        return true;
    }
    return false;
}

QWidget* Crawler::controlInPlace(const QString& kind, const QRect& rect) const {
    for (const Found& found : controlsOnScreen(true)) {
        if (found.rect == rect && found.widget && kindOf(found.widget) == kind)
            return found.widget;
    }
    return nullptr;
}

QString Crawler::nameOf(QWidget* widget, const QString& kind) {
    const QString text = stableName(textOfControl(widget));
    return text.isEmpty() ? QStringLiteral("%1 (%2)").arg(kind, classOf(widget)) : QStringLiteral("%1 \"%2\"").arg(kind, text);
}

bool Crawler::underTheFinger(const QWidget* widget) const {
    // The control itself, or what it holds, lies at its centre: not a page or list it lies in
    // (a row clipped out of its list, a page of a pager out of sight).
    if (!m_app.reachable(widget))
        return false;
    const QWidget* hit = m_app.finger().widgetAt(m_app.finger().centerOf(widget));
    return hit == widget || widget->isAncestorOf(hit);
}

QList<Crawler::Found> Crawler::controlsOnScreen(bool all) const {
    QList<Found> found;
    QHash<QPair<const QWidget*, QString>, int> rows;
    QWidget* window = m_app.window();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isEnabled() || !WidgetFinder::isShown(w) || insideTabBar(w))
            continue;
        const QString kind = kindOf(w);
        if (kind.isEmpty() || !underTheFinger(w))
            continue;
        if (!all && (kind == QLatin1String("row") || kind == QLatin1String("cell"))) {
            // Per list and per kind of row: each kind of a list's rows is tried.
            if (rows[qMakePair(listOf(w), classOf(w))]++ >= kRowsPerList)
                continue;
        }
        found.append(Found{w, nameOf(w, kind), QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    if (!all && found.size() > kControlsPerScreen)
        found = found.mid(0, kControlsPerScreen);
    return found;
}

QWidget* Crawler::findAgain(const QString& name, const QRect& rect) const {
    // Among all the page's controls: which rows of a list come first among the widgets
    // depends on which cells the list made and reused, so the first rows and the first
    // controls of a listing stand for a page, not for where a control is found again.
    QWidget* found = nullptr;
    int distance = 0;
    for (const Found& again : controlsOnScreen(true)) {
        const int d = (again.rect.center() - rect.center()).manhattanLength();
        if (again.name == name && (!found || d < distance)) {
            found = again.widget;
            distance = d;
        }
    }
    return found;
}

QString Crawler::whatCovers() const {
    QWidget* hit = m_app.finger().widgetAt(QPointF(m_app.window()->width() / 2.0, m_app.window()->height() / 2.0));
    QStringList chain;
    for (QWidget* up = hit; up && chain.size() < 4; up = up->parentWidget())
        chain.append(classOf(up));
    return QStringLiteral("the screen did not open again: %1; on top: %2; under the finger at the centre: %3")
        .arg(m_unreachedBecause, m_app.pageOnTopName(), chain.join(QStringLiteral(" < ")));
}

void Crawler::queueScreen(int tab, const QString& step, const QRect& stepRect, const QString& screen) {
    State& state = *m_state;
    const bool known =
        std::any_of(state.queue.cbegin(), state.queue.cend(), [&](const Path& p) { return p.screen == screen; }) ||
        std::any_of(state.visited.cbegin(), state.visited.cend(), [&](const QString& v) { return v.section(u' ', 0, 0) == screen; });
    if (!known)
        state.queue.append(Path{tab, step, stepRect, screen});
}

Crawler::Step Crawler::crawlScreen() {
    State& state = *m_state;
    const Path path = state.queue.constFirst();
    const bool fromRoot = path.step.isEmpty();
    if (!state.listed) {
        const Reach reached = reach(path);
        if (reached == Reach::RootChanged)
            return Step::Relaunch;
        if (reached == Reach::Unreached && isFirstVisitOnly(path.screen)) {
            record(CrawlRecord{path.screen, path.step, QStringLiteral("once"),
                               QStringLiteral("shown on the first visit only: %1").arg(whatCovers())});
            return Step::Finished;
        }
        if (reached == Reach::Unreached) {
            record(CrawlRecord{path.screen, path.step, QStringLiteral("unreached"), whatCovers()});
            return Step::Finished;
        }
        if (reached == Reach::Other) {
            // Crawled in its turn, unless it is already.
            const QString now = m_app.pageOnTopName();
            record(CrawlRecord{path.screen, path.step, QStringLiteral("once"),
                               QStringLiteral("shown on the first visit only; the control opens %1 from then on").arg(now)});
            queueScreen(path.tab, path.step, path.stepRect, now);
            return Step::Finished;
        }
        waitUntilStill();
        state.screen = m_app.pageOnTopName();
        state.visited.append(fromRoot ? state.screen : state.screen + QStringLiteral(" (from ") + path.step + u')');
        state.controls.clear();
        for (const Found& found : controlsOnScreen())
            state.controls.append({found.name, found.rect});
        state.next = 0;
        state.retried = -1;
        state.listed = true;
        save();
        // The screen as the crawl found it, beside the report (a picture that cannot be
        // written takes nothing from the crawl).
        (void)platform::ScreenRender::savePng(m_app.window(), testing_support::renderPath(QStringLiteral("crawl-%1-%2-%3.png")
                                                                                      .arg(qEnvironmentVariable("OVRIN_CRAWL_MODE"))
                                                                                      .arg(state.visited.size(), 2, 10, QLatin1Char('0'))
                                                                                      .arg(state.screen)));
    }
    bool there = false;
    while (state.next < state.controls.size()) {
        const auto [name, rect] = state.controls.at(state.next);
        // Back where the control was found, the tab's root page as this launch showed it.
        if (!there) {
            const Reach reached = reach(path);
            if (reached == Reach::RootChanged)
                return Step::Relaunch; // a fresh launch goes on from here
            if (reached != Reach::Reached) {
                record(CrawlRecord{state.screen, name, QStringLiteral("unreached"), whatCovers()});
                ++state.next;
                save();
                continue;
            }
            there = true;
        }
        // What moves by itself is watched once the page is still: a list or grid that comes
        // in while it is watched (a late answer on a busy machine) is not movement, and taken
        // for it, it would hide every change a tap on its rows makes.
        if (!m_moving.contains(state.screen)) {
            waitUntilStill();
            m_moving.insert(state.screen, watchWhatMoves(kScreenWatchMs));
        }
        QWidget* widget = findAgain(name, rect);
        if (!widget && state.retried != state.next) {
            // Not where the page first showed it: once more, in a fresh launch.
            state.retried = state.next;
            save();
            return Step::Relaunch;
        }
        // Its text changed since (a price, a count): the control of its kind in its place.
        if (!widget)
            widget = controlInPlace(name.section(u' ', 0, 0), rect);
        CrawlRecord result =
            widget ? tapAndObserve(widget, state.screen, name)
                   : CrawlRecord{state.screen, name, QStringLiteral("gone"), QStringLiteral("not on the page in a fresh launch")};
        // A tap the page was not ready for (an answer just in, a list redrawn) gets one more
        // try; a control that does nothing does nothing again.
        if (result.outcome == QLatin1String("nothing")) {
            QWidget* again = findAgain(name, rect);
            if (!again)
                again = controlInPlace(name.section(u' ', 0, 0), rect);
            if (again) {
                CrawlRecord second = tapAndObserve(again, state.screen, name);
                if (second.outcome != QLatin1String("nothing")) {
                    second.detail += (second.detail.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("on a second tap");
                    result = second;
                }
            }
        }
        ++state.next;
        // The screens a root page opens are crawled in their turn, each class once.
        if (fromRoot && result.outcome == QLatin1String("screen") && result.detail.section(u' ', 0, 0) != state.screen)
            queueScreen(path.tab, name, rect, result.detail.section(u' ', 0, 0));
        record(result);
        // What the tap left is put away before the next control, unless nothing followed.
        there = result.outcome == QLatin1String("nothing") || result.outcome == QLatin1String("selected") ||
                result.outcome == QLatin1String("gone");
    }
    state.listed = false;
    save();
    return Step::Finished;
}

CrawlRecord Crawler::tapAndObserve(QWidget* widget, const QString& screen, const QString& name) {
    OVRINRootViewControllerzqv* root = m_app.root();
    QWidget* window = m_app.window();
    const QPointer<QWidget> control(widget);
    waitUntilStill();
    // What moves by itself (a clock, a ticker) is left out of the comparison.
    QImage moving = watchWhatMoves(kTapWatchMs);
    if (const auto known = m_moving.constFind(screen); known != m_moving.cend() && known->size() == moving.size()) {
        for (int y = 0; y < moving.height(); ++y) {
            uchar* line = moving.scanLine(y);
            const uchar* other = known->constScanLine(y);
            for (int x = 0; x < moving.width(); ++x)
                line[x] |= other[x];
        }
    }
    // A list that reloaded meanwhile shows other rows in the same cells: the control again by
    // its name.
    QPointer<QWidget> again = control;
    QString shows;
    if (screen != QLatin1String(kTabBar) && (!again || nameOf(again, kindOf(again)) != name)) {
        const QRect where = again ? QRect(again->mapTo(window, QPoint(0, 0)), again->size()) : QRect();
        again = findAgain(name, where);
        // The control in its place showing another text (a price, a count) is the same.
        if (!again && where.isValid())
            again = controlInPlace(name.section(u' ', 0, 0), where);
        if (again && nameOf(again, kindOf(again)) != name)
            shows = QStringLiteral("found in its place as %1").arg(nameOf(again, kindOf(again)));
    }
    const QImage before = m_app.picture();
    if (!again || !underTheFinger(again))
        return CrawlRecord{screen, name, QStringLiteral("gone"), QStringLiteral("no longer on the page")};

    platform::ViewController* topBefore = m_app.pageOnTop();
    const int tabBefore = root->selectedIndex();
    const qsizetype openedBefore = platform::ExternalApps::shared().openedURLs().size();
    const QSet<const QWidget*> transientsBefore = transientsOn(window);
    const QSet<const QWidget*> floatingBefore = floatingOn(window);
    const QWidget* focusBefore = QApplication::focusWidget();
    g_crawlWarnings.clear();
    platform::Log::setSink(&collectCrawlWarning);

    // A control chosen already (the segment or tab in sight, the checked row of a choice)
    // tapped again keeps what it shows.
    const bool selected = chosenAlready(again);

    if (takesDoubleTapsOnly(again))
        m_app.finger().doubleTap(again.data());
    else
        m_app.tap(again);

    CrawlRecord record{screen, name, QStringLiteral("nothing"), {}};
    QElapsedTimer clock, quiet;
    clock.start();
    quiet.start();
    qint64 lastLook = -kLookEveryMs;
    bool seen = false;
    while (!seen) {
        RoadApp::settle();
        platform::ViewController* top = m_app.pageOnTop();
        if (root->selectedIndex() != tabBefore) {
            record.outcome = QStringLiteral("tab");
            record.detail = QString::number(root->selectedIndex()) + u' ' + classOf(top);
            seen = true;
        } else if (top != topBefore) {
            const QString page = classOf(top);
            if (page == QLatin1String("OVRINAlertControllerzqv")) {
                record.outcome = QStringLiteral("sheet");
                QString view;
                for (OVRINBaseAlertSheetViewzqv* sheet : OVRINBaseAlertGroupzqv::shared().tasks()) {
                    if (WidgetFinder::isShown(sheet))
                        view = classOf(sheet);
                }
                record.detail = view.isEmpty() ? page : view;
            } else if (page.contains(QLatin1String("WebViewController"))) {
                record.outcome = QStringLiteral("web");
                record.detail = page;
            } else {
                record.outcome = QStringLiteral("screen");
                record.detail = page;
            }
            seen = true;
        } else if (platform::ExternalApps::shared().openedURLs().size() != openedBefore) {
            record.outcome = QStringLiteral("outside");
            record.detail = platform::ExternalApps::shared().openedURLs().constLast().toString();
            seen = true;
        } else if (const QSet<const QWidget*> now = transientsOn(window); !(now - transientsBefore).isEmpty()) {
            record.outcome = QStringLiteral("toast");
            const QWidget* toast = *(now - transientsBefore).cbegin();
            record.detail = classOf(toast) + u' ' +
                            stableName(WidgetFinder(const_cast<QWidget*>(toast)).visibleTexts().join(u' ').left(80));
            seen = true;
        } else if (const QSet<const QWidget*> now = floatingOn(window); !(now - floatingBefore).isEmpty()) {
            record.outcome = QStringLiteral("sheet");
            record.detail = classOf(*(now - floatingBefore).cbegin()) + QStringLiteral(" over every screen");
            seen = true;
        } else if (const QWidget* field = fieldAround(QApplication::focusWidget());
                   field && (QApplication::focusWidget() != focusBefore
                             // A field that had the focus already keeps the keyboard up.
                             || (again && (field == again.data() || again->isAncestorOf(field))))) {
            record.outcome = QStringLiteral("keyboard");
            record.detail = classOf(field);
            seen = true;
        } else if (clock.elapsed() >= lastLook + kLookEveryMs &&
                   (lastLook = clock.elapsed(), changedPixels(before, m_app.picture(), &moving) > kChangedPixels)) {
            record.outcome = QStringLiteral("change");
            seen = true;
        } else {
            // Nothing yet: watched until the app is still (no answer awaited) for a while.
            if (platform::HttpClient::requestsInFlight() > 0)
                quiet.restart();
            if ((clock.elapsed() >= kFirstLookMs && quiet.elapsed() >= kQuietMs) || clock.elapsed() >= kObserveMaxMs)
                break;
            restFor(20);
        }
    }
    platform::Log::setSink(nullptr);
    if (!seen && selected)
        record.outcome = QStringLiteral("selected");
    if (!shows.isEmpty())
        record.detail += (record.detail.isEmpty() ? QString() : QStringLiteral("; ")) + shows;
    const QStringList warnings = g_crawlWarnings;
    if (!warnings.isEmpty())
        record.detail += (record.detail.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("log: ") +
                         stableName(warnings.mid(0, 3).join(QStringLiteral(" / ")));
    return record;
}

namespace {

// A list entry names its control exactly, or with * for what changes from run to run (a count).
bool matches(const DeadControl& entry, const CrawlRecord& record) {
    if (record.screen != QLatin1String(entry.screen))
        return false;
    const QString pattern = QString::fromUtf8(entry.control);
    if (!pattern.contains(u'*'))
        return record.control == pattern;
    QString expression = QRegularExpression::escape(pattern);
    expression.replace(QStringLiteral("\\*"), QStringLiteral(".*"));
    return QRegularExpression(QRegularExpression::anchoredPattern(expression)).match(record.control).hasMatch();
}

} // namespace

CrawlProgress CrawlProgress::read(const QString& statePath) {
    const QJsonObject state = readJsonFile(statePath);
    CrawlProgress progress;
    progress.finished = state.value("finished").toBool();
    progress.launches = state.value("launches").toInt();
    for (const QJsonValue& v : state.value("visited").toArray())
        progress.visited.append(v.toString());
    for (const QJsonValue& r : state.value("records").toArray())
        progress.records.append(CrawlRecord::fromJson(r.toObject()));
    return progress;
}

QList<CrawlRecord> CrawlProgress::unlistedDead(const QList<DeadControl>& lists) const {
    QList<CrawlRecord> dead;
    for (const CrawlRecord& record : records) {
        if (record.outcome != QLatin1String("nothing"))
            continue;
        const bool listed = std::any_of(lists.cbegin(), lists.cend(),
                                        [&](const DeadControl& entry) { return matches(entry, record); });
        if (!listed)
            dead.append(record);
    }
    return dead;
}

QStringList CrawlProgress::listedButAlive(const QList<DeadControl>& list) const {
    // An entry none of whose controls was found dead (a control of the same name may stand
    // on the page more than once).
    QStringList alive;
    for (const DeadControl& entry : list) {
        bool seen = false, dead = false;
        for (const CrawlRecord& record : records) {
            if (!matches(entry, record) || record.outcome == QLatin1String("gone") ||
                record.outcome == QLatin1String("unreached"))
                continue;
            seen = true;
            dead = dead || record.outcome == QLatin1String("nothing");
        }
        if (seen && !dead)
            alive.append(QLatin1String(entry.screen) + QStringLiteral(" | ") + QString::fromUtf8(entry.control));
    }
    return alive;
}

QString CrawlProgress::summary() const {
    QMap<QString, int> counts;
    for (const CrawlRecord& record : records)
        ++counts[record.outcome];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    return parts.join(QStringLiteral(", "));
}

QString CrawlProgress::report() const {
    QString text;
    for (const CrawlRecord& record : records) {
        text += record.screen + QStringLiteral(" | ") + record.control + QStringLiteral(" | ") + record.outcome;
        if (!record.detail.isEmpty())
            text += QStringLiteral(" | ") + record.detail;
        text += u'\n';
    }
    text += QStringLiteral("# screens visited: %1, controls tapped: %2, launches: %3\n")
                .arg(visited.size())
                .arg(records.size())
                .arg(launches);
    for (const QString& screen : visited)
        text += QStringLiteral("# screen ") + screen + u'\n';
    text += QStringLiteral("# ") + summary() + u'\n';
    return text;
}

} // namespace roads
