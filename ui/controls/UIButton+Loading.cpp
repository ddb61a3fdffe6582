#include "ui/controls/UIButton+Loading.h"

#include "platform/ui/image/Images.h"
#include "platform/ui/view/ActivityIndicator.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QEvent>

namespace {
const char* const kLoadingName = "isShowLoadingWhenDisabled";
const char* const kIndicatorName = "XPButtonLoadingIndicatorKey";

platform::ActivityIndicator* indicatorOf(const platform::Button* button) {
    return button ? button->findChild<platform::ActivityIndicator*>(QLatin1String(kIndicatorName),
                                                                     Qt::FindDirectChildrenOnly)
                  : nullptr;
}

// Whether the button itself was disabled (not merely its window or a container).
bool explicitlyDisabled(const platform::Button* button) {
    return button->testAttribute(Qt::WA_ForceDisabled);
}

// Follows the enabling and disabling of one flagged button.
class LoadingWatcher : public QObject {
public:
    explicit LoadingWatcher(platform::Button* button) : QObject(button), m_button(button) {
        setObjectName(QLatin1String(kLoadingName));
        button->installEventFilter(this);
    }
    bool show = false;

    void apply() {
        if (!show)
            return;
        if (!explicitlyDisabled(m_button)) {
            if (platform::ActivityIndicator* spinner = indicatorOf(m_button))
                spinner->stopAnimating();
            return;
        }
        platform::ActivityIndicator* spinner = indicatorOf(m_button);
        if (!spinner) {
            spinner = new platform::ActivityIndicator(platform::ActivityIndicator::Style::Medium);
            spinner->setObjectName(QLatin1String(kIndicatorName));
            spinner->setHidesWhenStopped(true);
            ovrin_add(m_button, spinner);
            ovrin_makeLayouts(spinner, [this](platform::ConstraintMaker& make) {
                make.centerX().equalTo(m_button);
                make.centerY().equalTo(m_button);
            });
            const QImage clear = platform::Images::solid(Qt::transparent, QSizeF(1, 1));
            m_button->setImage(clear, platform::ControlState::Disabled);
            m_button->setBackgroundImage(clear, platform::ControlState::Disabled);
            m_button->setTitle(QString(QLatin1String("")), platform::ControlState::Disabled);
        }
        spinner->startAnimating();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == m_button && event->type() == QEvent::EnabledChange)
            apply();
        return false;
    }

private:
    platform::Button* m_button;
};

LoadingWatcher* watcherOf(const platform::Button* button) {
    return button ? button->findChild<LoadingWatcher*>(QLatin1String(kLoadingName), Qt::FindDirectChildrenOnly)
                  : nullptr;
}
} // namespace

void setShowLoadingWhenDisabled(platform::Button* button, bool show) {
    if (!button)
        return;
    LoadingWatcher* watcher = watcherOf(button);
    if (!watcher)
        watcher = new LoadingWatcher(button);
    watcher->show = show;
    if (show && !button->isEnabled() && explicitlyDisabled(button))
        watcher->apply();
}

bool isShowLoadingWhenDisabled(const platform::Button* button) {
    const LoadingWatcher* watcher = watcherOf(button);
    return watcher && watcher->show;
}

platform::ActivityIndicator* loadingIndicatorOf(const platform::Button* button) {
    return indicatorOf(button);
}
