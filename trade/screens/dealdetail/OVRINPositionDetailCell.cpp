/*
 * Builds a row from a fixed-height strip with a title at its left and a value at its right, and
 * fills it through updateTitle(). The strip and labels are made in ovrin_onInitViews(), not in the
 * constructor, so their pointers are null until the build step has run. updateTitle() therefore
 * calls ovrin_build() before it touches a label.
 */
#include "trade/screens/dealdetail/OVRINPositionDetailCell.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/screens/dealdetail/DetailStyle.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
namespace style = detail_style;
}

// No views are made here: while the base constructor runs, a virtual call would not yet reach this
// class's ovrin_onInitViews().
OVRINPositionDetailCell::OVRINPositionDetailCell(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINPositionDetailCell::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::View* content = contentView();
    m_strip = new platform::View;
    m_strip->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.detailCard);
    ovrin_add(content, m_strip);
    ovrin_makeLayouts(m_strip, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kRowInset);
        make.right().equalTo(content).offset(-style::kRowInset);
        // The strip fills the full height with no vertical inset, so the strips of neighbouring
        // rows touch. Its fixed height also gives the row its own height in a self-sizing table.
        make.top().bottom().equalTo(content);
        make.height().equalTo(style::kRowHeight);
    });
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRowFont), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setObjectName(QStringLiteral("detailTitle"));
    // The title resists being squeezed and the value, set to low below, yields. With equal
    // priorities, which of the two is cut would not be settled.
    compressionHigh(m_titleLabel);
    ovrin_add(m_strip, m_titleLabel);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        // This inset adds to the strip's own, so the text starts two insets from the cell's edge:
        // with an inset of 16, at 32.
        make.left().equalTo(m_strip).offset(style::kRowInset);
        make.centerY().equalTo(m_strip);
    });
    m_contentLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(style::kRowFont), theme.titleColor,
                                               Qt::AlignRight | Qt::AlignVCenter);
    m_contentLabel->setObjectName(QStringLiteral("detailContent"));
    compressionLow(m_contentLabel);
    ovrin_add(m_strip, m_contentLabel);
    ovrin_makeLayouts(m_contentLabel, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_strip).offset(-style::kRowInset);
        make.centerY().equalTo(m_strip);
        // Keeps a gap of at least one inset between the two texts. Without it a long value, tied
        // only at its right, would grow leftwards over the title.
        make.left().greaterThanOrEqualTo(platform::anchors(m_titleLabel).right).offset(style::kRowInset);
    });
}

void OVRINPositionDetailCell::updateTitle(const QString& title, const QString& content) {
    ovrin_build();
    m_titleLabel->setText(title);
    m_contentLabel->setText(content);
}
