/*
 * Draws the filter sheet and its chips, and turns taps into a selection that is either announced
 * or undone. The sheet edits the shared filter model in place, so it takes a snapshot of the
 * selection when it is made. A tap changes the u_selected flags and reloads the grid, which
 * colours each chip from its flag. Confirm and reset both go through ovrin_updateFilter, which
 * marks the choice as applied, posts the codes and closes. Cancel closes without that mark, and
 * the dismiss block then restores the snapshot. Section order matters: the first section is sent
 * as countries, the second as levels.
 */
#include "discover/screens/calendar/OVRINFinancialCalendarFilterSheetViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "discover/screens/calendar/CalendarMetrics.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionReusableView.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

namespace sheet_m = calendar_metrics::filter_sheet;

namespace {

// Registration and dequeuing of section headers must use the same identifier, so both take it from
// here.
const QString kFilterSheetHeaderId = QStringLiteral("OVRINFinancialCalendarFilterSectionHeader");


} // namespace

// ---- chip --------------------------------------------------------------------------------

QSize OVRINFinancialCalendarFilterCellzqv::itemSize() {
    // Splits the row left by the two side insets and one gap between two chips, then takes 1 off
    // so that rounding can't push the second chip onto a new line. For example, a side of 375 with
    // insets of 15 and a gap of 10 gives 335 / 2 - 1 = 166.5, cut to 166; two chips and the gap
    // then use 342 of the 345 available.
    const double width = (qj_shorterSide() - 2 * sheet_m::kInset - sheet_m::kChipSpacing) / 2.0 - 1;
    return QSize(int(width), sheet_m::kChipHeight);
}

// Makes the label that setModel later writes to, so it has to run before a chip gets its model.
// The colours set here are those of a chip that isn't chosen.
void OVRINFinancialCalendarFilterCellzqv::ovrin_onInitViews() {
    OVRINBaseCollectionViewCellzqv::ovrin_onInitViews();
    m_label = OVRINLabelzqv::labelWithInset(QMarginsF(sheet_m::kChipTextInset, 0, sheet_m::kChipTextInset, 0), QString(),
                                            OVRINThemeManagerzqv::sharedManager().lightTitleColor,
                                            platform::Fonts::system(sheet_m::kChipFont, platform::FontWeight::Medium),
                                            Qt::AlignCenter);
    const DiscoverColours& colours = OVRINThemeManagerzqv::sharedManager().discover;
    m_label->setBackgroundColor(colours.chip);
    makeBorder(m_label, colours.chip, 1, sheet_m::kChipCorner);
    ovrin_add(contentView(), m_label);
    ovrin_makeLayouts(m_label, [](platform::ConstraintMaker& make) { make.edges().equalTo(0); });
}

void OVRINFinancialCalendarFilterCellzqv::setModel(const OVRINFinancialCalendarFilterModelPtr& model) {
    m_model = model;
    if (!model)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_label->setText(model->categoryName);
    // Text colour and border are set for both states, not just for a chosen chip, because a reused
    // chip still carries the look of the item it showed before.
    const QColor colour = model->u_selected ? theme.themeAuxiliaryColor : theme.lightTitleColor;
    m_label->setTextColor(colour);
    makeBorder(m_label, model->u_selected ? theme.themeAuxiliaryColor : theme.discover.chip, 1,
               sheet_m::kChipCorner);
}

// ---- sheet -------------------------------------------------------------------------------

OVRINFinancialCalendarFilterSheetViewzqv* OVRINFinancialCalendarFilterSheetViewzqv::viewWithModel(
    const OVRINFinancialCalendarFilterDataModelPtr& model) {
    return new OVRINFinancialCalendarFilterSheetViewzqv(model);
}

