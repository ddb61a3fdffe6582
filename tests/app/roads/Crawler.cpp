#include "tests/app/roads/Crawler.h"

#include "app/shell/OVRINRootViewControllerzqv.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/gesture/GestureDispatcher.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/overlay/NotificationBanner.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Control.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/view/Slider.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "tests/app/roads/RoadApp.h"
#include "tests/support/TestSupport.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"
#include "ui/popup/OVRINCommonToastViewzqv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QMap>
#include <QPointer>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace roads {

namespace {

using platform::WidgetFinder;

constexpr int kRowsPerList = 4;       // the first rows of a list stand for the rest
constexpr int kControlsPerScreen = 40;
constexpr int kObserveMs = 2500;      // how long a tap is given to show something
constexpr int kStillMs = 120;         // the window is watched this long for what moves by itself
constexpr int kChangedPixels = 40;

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

// What the control is, or empty when the widget is no control a finger would try.
QString kindOf(const QWidget* widget) {
    if (qobject_cast<const platform::TableViewCell*>(widget))
        return QStringLiteral("row");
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
    QString step;       // the control of the tab's root page that opens the screen (none: the root)
    QRect stepRect;
    QString screen;     // the class of the page it opens
};

Crawler::Crawler(RoadApp& app, const QString& reportPath) : m_app(app), m_file(reportPath) {
    if (m_file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        m_out = std::make_unique<QTextStream>(&m_file);
    // Links for other apps are recorded, not handed to the desktop.
    platform::ExternalApps::shared().simulate({QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("mailto"),
                                               QStringLiteral("tel"), QStringLiteral("whatsapp"), QStringLiteral("tg"),
                                               QStringLiteral("fb"), QStringLiteral("twitter"), QStringLiteral("line")});
}

Crawler::~Crawler() {
    platform::ExternalApps::shared().clearSimulation();
}

bool Crawler::timeLeft() {
    if (QDateTime::currentMSecsSinceEpoch() < m_deadline)
        return true;
    if (!m_outOfTime && m_out) {
        *m_out << "# stopped: the crawl's time was spent\n";
        m_out->flush();
    }
    m_outOfTime = true;
    return false;
}

void Crawler::write(const CrawlRecord& record) {
    m_records.append(record);
    if (!m_out)
        return;
    *m_out << record.screen << " | " << record.control << " | " << record.outcome;
    if (!record.detail.isEmpty())
        *m_out << " | " << record.detail;
    *m_out << '\n';
    m_out->flush();
}

void Crawler::crawl(int budgetMs) {
    m_deadline = QDateTime::currentMSecsSinceEpoch() + budgetMs;
    OVRINRootViewControllerzqv* root = m_app.root();
    if (!root)
        return;
    static const char* const kTabNames[] = {"Home", "Markets", "Trade", "Community", "Me"};
    // The tab bar's items, each from another tab.
    for (int tab = 0; tab < 5 && timeLeft(); ++tab) {
        reset((tab + 1) % 5);
        write(tapAndObserve(root->tabBar()->buttonAt(tab), QStringLiteral("tab bar"),
                            QStringLiteral("tab \"%1\"").arg(QLatin1String(kTabNames[tab]))));
    }
    for (int tab = 0; tab < 5; ++tab)
        m_queue.append(Path{tab, {}, {}, {}});
    while (!m_queue.isEmpty() && timeLeft())
        crawlScreen(m_queue.takeFirst());
    if (m_out) {
        *m_out << "# screens visited: " << m_visited.size() << ", controls tapped: " << m_records.size() << '\n';
        *m_out << "# " << summary(m_records) << '\n';
        m_out->flush();
    }
}

QWidget* Crawler::findAgain(QWidget* widget, const QString& name, const QRect& rect) const {
    if (widget && m_app.reachable(widget))
        return widget;
    QWidget* found = nullptr;
    RoadApp::waitFor(
        [&] {
            int distance = 0;
            for (const Found& again : controlsOnScreen()) {
                const int d = (again.rect.center() - rect.center()).manhattanLength();
                if (again.name == name && (!found || d < distance)) {
                    found = again.widget;
                    distance = d;
                }
            }
            return found != nullptr;
        },
        600);
    return found;
}

QString Crawler::whatCovers() const {
    QWidget* hit = m_app.finger().widgetAt(QPointF(m_app.window()->width() / 2.0, m_app.window()->height() / 2.0));
    QStringList chain;
    for (QWidget* up = hit; up && chain.size() < 4; up = up->parentWidget())
        chain.append(classOf(up));
    QStringList tops;
    for (QObject* child : m_app.window()->children()) {
        if (auto* w = qobject_cast<QWidget*>(child); w && w->isVisible())
            tops.append(classOf(w) + u'/' + w->objectName());
    }
    return QStringLiteral("the screen did not open again; on top: %1; under the finger: %2; window: %3")
        .arg(m_app.pageOnTopName(), chain.join(QStringLiteral(" < ")), tops.join(u' '));
}

void Crawler::reset(int tab) {
    OVRINRootViewControllerzqv* root = m_app.root();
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
    RoadApp::settle();
}

bool Crawler::reach(const Path& path) {
    reset(path.tab);
    if (path.step.isEmpty())
        return true;
    // The control where it was found, else the one of the same name nearest to that place.
    const QList<Found> controls = controlsOnScreen();
    const Found* best = nullptr;
    for (const Found& found : controls) {
        if (found.name != path.step)
            continue;
        if (!best || (found.rect.center() - path.stepRect.center()).manhattanLength() <
                         (best->rect.center() - path.stepRect.center()).manhattanLength())
            best = &found;
    }
    if (!best)
        return false;
    m_app.tap(best->widget);
    return RoadApp::waitFor([&] { return m_app.pageOnTopName() == path.screen; }, 5000);
}

QList<Crawler::Found> Crawler::controlsOnScreen() const {
    QList<Found> found;
    QHash<QPair<const QWidget*, QString>, int> rows;
    QWidget* window = m_app.window();
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isEnabled() || !WidgetFinder::isShown(w) || insideTabBar(w))
            continue;
        const QString kind = kindOf(w);
        if (kind.isEmpty() || !m_app.reachable(w))
            continue;
        if (kind == QLatin1String("row") || kind == QLatin1String("cell")) {
            // Per list and per kind of row: each kind of a list's rows is tried.
            if (rows[qMakePair(listOf(w), classOf(w))]++ >= kRowsPerList)
                continue;
        }
        const QString text = textOfControl(w);
        QString name = text.isEmpty() ? QStringLiteral("%1 (%2)").arg(kind, classOf(w))
                                      : QStringLiteral("%1 \"%2\"").arg(kind, text);
        found.append(Found{w, name, QRect(w->mapTo(window, QPoint(0, 0)), w->size())});
    }
    std::stable_sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        return a.rect.top() != b.rect.top() ? a.rect.top() < b.rect.top() : a.rect.left() < b.rect.left();
    });
    if (found.size() > kControlsPerScreen)
        found = found.mid(0, kControlsPerScreen);
    return found;
}

