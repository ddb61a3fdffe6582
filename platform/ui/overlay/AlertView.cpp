#include "platform/ui/overlay/AlertView.h"

#include "platform/ui/overlay/AlertPresentationController.h"
#include "platform/ui/view/TextField.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPainter>

namespace platform {

namespace {

constexpr int kPadding = 20;
constexpr int kGap = 4;
constexpr int kButtonHeight = 44;
constexpr int kFieldHeight = 28;
constexpr int kFieldGap = 12;
const QColor kLine(0, 0, 0, 46);

// One button of the stock pop-up: its title in the action's colour and weight.
class AlertButton : public QAbstractButton {
public:
    AlertButton(const QString& title, AlertView::ActionStyle style, QWidget* parent)
        : QAbstractButton(parent), m_style(style) {
        setText(title);
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        if (isDown())
            p.fillRect(rect(), QColor(0, 0, 0, 20));
        QFont f = font();
        f.setPixelSize(17);
        f.setWeight(m_style == AlertView::ActionStyle::Cancel ? QFont::DemiBold : QFont::Normal);
        p.setFont(f);
        p.setPen(m_style == AlertView::ActionStyle::Destructive ? QColor(255, 59, 48) : QColor(0, 122, 255));
        p.drawText(rect(), Qt::AlignCenter, QFontMetrics(f).elidedText(text(), Qt::ElideRight, width() - 16));
    }

private:
    AlertView::ActionStyle m_style;
};

QLabel* makeLabel(const QString& text, int pixelSize, QFont::Weight weight, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    QFont f = label->font();
    f.setPixelSize(pixelSize);
    f.setWeight(weight);
    label->setFont(f);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(pal);
    label->setVisible(!text.isEmpty());
    return label;
}

} // namespace

AlertView::AlertView(const QString& title, const QString& message, QWidget* parent)
    : View(parent), m_title(title), m_message(message) {
    setObjectName(QStringLiteral("alertView"));
    setBackgroundColor(Qt::white);
    setCornerRadius(13);
    setClipsToBounds(true);
    m_titleLabel = makeLabel(title, 17, QFont::DemiBold, this);
    m_messageLabel = makeLabel(message, 13, QFont::Normal, this);
}

void AlertView::addAction(const QString& title, ActionStyle style, std::function<void()> handler) {
    auto* button = new AlertButton(title, style, this);
    const int index = int(m_buttons.size());
    connect(button, &QAbstractButton::clicked, this, [this, index] { tapped(index); });
    button->show();
    m_buttons.append(button);
    m_styles.append(style);
    m_handlers.append(std::move(handler));
    invalidateIntrinsicContentSize();
    setNeedsLayout();
}

TextField* AlertView::addTextField() {
    if (m_textField)
        return m_textField;
    m_textField = new TextField(this);
    m_textField->setObjectName(QStringLiteral("alertTextField"));
    m_textField->setBackgroundColor(Qt::white);
    m_textField->setBorder(0.5, QColor(0, 0, 0, 60));
    m_textField->setCornerRadius(5);
    m_textField->show();
    invalidateIntrinsicContentSize();
    setNeedsLayout();
    return m_textField;
}

bool AlertView::tapCancel() {
    const int index = int(m_styles.indexOf(ActionStyle::Cancel));
    if (index < 0)
        return false;
    tapped(index);
    return true;
}

void AlertView::tapped(int index) {
    const std::function<void()> handler = m_handlers.value(index);
    AlertPresentationController* presenter = AlertPresentationController::containing(this);
    ViewController* below = presenter ? presenter->presentingViewController() : nullptr;
    if (!below) {
        if (handler)
            handler();
        return;
    }
    // The handler runs once the pop-up has gone.
    below->dismissViewController(true, [handler] {
        if (handler)
            handler();
    });
}

AlertView::Metrics AlertView::metricsFor(int width) const {
    Metrics m;
    const int textWidth = std::max(0, width - 2 * kPadding);
    int y = kPadding;
    if (!m_title.isEmpty())
        y += m_titleLabel->heightForWidth(textWidth);
    if (!m_title.isEmpty() && !m_message.isEmpty())
        y += kGap;
    if (!m_message.isEmpty())
        y += m_messageLabel->heightForWidth(textWidth);
    if (m_textField)
        y += kFieldGap + kFieldHeight;
    y += kPadding;
    m.textHeight = y;
    m.buttonsTop = y;
    m.stacked = m_buttons.size() != 2;
    const int rows = m.stacked ? int(m_buttons.size()) : 1;
    m.total = y + rows * kButtonHeight;
    return m;
}

QSize AlertView::sizeThatFits(const QSize& size) const {
    const int w = size.width() > 0 && size.width() < QWIDGETSIZE_MAX ? size.width() : kDefaultWidth;
    return QSize(w, metricsFor(w).total);
}

QSize AlertView::intrinsicContentSize() const {
    return QSize(kDefaultWidth, metricsFor(kDefaultWidth).total);
}

void AlertView::layoutSubviews() {
    const int w = width();
    const int textWidth = std::max(0, w - 2 * kPadding);
    int y = kPadding;
    if (!m_title.isEmpty()) {
        const int h = m_titleLabel->heightForWidth(textWidth);
        m_titleLabel->setGeometry(kPadding, y, textWidth, h);
        y += h;
    }
    if (!m_title.isEmpty() && !m_message.isEmpty())
        y += kGap;
    if (!m_message.isEmpty()) {
        const int h = m_messageLabel->heightForWidth(textWidth);
        m_messageLabel->setGeometry(kPadding, y, textWidth, h);
        y += h;
    }
    if (m_textField)
        m_textField->setGeometry(kPadding - 4, y + kFieldGap, textWidth + 8, kFieldHeight);
    const Metrics m = metricsFor(w);
    for (int i = 0; i < m_buttons.size(); ++i) {
        if (m.stacked)
            m_buttons.at(i)->setGeometry(0, m.buttonsTop + i * kButtonHeight, w, kButtonHeight);
        else
            m_buttons.at(i)->setGeometry(i == 0 ? 0 : w / 2, m.buttonsTop, i == 0 ? w / 2 : w - w / 2, kButtonHeight);
    }
    View::layoutSubviews();
}

void AlertView::drawContent(QPainter& p) {
    if (m_buttons.isEmpty())
        return;
    const Metrics m = metricsFor(width());
    p.setPen(Qt::NoPen);
    p.setBrush(kLine);
    const int rows = m.stacked ? int(m_buttons.size()) : 1;
    for (int i = 0; i < rows; ++i)
        p.drawRect(QRectF(0, m.buttonsTop + i * kButtonHeight, width(), 0.5));
    if (!m.stacked)
        p.drawRect(QRectF(width() / 2.0, m.buttonsTop, 0.5, kButtonHeight));
}

} // namespace platform
