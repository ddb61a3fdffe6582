#include "platform/ui/list/SwipeActionsView.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMouseEvent>

namespace platform {

namespace {

constexpr int kMinimumButtonWidth = 74;
constexpr int kButtonPadding = 15;

// One action: a coloured box with a white title that fires on a tap inside it.
class SwipeActionButton : public View {
public:
    SwipeActionButton(const SwipeAction& action, std::function<void()> fire) : m_fire(std::move(fire)) {
        setBackgroundColor(action.effectiveColor());
        setClipsToBounds(true);
        m_label = new QLabel(action.title, this);
        QFont font = m_label->font();
        font.setPixelSize(15);
        m_label->setFont(font);
        QPalette palette = m_label->palette();
        palette.setColor(QPalette::WindowText, Qt::white);
        m_label->setPalette(palette);
        m_label->setAlignment(Qt::AlignCenter);
        m_label->show();
    }
    int naturalWidth() const {
        return std::max(kMinimumButtonWidth, m_label->sizeHint().width() + 2 * kButtonPadding);
    }

protected:
    void layoutSubviews() override {
        // The title stays at the button's left while the button widens.
        const int w = std::max(width(), naturalWidth());
        m_label->setGeometry(0, 0, std::min(w, naturalWidth()), height());
    }
    void mousePressEvent(QMouseEvent* event) override { event->accept(); }
    void mouseReleaseEvent(QMouseEvent* event) override {
        event->accept();
        if (rect().contains(event->position().toPoint()) && m_fire)
            m_fire();
    }

private:
    QLabel* m_label;
    std::function<void()> m_fire;
};

} // namespace

SwipeActionsView::SwipeActionsView(const QList<SwipeAction>& actions, std::function<void(int)> triggered)
    : m_actions(actions) {
    setClipsToBounds(true);
    for (int i = 0; i < actions.size(); ++i) {
        auto* button = new SwipeActionButton(actions.at(i), [triggered, i] {
            if (triggered)
                triggered(i);
        });
        button->setParent(this);
        button->show();
        m_buttons.append(button);
        m_widths.append(button->naturalWidth());
        m_fullWidth += button->naturalWidth();
    }
}

void SwipeActionsView::layoutSubviews() {
    View::layoutSubviews();
    const double scale = m_fullWidth > 0 ? double(width()) / m_fullWidth : 0;
    // The first action sits at the right end; any extra width (a row pulled open
    // further) goes to the leftmost one.
    double right = width();
    for (int i = 0; i < m_buttons.size(); ++i) {
        const bool last = i == m_buttons.size() - 1;
        const double w = last ? right : m_widths.at(i) * scale;
        const int x = int(std::lround(right - w));
        m_buttons.at(i)->setGeometry(x, 0, int(std::lround(right)) - x, height());
        right -= w;
    }
}

} // namespace platform
