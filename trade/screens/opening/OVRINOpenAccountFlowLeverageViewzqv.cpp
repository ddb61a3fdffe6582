/*
 * Builds one page of texts, a grid of leverage options and a next button, all within the
 * constructor. Which option is chosen is recorded in the option models and not in the view: a tap
 * passes the option to leverage_options::select and reloads the grid, and the cells then take
 * their look from each model's current flag. The next button only runs the block callback and
 * hands no choice over, so a listener has to read it from the models.
 */
#include "trade/screens/opening/OVRINOpenAccountFlowLeverageViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/opening/OpeningMetrics.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

#include <algorithm>

OVRINOpenAccountFlowLeverageCellzqv::OVRINOpenAccountFlowLeverageCellzqv(QWidget* parent)
    : OVRINBaseCollectionViewCellzqv(parent) {}

QSize OVRINOpenAccountFlowLeverageCellzqv::itemSize() {
    using namespace opening_metrics;
    // Takes both side insets and two gaps off the width, divides by the columns and drops the
    // fraction. With a width of 375, insets of 15, gaps of 10 and three columns this is (375 - 30
    // - 20) / 3 - 1 = 107.33, so 107. Three such cells and their gaps take 341 of the 345
    // available; the point taken off each cell is part of that slack, which keeps the last one
    // from wrapping.
    return QSize(int((qj_shorterSide() - 2 * kStepInset - 2 * kStepItemGap) / kStepColumns - 1), kStepCellHeight);
}

// Creates the label that setText and setSelectFlag use without a null check, so it has to run
// before either of them.
void OVRINOpenAccountFlowLeverageCellzqv::ovrin_onInitViews() {
    using namespace opening_metrics;
    contentView()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    m_textLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kStepCellFont, platform::FontWeight::Medium),
                                            OVRINThemeManagerzqv::sharedManager().trade.stepCellText, Qt::AlignCenter);
    m_textLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.stepNote);
    m_textLabel->setCornerRadius(kStepCellRadius);
    // The border keeps this width in both states. It is invisible on a plain cell because it has
    // the fill's colour, and selecting changes only colours, never the size.
    m_textLabel->setBorderWidth(1);
    m_textLabel->setBorderColor(OVRINThemeManagerzqv::sharedManager().trade.stepNote);
    ovrin_add(contentView(), m_textLabel);
    ovrin_makeLayouts(m_textLabel, [this](platform::ConstraintMaker& make) { make.edges().equalTo(contentView()); });
}

void OVRINOpenAccountFlowLeverageCellzqv::setText(const QString& text) {
    m_text = text;
    m_textLabel->setText(text);
}

// Sets all three colours in either case, because a reused cell may still carry the look of the
// other state.
void OVRINOpenAccountFlowLeverageCellzqv::setSelectFlag(bool selected) {
    using namespace opening_metrics;
    m_selectFlag = selected;
    const QColor accent = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor;
    const QColor plain = OVRINThemeManagerzqv::sharedManager().trade.stepNote;
    m_textLabel->setBackgroundColor(selected ? OVRINThemeManagerzqv::sharedManager().trade.stepCellSelected : plain);
    m_textLabel->setBorderColor(selected ? accent : plain);
    m_textLabel->setTextColor(selected ? accent : OVRINThemeManagerzqv::sharedManager().trade.stepCellText);
}

// Both members are set before the views are built: the text goes into a label, and the number of
// options fixes the height of the grid.
OVRINOpenAccountFlowLeverageViewzqv::OVRINOpenAccountFlowLeverageViewzqv(QList<OVRINLeverageModelPtr> leverages,
                                                                         const QString& leverageText)
    : m_leverages(std::move(leverages)), m_leverageText(leverageText) {
    ovrin_setupViews();
}

