/*
 * Builds the share strip and reports taps through two callbacks. The constructor first collects
 * the usable platforms into m_datas, then creates the heading, the row and the cancel button. The
 * row reads m_datas through the data source methods, and a tap is turned back into a platform type
 * through the same list. A change to m_datas after construction therefore needs a reload of the
 * row.
 */
#include "surfaces/bases/share/OVRINShareViewzqv.h"

#include "surfaces/bases/share/OVRINShareItemCellzqv.h"
#include "surfaces/bases/share/ShareMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <cmath>

OVRINShareViewzqv::OVRINShareViewzqv(QWidget* parent) : platform::View(parent) {
    setObjectName(QStringLiteral("shareView"));
    // The list is filled before the collection gets its data source, so the row finds its tiles
    // from its first query on.
    ovrin_handleDatas();
    ovrin_setupViews();
}

void OVRINShareViewzqv::ovrin_handleDatas() {
    m_datas.clear();
    // Types that are not installed leave no gap, so a tile's position is not its type: if only
    // type 1 is absent, the tile at index 1 has type 2.
    for (unsigned type = 0; type <= unsigned(OVRINShareType::More); ++type) {
        OVRINShareItemModelzqv model(type);
        if (model.installed())
            m_datas.append(model);
    }
}

void OVRINShareViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    // The strip sizes itself here, and its owner only moves it. A bottom safe area of 34 gives 154
    // + 34 = 188 points.
    resize(int(std::lround(qj_shorterSide())), int(std::lround(share_metrics::kPanelHeight + ZQHDeviceInfo::safeAreaBottomAdapter(0))));

    m_titleLabel = new platform::Label(this);
    m_titleLabel->setText(NSLocalizedString(QStringLiteral("Poster_Share_To")));
    m_titleLabel->setFont(platform::Fonts::system(share_metrics::kHeadingFont));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    auto* layout = new platform::CollectionFlowLayout;
    layout->setItemSize(OVRINShareItemCellzqv::itemSize());
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    // Tiles stand edge to edge; the space between icons comes from the tile width alone.
    layout->setMinimumLineSpacing(0);
    m_collection = new platform::CollectionView(layout, this);
    m_collection->setObjectName(QStringLiteral("shareRow"));
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setContentInset(QMarginsF(share_metrics::kRowSideInset, 0, share_metrics::kRowSideInset, 0));
    m_collection->registerCell<OVRINShareItemCellzqv>(cellID<OVRINShareItemCellzqv>());
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);

    m_cancelButton = createButtonWithText(NSLocalizedString(QStringLiteral("Poster_Unshare")), theme.subTitleColor,
                                          platform::Fonts::system(share_metrics::kCancelFont, platform::FontWeight::Semibold),
                                          [this](platform::Button*) {
                                              // The block is looked up at the tap, not when the
                                              // button is made, so the owner can set it after
                                              // construction.
                                              if (unshareBlock)
                                                  unshareBlock();
                                          });
    m_cancelButton->setParent(this);
    m_cancelButton->sizeToFit();
    // Run once by hand so that the children have their frames as soon as the constructor ends.
    layoutSubviews();
}

// Also runs from the constructor's last step, so it relies on all three children existing. The row
// covers 37 to 101 and the cancel button 37 + 64 + 15 = 116 to 136, which leaves 18 of the 154
// points free above the safe area.
void OVRINShareViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width();
    const int headingHeight = m_titleLabel->sizeHint().height();
    m_titleLabel->setGeometry(share_metrics::kHeadingLeft, share_metrics::kHeadingTop, w - 2 * share_metrics::kHeadingLeft, headingHeight);
    m_collection->setGeometry(0, share_metrics::kRowTop, w, share_metrics::kRowHeight);
    const int cancelWidth = m_cancelButton->sizeHint().width();
    m_cancelButton->setGeometry((w - cancelWidth) / 2, share_metrics::kRowTop + share_metrics::kRowHeight + share_metrics::kCancelGap, cancelWidth, share_metrics::kCancelHeight);
}

// Removes by type, not by index, as the tile's place depends on what is installed. If there is no
// such tile the list stays as it was, so a second call does no harm.
void OVRINShareViewzqv::removeInstagram() {
    m_datas.removeIf([](const OVRINShareItemModelzqv& model) { return model.type() == unsigned(OVRINShareType::Instagram); });
    m_collection->reloadData();
}

int OVRINShareViewzqv::numberOfItems(platform::CollectionView&, int) { return int(m_datas.size()); }

platform::CollectionViewCell* OVRINShareViewzqv::cellForItem(platform::CollectionView& view,
                                                           const platform::IndexPath& path) {
    // The unchecked cast holds because OVRINShareItemCellzqv is the class registered under this
    // same identifier in ovrin_setupViews.
    auto* cell = static_cast<OVRINShareItemCellzqv*>(view.dequeueReusableCell(cellID<OVRINShareItemCellzqv>(), path));
    cell->setModel(m_datas.at(path.item()));
    return cell;
}

void OVRINShareViewzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    // The index is checked against the current list, which removeInstagram may have shortened. The
    // block gets the platform type, not the index.
    if (shareBlock && path.item() >= 0 && path.item() < m_datas.size())
        shareBlock(m_datas.at(path.item()).type());
}
