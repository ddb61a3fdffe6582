#pragma once

#include "platform/ui/view/View.h"

namespace platform {

// A window-wide layer for views that float above every screen: toasts, the progress
// HUD, the on-screen input view. It fills the window; where it holds no shown view,
// touches pass through to the screens below, and with no shown view at all it is hidden.
// Views are added with addSubview and placed in window coordinates.
class OverlayLayer : public View {
    Q_OBJECT
public:
    explicit OverlayLayer(QWidget* parent = nullptr);
    ~OverlayLayer() override;

    // The views shown in the layer, back to front.
    QList<QWidget*> shownViews() const;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Recomputes where the layer takes touches; `leaving` is a child on its way out.
    void refresh(const QObject* leaving = nullptr);
    bool m_refreshing = false;
};

} // namespace platform
