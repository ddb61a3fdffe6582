/*
 * Lays out a caption and its value according to the direction, with the side-by-side form taking
 * its proportions from a configuration object. Labels and configuration are created on first use,
 * so they can be adjusted before the subviews are placed. Rows are built either directly by a
 * constructor or by buildWith, which constructs an unbuilt row, sets the alignments and then calls
 * setupViews.
 */
#include "ui/controls/OVRINTTitleValueViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/controls/ControlsMetrics.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

OVRINTitleValueViewConfigzqv::Ptr OVRINTitleValueViewConfigzqv::rowDefault() {
    // A new object for each call, so changing the width share of one default row leaves the others
    // alone. In a row 200 wide, the title spans 4 to 94 and the value 94 to 200.
    auto config = std::make_shared<OVRINTitleValueViewConfigzqv>();
    config->titleLabelWidhtPercent = 0.45;
    config->titleLabelXpadding = 4;
    config->valueLabelXpadding = 0;
    return config;
}

namespace {

platform::Label* rowLabel(Qt::Alignment alignment, const QColor& color) {
    auto* label = new platform::Label;
    label->setTextAlignment(alignment);
    label->setFont(platform::Fonts::system(controls_metrics::kRowTitleFont));
    label->setTextColor(color);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumScaleFactor(controls_metrics::kRowTextMinimumScale);
    label->setNumberOfLines(1);
    // Texts take no touches: a tap reaches the image beneath a label that overlaps it.
    label->setUserInteractionEnabled(false);
    return label;
}

} // namespace

// A virtual call in a constructor runs this class's own setupViews even when a derived row is
// being made. Derived rows therefore go through the Unbuilt constructor.
OVRINTTitleValueViewzqv::OVRINTTitleValueViewzqv(QWidget* parent) : View(parent) { setupViews(); }

OVRINTTitleValueViewzqv::OVRINTTitleValueViewzqv(const QRect& frame, int direction)
    : OVRINTTitleValueViewzqv(frame, direction, nullptr) {}

OVRINTTitleValueViewzqv::OVRINTTitleValueViewzqv(const QRect& frame, int direction,
                                                 OVRINTitleValueViewConfigzqv::Ptr config)
    : OVRINTTitleValueViewzqv(Unbuilt{}, frame, direction, std::move(config)) {
    setupViews();
}

// Places no subviews: whoever uses this constructor must call setupViews once the object is
// complete.
OVRINTTitleValueViewzqv::OVRINTTitleValueViewzqv(Unbuilt, const QRect& frame, int direction,
                                                 OVRINTitleValueViewConfigzqv::Ptr config)
    : m_direction(direction), m_config(std::move(config)) {
    setFrame(frame);
}

OVRINTTitleValueViewzqv* OVRINTTitleValueViewzqv::withDirection(int direction, const QString& title,
                                                              const QFont& titleFont, const QColor& titleColor,
                                                              Qt::Alignment titleAlign, const QString& value,
                                                              const QFont& valueFont, const QColor& valueColor,
                                                              Qt::Alignment valueAlign) {
    return buildWith<OVRINTTitleValueViewzqv>(direction, title, titleFont, titleColor, titleAlign, value, valueFont,
                                              valueColor, valueAlign);
}

// The label has no parent until setupViews adds it, yet its text and style can already be set.
platform::Label* OVRINTTitleValueViewzqv::titleLabel() {
    if (!m_titleLabel)
        m_titleLabel = rowLabel(Qt::AlignLeft, OVRINThemeManagerzqv::sharedManager().subTitleColor);
    return m_titleLabel;
}

platform::Label* OVRINTTitleValueViewzqv::valueLabel() {
    if (!m_valueLabel)
        m_valueLabel = rowLabel(Qt::AlignRight, OVRINThemeManagerzqv::sharedManager().titleColor);
    return m_valueLabel;
}

// A configuration passed in is kept as a shared pointer, not copied, so rows given the same object
// share its values.
const OVRINTitleValueViewConfigzqv::Ptr& OVRINTTitleValueViewzqv::config() {
    if (!m_config)
        m_config = OVRINTitleValueViewConfigzqv::rowDefault();
    return m_config;
}

void OVRINTTitleValueViewzqv::setTitle(const QString& title, const QString& value) {
    titleLabel()->setText(title);
    valueLabel()->setText(value);
}

double OVRINTTitleValueViewzqv::titleLabelWidthPercent() { return config()->titleLabelWidhtPercent; }

void OVRINTTitleValueViewzqv::setTitleLabelWidthPercent(double percent) {
    config()->titleLabelWidhtPercent = percent;
    // The share is stored even when nothing is laid out again. A stacked row ignores it, and a
    // negative one leaves the present layout in place.
    if (m_direction != 0 || percent < 0)
        return;
    const double padding = config()->titleLabelXpadding;
    // Remaking starts the title's constraints afresh, so padding and vertical centring are stated
    // again. The value needs no change because its left edge hangs on the title's right: at 0.3 of
    // 200 the title ends at 64 and the value gets 136.
    ovrin_remakeLayouts(titleLabel(), [this, padding, percent](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(padding);
        make.width().equalTo(this).multipliedBy(percent);
        make.centerY().equalTo(this);
    });
}

void OVRINTTitleValueViewzqv::setupViews() {
    platform::Label* title = titleLabel();
    platform::Label* value = valueLabel();
    // Both labels join the view before any constraint is made, since the constraints tie them to
    // it and to each other.
    ovrin_add(this, title);
    ovrin_add(this, value);
    // Stacked: the two labels meet at the row's middle, so a row 40 high gives the title 0 to 20
    // and the value 20 to 40. Any direction other than 1 falls through to the side-by-side layout.
    if (m_direction == 1) {
        ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
            make.left().right().top().equalTo(this);
            make.bottom().equalTo(platform::anchors(this).centerY);
        });
        ovrin_makeLayouts(value, [this, title](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(this).centerY);
            make.left().right().equalTo(title);
            make.bottom().equalTo(this);
        });
        return;
    }
    // Reached only by side-by-side rows, so building a stacked one does not create a default
    // configuration.
    const OVRINTitleValueViewConfigzqv::Ptr& layout = config();
    ovrin_makeLayouts(title, [this, layout](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(layout->titleLabelXpadding);
        make.width().equalTo(this).multipliedBy(layout->titleLabelWidhtPercent);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(value, [this, title, layout](platform::ConstraintMaker& make) {
        // The value has no width of its own; it takes what remains between the title and the row's
        // right edge.
        make.left().equalTo(platform::anchors(title).right).offset(layout->valueLabelXpadding);
        make.right().equalTo(this);
        make.centerY().equalTo(this);
    });
}
