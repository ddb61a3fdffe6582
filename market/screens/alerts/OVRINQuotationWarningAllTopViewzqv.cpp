/*
 * Builds the switch row and the horizontal chip row, and acts as data source and delegate of the
 * chips. The category list is filled once in the constructor, and m_selectIndex alone decides
 * which chip is drawn as chosen. A tap goes through didSelectItem() to chooseChip(), which redraws
 * the chips and hands the category to the block. A flip of the switch is stored in m_on and then
 * passed to statusBlock. Both blocks are optional and are checked before the call.
 */
#include "market/screens/alerts/OVRINQuotationWarningAllTopViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/alerts/AlertsMetrics.h"
#include "market/screens/symbol/OVRINQuotationChangeCategoryCellzqv.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>

OVRINQuotationWarningAllTopViewzqv::OVRINQuotationWarningAllTopViewzqv() {
    using namespace alerts_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // This entry goes in before the manager's categories, so index 0, where m_selectIndex starts,
    // exists for currentModel() even if the manager has none. The manager's list is copied here
    // and not read again by this view.
    OVRINCategorySymbolModelzqv all;
    all.categoryName = NSLocalizedString(QStringLiteral("Home_Genius_Filter_All"));
    all.categoryCode = QStringLiteral("");
    m_dataSource.append(all);
    m_dataSource.append(OVRINQuotationManagerzqv::sharedInstance().categorySymbolList());

    setObjectName(QStringLiteral("warningAllTopView"));
    setGeometry(0, 0, int(qj_shorterSide()), kAllTopHeight);
    setBackgroundColor(Qt::white);
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Deal_Warning_Switch")),
                                                       platform::Fonts::system(kAllSwitchFont), theme.titleColor,
                                                       Qt::AlignLeft);
    m_switch = OVRINSwitchzqv::switchView();
    m_switch->setObjectName(QStringLiteral("aSwitch"));
    QPointer<OVRINQuotationWarningAllTopViewzqv> self(this);
    // m_on is updated before the report, so a handler that asks on() gets the new state. The weak
    // pointer turns the call into a no-op once this view is gone.
    m_switch->switchChangedBlock = [self](bool on) {
        if (!self)
            return;
        self->m_on = on;
        if (self->statusBlock)
            self->statusBlock(on);
    };
    auto* band = new platform::View;
    band->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().market.alertBand);

    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Horizontal);
    layout->setMinimumInteritemSpacing(kAllChipGap);
    layout->setMinimumLineSpacing(kAllChipGap);
    layout->setSectionInset(QMarginsF(kSide, 0, kSide, 0));
    m_chips = new platform::CollectionView(layout);
    m_chips->setObjectName(QStringLiteral("chipRow"));
    m_chips->setBackgroundColor(Qt::white);
    m_chips->setShowsHorizontalScrollIndicator(false);
    m_chips->setShowsVerticalScrollIndicator(false);
    m_chips->registerCell(OVRINQuotationChangeCategoryCellzqv::cellID(), [] {
        auto* chip = new OVRINQuotationChangeCategoryCellzqv;
        chip->ovrin_build(); // its label is filled before its first layout
        return chip;
    });
    auto* hairline = new platform::View;
    hairline->setBackgroundColor(theme.separatorColor);

    for (QWidget* child : {static_cast<QWidget*>(title), static_cast<QWidget*>(m_switch), static_cast<QWidget*>(band),
                           static_cast<QWidget*>(m_chips), static_cast<QWidget*>(hairline)})
        ovrin_add(this, child);
    ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kSide);
        make.top().equalTo(this).offset(kAllSwitchLabelTop);
    });
    // The switch's own size is read before the layout and fixed by constraint, so that the row
    // places the switch without stretching it.
    const QSize switchSize = m_switch->size();
    ovrin_makeLayouts(m_switch, [this, title, switchSize](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kSide);
        make.centerY().equalTo(title);
        make.size().equalTo(switchSize);
    });
    // From here down the parts hang on each other: the band has a fixed top, the chips start at
    // its bottom and the hairline at theirs. Moving the band moves all three.
    ovrin_makeLayouts(band, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(this).offset(kAllBandTop);
        make.height().equalTo(kAllBandHeight);
    });
    ovrin_makeLayouts(m_chips, [this, band](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(band).bottom);
        make.height().equalTo(kAllChipRowHeight);
    });
    const QScreen* screen = QGuiApplication::primaryScreen();
    // One device pixel in layout units: a ratio of 3 gives about 0.33, and 1 is used when there is
    // no primary screen.
    const double pixel = screen ? 1.0 / screen->devicePixelRatio() : 1.0;
    ovrin_makeLayouts(hairline, [this, pixel](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_chips).bottom);
        make.height().equalTo(pixel);
    });
    // Connected last, once m_dataSource is complete, because the item count, the cells and their
    // sizes are all answered from it.
    m_chips->setDataSource(this);
    m_chips->setDelegate(this);
}

// on() answers from m_on and not from the switch, so both have to be set.
void OVRINQuotationWarningAllTopViewzqv::setOn(bool on) {
    m_on = on;
    m_switch->setOn(on);
}

int OVRINQuotationWarningAllTopViewzqv::numberOfItems(platform::CollectionView&, int) {
    return int(m_dataSource.size());
}

platform::CollectionViewCell* OVRINQuotationWarningAllTopViewzqv::cellForItem(platform::CollectionView& view,
                                                                            const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINQuotationChangeCategoryCellzqv*>(
        view.dequeueReusableCell(OVRINQuotationChangeCategoryCellzqv::cellID(), path));
    // Taken by reference, so the flag is written into the list itself and the cell gets the
    // address of that entry and not of a local copy.
    OVRINCategorySymbolModelzqv& category = m_dataSource[path.row];
    // The flag is worked out anew for each cell drawn. With m_selectIndex at 2, row 2 gets true
    // and any other row drawn gets false, so no old choice has to be cleared.
    category.selectFlag = path.row == m_selectIndex;
    cell->setNormalModel(&category);
    return cell;
}

// The size is computed from the category alone, so no cell is needed to measure a chip.
QSizeF OVRINQuotationWarningAllTopViewzqv::sizeForItem(platform::CollectionView&, platform::CollectionFlowLayout&,
                                                       const platform::IndexPath& path) {
    return OVRINQuotationChangeCategoryCellzqv::ovrin_calculateNormalSizeWithModel(m_dataSource.at(path.row));
}

void OVRINQuotationWarningAllTopViewzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    chooseChip(path.row);
}

// An index outside the list changes nothing and reports nothing: with 5 entries, -1 and 5 are both
// ignored. Choosing the chip that is already chosen still reports it, which the screen uses to
// refresh its list.
void OVRINQuotationWarningAllTopViewzqv::chooseChip(int index) {
    if (index < 0 || index >= m_dataSource.size())
        return;
    // Set before the reload, because cellForItem() compares each row with it.
    m_selectIndex = index;
    m_chips->reloadData();
    if (block)
        block(m_dataSource.at(index));
    m_chips->scrollToItem(platform::IndexPath(0, index), platform::CollectionView::ScrollPosition::CenteredHorizontally,
                          true);
}