OVRINFinancialCalendarFilterSheetViewzqv::OVRINFinancialCalendarFilterSheetViewzqv(
    const OVRINFinancialCalendarFilterDataModelPtr& model)
    : m_model(model) {
    setObjectName(QStringLiteral("calendarFilterSheet"));
    // The snapshot is taken before any tap can change the flags. Later it would hold the user's
    // edits, and cancel would have nothing to go back to.
    if (m_model)
        m_inForce = m_model->selection();
    adaptWidth();
    ovrin_setupViews();
    // Closed without applying (cancel, a tap beside the sheet): the filter in force stays.
    const OVRINFinancialCalendarFilterDataModelPtr held = m_model;
    const QList<QList<bool>> inForce = m_inForce;
    // The block captures copies instead of this, so it doesn't depend on the sheet's members when
    // it runs. The applied flag is a shared pointer: a true written later by ovrin_updateFilter is
    // seen here, where a plain bool would stay at the false it was captured with.
    setOnDismissBlock([held, inForce, applied = m_applied] {
        if (held && !*applied)
            held->restoreSelection(inForce);
    });
}

void OVRINFinancialCalendarFilterSheetViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    // The height is passed through the device's bottom safe-area adapter, while the contents are
    // placed from the top with fixed metrics.
    setFrame(QRect(0, 0, width, int(ZQHDeviceInfo::safeAreaBottomAdapter(sheet_m::kHeight))));
    setBackgroundColor(theme.backgroundColor);
    qj_addRoundedCorners(this, platform::Corner::Top, QSizeF(sheet_m::kCorner, sheet_m::kCorner));

    m_titleLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Calendar_Filter")),
                                             platform::Fonts::system(sheet_m::kTitleFont, platform::FontWeight::Semibold),
                                             theme.titleColor, Qt::AlignLeft);
    // The button handlers hold the sheet through a QPointer, so a handler that runs after the
    // sheet has been destroyed does nothing.
    QPointer<OVRINFinancialCalendarFilterSheetViewzqv> self(this);
    m_cancelButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Cancel")), theme.lightTitleColor,
                                          platform::Fonts::system(sheet_m::kCancelFont), [self](platform::Button*) {
                                              if (self)
                                                  self->cancelAction();
                                          });
    m_cancelButton->setObjectName(QStringLiteral("filterCancel"));
    m_resetButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Reset")),
                                         theme.discover.resetText,
                                         platform::Fonts::system(sheet_m::kButtonFont, platform::FontWeight::Medium),
                                         [self](platform::Button*) {
                                             if (self)
                                                 self->resetAction();
                                         });
    m_resetButton->setObjectName(QStringLiteral("filterReset"));
    m_resetButton->setBackgroundColor(theme.discover.chip);
    setCorner(m_resetButton, sheet_m::kButtonCorner);
    m_sureButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Confirm")), theme.themeTextColor,
                                        platform::Fonts::system(sheet_m::kButtonFont, platform::FontWeight::Medium),
                                        [self](platform::Button*) {
                                            if (self)
                                                self->ovrin_updateFilter();
                                        });
    m_sureButton->setObjectName(QStringLiteral("filterConfirm"));
    m_sureButton->setBackgroundColor(theme.themeAuxiliaryColor);
    setCorner(m_sureButton, sheet_m::kButtonCorner);

    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Vertical);
    layout->setItemSize(OVRINFinancialCalendarFilterCellzqv::itemSize());
    layout->setMinimumLineSpacing(sheet_m::kRowSpacing);
    layout->setMinimumInteritemSpacing(sheet_m::kChipSpacing);
    // Headers span the full width because the section inset applies to the chips; the header label
    // brings its own side insets to line up with them.
    layout->setHeaderReferenceSize(QSizeF(width, sheet_m::kHeaderHeight));
    layout->setSectionInset(QMarginsF(sheet_m::kInset, 0, sheet_m::kInset, 0));
    m_collection = new platform::CollectionView(layout);
    m_collection->setObjectName(QStringLiteral("filterGrid"));
    // The factory builds each chip before handing it over, so that its label exists when
    // cellForItem calls setModel.
    m_collection->registerCell(cellID<OVRINFinancialCalendarFilterCellzqv>(), []() -> platform::CollectionViewCell* {
        auto* chip = new OVRINFinancialCalendarFilterCellzqv;
        chip->ovrin_build();
        return chip;
    });
    m_collection->registerSupplementaryView(platform::CollectionFlowLayout::HeaderKind, kFilterSheetHeaderId,
                                            []() -> platform::CollectionReusableView* {
                                                return new platform::CollectionReusableView;
                                            });
    m_collection->setBackgroundColor(theme.backgroundColor);
    m_collection->setShowsVerticalScrollIndicator(false);
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);

    // All the views join the sheet before any layout is made, since some constraints refer to
    // sibling views.
    for (QWidget* view : std::initializer_list<QWidget*>{m_titleLabel, m_cancelButton, m_collection, m_resetButton, m_sureButton})
        ovrin_add(this, view);
    ovrin_makeLayouts(m_titleLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(sheet_m::kInset);
        make.top().equalTo(sheet_m::kTitleTop);
        make.height().equalTo(sheet_m::kTitleHeight);
    });
    ovrin_makeLayouts(m_cancelButton, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(-sheet_m::kInset);
        make.centerY().equalTo(m_titleLabel);
    });
    ovrin_makeLayouts(m_collection, [width](platform::ConstraintMaker& make) {
        make.left().equalTo(0);
        make.top().equalTo(sheet_m::kGridTop);
        make.width().equalTo(width);
        make.height().equalTo(sheet_m::kGridHeight);
    });
    // Two buttons of one width share the row.
    const double buttonWidth = (width - 2.0 * sheet_m::kInset - sheet_m::kButtonGap) / 2.0;
    // The buttons hang in a chain: reset is placed below the grid, and confirm takes its left
    // edge, top and height from reset. Moving the grid or reset therefore moves confirm too. With
    // a width of 375, insets of 15 and a gap of 15, each button is (375 - 30 - 15) / 2 = 165 wide.
    ovrin_makeLayouts(m_resetButton, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(sheet_m::kInset);
        make.top().equalTo(platform::anchors(m_collection).bottom).offset(sheet_m::kButtonTop);
        make.height().equalTo(sheet_m::kButtonHeight);
        make.width().equalTo(buttonWidth);
    });
    ovrin_makeLayouts(m_sureButton, [this, buttonWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_resetButton).right).offset(sheet_m::kButtonGap);
        make.top().height().equalTo(m_resetButton);
        make.width().equalTo(buttonWidth);
    });
}

