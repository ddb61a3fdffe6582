/*
 * Builds the pieces from which the status pages put together their progress card and remark row.
 * The card is made of separate parts, the header, the step cells and the footer, which look like
 * one because they share the same side inset and background colour. The functions keep no state of
 * their own: the remark's label lives in its cell and is found again by object name. Header and
 * footer take their width from the screen's shorter side, while the remark follows its cell by
 * constraints.
 */
#include "funding/bases/auditresult/AuditResultRows.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "funding/bases/auditresult/AuditResultMetrics.h"
#include "funding/bases/auditresult/OVRINRemitStepTableViewCellzqv.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"

namespace audit_rows {

namespace {
constexpr int kRemarkSide = 15, kRemarkVertical = 10, kRemarkFont = 11;
constexpr int kProgressSide = 15, kProgressCardHeight = 52, kProgressCorner = 3;
} // namespace

// The card sits at the bottom of the header so that it touches the first step. With the heights
// here it starts at 62 - 52 = 10, which leaves a band of 10 of the light background above it.
platform::View* progressHeader() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.lightBackgroundColor);
    auto* card = new platform::View(header);
    card->setObjectName(QStringLiteral("progressCardTop"));
    card->setBackgroundColor(theme.backgroundColor);
    // The width is the shorter side less both insets, for example 375 - 2 * 15 = 345. It must
    // match the side inset of the step cells, or the card's edges would not line up.
    card->setGeometry(kProgressSide, int(kProgressHeaderHeight) - kProgressCardHeight, int(qj_shorterSide()) - 2 * kProgressSide,
                      kProgressCardHeight);
    qj_addRoundedCorners(card, platform::Corner::Top, QSizeF(kProgressCorner, kProgressCorner));
    auto* label = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Deposit_Progress")),
        platform::Fonts::system(funding_auditresult_metrics::kAuditProgressTitleFont, platform::FontWeight::Semibold),
        theme.titleColor, Qt::AlignLeft);
    ovrin_add(card, label);
    ovrin_makeLayouts(label, [card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kProgressSide);
        make.centerY().equalTo(card);
    });
    return header;
}

platform::View* progressFooter() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.lightBackgroundColor);
    auto* card = new platform::View(footer);
    card->setObjectName(QStringLiteral("progressCardBottom"));
    card->setBackgroundColor(theme.backgroundColor);
    // The card starts at 0 and fills the footer, so no gap opens under the last step.
    card->setGeometry(kProgressSide, 0, int(qj_shorterSide()) - 2 * kProgressSide, int(kProgressFooterHeight));
    qj_addRoundedCorners(card, platform::Corner::Bottom, QSizeF(kProgressCorner, kProgressCorner));
    return footer;
}

// The cast relies on OVRINRemitStepTableViewCellzqv being registered under its cellID, which the
// page does in viewDidLoad. The whole list is passed because a step's lower connector takes its
// colour from the next step.
platform::TableViewCell* stepCell(platform::TableView& table, const platform::IndexPath& path,
                                  const QList<OVRINAuditStepModelzqv>& steps) {
    auto* cell = static_cast<OVRINRemitStepTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINRemitStepTableViewCellzqv>(), path));
    cell->ovrin_updateStepModelWithindex(path.row, steps);
    return cell;
}

namespace {

// Looks for the label by object name before making one, so a reused cell does not collect a second
// label. The colour given matters only when the label is made; one that exists keeps its own.
platform::Label* remarkLabelOf(platform::TableViewCell& cell, const QColor& color) {
    platform::View* content = cell.contentView();
    content->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    auto* label = content->findChild<platform::Label*>(QStringLiteral("remarkLabel"));
    if (!label) {
        label = ovrin_createLabelWithText(QString(), platform::Fonts::system(kRemarkFont), color, Qt::AlignLeft);
        label->setObjectName(QStringLiteral("remarkLabel"));
        // Zero sets no limit on lines, so a long remark wraps.
        label->setNumberOfLines(0);
        ovrin_add(content, label);
        ovrin_makeLayouts(label, [content](platform::ConstraintMaker& make) {
            make.left().equalTo(content).offset(kRemarkSide);
            make.right().equalTo(content).offset(-kRemarkSide);
            // Pinning both top and bottom lets the text set the row's height: a text 28 high gives
            // a row of 28 + 2 * 10 = 48.
            make.top().equalTo(content).offset(kRemarkVertical);
            make.bottom().equalTo(content).offset(-kRemarkVertical);
        });
    }
    return label;
}

} // namespace

void fillRemark(platform::TableViewCell& cell, const QString& text, const QColor& color) {
    platform::Label* label = remarkLabelOf(cell, color);
    label->setText(text);
    // Set on each fill, since a label found in a reused cell still has the colour of its last
    // text.
    label->setTextColor(color);
}

void fillRemark(platform::TableViewCell& cell, const platform::AttributedString& text) {
    remarkLabelOf(cell, OVRINThemeManagerzqv::sharedManager().subTitleColor)->setAttributedText(text);
}

} // namespace audit_rows
