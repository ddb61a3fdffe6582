#pragma once

// The one way a page says that what it shows is not live: a bar across the page right
// under its navigation bar (or under the page's own header), "Not live: reconnecting…",
// while any source its figures stand on (LiveSource.h: a socket's stream, a live state) is
// not live, gone as soon as all of them are live again; and, through figureColour(), its
// prices and profits drawn in the grey of a price that has not moved instead of their live
// colours. The page redraws its figures when the sign tells it that the word changed.
//
//   m_notLive = new kit::NotLiveSign(*view(), {OVRINQuotationSocketzqv::pricesSource()},
//                                    [this](bool) { m_table->reloadData(); });
//   m_notLive->setBelow(m_header);

#include "foundation/livestate/LiveState.h"
#include "foundation/util/LiveSource.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QPointer>
#include <chrono>
#include <functional>

class QWidget;

namespace platform {
class Label;
class View;
} // namespace platform

namespace kit {

class NotLiveSign : public QObject {
public:
    // Lays the bar (hidden while live) on the view, whose child the sign and the bar are
    // from then on; follows the sources and calls `changed` with the new word each time it
    // turns.
    NotLiveSign(platform::View& view, QList<LiveSource> sources, std::function<void(bool live)> changed = {});

    // The bar lies under this widget of the page (its header) instead of at the top of the
    // view's safe area; it follows the widget as it moves.
    void setBelow(QWidget* below);
    // Other words than "Not live: reconnecting…" (a room says it is reconnecting).
    void setText(const QString& text);

    bool isLive() const { return m_live; }
    // Asks the sources again (a source that has no notice of its own).
    void recheck();
    // The bar, shown while not live.
    QWidget* bar() const;

    // A live figure's colour as a page shows it: the colour while live, else the not-live grey.
    static QColor figureColour(const QColor& liveColour, bool live);

    // A live state the page shows, as a source: not live once its last read failed, or once
    // it has been Stale for kStaleGrace while asked for (a read on its way after the page
    // appeared or the app came back is no outage).
    static LiveSource stateSource(LiveState& state);
    static constexpr std::chrono::milliseconds kStaleGrace{1500};

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void place();

    QPointer<platform::View> m_view;
    QPointer<QWidget> m_below;
    QList<QPointer<QWidget>> m_belowChain;
    platform::Label* m_bar = nullptr;
    QList<LiveSource> m_sources;
    std::function<void(bool)> m_changed;
    bool m_live = true;
};

} // namespace kit
