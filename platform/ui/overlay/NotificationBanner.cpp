/*
 * Builds a card from two labels, shows one card at a time in the key window's overlay layer, and
 * takes it down on a timeout, a tap or the arrival of the next. A function-local pointer records
 * the card on screen. Presenting sets it and starts the single-shot timer; timeout, tap and
 * replacement all go through dismissBanner, which clears it. Both presenting without a window and
 * dismissing end in deleteLater, so a banner has to be created with new.
 */
#include "platform/ui/overlay/NotificationBanner.h"

#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"

#include <QMouseEvent>
#include <QPointer>

namespace platform {
namespace {

constexpr int kBannerMargin = 8, kBannerTop = 44, kBannerPadding = 12, kBannerGap = 2, kBannerCorner = 13;
constexpr int kBannerTitleFont = 15, kBannerBodyFont = 14;

// A guarded pointer, so it turns null by itself if the overlay layer is destroyed with a banner
// still in it.
QPointer<NotificationBanner>& shownBanner() {
    static QPointer<NotificationBanner> banner;
    return banner;
}

} // namespace

NotificationBanner::NotificationBanner(const QString& title, const QString& body, std::function<void()> onTap)
    : m_onTap(std::move(onTap)) {
    setObjectName(QStringLiteral("notificationBanner"));
    setBackgroundColor(QColor(250, 250, 250, 245));
    setCornerRadius(kBannerCorner);
    Shadow shade;
    shade.opacity = 0.18;
    shade.offset = QPointF(0, 2);
    shade.radius = 8;
    setShadow(shade);
    m_title = new Label(title, this);
    m_title->setFont(Fonts::system(kBannerTitleFont, FontWeight::Semibold));
    m_title->setTextColor(QColor(0x1A, 0x1A, 0x1A));
    m_body = new Label(body, this);
    m_body->setFont(Fonts::system(kBannerBodyFont));
    m_body->setTextColor(QColor(0x33, 0x33, 0x33));
    m_body->setNumberOfLines(2);
    m_stay.setSingleShot(true);
    m_stay.setInterval(kStay);
    connect(&m_stay, &QTimer::timeout, this, &NotificationBanner::dismissBanner);
}

QString NotificationBanner::title() const { return m_title->text(); }
QString NotificationBanner::body() const { return m_body->text(); }

NotificationBanner* NotificationBanner::current() { return shownBanner(); }

void NotificationBanner::presentBanner() {
    Window* window = Window::keyWindow();
    if (!window) {
        deleteLater();
        return;
    }
    if (NotificationBanner* previous = shownBanner())
        previous->dismissBanner();
    // In a window 375 wide the card is 375 - 16 = 359 and its text 359 - 24 = 335.
    const int width = window->width() - 2 * kBannerMargin;
    const int textWidth = width - 2 * kBannerPadding;
    m_title->setGeometry(kBannerPadding, kBannerPadding, textWidth, m_title->sizeThatFits(QSize(textWidth, 0)).height());
    const int bodyHeight = m_body->heightForWidth(textWidth);
    // QRect::bottom() is the last row inside the rectangle, hence the + 1: a title at 12 with
    // height 18 has bottom 29, and the body starts at 29 + 1 + 2 = 32.
    m_body->setGeometry(kBannerPadding, m_title->geometry().bottom() + 1 + kBannerGap, textWidth, bodyHeight);
    setGeometry(kBannerMargin, kBannerTop, width, m_body->geometry().bottom() + 1 + kBannerPadding);
    window->overlayLayer()->addSubview(this);
    raise();
    show();
    shownBanner() = this;
    m_stay.start();
}

void NotificationBanner::dismissBanner() {
    m_stay.stop();
    // A banner that is not the recorded one must leave the pointer to the other banner alone.
    if (shownBanner() == this)
        shownBanner() = nullptr;
    hide();
    // Deletion waits for the event loop, because this also runs inside the banner's own timer
    // signal and mouse handler.
    deleteLater();
}

void NotificationBanner::mousePressEvent(QMouseEvent* event) { event->accept(); }

void NotificationBanner::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    // The callback is moved out and run last, when the shared pointer is already clear, so a
    // callback that presents another banner finds no previous one to dismiss.
    std::function<void()> tap = std::move(m_onTap);
    dismissBanner();
    if (tap)
        tap();
}

} // namespace platform
