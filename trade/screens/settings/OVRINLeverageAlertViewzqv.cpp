/*
 * Shows a pop-up that lists leverage options in a two-column grid and reports the confirmed one.
 * The constructor stores the options and text, then measures both to size the view, so they must
 * be known at construction. The selection lives in the option models: a tap marks one through
 * leverage_options and reloads the grid, and confirming reads the mark back. The dismiss block
 * receives the chosen proportion through the dismissal call.
 */
#include "trade/screens/settings/OVRINLeverageAlertViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextLayout.h"
#include "trade/screens/settings/OVRINLeverageCollectionViewCellzqv.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>
#include <cmath>

namespace {

// Used both for measuring and for display, so font, spacing and line break are the same in the two
// places. A change made only to the label would make the measured height wrong.
platform::AttributedString leveragePickerText(const QString& leverageText, const QColor& color) {
    using namespace settings_metrics;
    platform::ParagraphStyle paragraph;
    paragraph.alignment = Qt::AlignJustify;
    paragraph.lineSpacing = kPickerTextSpacing;
    return platform::AttributedString(
        QStringLiteral("%1\n%2").arg(NSLocalizedString(QStringLiteral("Leverage_Content")), leverageText),
        platform::TextAttributes{}
            .withFont(platform::Fonts::system(kPickerTextFont, platform::FontWeight::Medium))
            .withColor(color)
            .withParagraph(paragraph));
}

} // namespace

OVRINLeverageAlertViewzqv::OVRINLeverageAlertViewzqv(QList<OVRINLeverageModelPtr> datas, const QString& leverageText,
                                                     DismissBlock dismissBlock)
    : m_datas(std::move(datas)), m_leverageText(leverageText), m_dismissBlock(std::move(dismissBlock)) {
    adaptWidth();
    ovrin_setupViews();
}

OVRINLeverageAlertViewzqv* OVRINLeverageAlertViewzqv::viewWithDatas(QList<OVRINLeverageModelPtr> datas,
                                                                    const QString& leverageText, DismissBlock dismissBlock) {
    return new OVRINLeverageAlertViewzqv(std::move(datas), leverageText, std::move(dismissBlock));
}

// Height of the wrapped text, with 1 added as slack. The colour passed is irrelevant to the
// measurement. The width stands for that of the label, which is s - kPickerSideLoss - 2 *
// kPickerInset, so kPickerTextLoss has to follow when either of those constants changes.
double OVRINLeverageAlertViewzqv::textHeight(const QString& leverageText) {
    const double width = qj_shorterSide() - settings_metrics::kPickerTextLoss;
    platform::TextStyle style;
    style.maxLines = 0;
    style.lineBreakMode = platform::LineBreakMode::WordWrap;
    return platform::TextLayout::measure(leveragePickerText(leverageText, Qt::black), style, width).height() + 1;
}

double OVRINLeverageAlertViewzqv::gridHeight(qsizetype optionCount) {
    using namespace settings_metrics;
    // Two options share a row and an odd one takes a row of its own: 5 options give ceil(2.5) = 3
    // rows, 4 give 2. Dividing as double matters, since integer division would drop the half row.
    // With no options only the inset remains.
    return kPickerRowHeight * std::ceil(double(optionCount) / 2) + kPickerGridInsetV;
}

