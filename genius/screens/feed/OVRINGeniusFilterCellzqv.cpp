/*
 * Draws the chips of the feed's filter bar and gives the size each one needs. The size function
 * and the label take their font from one helper, so the measured width matches the drawn caption.
 * Views are made in ovrin_onInitViews(), and setModel() then fills in text and colours whenever a
 * cell is given a model. The arrow chip extends both steps: it calls the base version first, then
 * adjusts what that left.
 */
#include "genius/screens/feed/OVRINGeniusFilterCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "genius/screens/feed/FeedStyle.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>

namespace {

namespace style = feed_style;

QFont filterChipFont() { return platform::Fonts::system(style::kChipFont, platform::FontWeight::Medium); }

} // namespace

// A caption 40 points wide gives 40 + 1 + 16 = 57, or 73 with the arrow; the height does not
// depend on the text. The arrow chip's label offsets count on these paddings, so change them
// together.
QSizeF OVRINGeniusFilterCellzqv::ovrin_itemSizeWithModel(const OVRINGeniusFilterModelzqv& model) {
    const double text = QFontMetricsF(filterChipFont()).horizontalAdvance(model.name);
    double width = text + 1 + style::kChipTextPadding;
    if (model.showArrow)
        width += style::kChipArrowWidth;
    return QSizeF(width, style::kChipHeight);
}

void OVRINGeniusFilterCellzqv::ovrin_onInitViews() {
    platform::View* content = contentView();
    content->setCornerRadius(style::kChipCorner);
    content->setClipsToBounds(true);
    m_textL = ovrin_createLabelWithText(QString(), filterChipFont(), Qt::AlignCenter);
    m_textL->setObjectName(QStringLiteral("chipText"));
    ovrin_add(content, m_textL);
    ovrin_makeLayouts(m_textL, [content](platform::ConstraintMaker& make) { make.edges().equalTo(content); });
}

// The build comes first because m_textL is null until the views exist, and the lines below use it
// unchecked.
void OVRINGeniusFilterCellzqv::setModel(const OVRINGeniusFilterModelzqv& model) {
    ovrin_build();
    m_model = model;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_textL->setText(model.name);
    m_textL->setTextColor(model.selected ? theme.titleColor : theme.subTitleColor);
    contentView()->setBackgroundColor(model.selected ? theme.lightBackgroundColor : theme.backgroundColor);
}

void OVRINGeniusFilterArrowCellzqv::ovrin_onInitViews() {
    OVRINGeniusFilterCellzqv::ovrin_onInitViews();
    platform::View* content = contentView();
    m_textL->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textL->setAdjustsFontSizeToFitWidth(true);
    m_arrow = new platform::ImageView;
    m_arrow->setObjectName(QStringLiteral("chipArrow"));
    m_arrow->setContentMode(platform::ContentMode::Center);
    ovrin_add(content, m_arrow);
    // Replaces the base's edge-to-edge constraints, which would run the caption under the arrow.
    // In a chip 73 wide the label gets 73 - 8 - 24 = 41 points, enough for the 40-point caption.
    ovrin_remakeLayouts(m_textL, [content](platform::ConstraintMaker& make) {
        make.left().equalTo(content).offset(style::kChipArrowInset);
        make.top().bottom().equalTo(content);
        make.right().equalTo(content).offset(-(style::kChipArrowInset + style::kChipArrowWidth));
    });
    ovrin_makeLayouts(m_arrow, [content](platform::ConstraintMaker& make) {
        make.right().equalTo(content).offset(-style::kChipArrowInset);
        make.centerY().equalTo(content);
        make.width().equalTo(style::kChipArrowWidth);
        make.height().equalTo(style::kChipHeight);
    });
}

// The base call has to stay first: it gives an unselected caption subTitleColor, which is then
// overridden with lightTitleColor.
void OVRINGeniusFilterArrowCellzqv::setModel(const OVRINGeniusFilterModelzqv& model) {
    OVRINGeniusFilterCellzqv::setModel(model);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_textL->setTextColor(model.selected ? theme.titleColor : theme.lightTitleColor);
    m_arrow->setImage(platform::Images::named(model.selected ? QStringLiteral("ovrin_image_triangle_up")
                                                             : QStringLiteral("ovrin_image_triangle_down")));
}
