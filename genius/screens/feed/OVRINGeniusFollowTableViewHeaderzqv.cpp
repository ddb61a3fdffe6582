/*
 * Keeps the state of the filter chips and reports taps on them to the page that owns the bar. The
 * chips live in m_dataSource, which the collection view reads through this view for counts, sizes
 * and cells. A tap passes from didSelectItem() to selectChip(), which changes the marks and calls
 * catBlock or block. While m_chipsShown is false the bar reports no items, and showChips() ends
 * that wait. The owner answers a category choice through updateModel().
 */
#include "genius/screens/feed/OVRINGeniusFollowTableViewHeaderzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "genius/screens/feed/FeedStyle.h"
#include "genius/screens/feed/OVRINGeniusFilterCellzqv.h"
#include "platform/core/AppState.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <utility>

namespace {
namespace style = feed_style;
}

// The order counts: updateModel() writes to index 0, so the instrument chip has to stay first.
OVRINGeniusFollowTableViewHeaderzqv::OVRINGeniusFollowTableViewHeaderzqv()
    : m_dataSource{OVRINGeniusFilterModelzqv::all(), OVRINGeniusFilterModelzqv::recommend(),
                   OVRINGeniusFilterModelzqv::time(), OVRINGeniusFilterModelzqv::profit(),
                   OVRINGeniusFilterModelzqv::follows()} {
    platform::AppState& app = platform::AppState::shared();
    if (app.isAwaitingFirstFrame()) {
        // Set before ovrin_setupViews() attaches the data source, so that numberOfItems() answers
        // 0 from the first time it is asked and no chip is measured.
        m_chipsShown = false;
        app.afterFirstFrame(platform::guarded(this, [this] { showChips(); }));
    }
    ovrin_setupViews();
}

// The flag goes up before the reload because numberOfItems() reads it. A second call finds it
// already true and returns, so the deferred call and an earlier one from the page do not reload
// twice.
void OVRINGeniusFollowTableViewHeaderzqv::showChips() {
    if (std::exchange(m_chipsShown, true))
        return;
    m_collection->reloadData();
}

// The switch has no default, which lets the compiler warn when a new sort is added without its
// condition.
QString OVRINGeniusFollowTableViewHeaderzqv::filterType(GeniusFeedSort type) {
    switch (type) {
    case GeniusFeedSort::Time:
        return QStringLiteral("TIME");
    case GeniusFeedSort::Profit:
        return QStringLiteral("PROFIT");
    case GeniusFeedSort::Followers:
        return QStringLiteral("PEOPLE");
    case GeniusFeedSort::Recommended:
        return QStringLiteral("SCORE");
    }
    return QString(QLatin1String(""));
}

void OVRINGeniusFollowTableViewHeaderzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("geniusFilterBar"));
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(style::kBarHeight)));
    setBackgroundColor(theme.backgroundColor);
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    // In a horizontal flow a line is a column, so this is the gap between neighbouring chips. Two
    // chips in one column would need 20 + 44 + 20 = 84 points of a bar 44 high.
    layout->setMinimumLineSpacing(style::kChipSpacing);
    // One chip per column of the bar.
    layout->setMinimumInteritemSpacing(style::kBarHeight);
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("geniusFilterChips"));
    m_collection->registerCell(cellID<OVRINGeniusFilterCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* chip = new OVRINGeniusFilterCellzqv;
        chip->ovrin_build();
        return chip;
    });
    m_collection->registerCell(cellID<OVRINGeniusFilterArrowCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* chip = new OVRINGeniusFilterArrowCellzqv;
        chip->ovrin_build();
        return chip;
    });
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setShowsHorizontalScrollIndicator(false);
    m_collection->setContentInset(QMarginsF(theme.xPadding, 0, theme.xPadding, 0));
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    ovrin_add(this, m_collection);
    ovrin_makeLayouts(m_collection, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });
    SkeletonPlaceholder::configure(m_collection, SkeletonConfiguration{.rowCount = 1, .rowHeights = {style::kSkeletonChipHeight}});
}

// Neither callback is called, so the owner can use this inside its own handling of a choice. While
// the chips wait the model is only stored, and showChips() draws it later.
void OVRINGeniusFollowTableViewHeaderzqv::updateModel(const OVRINGeniusFilterModelzqv& model) {
    m_dataSource[0] = model;
    if (m_chipsShown)
        m_collection->reloadData();
}

int OVRINGeniusFollowTableViewHeaderzqv::numberOfItems(platform::CollectionView&, int) {
    return m_chipsShown ? int(m_dataSource.size()) : 0;
}

platform::CollectionViewCell* OVRINGeniusFollowTableViewHeaderzqv::cellForItem(platform::CollectionView& view,
                                                                               const platform::IndexPath& path) {
    const OVRINGeniusFilterModelzqv& model = m_dataSource.at(path.item());
    const QString identifier =
        model.showArrow ? cellID<OVRINGeniusFilterArrowCellzqv>() : cellID<OVRINGeniusFilterCellzqv>();
    // The cast holds for both identifiers because the arrow chip derives from the plain one, and
    // the virtual setModel() then fills in the right kind.
    auto* chip = static_cast<OVRINGeniusFilterCellzqv*>(view.dequeueReusableCell(identifier, path));
    chip->setModel(model);
    return chip;
}

QSizeF OVRINGeniusFollowTableViewHeaderzqv::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                                        const platform::IndexPath& path) {
    return OVRINGeniusFilterCellzqv::ovrin_itemSizeWithModel(m_dataSource.at(path.item()));
}

void OVRINGeniusFollowTableViewHeaderzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    view.deselectItem(path, false);
    selectChip(path.item());
}

// The three cases are the instrument chip, a sort already chosen and a new sort. With recommended
// (index 1) chosen, a tap on 3 clears the other sort marks, marks profit and sends "PROFIT"; a
// second tap on 3 clears it and sends "TIME". An index outside the list does nothing.
void OVRINGeniusFollowTableViewHeaderzqv::selectChip(int index) {
    if (index < 0 || index >= m_dataSource.size())
        return;
    OVRINGeniusFilterModelzqv& chip = m_dataSource[index];
    if (chip.showArrow) {
        // The arrow stays up until updateModel() puts in a model with another mark. The sort marks
        // are left alone, as the category and the sort apply together.
        chip.selected = true;
        if (catBlock)
            catBlock(chip);
    } else if (chip.selected) {
        // Tapping the chosen sort again drops it: no sort chip is chosen then, and the feed
        // falls back to the time order. The bar stays where it is.
        chip.selected = false;
        m_collection->reloadData();
        if (block)
            block(filterType(GeniusFeedSort::Time));
        return;
    } else {
        // Chips with an arrow are skipped so that a change of sort keeps the chosen category
        // marked.
        for (OVRINGeniusFilterModelzqv& other : m_dataSource)
            if (!other.showArrow)
                other.selected = false;
        chip.selected = true;
        if (block)
            block(filterType(chip.type));
    }
    m_collection->reloadData();
    m_collection->scrollToItem(platform::IndexPath{0, index}, platform::CollectionView::ScrollPosition::CenteredHorizontally,
                               true);
}
