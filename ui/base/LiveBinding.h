#pragma once

#include "foundation/livestate/LiveState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace platform {
class ViewController;
}

// The one way a screen shows live server state (foundation/livestate/LiveState.h): the screen
// binds its views to the states it shows, and the binding draws them after every change and
// has them read again each time the screen appears. An action on one object of a keyed state
// is disabled, or the whole screen leaves, once the server has ended that object (closed,
// filled, cancelled, claimed on another device). The screen keeps no copy: its drawing reads
// the state. The binding is a child of its page (or view) and ends with it.
//
//   auto* live = new LiveBinding(*this);
//   live->show(TradeBook::shared().pending(), [this] { m_table->reloadData(); });
//   live->leaveWhenEnded(TradeBook::shared().pending(), QString::number(m_orderId));
//
// Main thread only.
class LiveBinding : public QObject {
    Q_OBJECT
public:
    // For a page: its states are read again each time it appears.
    explicit LiveBinding(platform::ViewController& page);
    // For a view shown outside a page of its own (a bottom sheet's list): read again when
    // bound and each time the view is shown.
    explicit LiveBinding(QWidget& view);
    // The states shown are no longer watched by this binding.
    ~LiveBinding() override;

    // Draws now and after each change of the state or of its status; reads it now when the
    // page is on screen (a view: now), and each time it appears. The state is watched
    // (LiveState::watch) while the binding lives.
    void show(LiveState& state, std::function<void()> draw);
    // Reads the states shown again: the page came in sight in a way that is no appearance of
    // its own (a pager settled on it).
    void readAgain();
    // The control works only while the state holds the object of the key: the binding
    // disables it once the server has ended the object (and enables it again if the object
    // comes back). Binding the control again replaces its former object.
    void enableWhileHeld(LiveState& state, const QString& key, QWidget& control);
    // Once the server has ended the object of the key, `leave` runs once; by default the
    // page leaves: dismissed when presented, else popped off its navigation stack. A
    // binding of a view must give `leave`.
    void leaveWhenEnded(LiveState& state, const QString& key, std::function<void()> leave = {});

    // The least live status of the states shown: Failed before Stale before Live (Live when
    // none is shown).
    LiveStatus status() const;

signals:
    // status() may have moved.
    void statusChanged(LiveStatus status);

private:
    struct Held {
        QPointer<LiveState> state;
        QString key;
        QPointer<QWidget> control;
        bool disabledHere = false;
    };

    void follow(LiveState& state);
    void applyHeld(LiveState& state);
    void leavePage();

    QPointer<platform::ViewController> m_page;
    QPointer<QWidget> m_view;
    QList<QPointer<LiveState>> m_shown;
    QList<QPointer<LiveState>> m_followed;
    QList<Held> m_held;
};
