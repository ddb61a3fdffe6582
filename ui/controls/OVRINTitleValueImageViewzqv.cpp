/*
 * Builds the labels and two picture views of a row and ties them together with constraints, so
 * that callers can fill the pictures in later. Every constructor but the Unbuilt one runs
 * setupViews, which lays the pictures out at size zero. setTitleImage and setValueImage then
 * update the size and offset of those constraints, so setupViews has to come first. For stacked
 * rows alignAcrossRow comes last, as it uses the room that setTitleImage recorded.
 */
#include "ui/controls/OVRINTitleValueImageViewzqv.h"

#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QPointer>

// A virtual call made while a base is being constructed reaches the base's own version, so
// setupViews is called here, where this class's override runs and the picture members exist.
OVRINTitleValueImageViewzqv::OVRINTitleValueImageViewzqv(QWidget* parent)
    : OVRINTitleValueNewViewzqv(Unbuilt{}, QRect(), 0, nullptr) {
    setParent(parent);
    setupViews();
}

OVRINTitleValueImageViewzqv::OVRINTitleValueImageViewzqv(const QRect& frame, int direction)
    : OVRINTitleValueNewViewzqv(Unbuilt{}, frame, direction, nullptr) {
    setupViews();
    // Must follow setupViews: it updates the gap of a constraint that was just made with spacing
    // 0.
    setSpacing(5);
}

OVRINTitleValueImageViewzqv::OVRINTitleValueImageViewzqv(const QRect& frame, int direction,
                                                         OVRINTitleValueViewConfigzqv::Ptr config)
    : OVRINTitleValueNewViewzqv(Unbuilt{}, frame, direction, std::move(config)) {
    setupViews();
}

// Leaves both picture views null; a subclass using this form has to call setupViews before
// anything touches them.
OVRINTitleValueImageViewzqv::OVRINTitleValueImageViewzqv(Unbuilt, const QRect& frame, int direction,
                                                         OVRINTitleValueViewConfigzqv::Ptr config)
    : OVRINTitleValueNewViewzqv(Unbuilt{}, frame, direction, std::move(config)) {}

OVRINTitleValueImageViewzqv* OVRINTitleValueImageViewzqv::withDirection(
    int direction, const QString& title, const QFont& titleFont, const QColor& titleColor, Qt::Alignment titleAlign,
    const QString& value, const QFont& valueFont, const QColor& valueColor, Qt::Alignment valueAlign) {
    return buildWith<OVRINTitleValueImageViewzqv>(direction, title, titleFont, titleColor, titleAlign, value,
                                                  valueFont, valueColor, valueAlign);
}

void OVRINTitleValueImageViewzqv::setTitleImage(const QImage& image, const QSize& size, double padding,
                                                ImageBlock block) {
    m_titleImageView->setImage(image);
    m_titleImageBlock = std::move(block);
    // With a picture 14 wide and padding 4 the room is 18. alignAcrossRow copies that number into
    // its constraints, so a later change here needs another call there.
    m_titleImageRoom = size.width() + padding;
    platform::Label* label = titleLabel();
    ovrin_updateLayouts(m_titleImageView, [label, size, padding](platform::ConstraintMaker& make) {
        make.size().equalTo(size);
        make.left().equalTo(platform::anchors(label).right).offset(padding);
    });
}

void OVRINTitleValueImageViewzqv::setValueImage(const QImage& image, const QSize& size, double padding,
                                                ImageBlock block) {
    m_valueImageView->setImage(image);
    m_valueImageBlock = std::move(block);
    platform::Label* label = valueLabel();
    ovrin_updateLayouts(m_valueImageView, [label, size, padding](platform::ConstraintMaker& make) {
        make.size().equalTo(size);
        make.left().equalTo(platform::anchors(label).right).offset(padding);
    });
}

