/*
 * Shows one tab from its own copy of the model. reloadData stores the copy, then sets visibility,
 * image, zoom and badge, and ends with a layout. The helpers take their settings from m_model, so
 * it must be stored before they run. The remembered image name and URL keep loadImage from setting
 * the same picture twice, and prepareForReuse forgets them when the cell passes to another tab.
 */
#include "messages/screens/page/OVRINMessageCategoryTitleCellzqv.h"

#include "messages/screens/page/MessageMetrics.h"
#include "platform/ui/gesture/LongPressGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QTransform>

#include <algorithm>

namespace m_tab_cell = message_metrics::tabs;

OVRINMessageCategoryTitleCellzqv::OVRINMessageCategoryTitleCellzqv(QWidget* parent) : CategoryTitleCell(parent) {
    m_imageView = new platform::ImageView(contentView());
    m_imageView->setObjectName(QStringLiteral("categoryImage"));
    m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
    m_imageView->resize(0, 0);
    m_numberSpaceView = new platform::View(contentView());
    m_numberSpaceView->setObjectName(QStringLiteral("categoryBadgeSpace"));
    m_numberSpaceView->resize(m_tab_cell::kBadgeGap, 1);
    m_numberSpaceView->hide();
    m_numberLabel = new OVRINLabelzqv(contentView());
    m_numberLabel->setObjectName(QStringLiteral("categoryBadge"));
    m_numberLabel->setTextAlignment(Qt::AlignCenter);
    m_numberLabel->setClipsToBounds(true);
    m_numberLabel->hide();
    m_press = new platform::LongPressGestureRecognizer(this);
    // The block is looked up in m_model when the press begins, so a reused cell calls the one from
    // its latest model. Without the test for Began, later states of the same press would call it
    // again.
    connect(m_press, &platform::GestureRecognizer::action, this, [this] {
        if (m_press->state() == platform::GestureRecognizer::State::Began && m_model.block)
            m_model.block(*this);
    });
}

// With the name and URL forgotten, the next loadImage sets its picture even if it equals the last
// one shown.
void OVRINMessageCategoryTitleCellzqv::prepareForReuse() {
    CategoryTitleCell::prepareForReuse();
    m_currentImageName.clear();
    m_currentImageURL = QUrl();
    m_numberLabel->setText(QString());
}

void OVRINMessageCategoryTitleCellzqv::reloadData(const OVRINMessageCategoryTitleCellModelzqv& model) {
    m_model = model;
    using Model = OVRINMessageCategoryTitleCellModelzqv;
    // layoutSubviews asks these hidden flags which items to place, so both are set before the
    // layout at the end.
    titleLabel()->setHidden(model.imageType == Model::OnlyImage);
    m_imageView->setHidden(model.imageType == Model::OnlyTitle);
    loadImage();
    setImageZoomScale(model.imageZoomEnabled ? model.imageZoomScale : 1);

    m_showsNumber = model.count != 0;
    m_numberLabel->setHidden(!m_showsNumber);
    m_numberSpaceView->setHidden(!m_showsNumber);
    m_numberLabel->setBackgroundColor(model.numberBackgroundColor);
    if (model.numberLabelFont())
        m_numberLabel->setFont(*model.numberLabelFont());
    m_numberLabel->setTextColor(model.numberTitleColor);
    m_numberLabel->setText(model.numberString());
    // Half the height gives the badge fully round ends: a height of 14 makes a radius of 7. The
    // label clips to its bounds since construction.
    m_numberLabel->setCornerRadius(model.numberLabelHeight() / 2);
    layoutSubviews();
}

