#pragma once

#include "platform/ui/view/View.h"

#include <QString>
#include <QTimer>
#include <chrono>
#include <functional>

namespace platform {

class Label;

// The banner of a notification the system presents: the title over the body in a rounded
// card at the top of the window, above every screen. A tap hides it and runs the tap
// callback; it hides itself after a while untouched. A newer banner replaces one shown.
class NotificationBanner : public View {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds kStay{4000};

    NotificationBanner(const QString& title, const QString& body, std::function<void()> onTap);

    // Adds the banner to the key window's overlay layer, which owns it from then on;
    // deletes it when there is no key window.
    void presentBanner();
    // Removes and deletes the banner.
    void dismissBanner();

    QString title() const;
    QString body() const;
    // The banner shown now on the key window, if any.
    static NotificationBanner* current();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    Label* m_title = nullptr;
    Label* m_body = nullptr;
    std::function<void()> m_onTap;
    QTimer m_stay;
};

} // namespace platform