void OVRINTitleValueImageViewzqv::alignAcrossRow() {
    if (direction() != 1)
        return;
    platform::Label* title = titleLabel();
    platform::Label* value = valueLabel();
    const double room = m_titleImageRoom;
    const Qt::Alignment titleAlign = title->textAlignment() & Qt::AlignHorizontal_Mask;
    // A caption longer than the row (another language's words) keeps within it beside its
    // picture: its font shrinks, and what still does not fit ends in an ellipsis, never cut
    // at its start.
    title->setAdjustsFontSizeToFitWidth(true);
    title->setMinimumScaleFactor(0.7);
    // Remade, not updated, because setupViews pinned the left edge, which would compete with a
    // centre or right placement.
    ovrin_remakeLayouts(title, [this, room, titleAlign](platform::ConstraintMaker& make) {
        make.top().equalTo(this);
        make.width().lessThanOrEqualTo(this).offset(-room);
        // Half the room is taken off so that caption and picture are centred as one: in a row of
        // 120 with room 18 (14 plus padding 4), a caption 60 wide spans 21 to 81 and the picture
        // 85 to 99, leaving 21 on both sides.
        if (titleAlign & Qt::AlignHCenter)
            make.centerX().equalTo(this).offset(-room / 2);
        else if (titleAlign & Qt::AlignRight)
            make.right().equalTo(this).offset(-room);
        else
            make.left().equalTo(this);
    });
    const Qt::Alignment valueAlign = value->textAlignment() & Qt::AlignHorizontal_Mask;
    const double gap = spacing();
    ovrin_remakeLayouts(value, [this, title, gap, valueAlign](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(title).bottom).offset(gap);
        if (valueAlign & Qt::AlignHCenter)
            make.centerX().equalTo(this);
        else if (valueAlign & Qt::AlignRight)
            make.right().equalTo(this);
        else
            make.left().equalTo(this);
        make.bottom().equalTo(this);
    });
}

void OVRINTitleValueImageViewzqv::setupViews() {
    m_titleImageView = new platform::ImageView;
    m_valueImageView = new platform::ImageView;
    // The handlers hold the row weakly: its own image views do not keep it alive.
    QPointer<OVRINTitleValueImageViewzqv> row(this);
    ::addAction(m_titleImageView, [row] {
        // Read at the tap, so a callback replaced by a later setTitleImage takes effect without
        // wiring the view again.
        if (row && row->m_titleImageBlock)
            row->m_titleImageBlock();
    });
    ::addAction(m_valueImageView, [row] {
        if (row && row->m_valueImageBlock)
            row->m_valueImageBlock();
    });
    platform::Label* title = titleLabel();
    platform::Label* value = valueLabel();
    platform::ImageView* titleImage = m_titleImageView;
    platform::ImageView* valueImage = m_valueImageView;
    ovrin_add(this, titleImage);
    ovrin_add(this, valueImage);
    ovrin_add(this, title);
    ovrin_add(this, value);
    const double gap = spacing();
    if (direction() == 1) {
        ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) { make.left().top().equalTo(this); });
        ovrin_makeLayouts(titleImage, [this, title](platform::ConstraintMaker& make) {
            make.centerY().equalTo(title);
            make.left().equalTo(platform::anchors(title).right);
            make.size().equalTo(QSize(0, 0));
            make.right().lessThanOrEqualTo(this);
        });
        const Qt::Alignment align = value->textAlignment() & Qt::AlignHorizontal_Mask;
        ovrin_makeLayouts(value, [this, title, gap, align](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(title).bottom).offset(gap);
            // Placed against the title, not the row: under a title 60 wide, a centred value 100
            // wide spans -20 to 80 from the title's left edge. alignAcrossRow ties it to the row
            // instead.
            if (align & Qt::AlignHCenter)
                make.centerX().equalTo(title);
            else if (align & Qt::AlignRight)
                make.right().equalTo(title);
            else
                make.left().equalTo(title);
            make.bottom().equalTo(this);
        });
        ovrin_makeLayouts(valueImage, [this, value](platform::ConstraintMaker& make) {
            make.centerY().equalTo(value);
            make.left().equalTo(platform::anchors(value).right);
            make.size().equalTo(QSize(0, 0));
            make.right().lessThanOrEqualTo(this);
        });
        return;
    }
    // Used without a null check, so config() has to return one even when the constructor was given
    // nullptr.
    const OVRINTitleValueViewConfigzqv::Ptr& layout = config();
    ovrin_makeLayouts(title, [this, layout](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(layout->titleLabelXpadding);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(titleImage, [title](platform::ConstraintMaker& make) {
        make.centerY().equalTo(title);
        make.left().equalTo(platform::anchors(title).right);
        make.size().equalTo(QSize(0, 0));
    });
    ovrin_makeLayouts(value, [this, title, layout](platform::ConstraintMaker& make) {
        // This gap comes from the configuration, not spacing(), and starts at the title's edge
        // rather than its picture's, so it has to cover the picture's room: 20 leaves 2 points
        // after a room of 18.
        make.left().equalTo(platform::anchors(title).right).offset(layout->valueLabelXpadding);
        make.centerY().equalTo(this);
    });
    ovrin_makeLayouts(valueImage, [this, value](platform::ConstraintMaker& make) {
        make.centerY().equalTo(value);
        make.left().equalTo(platform::anchors(value).right);
        // An equality here, unlike the stacked layout's limit, fixes where the value ends: at the
        // row's edge while the picture is empty, and 16 short of it with a picture 12 wide and
        // padding 4.
        make.right().equalTo(this);
        make.size().equalTo(QSize(0, 0));
    });
}
