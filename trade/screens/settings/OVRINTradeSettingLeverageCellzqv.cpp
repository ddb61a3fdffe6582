/*
 * Shows the leverage options as a grid inside one table row and reports a tap on an option that is
 * not current. The host passes the options to setDatasource(), which reloads the grid; the grid
 * then asks this cell, its data source and delegate, for the count and the cells. The row's height
 * is not measured from the grid but computed by ovrin_calculateRowHeightWithItemCount(), so that
 * formula and the constraints in ovrin_onInitViews() have to agree.
 */
#include "trade/screens/settings/OVRINTradeSettingLeverageCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/settings/OVRINLeverageCollectionViewCellzqv.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINTradeSettingLeverageCellzqv::OVRINTradeSettingLeverageCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

double OVRINTradeSettingLeverageCellzqv::ovrin_calculateRowHeightWithItemCount(qsizetype count) {
    using namespace settings_metrics;
    // Rounds up to whole grid rows of four: 4 options give 3 / 4 + 1 = 1 row, 5 give 4 / 4 + 1 =
    // 2. An empty list also gives one, as -1 / 4 is 0 in signed division, so the row keeps its
    // height while the options are still loading.
    const qsizetype rows = (count - 1) / kRowColumns + 1;
    // There is one gap fewer than there are grid rows. With the 44 + 40 per row noted in the
    // header, 4 options make 84 and 5 make 124.
    return kRowGridTop + kRowItemHeight * rows + kRowGap * (rows - 1) + kRowGridBottom;
}

void OVRINTradeSettingLeverageCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    using namespace settings_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Leverage_Adjust")),
                                             platform::Fonts::system(kRowTitleFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft);
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Vertical);
    // The width left after the insets and gaps is split evenly among the columns, so kRowSideLoss
    // has to cover what the spacing and section insets below take up.
    layout->setItemSize(QSizeF((qj_shorterSide() - kRowSideLoss) / kRowColumns, kRowItemHeight));
    layout->setMinimumInteritemSpacing(kRowGap);
    layout->setMinimumLineSpacing(kRowGap);
    layout->setSectionInset(QMarginsF(kRowInset, 0, kRowInset, 0));
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("leverageGrid"));
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->registerCell<OVRINLeverageCollectionViewCellzqv>(OVRINLeverageCollectionViewCellzqv::cellID());
    ovrin_add(contentView(), m_titleLabel);
    ovrin_add(contentView(), m_collection);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kRowInset);
        make.top().equalTo(contentView()).offset(kRowTitleTop);
        make.height().equalTo(kRowTitleHeight);
    });
    ovrin_makeLayouts(m_collection, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(contentView());
        make.top().equalTo(contentView()).offset(kRowGridTop);
        // The grid gets what the row height leaves between these two margins, the same two that
        // the height formula adds.
        make.bottom().equalTo(contentView()).offset(-kRowGridBottom);
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
}

void OVRINTradeSettingLeverageCellzqv::setDatasource(QList<OVRINLeverageModelPtr> options) {
    // Stored even when the grid does not exist yet; once made, it reads the list through
    // numberOfItems().
    m_datasource = std::move(options);
    if (m_collection)
        m_collection->reloadData();
}

int OVRINTradeSettingLeverageCellzqv::numberOfItems(platform::CollectionView&, int) { return int(m_datasource.size()); }

platform::CollectionViewCell* OVRINTradeSettingLeverageCellzqv::cellForItem(platform::CollectionView& view,
                                                                            const platform::IndexPath& path) {
    using namespace settings_metrics;
    auto* cell = static_cast<OVRINLeverageCollectionViewCellzqv*>(
        view.dequeueReusableCell(OVRINLeverageCollectionViewCellzqv::cellID(), path));
    // value() yields a null model for a row outside the list, which shows as an empty option
    // instead of failing.
    cell->setModel(m_datasource.value(path.row));
    // The cell starts with the general option colours and radius, so this row's own are set each
    // time a cell is handed out.
    cell->setNormalBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.settingLeverageOption);
    cell->setNormalTextColor(OVRINThemeManagerzqv::sharedManager().trade.settingLeverageOptionText);
    cell->setBackgroundCornerRadius(kRowOptionRadius);
    return cell;
}

void OVRINTradeSettingLeverageCellzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    // Guards at(), which must not be called with an index outside the list.
    if (path.row < 0 || path.row >= m_datasource.size())
        return;
    const OVRINLeverageModelPtr option = m_datasource.at(path.row);
    // The current option is already in force, so a tap on it causes no request.
    if (option->current)
        return;
    if (leverageChangeBlock)
        leverageChangeBlock(option);
}
