#include "ui/state/NotLiveSign.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/state/StateMetrics.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>

namespace kit {

NotLiveSign::NotLiveSign(platform::View& view, QList<LiveSource> sources, std::function<void(bool live)> changed)
    : QObject(&view), m_view(&view), m_sources(std::move(sources)), m_changed(std::move(changed)) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_bar = new platform::Label;
    m_bar->setObjectName(QStringLiteral("notLiveBar"));
    m_bar->setText(NSLocalizedString(QStringLiteral("NotLive_Reconnecting")));
    m_bar->setFont(platform::Fonts::system(state_metrics::kNotLiveFont, platform::FontWeight::Medium));
    m_bar->setTextColor(theme.kit.notLiveText);
    m_bar->setBackgroundColor(theme.kit.notLiveBackground);
    m_bar->setTextAlignment(Qt::AlignCenter);
    m_bar->setUserInteractionEnabled(false);
    view.addSubview(m_bar);
    view.installEventFilter(this);
    for (const LiveSource& source : m_sources)
        if (source.watch)
            source.watch(*this, [this] { recheck(); });
    m_live = true;
    for (const LiveSource& source : m_sources)
        m_live = m_live && (!source.live || source.live());
    m_bar->setHidden(m_live);
    place();
}

void NotLiveSign::setBelow(QWidget* below) {
    for (const QPointer<QWidget>& watched : std::as_const(m_belowChain))
        if (watched)
            watched->removeEventFilter(this);
    m_belowChain.clear();
    m_below = below;
    // The widget and its parents up to the view: any of them moving moves the bar.
    for (QWidget* w = below; w && w != m_view; w = w->parentWidget()) {
        w->installEventFilter(this);
        m_belowChain.append(w);
    }
    place();
}

void NotLiveSign::setText(const QString& text) { m_bar->setText(text); }

QWidget* NotLiveSign::bar() const { return m_bar; }

LiveSource NotLiveSign::stateSource(LiveState& state) {
    // When the state last stopped being Live; invalid while it is Live.
    auto staleSince = std::make_shared<QElapsedTimer>();
    const QPointer<LiveState> held(&state);
    auto live = [held, staleSince] {
        if (!held)
            return true;
        switch (held->status()) {
        case LiveStatus::Live: return true;
        case LiveStatus::Failed: return false;
        case LiveStatus::Stale: break;
        }
        return !held->isAsked() || !staleSince->isValid() || staleSince->elapsed() < kStaleGrace.count();
    };
    auto watch = [held, staleSince](QObject& context, std::function<void()> changed) {
        if (!held)
            return;
        if (held->status() != LiveStatus::Live)
            staleSince->start();
        auto* grace = new QTimer(&context);
        grace->setSingleShot(true);
        // A coarse timer may fire up to 5 % early, before the grace has passed by the clock
        // live() reads, and nothing would ask again.
        grace->setTimerType(Qt::PreciseTimer);
        QObject::connect(grace, &QTimer::timeout, &context, changed);
        QObject::connect(held.data(), &LiveState::statusChanged, &context, [staleSince, grace, changed](LiveStatus status) {
            if (status == LiveStatus::Live) {
                staleSince->invalidate();
                grace->stop();
            } else if (!staleSince->isValid()) {
                staleSince->start();
                grace->start(kStaleGrace + std::chrono::milliseconds(50));
            }
            changed();
        });
        if (staleSince->isValid())
            grace->start(kStaleGrace + std::chrono::milliseconds(50));
    };
    return {live, watch};
}

QColor NotLiveSign::figureColour(const QColor& liveColour, bool live) {
    return live ? liveColour : OVRINThemeManagerzqv::sharedManager().kit.notLiveFigure;
}

bool NotLiveSign::eventFilter(QObject* watched, QEvent* event) {
    const bool followed = watched == m_view.data()
                          || std::any_of(m_belowChain.cbegin(), m_belowChain.cend(),
                                         [watched](const QPointer<QWidget>& w) { return w == watched; });
    if (watched == m_below.data() && event->type() == QEvent::ParentChange)
        setBelow(m_below); // another chain of parents to follow
    else if (followed && (event->type() == QEvent::Resize || event->type() == QEvent::Move || event->type() == QEvent::Show))
        place();
    return QObject::eventFilter(watched, event);
}

void NotLiveSign::recheck() {
    bool live = true;
    for (const LiveSource& source : m_sources)
        live = live && (!source.live || source.live());
    if (live == m_live)
        return;
    m_live = live;
    m_bar->setHidden(live);
    place();
    if (m_changed)
        m_changed(live);
}

void NotLiveSign::place() {
    if (!m_view || m_bar->isHidden())
        return;
    int top = m_view->safeAreaInsets().top();
    if (m_below && m_below->isVisible() && m_view->isAncestorOf(m_below))
        top = m_below->mapTo(m_view.data(), QPoint(0, m_below->height())).y();
    m_bar->setFrame(QRect(0, top, m_view->width(), int(state_metrics::kNotLiveHeight)));
    m_bar->raise();
}

} // namespace kit
