/*
 * Lays out two labels either stacked (direction 1) or side by side, with a stored gap between
 * them. setupViews runs once the base is built and reads the gap and the configuration at that
 * moment. Afterwards setSpacing can move a stacked value by updating the constraint made there,
 * while a side-by-side row keeps the gap it was built with.
 */
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINTitleValueNewViewzqv::OVRINTitleValueNewViewzqv(QWidget* parent)
    : OVRINTTitleValueViewzqv(Unbuilt{}, QRect(), 0, nullptr) {
    setParent(parent);
    setupViews();
}

OVRINTitleValueNewViewzqv::OVRINTitleValueNewViewzqv(const QRect& frame, int direction)
    : OVRINTTitleValueViewzqv(Unbuilt{}, frame, direction, nullptr) {
    setupViews();
    setSpacing(5);
}

// No setSpacing follows here, so a row given a configuration starts with gap 0.
OVRINTitleValueNewViewzqv::OVRINTitleValueNewViewzqv(const QRect& frame, int direction,
                                                     OVRINTitleValueViewConfigzqv::Ptr config)
    : OVRINTTitleValueViewzqv(Unbuilt{}, frame, direction, std::move(config)) {
    setupViews();
}

OVRINTitleValueNewViewzqv::OVRINTitleValueNewViewzqv(Unbuilt, const QRect& frame, int direction,
                                                     OVRINTitleValueViewConfigzqv::Ptr config)
    : OVRINTTitleValueViewzqv(Unbuilt{}, frame, direction, std::move(config)) {}

OVRINTitleValueNewViewzqv* OVRINTitleValueNewViewzqv::withDirection(int direction, const QString& title,
                                                                  const QFont& titleFont, const QColor& titleColor,
                                                                  Qt::Alignment titleAlign, const QString& value,
                                                                  const QFont& valueFont, const QColor& valueColor,
                                                                  Qt::Alignment valueAlign) {
    return buildWith<OVRINTitleValueNewViewzqv>(direction, title, titleFont, titleColor, titleAlign, value,
                                                valueFont, valueColor, valueAlign);
}

void OVRINTitleValueNewViewzqv::setSpacing(double spacing) {
    m_spacing = spacing;
    if (direction() != 1)
        return;
    platform::Label* title = titleLabel();
    // Only the offset changes; the anchor has to match the one setupViews used for the value's
    // top. A subclass with its own setupViews must keep that anchor too.
    ovrin_updateLayouts(valueLabel(), [title, spacing](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(title).bottom).offset(spacing);
    });
}

void OVRINTitleValueNewViewzqv::setupViews() {
    platform::Label* title = titleLabel();
    platform::Label* value = valueLabel();
    ovrin_add(this, title);
    ovrin_add(this, value);
    const double gap = m_spacing;
    if (direction() == 1) {
        ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) { make.left().right().top().equalTo(this); });
        ovrin_makeLayouts(value, [this, title, gap](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(title).bottom).offset(gap);
            // Both labels span the row, so a text's alignment shows against the full width.
            make.left().right().equalTo(title);
            // Closes the chain from top to bottom that gives the row its height: a title of 20, a
            // gap of 5 and a value of 16 make 41.
            make.bottom().equalTo(this);
        });
        return;
    }
    const double padding = config()->titleLabelXpadding;
    ovrin_makeLayouts(title, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(padding);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(value, [this, title, gap](platform::ConstraintMaker& make) {
        // With padding 4 and a title 80 wide in a row of 300, the value runs from 84 to 300 at gap
        // 0.
        make.left().equalTo(platform::anchors(title).right).offset(gap);
        make.right().equalTo(this);
        make.centerY().equalTo(this);
    });
}
