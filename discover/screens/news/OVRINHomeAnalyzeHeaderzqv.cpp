/*
 * Draws a horizontal row of category chips and reports the code of the one picked. The strip holds
 * the list and the chosen index; a reload hands both to the chips, which are reused and so take
 * their whole look from what they are given. A tap and a direct call to pick run the same steps:
 * store the index, redraw, scroll, then call the filter block. Lists pass through the shared
 * cache, read when a strip is built and written when its owner sets a list.
 */
#include "discover/screens/news/OVRINHomeAnalyzeHeaderzqv.h"

#include "services/cache/OVRINCacheManager.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/news/NewsMetrics.h"
#include "discover/core/articles/OVRINCacheManager+Discover.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <limits>

namespace strip_m = news_metrics::strip;

// ---- chip --------------------------------------------------------------------------------

void OVRINHomeAnalyzeFilterCellzqv::ovrin_onInitViews() {
    OVRINBaseCollectionViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setCorner(contentView(), strip_m::kChipCorner);
    setOvrin_background(contentView(), theme.backgroundColor);
    m_textL = ovrin_createLabelWithText(QString(), platform::Fonts::system(strip_m::kChipFont, platform::FontWeight::Medium),
                                        theme.subTitleColor, Qt::AlignCenter);
    ovrin_add(contentView(), m_textL);
    ovrin_makeLayouts(m_textL, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
}

// Measures the name on one line at size 12, while the label draws it at 13 medium, so the 16 extra
// points cover that difference as well as the side padding. A name measured 40 wide gives a chip
// of 56 by 21.
QSizeF OVRINHomeAnalyzeFilterCellzqv::ovrin_itemSizeWithModel(const OVRINCategoryModelzqv& model) {
    const QSizeF bounds = boundingRectWithfont(model.categoryName.isNull() ? QStringLiteral("") : model.categoryName,
                                               platform::Fonts::system(strip_m::kMeasureFont),
                                               QSizeF(std::numeric_limits<float>::max(), strip_m::kMeasureHeight));
    return {bounds.width() + strip_m::kChipExtra, double(strip_m::kChipHeight)};
}

void OVRINHomeAnalyzeFilterCellzqv::setModel(const OVRINCategoryModelzqv& model) {
    m_model = model;
    m_textL->setText(model.categoryName);
}

// Sets both colours in either state, because a reused chip still carries those of the item it
// showed before.
void OVRINHomeAnalyzeFilterCellzqv::setSelectFlag(bool selected) {
    m_selectFlag = selected;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_textL->setTextColor(selected ? theme.titleColor : theme.lightTitleColor);
    setOvrin_background(contentView(),
                        selected ? theme.discover.stripChipSelected : theme.backgroundColor);
}

// ---- strip -------------------------------------------------------------------------------

OVRINHomeAnalyzeHeaderzqv::OVRINHomeAnalyzeHeaderzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("categoryStrip"));
    // The strip is as wide as the screen's shorter side. The view is 54 high and the white part
    // 45, which leaves a band of 9 in the lighter background under the chips.
    const int width = int(qj_shorterSide());
    setFrame(QRect(0, 0, width, strip_m::kHeight));
    setOvrin_background(this, theme.lightBackgroundColor);
    auto* strip = new platform::View;
    setOvrin_background(strip, theme.backgroundColor);
    strip->setFrame(QRect(0, 0, width, strip_m::kStripHeight));
    ovrin_add(this, strip);

    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(strip_m::kChipSpacing);
    layout->setMinimumInteritemSpacing(strip_m::kChipSpacing);
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("categoryChips"));
    m_collection->registerCell(cellID<OVRINHomeAnalyzeFilterCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* chip = new OVRINHomeAnalyzeFilterCellzqv;
        chip->ovrin_build();
        return chip;
    });
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setShowsHorizontalScrollIndicator(false);
    m_collection->setContentInset(QMarginsF(strip_m::kInset, 0, strip_m::kInset, 0));
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    m_collection->setParent(strip);
    m_collection->setFrame(strip->rect());
    m_collection->show();
    // Fills the list directly instead of through setDatas, which would write the same items back
    // to the cache. It has to come before the reload, which asks this object for its items. The
    // first chip starts out marked, but the filter block is not called for it.
    m_datas = discoverCategories(OVRINCacheManager::sharedManager());
    m_collection->reloadData();
}

// No list differs from an empty one: no list clears the items without a reload and leaves the
// cache as it was, while an empty list is drawn and cached. The chosen index is kept either way,
// so it marks a position and not a category.
void OVRINHomeAnalyzeHeaderzqv::setDatas(const std::optional<QList<OVRINCategoryModelzqv>>& datas) {
    m_datas = datas.value_or(QList<OVRINCategoryModelzqv>());
    if (!datas)
        return;
    m_collection->reloadData();
    setDiscoverCategories(OVRINCacheManager::sharedManager(), *datas);
}

int OVRINHomeAnalyzeHeaderzqv::numberOfItems(platform::CollectionView&, int) { return int(m_datas.size()); }

platform::CollectionViewCell* OVRINHomeAnalyzeHeaderzqv::cellForItem(platform::CollectionView& view,
                                                                     const platform::IndexPath& path) {
    auto* chip = static_cast<OVRINHomeAnalyzeFilterCellzqv*>(view.dequeueReusableCell(cellID<OVRINHomeAnalyzeFilterCellzqv>(), path));
    // value() gives a default model for a row outside the list, where at() would need a valid one.
    chip->setModel(m_datas.value(path.row));
    // The mark is worked out afresh for each chip from the one stored index, so two chips can't be
    // marked together.
    chip->setSelectFlag(path.row == m_selectIndex);
    return chip;
}

QSizeF OVRINHomeAnalyzeHeaderzqv::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                              const platform::IndexPath& path) {
    // at() below requires a valid row, so any other row gets a default size.
    if (path.row < 0 || path.row >= m_datas.size())
        return {};
    return OVRINHomeAnalyzeFilterCellzqv::ovrin_itemSizeWithModel(m_datas.at(path.row));
}

void OVRINHomeAnalyzeHeaderzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) { pick(path.row); }

// The index is stored before it is checked. With 5 items, pick(7) leaves no chip marked, scrolls
// nowhere and reports nothing. Picking the chip already chosen reports its code again.
void OVRINHomeAnalyzeHeaderzqv::pick(int index) {
    m_selectIndex = index;
    // Needs the new index in place, since cellForItem compares each row with it.
    m_collection->reloadData();
    if (index >= 0 && index < m_datas.size())
        m_collection->scrollToItem(platform::IndexPath(0, index), platform::CollectionView::ScrollPosition::CenteredHorizontally, true);
    // Runs last, so the mark and the scroll are already under way when the owner reacts, for
    // example by giving a new list.
    if (m_filterBlock && index >= 0 && index < m_datas.size())
        m_filterBlock(m_datas.at(index).categoryCode);
}