void OVRINMessageCategoryTitleCellzqv::loadImage() {
    const OVRINMessageCategoryTitleCellModelzqv& m = m_model;
    // A loadImageBlock takes over completely: names and URLs are then ignored, and an empty info
    // makes no call.
    if (m.loadImageBlock) {
        const QString info = m.selected ? m.selectedImageInfo : m.imageInfo;
        if (!info.isEmpty())
            m.loadImageBlock(*m_imageView, info);
        return;
    }
    QString name = m.imageName;
    // A name wins over a URL. A selected tab with neither a selected name nor a selected URL keeps
    // its normal picture.
    QUrl url = name.isEmpty() ? m.imageURL : QUrl();
    if (m.selected) {
        if (!m.selectedImageName.isEmpty())
            name = m.selectedImageName;
        else if (!m.selectedImageURL.isEmpty())
            url = m.selectedImageURL;
    }
    if (!name.isEmpty() && name != m_currentImageName) {
        m_currentImageName = name;
        m_imageView->setImage(platform::Images::named(name));
    } else if (name.isEmpty() && !url.isEmpty() && url.toString() != m_currentImageURL.toString()) {
        m_currentImageURL = url;
        if (m.loadImageCallback)
            m.loadImageCallback(*m_imageView, url);
    }
}

void OVRINMessageCategoryTitleCellzqv::setImageZoomScale(double scale) {
    // Each call builds the transform from the scale alone, so repeated calls during a swipe do not
    // add up. With zoom off the scale is ignored.
    m_imageView->setTransform(m_model.imageZoomEnabled ? QTransform::fromScale(scale, scale) : QTransform());
}

QSizeF OVRINMessageCategoryTitleCellzqv::numberSize() const {
    const double height = m_model.numberLabelHeight();
    // A single digit may get a circle: count 7 at height 14 gives 14 by 14. Count 12 with a text
    // width of 13 and an increment of 10 gives 23 by 14.
    const bool round = m_model.count < 10 && m_model.shouldMakeRoundWhenSingleNumber;
    return QSizeF(round ? height : m_model.numberStringWidth() + m_model.numberLabelWidthIncrement, height);
}

void OVRINMessageCategoryTitleCellzqv::layoutSubviews() {
    CategoryTitleCell::layoutSubviews();
    using Model = OVRINMessageCategoryTitleCellModelzqv;
    const unsigned type = m_model.imageType;
    const bool vertical = type == Model::ImageTopTitleBottom || type == Model::TitleTopImageBottom;
    // The arranged items, in order; hidden ones take no room.
    QList<QPair<QWidget*, QSizeF>> items;
    const QSizeF title = titleLabel()->intrinsicContentSize();
    // OnlyImage counts as not image first and is added after the title's place, which makes no
    // difference because its title is hidden.
    const bool imageFirst = type == Model::ImageTopTitleBottom || type == Model::ImageLeftTitleRight;
    if (!m_imageView->isHidden() && imageFirst)
        items.append({m_imageView, m_model.imageSize});
    if (!titleLabel()->isHidden())
        items.append({titleLabel(), title});
    if (!m_imageView->isHidden() && !imageFirst)
        items.append({m_imageView, m_model.imageSize});
    if (m_showsNumber) {
        items.append({m_numberSpaceView, QSizeF(m_tab_cell::kBadgeGap, 1)});
        items.append({m_numberLabel, numberSize()});
    }
    const double spacing = m_model.titleImageSpacing;
    double along = 0, across = 0;
    for (const auto& item : std::as_const(items)) {
        along += vertical ? item.second.height() : item.second.width();
        across = std::max(across, vertical ? item.second.width() : item.second.height());
    }
    // Spacing goes between items, not around them. In a row, an image of 20 by 20, a title of 40
    // by 18 and spacing 5 give 65 along and 20 across. The clamp keeps an empty list from giving a
    // negative length.
    along += spacing * std::max<qsizetype>(0, items.size() - 1);
    const QSizeF stack = vertical ? QSizeF(across, along) : QSizeF(along, across);
    const double top = (height() - stack.height()) / 2;
    double at = 0;
    for (const auto& [widget, size] : std::as_const(items)) {
        // Trailing edges lined up: bottoms in a row, right edges in a column.
        const QRectF frame = vertical ? QRectF(stack.width() - size.width(), top + at, size.width(), size.height())
                                      : QRectF(at, top + stack.height() - size.height(), size.width(), size.height());
        // Rounding outwards to whole pixels keeps fractional text sizes from being cut: a top of
        // 14.5 with height 17.5 becomes 14 with height 18.
        widget->setGeometry(frame.toAlignedRect());
        at += (vertical ? size.height() : size.width()) + spacing;
    }
    m_numberLabel->raise();
}