void OVRINOpenAccountFlowLeverageViewzqv::ovrin_setupViews() {
    using namespace opening_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Wrapping labels need a width to work out their height. This one matches the side insets they
    // are given below when the view is as wide as qj_shorterSide().
    const double textWidth = qj_shorterSide() - 2 * kStepInset;
    setBackgroundColor(theme.backgroundColor);

    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Leverage")),
                                            CommonKit::ovrin_numberFontWithFontName(QStringLiteral("FZDHTJW--GB1-0"), kStepTitleFont),
                                            theme.titleColor, Qt::AlignLeft);
    auto* desc = ovrin_createLabelWithText(m_leverageText, platform::Fonts::system(kStepDescFont), theme.titleColor, Qt::AlignLeft);
    desc->setNumberOfLines(0);
    desc->setPreferredMaxLayoutWidth(textWidth);
    m_settingLabel = new OVRINLabelzqv;
    m_settingLabel->setU_edgeInset(QMarginsF(kStepNoteInsetH, kStepNoteInsetV, kStepNoteInsetH, kStepNoteInsetV));
    m_settingLabel->setFont(platform::Fonts::system(kStepNoteFont));
    m_settingLabel->setTextColor(theme.subTitleColor);
    m_settingLabel->setNumberOfLines(0);
    m_settingLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.stepNote);
    m_settingLabel->setCornerRadius(kStepNoteRadius);
    m_settingLabel->setPreferredMaxLayoutWidth(textWidth);
    // The trade settings page's name stands out in the note, where it appears.
    const QString note = NSLocalizedString(QStringLiteral("Leverage_Content"));
    const QString pageName = NSLocalizedString(QStringLiteral("Setting_Trade"));
    // contains() is true for an empty string, so the name is checked first. A translation that
    // does not mention the page falls back to the plain note.
    if (!pageName.isEmpty() && note.contains(pageName)) {
        platform::AttributedString text = toAttrMWith(note);
        ovrin_changeWithText(text, pageName, platform::TextAttributes{}.withColor(theme.themeAuxiliaryColor));
        m_settingLabel->setAttributedText(text);
    } else {
        m_settingLabel->setText(note);
    }
    auto* separator = new platform::View;
    separator->setBackgroundColor(theme.separatorColor);
    auto* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Leverage_Select_Tip")),
                                          platform::Fonts::system(kStepTipFont, platform::FontWeight::Medium), theme.titleColor,
                                          Qt::AlignLeft);
    auto* layout = new platform::CollectionFlowLayout;
    layout->setScrollDirection(platform::CollectionFlowLayout::ScrollDirection::Vertical);
    layout->setItemSize(OVRINOpenAccountFlowLeverageCellzqv::itemSize());
    layout->setMinimumInteritemSpacing(kStepItemGap);
    layout->setMinimumLineSpacing(kStepItemGap);
    m_collectionView = new platform::CollectionView(layout);
    m_collectionView->setObjectName(QStringLiteral("leverageGrid"));
    m_collectionView->setBackgroundColor(theme.backgroundColor);
    // cellForItem dequeues with this same id and casts the result without a check, so the class
    // registered here and the one cast to there must stay the same.
    m_collectionView->registerCell<OVRINOpenAccountFlowLeverageCellzqv>(OVRINOpenAccountFlowLeverageCellzqv::cellID());
    m_nextButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Next")));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    // The handler holds a guarded pointer, so a tap delivered after the view is gone is dropped.
    QPointer<OVRINOpenAccountFlowLeverageViewzqv> self(this);
    addEvents(m_nextButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_nextAction();
    });

    for (QWidget* child : {static_cast<QWidget*>(title), static_cast<QWidget*>(desc), static_cast<QWidget*>(m_settingLabel),
                           static_cast<QWidget*>(separator), static_cast<QWidget*>(tip),
                           static_cast<QWidget*>(m_collectionView), static_cast<QWidget*>(m_nextButton)})
        ovrin_add(this, child);
    ovrin_makeLayouts(title, [this, title](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kStepInset);
        make.top().equalTo(this);
        // At least its line's own height: a fallback font must not lose its descenders.
        make.height().equalTo(std::max(kStepTitleHeight, title->sizeThatFits(QSize()).height()));
    });
    ovrin_makeLayouts(desc, [this, title](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kStepInset);
        make.right().equalTo(this).offset(-kStepInset);
        make.top().equalTo(platform::anchors(title).bottom).offset(kStepDescGap);
    });
    ovrin_makeLayouts(m_settingLabel, [desc](platform::ConstraintMaker& make) {
        make.left().right().equalTo(desc);
        make.top().equalTo(platform::anchors(desc).bottom).offset(kStepNoteGap);
    });
    // Never thinner than 1: a theme height of 0.5 is raised to 1.
    const double hairline = std::max(1.0, theme.separatorHeight);
    ovrin_makeLayouts(separator, [this, desc, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(desc);
        make.top().equalTo(platform::anchors(m_settingLabel).bottom).offset(kStepSeparatorGap);
        make.height().equalTo(hairline);
    });
    ovrin_makeLayouts(tip, [this, separator](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kStepInset);
        make.top().equalTo(platform::anchors(separator).bottom).offset(kStepTipGap);
    });
    // Every row of options in sight: the chosen one is never scrolled away.
    const int rows = std::max<int>(1, int((m_leverages.size() + kStepColumns - 1) / kStepColumns));
    // The row count above rounds up: with three columns, 7 options give (7 + 2) / 3 = 3 rows, and
    // an empty list still gets one. There is one gap fewer than rows, so 3 rows take three heights
    // and two gaps. The height per row comes from kStepGridHeight while the cells use
    // kStepCellHeight; the first must not fall below the second, or the last row is cut off.
    const int gridHeight = rows * kStepGridHeight + (rows - 1) * kStepItemGap;
    ovrin_makeLayouts(m_collectionView, [desc, tip, gridHeight](platform::ConstraintMaker& make) {
        make.left().right().equalTo(desc);
        make.top().equalTo(platform::anchors(tip).bottom).offset(kStepGridGap);
        make.height().equalTo(gridHeight);
    });
    // The button hangs from the grid, so it sits lower the more rows of options there are.
    ovrin_makeLayouts(m_nextButton, [this, desc](platform::ConstraintMaker& make) {
        make.left().right().equalTo(desc);
        make.top().equalTo(platform::anchors(m_collectionView).bottom).offset(kStepNextGap);
        make.height().equalTo(kStepNextHeight);
    });
    // Connected last: from here on the grid may call back into this object, and the option list,
    // the cell class and the layout are ready by then.
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
}

