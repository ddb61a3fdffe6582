/*
 * Builds the bar above a tracking list and acts as data source and delegate of its own chip strip.
 * The type string given at construction settles the height, the column titles and whether the
 * strip or the info icon shows. Categories come in later through setCategoryDataSource, which
 * selects the first and reloads the strip. A tap goes through didSelectItem, which stores the new
 * category, reloads so that cellForItem repaints the chips, and then calls categoryBlock. The
 * selection lives in m_currentCategory; a chip's own flag is just a copy made when the chip is
 * filled.
 */
#include "market/screens/quotes/tracking/OVRINTrackingHeaderViewzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Addition.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "market/screens/quotes/tracking/TrackingMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include <limits>

namespace {
namespace tracking_header_metrics = tracking_metrics::header;
} // namespace

// ---- chip ------------------------------------------------------------------------------------

void OVRINTrackingHeaderCategoryCellzqv::ovrin_onInitViews() {
    // m_label is null until this has run, and setModel and setSelectedFlag use it without a check,
    // so a chip has to be built before it is filled.
    OVRINBaseCollectionViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, theme.backgroundColor);
    setOvrin_background(contentView(), theme.backgroundColor);
    setCorner(contentView(), tracking_header_metrics::kChipCorner);
    m_label = ovrin_createLabelWithText(QString(), platform::Fonts::system(tracking_header_metrics::kChipFont, platform::FontWeight::Medium),
                                        Qt::AlignCenter);
    m_label->setTextColor(theme.subTitleColor);
    ovrin_add(contentView(), m_label);
    ovrin_makeLayouts(m_label, [](platform::ConstraintMaker& make) { make.centerX().centerY().equalTo(0); });
}

// Static, because the layout asks for sizes without having a chip at hand. The name is measured in
// kChipMeasureFont while the label draws in kChipFont, so a change to either font has to be
// weighed against the other, or names may no longer fit their chips.
QSizeF OVRINTrackingHeaderCategoryCellzqv::itemSize(const OVRINCategoryModelzqv& model) {
    const QString text = model.categoryName.isNull() ? QStringLiteral("") : model.categoryName;
    // The practically unlimited width keeps the name on one line, so the result is its full
    // natural width, however long it is.
    const QSizeF bounds = boundingRectWithfont(
        text, platform::Fonts::system(tracking_header_metrics::kChipMeasureFont, platform::FontWeight::Medium),
        QSizeF(std::numeric_limits<float>::max(), tracking_header_metrics::kBarHeight));
    return {bounds.width() + tracking_header_metrics::kChipExtraWidth, tracking_header_metrics::kChipHeight};
}

void OVRINTrackingHeaderCategoryCellzqv::setModel(const OVRINCategoryModelzqv& model) { m_label->setText(model.categoryName); }

// Both states set both colours, since a reused chip would otherwise keep the look of the category
// it showed before.
void OVRINTrackingHeaderCategoryCellzqv::setSelectedFlag(bool selected) {
    m_selectedFlag = selected;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_label->setTextColor(selected ? theme.titleColor : theme.subTitleColor);
    setOvrin_background(contentView(), selected ? OVRINThemeManagerzqv::sharedManager().market.trackingChipSelected : theme.backgroundColor);
}

// ---- header ----------------------------------------------------------------------------------

OVRINTrackingHeaderViewzqv::OVRINTrackingHeaderViewzqv(const QString& type)
    : m_current(type),
      m_showCategory(type == QLatin1String("RISE_TOP") || type == QLatin1String("FALL_TOP")) {
    // Runs after the initialisers because it reads m_current and m_showCategory. Neither has a
    // setter, so another type needs a new header.
    ovrin_setupViews();
}

void OVRINTrackingHeaderViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The strip is pinned to the top and the title bar to the bottom, each kBarHeight high. At 58
    // in all and 24 for each, 10 stay free between them; at 24 the two cover the same area, which
    // is why the strip is hidden then.
    const double height = m_showCategory ? tracking_header_metrics::kWithChipsHeight : tracking_header_metrics::kBarHeight;
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(height)));
    setOvrin_background(this, theme.backgroundColor);

    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumLineSpacing(tracking_header_metrics::kChipSpacing);
    m_collection = new platform::CollectionView(layout);
    // The identifier has to match the one in cellForItem, which casts the dequeued cell to this
    // chip class without a check.
    m_collection->registerCell(cellID<OVRINTrackingHeaderCategoryCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* chip = new OVRINTrackingHeaderCategoryCellzqv;
        chip->ovrin_build();
        return chip;
    });
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setDelegate(this);
    m_collection->setDataSource(this);
    m_collection->setContentInset(QMarginsF(tracking_header_metrics::kChipInset, 0, tracking_header_metrics::kChipInset, 0));
    m_collection->setShowsHorizontalScrollIndicator(false);
    // Dragging is off; the strip moves when didSelectItem scrolls the tapped chip to the centre.
    m_collection->setScrollEnabled(false);
    // The strip is created for every type and only hidden, so setCategoryDataSource can reload it
    // without a null check.
    m_collection->setHidden(!m_showCategory);
    ovrin_add(this, m_collection);

    m_container = new platform::View;
    setOvrin_background(m_container, theme.lightBackgroundColor);
    ovrin_add(this, m_container);

    const QStringList titles =
        OVRINTrackingManagerzqv::ovrin_headerTitlesWithType(OVRINTrackingManagerzqv::typeWithString(m_current));
    const QFont font = platform::Fonts::system(tracking_header_metrics::kTitleFont, platform::FontWeight::Medium);
    // value() gives an empty string past the end of the list, so a type with fewer than three
    // titles leaves the remaining columns blank instead of reading out of range.
    m_leftLabel = ovrin_createLabelWithText(titles.value(0), font, theme.lightTitleColor, Qt::AlignLeft);
    m_centerLabel = ovrin_createLabelWithText(titles.value(1), font, theme.lightTitleColor, Qt::AlignCenter);
    m_rightLabel = ovrin_createLabelWithText(titles.value(2), font, theme.lightTitleColor, Qt::AlignRight);
    for (platform::Label* label : {m_leftLabel, m_centerLabel, m_rightLabel})
        ovrin_add(m_container, label);

    m_infoView = new platform::View;
    m_infoLine = new platform::View;
    setOvrin_background(m_infoLine, theme.separatorColor_new);
    m_infoImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_quotation_info")));
    ovrin_add(m_container, m_infoView);
    ovrin_add(m_infoView, m_infoLine);
    ovrin_add(m_infoView, m_infoImageView);
    ::addAction(m_infoImageView, [] { showFluctuationInfo(); });
    // The icon is built and laid out for every type and merely hidden for the others, which keeps
    // the constraints below free of branches.
    m_infoView->setHidden(m_current != QLatin1String("MARKET_FLUCTUATION"));

    ovrin_makeLayouts(m_collection, [](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(0);
        make.height().equalTo(tracking_header_metrics::kBarHeight);
    });
    ovrin_makeLayouts(m_container, [](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(0);
        make.height().equalTo(tracking_header_metrics::kBarHeight);
    });
    ovrin_makeLayouts(m_leftLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(tracking_header_metrics::kTitleLeft);
        make.height().equalTo(tracking_header_metrics::kTitleHeight);
        make.centerY().equalTo(0);
    });
    // No width is set here: it follows from the children, which are chained from the left edge to
    // the right one as line, gap and icon. Removing one link of that chain leaves the width open.
    ovrin_makeLayouts(m_infoView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_leftLabel).right).offset(tracking_header_metrics::kInfoGap);
        make.centerY().equalTo(m_leftLabel);
        make.height().equalTo(tracking_header_metrics::kInfoIcon);
    });
    // A theme height of zero or less would make the divider vanish, so 1.0 takes its place; 0.5,
    // for instance, is used as it is.
    const double hairline = OVRINThemeManagerzqv::sharedManager().separatorHeight;
    ovrin_makeLayouts(m_infoLine, [hairline](platform::ConstraintMaker& make) {
        make.width().equalTo(hairline > 0 ? hairline : 1.0);
        make.height().equalTo(tracking_header_metrics::kInfoLineHeight);
        make.left().equalTo(0);
        make.centerY().equalTo(0);
    });
    ovrin_makeLayouts(m_infoImageView, [this](platform::ConstraintMaker& make) {
        make.width().height().equalTo(tracking_header_metrics::kInfoIcon);
        make.top().bottom().right().equalTo(0);
        make.left().equalTo(platform::anchors(m_infoLine).right).offset(tracking_header_metrics::kInfoGap);
    });
    // The rise and fall rows centre their mini line under this column using the literal numbers 65
    // and 103, so a change to kCentreWidth or kCentreRight has to be carried over there.
    ovrin_makeLayouts(m_centerLabel, [this](platform::ConstraintMaker& make) {
        make.top().height().equalTo(m_leftLabel);
        make.right().equalTo(-tracking_header_metrics::kCentreRight);
        make.width().equalTo(tracking_header_metrics::kCentreWidth);
    });
    ovrin_makeLayouts(m_rightLabel, [this](platform::ConstraintMaker& make) {
        make.top().height().equalTo(m_leftLabel);
        make.right().equalTo(-tracking_header_metrics::kRightInset);
    });
}

