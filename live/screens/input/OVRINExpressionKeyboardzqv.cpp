/*
 * Builds the expression keyboard and turns its taps into edits of the bound text field or into
 * messages. One object is data source and delegate of two collection views, the grid of
 * expressions and the strip of tabs, and tells them apart by address. m_current picks the page:
 * selectType sets it and reloads both views, and the item count, the cells and selectItem then
 * follow it. Emojis and Delete act on the field, while Send and the custom expressions go through
 * the message callback.
 */
#include "live/screens/input/OVRINExpressionKeyboardzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Base64.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "live/core/manager/OVRINLivingManagerzqv.h"
#include "live/screens/input/LiveInputMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/input/NSString+Emoji.h"

namespace {

namespace keyboard_m {
constexpr int kBaseHeight = 225, kGridTop = 20, kGridBottom = 52, kItem = 26, kLineSpacing = 15, kColumns = 7;
// The grid's bottom inset of 30 exceeds the key height of 25, so the last row can be scrolled
// clear of the keys lying over the grid's lower edge.
constexpr int kInset = 15, kGridBottomInset = 30, kKeyWidth = 44, kKeyHeight = 25, kKeyGap = 10;
constexpr int kStripAbove = 32, kTabWidth = 30, kTabHeight = 20, kTabIcon = 15, kTabRadius = 10;
constexpr double kKeyRadius = 12.5;
inline QColor selectedTab() { return OVRINThemeManagerzqv::sharedManager().live.expressionTabSelected; }
} // namespace keyboard_m
using namespace keyboard_m;

const QString kExpressionCellID = QStringLiteral("OVRINExpressionCellzqv");
const QString kExpressionTypeCellID = QStringLiteral("OVRINExpressionTypeCellzqv");

// One expression of the grid: an emoji as text, or a custom expression's picture.
class OVRINExpressionCellzqv : public platform::CollectionViewCell {
public:
    OVRINExpressionCellzqv() {
        m_textLabel = new platform::Label;
        m_textLabel->setFont(platform::Fonts::system(live_input_metrics::kExpressionKeyboardTextLabelFont));
        m_textLabel->setTextAlignment(Qt::AlignCenter);
        contentView()->addSubview(m_textLabel);
        m_imageView = new platform::ImageView;
        m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
        contentView()->addSubview(m_imageView);
    }
    // This and setExpressionImageName each show one view and hide the other, since a reused cell
    // may still hold the content of the other page.
    void setEmojiText(const QString& text) {
        m_textLabel->setText(text);
        m_textLabel->setHidden(false);
        m_imageView->setHidden(true);
    }
    void setExpressionImageName(const QString& name) {
        m_imageView->setImage(platform::Images::named(name));
        m_imageView->setHidden(false);
        m_textLabel->setHidden(true);
    }

protected:
    void layoutSubviews() override {
        platform::CollectionViewCell::layoutSubviews();
        m_textLabel->setGeometry(contentView()->rect());
        m_imageView->setGeometry(contentView()->rect());
    }

private:
    platform::Label* m_textLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
};

// One tab of the page strip.
class OVRINExpressionTypeCellzqv : public platform::CollectionViewCell {
public:
    OVRINExpressionTypeCellzqv() {
        contentView()->setCornerRadius(kTabRadius);
        contentView()->setClipsToBounds(true);
        m_imageView = new platform::ImageView;
        m_imageView->setContentMode(platform::ContentMode::ScaleAspectFit);
        contentView()->addSubview(m_imageView);
    }
    void handle(const OVRINExpressionTypeModelzqv& model, bool isSelected) {
        m_imageView->setImage(platform::Images::named(model.imageName));
        // Both cases set a colour, because a reused cell may have been the selected tab before.
        contentView()->setBackgroundColor(isSelected ? selectedTab() : QColor(Qt::white));
    }

protected:
    void layoutSubviews() override {
        platform::CollectionViewCell::layoutSubviews();
        const QRect r = contentView()->rect();
        // QRect::center rounds down in whole points: in a 30x20 tab it is (14, 9), so the icon of
        // 15 starts at (7, 2), with 8 left free on the right and 3 below.
        m_imageView->setGeometry(r.center().x() - kTabIcon / 2, r.center().y() - kTabIcon / 2, kTabIcon, kTabIcon);
    }

private:
    platform::ImageView* m_imageView = nullptr;
};

} // namespace

OVRINExpressionTypeModelzqv OVRINExpressionTypeModelzqv::emojiModel() {
    return {Kind::Emoji, QStringLiteral("ovrin_image_living_emoji_bottom")};
}

OVRINExpressionTypeModelzqv OVRINExpressionTypeModelzqv::ovrin_customExpression1Model() {
    return {Kind::Custom1, QStringLiteral("ovrin_image_expression_custom_0")};
}

namespace {
// The page last chosen: the keyboard opens on it again.
int& expressionKeyboardPage() {
    // Kept outside the keyboard object, so the choice outlasts a keyboard that is destroyed with
    // its field.
    static int page = 0;
    return page;
}
} // namespace