int OVRINFinancialCalendarFilterSheetViewzqv::numberOfSections(platform::CollectionView&) {
    return m_model ? int(m_model->u_sectionDatas.size()) : 0;
}

int OVRINFinancialCalendarFilterSheetViewzqv::numberOfItems(platform::CollectionView&, int section) {
    // The range check comes first because at() requires a valid index. A missing model or unknown
    // section counts as empty.
    if (!m_model || section < 0 || section >= m_model->u_sectionDatas.size())
        return 0;
    return int(m_model->u_sectionDatas.at(section).datas.size());
}

platform::CollectionViewCell* OVRINFinancialCalendarFilterSheetViewzqv::cellForItem(platform::CollectionView& view,
                                                                                      const platform::IndexPath& path) {
    auto* chip = static_cast<OVRINFinancialCalendarFilterCellzqv*>(
        view.dequeueReusableCell(cellID<OVRINFinancialCalendarFilterCellzqv>(), path));
    // Direct access to the model and section relies on the two count methods, which report no
    // items without a model or for a section out of range.
    chip->setModel(m_model->u_sectionDatas.at(path.section).datas.value(path.row));
    return chip;
}

platform::CollectionReusableView* OVRINFinancialCalendarFilterSheetViewzqv::supplementaryView(
    platform::CollectionView& view, const QString& kind, const platform::IndexPath& path) {
    platform::CollectionReusableView* header = view.dequeueReusableSupplementaryView(kind, kFilterSheetHeaderId, path);
    // A view of another kind, or one asked for without a model, goes back without a title.
    if (kind != platform::CollectionFlowLayout::HeaderKind || !m_model)
        return header;
    // Headers are reused, so the label is looked up by its tag and made only the first time.
    // Adding one on every call would stack titles over each other.
    auto* label = qobject_cast<platform::Label*>(header->viewWithTag(sheet_m::kHeaderLabelTag));
    if (!label) {
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        label = ovrin_createLabelWithText(QString(), platform::Fonts::system(sheet_m::kHeaderFont, platform::FontWeight::Medium),
                                          theme.subTitleColor, Qt::AlignLeft);
        label->setTag(sheet_m::kHeaderLabelTag);
        ovrin_add(header, label);
        ovrin_makeLayouts(label, [](platform::ConstraintMaker& make) {
            make.left().equalTo(sheet_m::kInset);
            make.right().equalTo(-sheet_m::kInset);
            make.height().equalTo(sheet_m::kHeaderLabelHeight);
            make.bottom().equalTo(-sheet_m::kHeaderLabelBottom);
        });
    }
    // The title is set on each call, for new and reused headers alike. value() gives a default
    // section for an index out of range.
    label->setText(m_model->u_sectionDatas.value(path.section).sectionTitle);
    return header;
}

