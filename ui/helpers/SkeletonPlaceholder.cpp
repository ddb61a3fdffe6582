#include "ui/helpers/SkeletonPlaceholder.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Log.h"
#include "platform/ui/list/ScrollView.h"

#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QVariant>
#include <QVariantAnimation>

namespace {
SkeletonSettings& sharedSkeletonSettings() {
    static SkeletonSettings settings;
    return settings;
}

const char* const kConfigurationProperty = "ovrinSkeletonConfiguration";
const char* const kOverlayName = "ovrinSkeletonOverlay";

// Rows of rounded grey bars with a lighter band sweeping from left to right.
class SkeletonOverlay : public platform::View {
public:
    SkeletonOverlay(const SkeletonConfiguration& configuration, QWidget* parent)
        : platform::View(parent), m_configuration(configuration) {
        setObjectName(QLatin1String(kOverlayName));
        setBackgroundColor(Qt::white);
        m_sweep.setStartValue(-0.3);
        m_sweep.setEndValue(1.3);
        m_sweep.setDuration(1200);
        m_sweep.setLoopCount(-1);
        QObject::connect(&m_sweep, &QVariantAnimation::valueChanged, this, [this] { update(); });
        if (sharedSkeletonSettings().animation == SkeletonAnimation::Sweep)
            m_sweep.start();
    }

protected:
    bool hasContent() const override { return true; }

    void drawContent(QPainter& painter) override {
        painter.setRenderHint(QPainter::Antialiasing);
        const OVRINThemeManagerzqv::KitColours& colours = OVRINThemeManagerzqv::sharedManager().kit;
        QColor clearShine = colours.skeletonShine;
        clearShine.setAlpha(0);
        const double sweep = m_sweep.currentValue().toDouble();
        QLinearGradient shine(QPointF(width() * (sweep - 0.2), 0), QPointF(width() * (sweep + 0.2), 0));
        shine.setColorAt(0, clearShine);
        shine.setColorAt(0.5, colours.skeletonShine);
        shine.setColorAt(1, clearShine);

        const double inset = 15;
        double y = 0;
        for (int row = 0; row < m_configuration.rowCount && y < height(); ++row) {
            const QList<double>& heights = m_configuration.rowHeights;
            const double rowHeight = heights.isEmpty() ? 72 : heights.value(row, heights.last());
            const double lineHeight = std::min(14.0, rowHeight / 4);
            QPainterPath bars;
            bars.addRoundedRect(QRectF(inset, y + rowHeight * 0.25, (width() - 2 * inset) * 0.6, lineHeight), 3, 3);
            bars.addRoundedRect(QRectF(inset, y + rowHeight * 0.55, (width() - 2 * inset) * 0.35, lineHeight), 3, 3);
            painter.fillPath(bars, colours.skeletonBar);
            if (m_sweep.state() == QAbstractAnimation::Running)
                painter.fillPath(bars, shine);
            y += rowHeight;
        }
    }

private:
    SkeletonConfiguration m_configuration;
    QVariantAnimation m_sweep;
};

SkeletonOverlay* overlay(const platform::ScrollView* list) {
    return list ? list->findChild<SkeletonOverlay*>(QLatin1String(kOverlayName), Qt::FindDirectChildrenOnly)
                : nullptr;
}

// Keeps the overlay over the list's visible area as the list resizes.
class OverlayFollower : public QObject {
public:
    OverlayFollower(platform::ScrollView* list, QWidget* overlay) : QObject(overlay), m_overlay(overlay) {
        list->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize)
            m_overlay->setGeometry(QRect(QPoint(0, 0), static_cast<QWidget*>(watched)->size()));
        return false;
    }

private:
    QWidget* m_overlay;
};
} // namespace

void SkeletonPlaceholder::setUp(const SkeletonSettings& settings) {
    sharedSkeletonSettings() = settings;
}

SkeletonSettings SkeletonPlaceholder::settings() {
    return sharedSkeletonSettings();
}

void SkeletonPlaceholder::configure(platform::ScrollView* list, const SkeletonConfiguration& configuration) {
    if (!list)
        return;
    list->setProperty(kConfigurationProperty, QVariant::fromValue(configuration.rowCount));
    list->setProperty("ovrinSkeletonRowHeights", QVariant::fromValue(configuration.rowHeights));
}

bool SkeletonPlaceholder::isConfigured(const platform::ScrollView* list) {
    return list && list->property(kConfigurationProperty).isValid();
}

void SkeletonPlaceholder::show(platform::ScrollView* list) {
    if (!isConfigured(list) || overlay(list))
        return;
    SkeletonConfiguration configuration;
    configuration.rowCount = list->property(kConfigurationProperty).toInt();
    configuration.rowHeights = list->property("ovrinSkeletonRowHeights").value<QList<double>>();
    auto* view = new SkeletonOverlay(configuration, list);
    view->setGeometry(QRect(QPoint(0, 0), list->size()));
    new OverlayFollower(list, view);
    view->show();
    view->raise();
    if (sharedSkeletonSettings().logs)
        platform::Log::debug(QStringLiteral("skeleton"),
                             QStringLiteral("placeholders on %1").arg(list->metaObject()->className()));
}

void SkeletonPlaceholder::hide(platform::ScrollView* list) {
    if (SkeletonOverlay* view = overlay(list)) {
        if (sharedSkeletonSettings().logs)
            platform::Log::debug(QStringLiteral("skeleton"),
                                 QStringLiteral("placeholders off %1").arg(list->metaObject()->className()));
        view->hide();
        view->deleteLater();
        view->setObjectName(QString());
    }
}

bool SkeletonPlaceholder::isShowing(const platform::ScrollView* list) {
    return overlay(list) != nullptr;
}

QWidget* SkeletonPlaceholder::overlayOf(const platform::ScrollView* list) {
    return overlay(list);
}
