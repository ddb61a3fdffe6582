/*
 * Shows the market categories as a grid and turns a tap into a single choice. The owner hands over
 * the entries with setModels(); the collection view then asks this view, its data source and
 * delegate, for counts and cells. A tap goes through didSelectItem() to pickItem(), which moves
 * the selected mark within m_models, redraws and calls block. The mark lives in the models, not in
 * the collection view, so a redraw is needed after each change of m_models.
 */
#include "genius/screens/feed/OVRINGeniusFollowFilterViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/feed/FeedStyle.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINLeftAlignFlowLayoutzqv.h"

namespace {
namespace style = feed_style;
}

// On a screen whose shorter side is 375 an entry is (375 - 77) / 4 = 74.5 wide. Four of them take
// 298, the three gaps 36 and the side insets 40, together 374, so a row fits with one point to
// spare. Widening a gap or an inset without raising kPopUpItemsInset would push the fourth entry
// to the next row.
QSizeF OVRINGeniusFilterViewCellzqv::itemSize() {
    return QSizeF((qj_shorterSide() - style::kPopUpItemsInset) / 4, style::kChipHeight);
}

void OVRINGeniusFilterViewCellzqv::ovrin_onInitViews() {
    platform::View* content = contentView();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    content->setBackgroundColor(theme.lightBackgroundColor);
    content->setCornerRadius(style::kChipCorner);
    content->setBorderWidth(style::kPopUpItemBorder);
    content->setClipsToBounds(true);
    m_textL = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kChipFont, platform::FontWeight::Medium),
                                        Qt::AlignCenter);
    m_textL->setObjectName(QStringLiteral("categoryText"));
    m_textL->setAdjustsFontSizeToFitWidth(true);
    ovrin_add(content, m_textL);
    ovrin_makeLayouts(m_textL, [content](platform::ConstraintMaker& make) { make.edges().equalTo(content); });
}

// The border is always there and only its colour changes: an unselected entry takes the theme's
// background colour, so selecting one does not shift the layout.
void OVRINGeniusFilterViewCellzqv::setModel(const OVRINGeniusCategoryFilterModelzqv& model) {
    ovrin_build();
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_textL->setText(model.model.categoryName);
    m_textL->setTextColor(model.selected ? theme.titleColor : theme.lightTitleColor);
    contentView()->setBorderColor(model.selected ? theme.titleColor : theme.backgroundColor);
}

OVRINGeniusFollowFilterViewzqv::OVRINGeniusFollowFilterViewzqv() { ovrin_setupViews(); }

void OVRINGeniusFollowFilterViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("geniusCategoryPopUp"));
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(style::kPopUpHeight)));
    setBackgroundColor(theme.backgroundColor);

    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor_new);
    ovrin_add(this, line);
    ovrin_makeLayouts(line, [this, &theme](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(this);
        make.height().equalTo(theme.separatorHeight);
    });

    // Four to a row, the last row from the left.
    auto* layout = new OVRINLeftAlignFlowLayoutzqv;
    layout->setItemSize(OVRINGeniusFilterViewCellzqv::itemSize());
    layout->setMinimumLineSpacing(style::kPopUpRowSpacing);
    layout->setMinimumInteritemSpacing(style::kPopUpItemSpacing);
    // The rows start 15 points down: the first two end at 35 and 75, and a third would begin at
    // 95, so most of it lies below the 106-point view until the grid is scrolled.
    layout->setSectionInset(QMarginsF(style::kPopUpSide, style::kPopUpTop, style::kPopUpSide, 0));
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("geniusCategoryGrid"));
    m_collection->setBackgroundColor(Qt::white);
    // cellForItem() casts the dequeued cell without a check, so this identifier has to stay
    // registered with this cell type.
    m_collection->registerCell(cellID<OVRINGeniusFilterViewCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* cell = new OVRINGeniusFilterViewCellzqv;
        cell->ovrin_build();
        return cell;
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    ovrin_add(this, m_collection);
    ovrin_makeLayouts(m_collection, [this, line](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(line).bottom);
    });
}

// Replaces the entries together with their selected marks, so the choice shown afterwards is the
// one the new models carry. block is not called.
void OVRINGeniusFollowFilterViewzqv::setModels(const QList<OVRINGeniusCategoryFilterModelzqv>& models) {
    m_models = models;
    m_collection->reloadData();
}

int OVRINGeniusFollowFilterViewzqv::numberOfItems(platform::CollectionView&, int) { return int(m_models.size()); }

platform::CollectionViewCell* OVRINGeniusFollowFilterViewzqv::cellForItem(platform::CollectionView& view,
                                                                          const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINGeniusFilterViewCellzqv*>(
        view.dequeueReusableCell(cellID<OVRINGeniusFilterViewCellzqv>(), path));
    cell->setModel(m_models.at(path.item()));
    return cell;
}

// The collection view's own selection is dropped at once, since the chosen look comes from the
// model's selected mark.
void OVRINGeniusFollowFilterViewzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    view.deselectItem(path, false);
    pickItem(path.item());
}

// Every mark is cleared before the new one is set, so one entry at most is selected. With entry 0
// marked, picking 2 leaves only 2 marked. Picking the marked entry again still redraws and reports
// it. block runs last, when the models and the grid already show the new choice.
void OVRINGeniusFollowFilterViewzqv::pickItem(int index) {
    if (index < 0 || index >= m_models.size())
        return;
    for (OVRINGeniusCategoryFilterModelzqv& model : m_models)
        model.selected = false;
    m_models[index].selected = true;
    m_collection->reloadData();
    if (block)
        block(m_models.at(index));
}