// Needs no header instance: the sheet goes on whichever controller is current at the time of the
// tap, and the icon's handler captures nothing that could be gone by then.
void OVRINTrackingHeaderViewzqv::showFluctuationInfo() {
    OVRINCommonTextSheetViewzqv* sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Market_Fluctuation")), NSLocalizedString(QStringLiteral("Market_Fluctuation_Tip")));
    sheet->showSheetViewStyleOnParentController(OVRINRouterzqv::currentViewController());
}

// The former selection is dropped even if its code is in the new list: with A and B loaded and B
// selected, loading A and B again goes back to A. An empty list clears the selection.
void OVRINTrackingHeaderViewzqv::setCategoryDataSource(const QList<OVRINCategoryModelzqv>& categories) {
    m_categories = categories;
    m_currentCategory = categories.isEmpty() ? std::nullopt : std::optional(categories.first());
    m_collection->reloadData();
}

int OVRINTrackingHeaderViewzqv::numberOfItems(platform::CollectionView&, int) { return int(m_categories.size()); }

platform::CollectionViewCell* OVRINTrackingHeaderViewzqv::cellForItem(platform::CollectionView& view,
                                                                      const platform::IndexPath& path) {
    auto* chip = static_cast<OVRINTrackingHeaderCategoryCellzqv*>(
        view.dequeueReusableCell(cellID<OVRINTrackingHeaderCategoryCellzqv>(), path));
    // value() yields a default category for a row outside the list, and sizeForItem does the same,
    // so a stale path gives a default chip rather than an invalid read.
    const OVRINCategoryModelzqv category = m_categories.value(path.row);
    chip->setModel(category);
    // By code: two categories may carry one name.
    chip->setSelectedFlag(m_currentCategory && m_currentCategory->categoryCode == category.categoryCode);
    return chip;
}

QSizeF OVRINTrackingHeaderViewzqv::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                               const platform::IndexPath& path) {
    return OVRINTrackingHeaderCategoryCellzqv::itemSize(m_categories.value(path.row));
}

// The range check comes first because at() below requires a valid row; a path outside the list
// changes and reports nothing.
void OVRINTrackingHeaderViewzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= m_categories.size())
        return;
    view.scrollToItem(path, platform::CollectionView::ScrollPosition::CenteredHorizontally, true);
    m_currentCategory = m_categories.at(path.row);
    // Reloading repaints the chip that lost the selection as well as the one that gained it.
    view.reloadData();
    // Called last, so currentCategory() already returns the new category inside the callback.
    // Tapping the selected chip again reports its code again, as nothing compares it with the
    // former one.
    if (categoryBlock)
        categoryBlock(m_currentCategory->categoryCode);
}
