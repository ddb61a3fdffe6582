#pragma once

// The whole app as `shell/main.cpp` composes it (start-up, the five tabs, the router and its
// table, the sockets, the start services), in this process, against the local back end whose
// ports OVRIN_SANDBOX_PORTS names, on the data folder (and so the keyring entries) that
// OVRIN_ROAD_DATA names. It is driven as a user drives it: taps, drags and typing on what the
// window shows, found by the texts and kinds a reader sees.
//
// A relaunch is a new process on the same data folder and keyring: RoadStory (RoadStory.h)
// runs each launch of a road in a process of its own, so a crash ends one launch and is
// reported as that launch's failure.

#include <QImage>
#include <QJsonObject>
#include <QJsonValue>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class ShellAppDelegate;
class OVRINRootViewControllerzqv;

namespace platform {
class ScreenDriver;
class ViewController;
class Window;
} // namespace platform

namespace roads {

class RoadApp {
public:
    RoadApp();
    ~RoadApp();
    RoadApp(const RoadApp&) = delete;
    RoadApp& operator=(const RoadApp&) = delete;

    // Starts the composition and waits for the tab bar; false when it does not come.
    bool launch();
    // Ends the composition as the process's end would: the window closes.
    void shutDown();

    platform::Window* window() const;
    OVRINRootViewControllerzqv* root() const;
    platform::ScreenDriver& finger() const { return *m_driver; }

    // ---- what the window shows --------------------------------------------------------
    // The widget that shows the text (exactly, or containing it) and that a finger at its
    // centre reaches (tappable); the last of them in paint order when several do. Null when none.
    QWidget* shown(const QString& text, bool contains = false) const;
    // Whether the text is in sight: tappable, or on something touches pass through (a toast).
    bool showsText(const QString& text, bool contains = false) const;
    // Every text shown, in reading order.
    QStringList visibleTexts() const;
    // Whether a finger at the widget's centre reaches it (nothing lies over it).
    bool reachable(const QWidget* widget) const;
    // Reachable, or under a touch area of its own small box (a segment's title under the
    // segment's button): a tap on it does what a tap on that text does.
    bool tappable(const QWidget* widget) const;
    // The page on top: the visible page of the selected tab or of what it presents.
    platform::ViewController* pageOnTop() const;
    QString pageOnTopName() const;

    // ---- a finger and a keyboard ------------------------------------------------------
    // The untitled (picture-only) button of the box that shows the text: a pop-up's close
    // cross, a field's eye. The last one the finger reaches, of the smallest box holding one.
    QWidget* pictureButtonBeside(const QString& text) const;
    // The switch of the row that shows the text (a platform switch, or a picture button).
    QWidget* switchBeside(const QString& text) const;
    // Waits for the text to show and taps it; false (and a failure) when it never shows.
    bool tap(const QString& text, bool contains = false, int waitMs = 10000);
    void tap(QWidget* widget);
    // Taps the input field that shows the placeholder (or the text) and types into it.
    bool typeInto(const QString& placeholder, const QString& text);
    // Types into what has the focus: on the app's own keypad when one shows, else keys.
    void type(const QString& text);
    // Drags the finger over the widget by the distance (points).
    void drag(QWidget* widget, double dx, double dy);
    // Scrolls the list or scroll view that holds the widget until the widget stands in the
    // middle of it, as a finger would drag it there.
    void scrollToMiddle(QWidget* widget);
    // The tab of the given index (0 Home ... 4 Me) as the tab bar shows it.
    void tapTab(int index);
    // The back button of the page on top (the bar's first item), or the phone's back key.
    void goBack();
    // The back arrow of the navigation bar over the page on top; false (and a failure) when
    // none is in reach.
    bool tapTheBackArrow();

    // ---- waiting and pictures ---------------------------------------------------------
    // Turns the event loop (deferred deletions included) until the condition holds.
    static bool waitFor(const std::function<bool()>& condition, int timeoutMs = 15000);
    static void settle();
    // Waits until the text shows; a failure naming the page on top and its texts if not.
    bool waitForText(const QString& text, bool contains = false, int timeoutMs = 15000) const;
    QImage picture() const;
    // A PNG of the window in OVRIN_RENDER_DIR (else the test's data folder).
    void screenshot(const QString& name) const;

private:
    QWidget* beside(const QString& text, int role, bool untitled) const;

    std::unique_ptr<ShellAppDelegate> m_delegate;
    std::unique_ptr<platform::ScreenDriver> m_driver;
};

// The local back end of the road, as the launch sees it: its control endpoints (the
// verification codes it "sent", the reviewer, the market, the geniuses).
class RoadSandbox {
public:
    // From OVRIN_SANDBOX_PORTS.
    RoadSandbox();
    quint16 controlPort() const { return m_control; }
    quint16 httpPort() const { return m_http; }
    // A control endpoint's envelope data, or an undefined value when the call failed.
    QJsonValue control(const QByteArray& method, const QString& path, const QJsonObject& args = {}) const;
    // The last verification code sent to the phone or address.
    QString lastCode(const QString& destination) const;
    // A GET of the app's own API (path below the HTTP port), its envelope data.
    QJsonValue api(const QString& pathAndQuery) const;
    // The same as the app asks it in the language (its device header's code: "en", "de").
    QJsonValue apiIn(const QString& language, const QString& pathAndQuery) const;
    // The same in a session the back end opens for the user (not the app's own), ended after.
    QJsonValue apiAs(const QString& userId, const QString& pathAndQuery) const;

private:
    quint16 m_control = 0;
    quint16 m_http = 0;
};

// Notes a launch leaves for the next launch of the same road (the address it registered),
// kept in the road's data folder.
void writeNote(const QString& key, const QString& value);
QString readNote(const QString& key);

// A new e-mail address each call.
QString newEmail();

} // namespace roads