OVRINExpressionKeyboardzqv& OVRINExpressionKeyboardzqv::keyboard() {
    // An input view goes with the field it was given to: made again when that happened.
    static QPointer<OVRINExpressionKeyboardzqv> shared;
    // The QPointer turns null when the keyboard is destroyed. A new one starts without a field or
    // a callback, so both have to be bound again, and a reference from an earlier call must not be
    // kept beyond that point.
    if (!shared)
        shared = new OVRINExpressionKeyboardzqv;
    return *shared;
}

// The order matters: currentModel reads m_types, so the pages must exist before anything asks for
// the current one, and selectType reloads and hides views that setupViews creates.
OVRINExpressionKeyboardzqv::OVRINExpressionKeyboardzqv() {
    const OVRINLivingManagerzqv& manager = OVRINLivingManagerzqv::sharedManager();
    // Without an emoji list the page is simply empty, and selectItem then rejects every index.
    m_emojis = manager.emojis().value_or(QStringList{});
    // Names and codes are matched by index: the picture at position 3 of the grid sends the code
    // at position 3. Both lists must keep the same order.
    m_customExpressions_1 = manager.customExpression1ImageNames();
    m_customExpressions_1_code = manager.customExpression1Codes();
    m_types = {OVRINExpressionTypeModelzqv::emojiModel(), OVRINExpressionTypeModelzqv::ovrin_customExpression1Model()};
    setupViews();
    selectType(expressionKeyboardPage());
}

void OVRINExpressionKeyboardzqv::setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    // The safe area is added below the 225 points of content; layoutSubviews takes the same amount
    // off again, so the two must change together.
    resize(w, kBaseHeight + int(ZQHDeviceInfo::safeAreaBottomAdapter(0)));
    setBackgroundColor(Qt::white);
    m_topLine = new platform::View;
    m_topLine->setBackgroundColor(theme.separatorColor);
    addSubview(m_topLine);

    auto* grid = new platform::CollectionFlowLayout;
    grid->setItemSize(QSizeF(kItem, kItem));
    grid->setMinimumLineSpacing(kLineSpacing);
    // Shares out what seven items and both insets leave of the width, then gives back a point per
    // gap so that rounding cannot push the seventh item to the next row. At a width of 375 this is
    // (375 - 182 - 30) / 6 - 1, about 26.2, and the row keeps 6 points spare.
    grid->setMinimumInteritemSpacing((w - kColumns * kItem - 2 * kInset) / double(kColumns - 1) - 1);
    grid->setSectionInset(QMarginsF(kInset, 0, kInset, kGridBottomInset));
    m_expressCollection = new platform::CollectionView(grid);
    m_expressCollection->setBackgroundColor(Qt::white);
    m_expressCollection->registerCell(kExpressionCellID, [] { return new OVRINExpressionCellzqv; });
    m_expressCollection->setDataSource(this);
    m_expressCollection->setDelegate(this);
    addSubview(m_expressCollection);

    m_buttonContainer = new platform::View;
    m_buttonContainer->setBackgroundColor(Qt::white);
    m_deleteB = new platform::Button;
    m_deleteB->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_delete")));
    m_deleteB->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([this] { deleteTapped(); }));
    m_buttonContainer->addSubview(m_deleteB);
    m_sendB = new platform::Button;
    m_sendB->setTitle(QStringLiteral(" ") + NSLocalizedString(QStringLiteral("Btn_Send")) + QStringLiteral(" "));
    m_sendB->setTitleColor(Qt::white);
    m_sendB->setFont(platform::Fonts::system(live_input_metrics::kExpressionKeyboardSendBFont, platform::FontWeight::Medium));
    m_sendB->setBackgroundColor(theme.themeAuxiliaryColor);
    m_sendB->setCornerRadius(kKeyRadius);
    m_sendB->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([this] { sendTapped(); }));
    m_buttonContainer->addSubview(m_sendB);
    // Added after the grid, so the keys lie above it where the two overlap.
    addSubview(m_buttonContainer);

    m_bottomLine = new platform::View;
    m_bottomLine->setBackgroundColor(theme.separatorColor);
    addSubview(m_bottomLine);
    auto* strip = new platform::CollectionFlowLayout;
    strip->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    strip->setItemSize(QSizeF(kTabWidth, kTabHeight));
    strip->setMinimumLineSpacing(kLineSpacing);
    strip->setMinimumInteritemSpacing(0);
    strip->setSectionInset(QMarginsF(kInset, 0, kInset, 0));
    m_expressTypeCollection = new platform::CollectionView(strip);
    m_expressTypeCollection->setBackgroundColor(Qt::white);
    m_expressTypeCollection->registerCell(kExpressionTypeCellID, [] { return new OVRINExpressionTypeCellzqv; });
    m_expressTypeCollection->setDataSource(this);
    m_expressTypeCollection->setDelegate(this);
    addSubview(m_expressTypeCollection);
}

void OVRINExpressionKeyboardzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width(), h = height();
    const int bottom = int(ZQHDeviceInfo::safeAreaBottomAdapter(0));
    // A separator thinner than one point would be cut to 0 by the conversion and vanish, hence the
    // minimum of 1.
    const int line = std::max(1, int(OVRINThemeManagerzqv::sharedManager().separatorHeight));
    m_topLine->setGeometry(0, 0, w, line);
    // At the height given in setupViews the safe area cancels out and the grid is 225 - 20 - 52 =
    // 153 high.
    m_expressCollection->setGeometry(0, kGridTop, w, h - kGridTop - kGridBottom - bottom);
    const int containerWidth = 2 * kKeyWidth + kKeyGap;
    // QRect::bottom is the last row inside the rectangle, so 1 is added to get the edge: a grid
    // from 20 with height 153 ends at 173, and the keys start at 148.
    m_buttonContainer->setGeometry(w - kInset - containerWidth, m_expressCollection->geometry().bottom() + 1 - kKeyHeight,
                                   containerWidth, kKeyHeight);
    m_deleteB->setGeometry(0, 0, kKeyWidth, kKeyHeight);
    m_sendB->setGeometry(kKeyWidth + kKeyGap, 0, kKeyWidth, kKeyHeight);
    m_bottomLine->setGeometry(0, h - kStripAbove - bottom, w, line);
    m_expressTypeCollection->setGeometry(0, h - kStripAbove - bottom + line, w, kStripAbove - line);
}

void OVRINExpressionKeyboardzqv::selectType(int index) {
    // An index outside the pages changes nothing, which keeps m_current valid for the unchecked
    // lookup in currentModel.
    if (index < 0 || index >= m_types.size())
        return;
    m_current = index;
    expressionKeyboardPage() = index;
    // Delete and Send belong to typing, so they go away on the page whose expressions are sent at
    // once.
    m_buttonContainer->setHidden(currentModel().type != OVRINExpressionTypeModelzqv::Kind::Emoji);
    // Both reloads come after m_current is set, because the counts, the cells and the highlighted
    // tab are read from it.
    m_expressCollection->reloadData();
    m_expressTypeCollection->reloadData();
}

// What a tap does depends on the current page. An index outside the list is ignored, as is an
// emoji without a bound field or a custom expression without a callback.
void OVRINExpressionKeyboardzqv::selectItem(int index) {
    if (currentModel().type == OVRINExpressionTypeModelzqv::Kind::Emoji) {
        if (index < 0 || index >= m_emojis.size() || !m_inputResponder)
            return;
        // The field's own insertion: at its cursor, and observers of the field are told
        // of the change as for typed text.
        m_inputResponder->insertText(emojiDecode(m_emojis.at(index)));
        return;
    }
    // A custom expression is a message of its own; the field keeps its text.
    if (index >= 0 && index < m_customExpressions_1_code.size() && m_messageBlock)
        m_messageBlock(qj_stringByURLEncode(m_customExpressions_1_code.at(index)));
}

void OVRINExpressionKeyboardzqv::deleteTapped() {
    // The field is held by a QPointer, so one destroyed since it was bound reads as null here.
    if (m_inputResponder)
        m_inputResponder->deleteBackward();
}

// Hands over the field's text as it stands, without the percent-encoding that custom expressions
// get. An empty text is passed on too, also when no field is bound, and the field is not cleared
// here, so the callback has to deal with both.
void OVRINExpressionKeyboardzqv::sendTapped() {
    if (m_messageBlock)
        m_messageBlock(m_inputResponder ? m_inputResponder->text() : QString());
}

int OVRINExpressionKeyboardzqv::numberOfItems(platform::CollectionView& view, int) {
    if (&view == m_expressTypeCollection)
        return int(m_types.size());
    return int(currentModel().type == OVRINExpressionTypeModelzqv::Kind::Emoji ? m_emojis.size()
                                                                               : m_customExpressions_1.size());
}

platform::CollectionViewCell* OVRINExpressionKeyboardzqv::cellForItem(platform::CollectionView& view,
                                                                     const platform::IndexPath& path) {
    if (&view == m_expressTypeCollection) {
        // The cast is unchecked: it holds because setupViews registers this cell type under the
        // same identifier. The same goes for the grid's cell below.
        auto* cell = static_cast<OVRINExpressionTypeCellzqv*>(view.dequeueReusableCell(kExpressionTypeCellID, path));
        // The highlight comes from m_current and not from the collection view's own selection.
        cell->handle(m_types.at(path.item()), path.item() == m_current);
        return cell;
    }
    auto* cell = static_cast<OVRINExpressionCellzqv*>(view.dequeueReusableCell(kExpressionCellID, path));
    // Decoded by the same function as in selectItem, so the grid shows what a tap types. An index
    // past the list gives an empty string through value().
    if (currentModel().type == OVRINExpressionTypeModelzqv::Kind::Emoji)
        cell->setEmojiText(emojiDecode(m_emojis.value(path.item())));
    else
        cell->setExpressionImageName(m_customExpressions_1.value(path.item()));
    return cell;
}

void OVRINExpressionKeyboardzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    // The view's own selection is dropped at once, since the chosen tab is kept in m_current and a
    // grid item is only an action.
    view.deselectItem(path, false);
    if (&view == m_expressTypeCollection)
        selectType(path.item());
    else
        selectItem(path.item());
}
