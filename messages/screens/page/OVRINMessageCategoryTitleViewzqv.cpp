/*
 * Turns the bar's parallel lists and shared settings into one model per tab and hands it to the
 * tab's cell. The settings are plain fields that nothing watches, so a change shows when the tabs
 * are next configured. Tab widths are computed here from the same fields, apart from the cell's
 * own layout, so a change to how a cell arranges its items must be matched in cellWidthForIndex.
 * Between reloads, a page swipe alters just the image scale of the two tabs involved.
 */
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/page/MessageMetrics.h"
#include "messages/screens/page/OVRINMessageCategoryTitleCellzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"

#include <QFontMetricsF>

#include <cmath>

namespace m_tabs = message_metrics::tabs;

OVRINMessageCategoryTitleViewzqv::OVRINMessageCategoryTitleViewzqv(QWidget* parent) : CategoryTitleView(parent) {
    // configureCell casts to this class, so the registration decides whether a tab gets its image
    // and badge.
    registerTitleCell<OVRINMessageCategoryTitleCellzqv>();
    setCellSpacing(m_tabs::kSpacing);
    // Badge widths are measured with this font, so it has a value even when setupChatCategoryTabs
    // is not used.
    numberLabelFont = platform::Fonts::system(m_tabs::kDefaultBadgeFont);
}

OVRINMessageCategoryTitleViewzqv::~OVRINMessageCategoryTitleViewzqv() {
    // Dropping the handlers here releases whatever they captured before the other members and the
    // base class are destroyed.
    loadImageCallback = nullptr;
    numberStringFormatterBlock = nullptr;
}

QString OVRINMessageCategoryTitleViewzqv::numberString(qint64 count) {
    return count > m_tabs::kCountCap ? QStringLiteral("99+") : QString::number(count);
}

void OVRINMessageCategoryTitleViewzqv::setupChatCategoryTabs(const QList<qint64>& unreadCounts) {
    // The lists are sized from the titles, so the titles must be set before this call. Nothing
    // here reloads the bar; the caller does that afterwards.
    const qsizetype n = titles().size();
    imageSize = QSizeF(m_tabs::kImage, m_tabs::kImage);
    imageInfoArray = QStringList(QList<QString>(n, QStringLiteral("ovrin_image_chat_badge_gray")));
    selectedImageInfoArray = QStringList(QList<QString>(n, QStringLiteral("ovrin_image_chat_badge_blue")));
    imageTypes = QList<unsigned>(n, OVRINMessageCategoryTitleCellModelzqv::TitleLeftImageRight);
    // With no spacing, the badge sits exactly the gap's width from the item before it, which is
    // what cellWidthForIndex reserves.
    titleImageSpacing = 0;
    counts = unreadCounts;
    // The info strings are image names here. Because this block is set, the cells do not look at
    // imageNames or imageURLs.
    loadImageBlock = [](platform::ImageView& imageView, const QString& name) { imageView.setImage(platform::Images::named(name)); };
    numberStringFormatterBlock = &OVRINMessageCategoryTitleViewzqv::numberString;
    numberBackgroundColor = QColor(m_tabs::kBadgeBackground);
    numberLabelHeight = m_tabs::kBadgeHeight;
    numberLabelWidthIncrement = m_tabs::kBadgeIncrement;
    numberTitleColor = OVRINThemeManagerzqv::sharedManager().lightTitleColor;
    numberLabelFont = platform::Fonts::system(m_tabs::kBadgeFont, platform::FontWeight::Semibold);
}

// Both the badge text and its measured width come through here, so they agree. With no formatter,
// 150 stays "150"; with numberString it becomes "99+".
QString OVRINMessageCategoryTitleViewzqv::formattedCount(qint64 count) const {
    return numberStringFormatterBlock ? numberStringFormatterBlock(count) : QString::number(count);
}

// Lists are read with value(), so one shorter than the titles gives defaults instead of failing:
// no image, a count of 0, the image left of the title.
OVRINMessageCategoryTitleCellModelzqv OVRINMessageCategoryTitleViewzqv::makeModel(int index) const {
    OVRINMessageCategoryTitleCellModelzqv model;
    const bool selected = index == selectedIndex();
    model.title = titles().value(index);
    model.titleNormalColor = titleColor();
    model.titleSelectedColor = titleSelectedColor();
    model.titleNormalFont = titleFont();
    model.titleSelectedFont = titleSelectedFont();
    model.selected = selected;
    model.block = block;
    model.loadImageCallback = loadImageCallback;
    model.loadImageBlock = loadImageBlock;
    model.imageSize = imageSize;
    model.titleImageSpacing = titleImageSpacing;
    model.imageType = imageTypes.value(index, OVRINMessageCategoryTitleCellModelzqv::ImageLeftTitleRight);
    // The source is chosen for the whole bar by the first list that is not empty. A blank entry in
    // imageInfoArray does not fall back to imageNames for that tab.
    if (!imageInfoArray.isEmpty())
        model.imageInfo = imageInfoArray.value(index);
    else if (!imageNames.isEmpty())
        model.imageName = imageNames.value(index);
    else if (!imageURLs.isEmpty())
        model.imageURL = imageURLs.value(index);
    // The selected image has its own choice of source, independent of the one made for the normal
    // image.
    if (!selectedImageInfoArray.isEmpty())
        model.selectedImageInfo = selectedImageInfoArray.value(index);
    else if (!selectedImageNames.isEmpty())
        model.selectedImageName = selectedImageNames.value(index);
    else if (!selectedImageURLs.isEmpty())
        model.selectedImageURL = selectedImageURLs.value(index);
    model.imageZoomEnabled = imageZoomEnabled;
    // Only the selected tab starts enlarged; pagesScrolledBetween moves the scales from there
    // during a swipe.
    model.imageZoomScale = selected ? imageZoomScale : 1;
    model.count = counts.value(index);
    model.setNumberString(formattedCount(model.count));
    model.numberBackgroundColor = numberBackgroundColor;
    model.numberTitleColor = numberTitleColor;
    model.setNumberLabelHeight(numberLabelHeight);
    model.numberLabelWidthIncrement = numberLabelWidthIncrement;
    model.setNumberLabelFont(numberLabelFont);
    model.shouldMakeRoundWhenSingleNumber = shouldMakeRoundWhenSingleNumber;
    return model;
}