// The callback is optional; while none is set, the button does nothing.
void OVRINOpenAccountFlowLeverageViewzqv::ovrin_nextAction() {
    if (block)
        block();
}

int OVRINOpenAccountFlowLeverageViewzqv::numberOfItems(platform::CollectionView&, int) { return int(m_leverages.size()); }

platform::CollectionViewCell* OVRINOpenAccountFlowLeverageViewzqv::cellForItem(platform::CollectionView& view,
                                                                               const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINOpenAccountFlowLeverageCellzqv*>(
        view.dequeueReusableCell(OVRINOpenAccountFlowLeverageCellzqv::cellID(), path));
    // Must come before the two setters, which write to the label made during the cell's setup.
    cell->ovrin_build();
    // An index outside the list gives a null option, which becomes an empty, unselected cell.
    // Otherwise a proportion of 100 is shown as "1:100".
    const OVRINLeverageModelPtr option = m_leverages.value(path.row);
    cell->setText(option ? QStringLiteral("1:%1").arg(option->proportion) : QString());
    cell->setSelectFlag(option && option->current);
    return cell;
}

void OVRINOpenAccountFlowLeverageViewzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    // at() below asserts on a bad index, so such a tap is ignored here.
    if (path.row < 0 || path.row >= m_leverages.size())
        return;
    leverage_options::select(m_leverages, m_leverages.at(path.row));
    // Reloads the whole grid because two cells can change at once: the one just chosen and the one
    // that was chosen before.
    view.reloadData();
}
