#pragma once

// The Home tab's start-up pop-ups, one at a time and in a fixed order: the update pop-up,
// the notification-permission reminder, the became-a-genius congratulation and the daily
// profit-ranking result. A check asks the server (or the system) whether its pop-up is
// due and, if so, queues a display step; checks run one after another, and so do the
// display steps, each lasting until its pop-up has gone. Every check ends its turn once,
// whatever its request answered, so no check waits behind a failed one.

#include "home/core/queue/HomeAlertPresenter.h"
#include "home/core/queue/HomeSerialOperationQueue.h"
#include "home/core/queue/OVRINPreLoadWaitOperationzqv.h"
#include "platform/ui/controller/ViewController.h"

#include <QPointer>
#include <QString>
#include <memory>
#include <utility>

enum class HomeAlertCheck { Update = 1, Notification = 2, Genius = 5, Profit = 6 };

inline const QString kNotificationInfoKey = QStringLiteral("kNotificationInfoKey");

class OVRINHomeAlertManagerzqv {
public:
    using Done = OVRINPreLoadWaitOperationzqv::Done;

    static OVRINHomeAlertManagerzqv& sharedManager();
    // A fresh manager in place of the shared one, as after a restart (tests).
    static void resetSharedManager();
    // The app's own version, as the update check compares it (tests may stand in).
    static void setAppVersion(const QString& version);

    void checkAll();
    void check(HomeAlertCheck type);

    void checkUpdate(Done done);
    void ovrin_checkNotification(Done done);
    void checkGenius(Done done);
    void checkProfit(Done done);

    // Resolved on first read to the top visible screen, then kept.
    platform::ViewController* parentViewController();
    void setParentViewController(platform::ViewController* controller) { m_parent = controller; }

    const HomeSerialOperationQueue& checkQueue() const { return m_checkQueue; }
    const HomeSerialOperationQueue& queue() const { return m_queue; }

private:
    OVRINHomeAlertManagerzqv() = default;
    // Appends a display step; `show` gets the step's "done".
    void addDisplayStep(std::function<void(Done done)> show);
    // The callback, run only while this manager lives: a step's body, a request's answer or
    // the system's reply can come after the manager was replaced (a reset).
    template <class Callback>
    auto whileAlive(Callback callback) const {
        return [alive = std::weak_ptr<bool>(m_alive), callback = std::move(callback)](auto&&... arguments) {
            if (!alive.expired())
                callback(std::forward<decltype(arguments)>(arguments)...);
        };
    }

    HomeSerialOperationQueue m_checkQueue;
    HomeSerialOperationQueue m_queue;
    QPointer<platform::ViewController> m_parent;
    bool m_parentResolved = false;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};