void Crawler::crawlScreen(const Path& path) {
    if (!reach(path)) {
        write(CrawlRecord{path.screen, path.step, QStringLiteral("unreached"), whatCovers()});
        return;
    }
    const QString screen = m_app.pageOnTopName();
    platform::ViewController* page = m_app.pageOnTop();
    m_visited.append(path.step.isEmpty() ? screen : screen + QStringLiteral(" (from ") + path.step + u')');
    const QList<Found> controls = controlsOnScreen();
    if (m_out) {
        *m_out << "# " << screen << ": " << controls.size() << " controls\n";
        m_out->flush();
    }
    for (const Found& control : controls) {
        if (!timeLeft())
            return;
        // Back where the control was found: the page on top, nothing over it.
        if (m_app.pageOnTop() != page || presentedAround(m_app.pageOnTop()) != presentedAround(page)) {
            if (!reach(path)) {
                write(CrawlRecord{screen, control.name, QStringLiteral("unreached"), whatCovers()});
                return;
            }
            page = m_app.pageOnTop();
        }
        CrawlRecord record{screen, control.name, QStringLiteral("gone"), QStringLiteral("no longer on the page")};
        // A page that rebuilt its views (data that came back) shows the control anew.
        for (int attempt = 0; attempt < 2 && record.outcome == QLatin1String("gone"); ++attempt) {
            QWidget* widget = findAgain(control.widget, control.name, control.rect);
            if (widget)
                record = tapAndObserve(widget, screen, control.name);
        }
        write(record);
        // A page the tap changed in place is opened afresh for the next control.
        if (!path.step.isEmpty() && record.outcome == QLatin1String("change"))
            page = nullptr;
        // The screens a root page opens are crawled in their turn, each class once.
        if (path.step.isEmpty() && record.outcome == QLatin1String("screen")) {
            const QString opened = record.detail.section(u' ', 0, 0);
            const bool known = std::any_of(m_queue.cbegin(), m_queue.cend(), [&](const Path& p) { return p.screen == opened; }) ||
                               std::any_of(m_visited.cbegin(), m_visited.cend(), [&](const QString& v) { return v.startsWith(opened); });
            if (!known)
                m_queue.append(Path{path.tab, control.name, control.rect, opened});
        }
    }
}