void OVRINLeverageAlertViewzqv::ovrin_setupViews() {
    using namespace settings_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double s = qj_shorterSide();
    const double textH = textHeight(m_leverageText);
    const double gridH = gridHeight(m_datas.size());
    // The height is everything fixed plus the two measured parts, rounded up so that a fraction
    // does not cut into the content. The same textH and gridH are used in the constraints below,
    // which keeps frame and layout in step.
    setFrame(QRect(0, 0, int(s - kPickerSideLoss), int(std::ceil(kPickerFixedHeight + textH + gridH))));
    setBackgroundColor(Qt::white);
    setCornerRadius(kPickerRadius);
    setClipsToBounds(true);
    QColor faded = theme.titleColor;
    faded.setAlphaF(kPickerTitleAlpha);

    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Leverage")),
                                            platform::Fonts::system(kPickerTitleFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignHCenter);
    title->sizeToFit();
    m_textLabel = new platform::Label;
    m_textLabel->setNumberOfLines(0);
    m_textLabel->setAttributedText(leveragePickerText(m_leverageText, faded));
    auto* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Leverage_Select_Tip")),
                                          platform::Fonts::system(kPickerTextFont, platform::FontWeight::Medium), faded,
                                          Qt::AlignLeft);
    // Fitted here because the tip's constraint further down reads its height.
    tip->sizeToFit();

    auto* layout = new platform::CollectionFlowLayout;
    layout->setItemSize(QSizeF(kPickerItemWidth, kPickerItemHeight));
    layout->setMinimumInteritemSpacing(kPickerItemGap);
    layout->setMinimumLineSpacing(kPickerLineGap);
    layout->setSectionInset(QMarginsF(kPickerGridInsetH, kPickerGridInsetV, kPickerGridInsetH, kPickerGridInsetV));
    m_grid = new platform::CollectionView(layout);
    m_grid->setObjectName(QStringLiteral("leverageGrid"));
    m_grid->setBackgroundColor(Qt::white);
    // The grid cannot scroll, so options beyond gridHeight would be out of reach; a change to the
    // cell size, gaps or column count must be carried into that method.
    m_grid->setScrollEnabled(false);
    m_grid->registerCell<OVRINLeverageCollectionViewCellzqv>(OVRINLeverageCollectionViewCellzqv::cellID());

    auto* separator = new platform::View;
    separator->setBackgroundColor(theme.separatorColor);
    m_confirmButton = new platform::Button;
    m_confirmButton->setObjectName(QStringLiteral("confirmButton"));
    m_confirmButton->setTitle(NSLocalizedString(QStringLiteral("Setting_Logout_Alert_Btn_Confirm")));
    m_confirmButton->setTitleColor(theme.themeAuxiliaryColor);
    m_confirmButton->setFont(platform::Fonts::system(kPickerConfirmFont, platform::FontWeight::Medium));
    // The handler holds a QPointer, which turns null when the view is destroyed, so a late tap
    // does nothing.
    QPointer<OVRINLeverageAlertViewzqv> self(this);
    addEvents(m_confirmButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_confirmAction();
    });

    for (QWidget* child : {static_cast<QWidget*>(title), static_cast<QWidget*>(m_textLabel), static_cast<QWidget*>(tip),
                           static_cast<QWidget*>(m_grid), static_cast<QWidget*>(separator),
                           static_cast<QWidget*>(m_confirmButton)})
        ovrin_add(this, child);
    ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(this);
        make.top().equalTo(this).offset(kPickerTitleTop);
        make.height().equalTo(kPickerTitleHeight);
    });
    ovrin_makeLayouts(m_textLabel, [this, title, textH](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kPickerInset);
        make.right().equalTo(this).offset(-kPickerInset);
        make.top().equalTo(platform::anchors(title).bottom).offset(kPickerTextTop);
        make.height().equalTo(textH);
    });
    ovrin_makeLayouts(tip, [this, tip](platform::ConstraintMaker& make) {
        make.left().equalTo(m_textLabel);
        make.top().equalTo(platform::anchors(m_textLabel).bottom).offset(kPickerTipTop);
        // At least its line's own height, so the text is never clipped.
        make.height().equalTo(std::max<double>(kPickerTipHeight, tip->height()));
    });
    ovrin_makeLayouts(m_grid, [this, tip, gridH](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(tip).bottom).offset(kPickerGridTop);
        make.height().equalTo(gridH);
    });
    const double hairline = theme.separatorHeight;
    ovrin_makeLayouts(separator, [this, hairline](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(m_grid).bottom);
        make.height().equalTo(hairline);
    });
    ovrin_makeLayouts(m_confirmButton, [this, separator](platform::ConstraintMaker& make) {
        // The button has no height of its own and takes what is left between separator and bottom
        // edge. A tip taller than kPickerTipHeight therefore makes the button lower, not the
        // pop-up higher.
        make.left().right().bottom().equalTo(this);
        make.top().equalTo(platform::anchors(separator).bottom);
    });
    m_grid->setDataSource(this);
    m_grid->setDelegate(this);
}

int OVRINLeverageAlertViewzqv::numberOfItems(platform::CollectionView&, int) { return int(m_datas.size()); }

platform::CollectionViewCell* OVRINLeverageAlertViewzqv::cellForItem(platform::CollectionView& view,
                                                                     const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINLeverageCollectionViewCellzqv*>(
        view.dequeueReusableCell(OVRINLeverageCollectionViewCellzqv::cellID(), path));
    // value() gives a null model for a row outside the list instead of failing. The cast above
    // relies on the grid having only this cell class registered under the identifier.
    cell->setModel(m_datas.value(path.row));
    return cell;
}

// Changes only the models; nothing is reported until the user confirms. The whole grid is reloaded
// because the previously chosen cell has to be redrawn along with the new one.
void OVRINLeverageAlertViewzqv::didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= m_datas.size())
        return;
    leverage_options::select(m_datas, m_datas.at(path.row));
    view.reloadData();
}

// With no option marked, the block still runs and gets an empty proportion, so its receiver has to
// allow for that.
void OVRINLeverageAlertViewzqv::ovrin_confirmAction() {
    const OVRINLeverageModelPtr chosen = leverage_options::lastCurrent(m_datas);
    const QString proportion = chosen ? chosen->proportion : QString();
    // The block and the proportion are copied into the lambda, so it needs nothing from this view
    // by the time it runs. An empty block is skipped and the pop-up just closes.
    doDismissAlertAndSheetView([block = m_dismissBlock, proportion] {
        if (block)
            block(proportion);
    });
}