QList<OVRINMessageCategoryTitleCellModelzqv> OVRINMessageCategoryTitleViewzqv::cellModels() const {
    QList<OVRINMessageCategoryTitleCellModelzqv> models;
    for (int i = 0; i < titles().size(); ++i)
        models.append(makeModel(i));
    return models;
}

void OVRINMessageCategoryTitleViewzqv::reloadData() {
    // A placement list that is already filled is kept. Titles beyond its end get the same default
    // when the model is made.
    if (imageTypes.isEmpty())
        imageTypes = QList<unsigned>(titles().size(), OVRINMessageCategoryTitleCellModelzqv::ImageLeftTitleRight);
    // The selection is settled first, so that the models mark the tab that shows selected.
    CategoryTitleView::reloadData();
}

double OVRINMessageCategoryTitleViewzqv::cellWidthForIndex(int index, double titleWidth) const {
    using Model = OVRINMessageCategoryTitleCellModelzqv;
    const double image = imageSize.width();
    double content = 0;
    // With an image 20 wide, a title of 40 and spacing 5, a row needs 65 and a column 40. An
    // unknown placement code adds no content width.
    switch (imageTypes.value(index, Model::ImageLeftTitleRight)) {
    case Model::ImageTopTitleBottom:
    case Model::TitleTopImageBottom:
        content = std::max(image, titleWidth);
        break;
    case Model::ImageLeftTitleRight:
    case Model::TitleLeftImageRight:
        content = titleWidth + titleImageSpacing + image;
        break;
    case Model::OnlyImage:
        content = image;
        break;
    case Model::OnlyTitle:
        content = titleWidth;
        break;
    default:
        break;
    }
    const qint64 count = counts.value(index);
    if (count < 1)
        return content;
    const QFontMetricsF metrics(numberLabelFont);
    // The box is far wider than any count, so it does not limit the measured text.
    const QRectF box(0, 0, 1e6, metrics.height());
    // Rounding up leaves room for the last fraction of a pixel. With content 60, gap 5, a text
    // width of 13.2 and an increment of 10, the tab takes 60 + 5 + 14 + 10 = 89.
    const double text = std::ceil(metrics.boundingRect(box, Qt::AlignLeft | Qt::AlignVCenter, formattedCount(count)).width());
    // The gap before the badge is counted too: a tab's contents are cut at its edge.
    return content + m_tabs::kBadgeGap + text + numberLabelWidthIncrement;
}

void OVRINMessageCategoryTitleViewzqv::configureCell(CategoryTitleCell& cell, int index) {
    // The base class goes first because the cell's reloadData ends in a layout that measures the
    // title label, whose text and font must be in place by then.
    CategoryTitleView::configureCell(cell, index);
    auto* tab = qobject_cast<OVRINMessageCategoryTitleCellzqv*>(&cell);
    if (!tab)
        return;
    // Every showing builds the tab's model afresh from the bar's lists and settings.
    tab->reloadData(makeModel(index));
}

void OVRINMessageCategoryTitleViewzqv::pagesScrolledBetween(int left, int right, double ratio) {
    if (!imageZoomEnabled)
        return;
    // Linear from one scale to the other. At zoom 1.2 and ratio 0.25 the left tab is at 1.15 and
    // the right one at 1.05. A tab without a cell is skipped and gets its scale when it is next
    // configured.
    const auto scaleOf = [](double from, double to, double r) { return from + (to - from) * r; };
    if (OVRINMessageCategoryTitleCellzqv* cell = tabCellAtIndex(left))
        cell->setImageZoomScale(scaleOf(imageZoomScale, 1, ratio));
    if (OVRINMessageCategoryTitleCellzqv* cell = tabCellAtIndex(right))
        cell->setImageZoomScale(scaleOf(1, imageZoomScale, ratio));
}

OVRINMessageCategoryTitleCellzqv* OVRINMessageCategoryTitleViewzqv::tabCellAtIndex(int index) const {
    return qobject_cast<OVRINMessageCategoryTitleCellzqv*>(cellAtIndex(index));
}

int OVRINMessageCategoryTitleViewzqv::indexOfCell(const OVRINMessageCategoryTitleCellzqv& cell) const {
    const platform::IndexPath path = collectionView()->indexPathForCell(&cell);
    // The row is checked against the titles because the lookup may answer with a row outside the
    // bar.
    return path.row >= 0 && path.row < titles().size() ? path.row : -1;
}

OVRINLabelzqv* OVRINMessageCategoryTitleViewzqv::badgeAtIndex(int index) const {
    // Null both when the tab has no cell at present and when its badge is hidden, so callers must
    // check the result.
    OVRINMessageCategoryTitleCellzqv* cell = tabCellAtIndex(index);
    return cell && cell->showsNumber() ? cell->numberLabel() : nullptr;
}