void OVRINFinancialCalendarFilterSheetViewzqv::didSelectItem(platform::CollectionView&, const platform::IndexPath& path) {
    selectItem(path);
}

// Works apart from the grid's callback, so a choice can also be made from code by index. A missing
// model, a bad section or a row without an item changes nothing.
void OVRINFinancialCalendarFilterSheetViewzqv::selectItem(const platform::IndexPath& path) {
    if (!m_model || path.section < 0 || path.section >= m_model->u_sectionDatas.size())
        return;
    const QList<OVRINFinancialCalendarFilterModelPtr>& items = m_model->u_sectionDatas.at(path.section).datas;
    const OVRINFinancialCalendarFilterModelPtr item = items.value(path.row);
    if (!item)
        return;
    // Choosing a chip first clears those it can't stand beside. With A and B chosen, a tap on the
    // catch-all clears the whole section and leaves just the catch-all; a tap on A then clears the
    // catch-all, while another ordinary chip would have stayed. Other sections aren't touched.
    if (!item->u_selected) {
        for (const OVRINFinancialCalendarFilterModelPtr& other : items)
            if (item->u_isAll || other->u_isAll)
                other->u_selected = false;
    }
    // A tap on a chosen chip skips the clearing and just turns it off, which can leave the section
    // with nothing chosen. The flag belongs to the shared model, so the grid has to be reloaded to
    // show it.
    item->u_selected = !item->u_selected;
    m_collection->reloadData();
}

// The applied mark is set before the sheet is dismissed; otherwise the dismiss block would put the
// old choices back after the new codes had been announced.
void OVRINFinancialCalendarFilterSheetViewzqv::ovrin_updateFilter() {
    *m_applied = true;
    // Sections are told apart by position alone: index 0 supplies the countries and index 1 the
    // levels. A missing section gives an empty string, which observers read as no filter of that
    // kind. With one section in the model, the levels are always empty.
    const QString countries = m_model && !m_model->u_sectionDatas.isEmpty() ? m_model->u_sectionDatas.at(0).selectedCodes()
                                                                            : QString();
    const QString levels = m_model && m_model->u_sectionDatas.size() > 1 ? m_model->u_sectionDatas.at(1).selectedCodes()
                                                                          : QString();
    platform::NotificationCenter::defaultCenter().post(
        kFinancialCalendarUpdateFilterNotification, nullptr,
        {{QStringLiteral("countryCategoryCode"), countries}, {QStringLiteral("levelCategoryCode"), levels}});
    doDismissAlertAndSheetView();
}

// Clears the flags in every section, catch-all chips included, then takes the same path as
// confirm. The cleared state therefore counts as applied and isn't undone on closing. Without a
// model it still announces two empty code strings.
void OVRINFinancialCalendarFilterSheetViewzqv::resetAction() {
    if (m_model)
        for (const OVRINFinancialCalendarFilterDataSectionModelzqv& section : m_model->u_sectionDatas)
            for (const OVRINFinancialCalendarFilterModelPtr& item : section.datas)
                item->u_selected = false;
    ovrin_updateFilter();
}

// Leaves the applied mark false, so the dismiss block restores the snapshot. No notification is
// posted, and the filter bar's button keeps its state.
void OVRINFinancialCalendarFilterSheetViewzqv::cancelAction() { doDismissAlertAndSheetView(); }
