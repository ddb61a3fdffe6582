#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/page/MessageMetrics.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/pager/CategoryTitleCell.h"

#include <QFontMetricsF>
#include <QPointer>

namespace m_tabs = message_metrics::tabs;

OVRINMessageCategoryTitleViewzqv::OVRINMessageCategoryTitleViewzqv(QWidget* parent) : CategoryTitleView(parent) {
    setCellSpacing(m_tabs::kSpacing);
}

QString OVRINMessageCategoryTitleViewzqv::numberString(qint64 count) {
    return count > m_tabs::kCountCap ? QStringLiteral("99+") : QString::number(count);
}

double OVRINMessageCategoryTitleViewzqv::badgeWidth(qint64 count) const {
    if (count < 1)
        return 0;
    const QFontMetricsF metrics(platform::Fonts::system(m_tabs::kBadgeFont, platform::FontWeight::Semibold));
    return std::ceil(metrics.horizontalAdvance(numberString(count))) + m_tabs::kBadgeIncrement;
}

void OVRINMessageCategoryTitleViewzqv::setCounts(const QList<qint64>& counts) {
    m_counts = counts;
    // Every tab leaves room for its image and for the widest badge of the bar.
    double widest = 0;
    for (qint64 count : counts)
        widest = std::max(widest, badgeWidth(count));
    setCellWidthIncrement(m_tabs::kImage + (widest > 0 ? m_tabs::kBadgeGap + widest : 0));
}

void OVRINMessageCategoryTitleViewzqv::setImageNames(const QString& imageName, const QString& selectedImageName) {
    m_imageName = imageName;
    m_selectedImageName = selectedImageName;
}

OVRINMessageCategoryTitleViewzqv::TabParts OVRINMessageCategoryTitleViewzqv::partsOf(CategoryTitleCell& cell) const {
    // The parts live in the cell, made the first time the cell shows a tab.
    TabParts parts{cell.contentView()->findChild<platform::ImageView*>(QStringLiteral("categoryImage")),
                   cell.contentView()->findChild<OVRINLabelzqv*>(QStringLiteral("categoryBadge"))};
    if (parts.image && parts.badge)
        return parts;
    parts.image = new platform::ImageView(cell.contentView());
    parts.image->setObjectName(QStringLiteral("categoryImage"));
    parts.image->setContentMode(platform::ContentMode::ScaleAspectFit);
    parts.badge = new OVRINLabelzqv(cell.contentView());
    parts.badge->setObjectName(QStringLiteral("categoryBadge"));
    parts.badge->setTextAlignment(Qt::AlignCenter);
    parts.badge->setFont(platform::Fonts::system(m_tabs::kBadgeFont, platform::FontWeight::Semibold));
    parts.badge->setTextColor(OVRINThemeManagerzqv::sharedManager().lightTitleColor);
    parts.badge->setBackgroundColor(QColor(m_tabs::kBadgeBackground));
    parts.badge->setCornerRadius(m_tabs::kBadgeHeight / 2.0);
    parts.badge->setClipsToBounds(true);
    auto* press = new platform::LongPressGestureRecognizer(&cell);
    QPointer<CategoryTitleCell> pressed(&cell);
    connect(press, &platform::GestureRecognizer::action, this, [this, press, pressed] {
        if (!pressed || press->state() != platform::GestureRecognizer::State::Began || !block)
            return;
        for (int i = 0; i < titles().size(); ++i)
            if (cellAtIndex(i) == pressed.data()) {
                block(i);
                return;
            }
    });
    return parts;
}

OVRINLabelzqv* OVRINMessageCategoryTitleViewzqv::badgeAtIndex(int index) const {
    CategoryTitleCell* cell = cellAtIndex(index);
    OVRINLabelzqv* badge = cell ? partsOf(*cell).badge : nullptr;
    return badge && !badge->isHidden() ? badge : nullptr;
}

void OVRINMessageCategoryTitleViewzqv::configureCell(CategoryTitleCell& cell, int index) {
    CategoryTitleView::configureCell(cell, index);
    TabParts parts = partsOf(cell);
    platform::Label* title = cell.titleLabel();
    title->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    const bool selected = index == selectedIndex();
    parts.image->setImage(platform::Images::named(selected ? m_selectedImageName : m_imageName));
    const double textWidth = QFontMetricsF(title->font()).horizontalAdvance(title->text());
    const double height = cell.height() > 0 ? cell.height() : this->height();
    parts.image->setGeometry(QRectF(textWidth, (height - m_tabs::kImage) / 2.0, m_tabs::kImage, m_tabs::kImage).toRect());
    const qint64 count = m_counts.value(index);
    parts.badge->setHidden(count < 1);
    parts.badge->setText(numberString(count));
    parts.badge->setGeometry(
        QRectF(textWidth + m_tabs::kImage + m_tabs::kBadgeGap, (height - m_tabs::kBadgeHeight) / 2.0, badgeWidth(count), m_tabs::kBadgeHeight).toRect());
    parts.badge->raise();
}
