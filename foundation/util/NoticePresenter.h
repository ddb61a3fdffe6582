#pragma once

// What the cores ask to be shown of the notices every screen knows: a toast, an alert
// with buttons, a short message and the busy spinner over a view. The core decides what
// and when; the kit's presenter, which the app installs at start-up
// (kit::installNoticePresenter), shows it. Before that nothing shows.

#include "foundation/util/InstalledPresenter.h"

#include <QList>
#include <QString>
#include <functional>

class QWidget;
namespace platform {
class ViewController;
}

// What a toast reports; each style has its icon. The design numbers them 0 to 5 in this
// order; a value outside them shows no icon.
enum class ToastStyle : unsigned { Check = 0, Error = 1, Opened = 2, StopLossTakeProfit = 3, MarginCall = 4, ForcedClose = 5 };

// One button of an alert: its caption, whether it is the primary one, and what runs after
// the alert has gone.
struct NoticeAction {
    QString title;
    bool primary = false;
    std::function<void()> block;
};

class NoticePresenter : public InstalledPresenter<NoticePresenter> {
public:
    virtual ~NoticePresenter() = default;

    // Drops a toast in at the top of the window; a tap on it runs `tapped` (may be empty).
    virtual void showToast(ToastStyle style, const QString& title, const QString& subtitle,
                           std::function<void()> tapped) = 0;
    // The standard alert over `parent` (the visible page when null), its buttons in order.
    virtual void showAlert(const QString& title, const QString& content, const QList<NoticeAction>& actions,
                           platform::ViewController* parent) = 0;
    // A short message that hides itself, over `over` (the key window when null).
    virtual void showMessage(const QString& text, QWidget* over) = 0;
    // The busy spinner over `over`, and its end.
    virtual void showBusy(QWidget* over) = 0;
    virtual void hideBusy(QWidget* over) = 0;
};

// The installed presenter's notices; nothing while none is installed.
namespace notice {

inline void showToast(ToastStyle style, const QString& title, const QString& subtitle, std::function<void()> tapped = {}) {
    if (NoticePresenter* presenter = NoticePresenter::shared())
        presenter->showToast(style, title, subtitle, std::move(tapped));
}
inline void showAlert(const QString& title, const QString& content, const QList<NoticeAction>& actions,
                      platform::ViewController* parent) {
    if (NoticePresenter* presenter = NoticePresenter::shared())
        presenter->showAlert(title, content, actions, parent);
}
inline void showMessage(const QString& text, QWidget* over = nullptr) {
    if (NoticePresenter* presenter = NoticePresenter::shared())
        presenter->showMessage(text, over);
}
inline void showBusy(QWidget* over) {
    if (NoticePresenter* presenter = NoticePresenter::shared())
        presenter->showBusy(over);
}
inline void hideBusy(QWidget* over) {
    if (NoticePresenter* presenter = NoticePresenter::shared())
        presenter->hideBusy(over);
}

} // namespace notice