CrawlRecord Crawler::tapAndObserve(QWidget* widget, const QString& screen, const QString& name) {
    OVRINRootViewControllerzqv* root = m_app.root();
    QWidget* window = m_app.window();
    const QPointer<QWidget> control(widget);
    // What moves by itself (a clock, a ticker, a carousel) is left out of the comparison.
    const QImage first = m_app.picture();
    testing_support::spinFor(kStillMs);
    const QImage before = m_app.picture();
    if (!control || !m_app.reachable(control))
        return CrawlRecord{screen, name, QStringLiteral("gone"), QStringLiteral("no longer on the page")};
    QImage moving(before.size(), QImage::Format_Grayscale8);
    moving.fill(0);
    changedPixels(first, before, nullptr, &moving);

    platform::ViewController* topBefore = m_app.pageOnTop();
    const int tabBefore = root->selectedIndex();
    const qsizetype openedBefore = platform::ExternalApps::shared().openedURLs().size();
    const QSet<const QWidget*> transientsBefore = transientsOn(window);
    const QSet<const QWidget*> floatingBefore = floatingOn(window);
    const QWidget* focusBefore = QApplication::focusWidget();
    g_crawlWarnings.clear();
    platform::Log::setSink(&collectCrawlWarning);

    // A selected control (the segment or tab in sight) tapped again keeps what it shows.
    const auto* asControl = qobject_cast<const platform::Control*>(control);
    const bool selected = asControl && asControl->isSelected();

    m_app.tap(control);

    CrawlRecord record{screen, name, QStringLiteral("nothing"), {}};
    QElapsedTimer clock;
    clock.start();
    bool seen = false;
    while (!seen && clock.elapsed() < kObserveMs) {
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
            record.detail = classOf(toast) + u' ' + WidgetFinder(const_cast<QWidget*>(toast)).visibleTexts().join(u' ').left(80);
            seen = true;
        } else if (const QSet<const QWidget*> now = floatingOn(window); !(now - floatingBefore).isEmpty()) {
            record.outcome = QStringLiteral("sheet");
            record.detail = classOf(*(now - floatingBefore).cbegin()) + QStringLiteral(" over every screen");
            seen = true;
        } else if (const QWidget* field = fieldAround(QApplication::focusWidget());
                   field && QApplication::focusWidget() != focusBefore) {
            record.outcome = QStringLiteral("keyboard");
            record.detail = classOf(field);
            seen = true;
        } else if (const int changed = changedPixels(before, m_app.picture(), &moving); changed > kChangedPixels) {
            record.outcome = QStringLiteral("change");
            record.detail = QStringLiteral("%1 pixels").arg(changed);
            seen = true;
        } else {
            testing_support::spinFor(40);
        }
    }
    platform::Log::setSink(nullptr);
    if (!seen && selected)
        record.outcome = QStringLiteral("selected");
    const QStringList warnings = g_crawlWarnings;
    if (!warnings.isEmpty())
        record.detail += (record.detail.isEmpty() ? QString() : QStringLiteral("; ")) + QStringLiteral("log: ") +
                         warnings.mid(0, 3).join(QStringLiteral(" / "));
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

QList<CrawlRecord> Crawler::unlistedDead(const QList<DeadControl>& lists) const {
    QList<CrawlRecord> dead;
    for (const CrawlRecord& record : m_records) {
        if (record.outcome != QLatin1String("nothing"))
            continue;
        const bool listed = std::any_of(lists.cbegin(), lists.cend(),
                                        [&](const DeadControl& entry) { return matches(entry, record); });
        if (!listed)
            dead.append(record);
    }
    return dead;
}

QStringList Crawler::listedButAlive(const QList<DeadControl>& list) const {
    // An entry none of whose controls was found dead (a control of the same name may stand
    // on the page more than once).
    QStringList alive;
    for (const DeadControl& entry : list) {
        bool seen = false, dead = false;
        for (const CrawlRecord& record : m_records) {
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

QString Crawler::summary(const QList<CrawlRecord>& records) {
    QMap<QString, int> counts;
    for (const CrawlRecord& record : records)
        ++counts[record.outcome];
    QStringList parts;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        parts.append(QStringLiteral("%1 %2").arg(it.value()).arg(it.key()));
    return parts.join(QStringLiteral(", "));
}

} // namespace roads
