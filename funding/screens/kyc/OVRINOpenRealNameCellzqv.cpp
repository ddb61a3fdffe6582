/*
 * Lays out a title over an input and, for a picker row, covers that input with a
 * transparent-to-typing arrangement: the field refuses focus and a button on top takes the taps.
 * The constructor settles which kind of row it is, and nothing here switches it later. Taps reach
 * the owner through `onPick`, which is read at the moment of the tap.
 */
#include "funding/screens/kyc/OVRINOpenRealNameCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINTextFieldView.h"

#include <QPointer>

using namespace kyc_metrics;

OVRINOpenRealNameCellzqv::OVRINOpenRealNameCellzqv(const QString& title, const QString& placeholder, bool picker,
                                                   const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(Style::Default, reuseIdentifier) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
    m_titleLabel = ovrin_createLabelWithText(title, platform::Fonts::system(kRowTitleFont), theme.titleColor, Qt::AlignLeft);
    m_inputView = new OVRINTextFieldView;
    m_inputView->setPlaceholder(placeholder);
    ovrin_add(contentView(), m_titleLabel);
    ovrin_add(contentView(), m_inputView);
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.right().equalTo(contentView()).offset(-kSide);
        make.top().equalTo(contentView()).offset(kRowTitleTop);
    });
    // The input hangs below the title and is pinned to the bottom of the content view, so the
    // row's height follows from its content: kRowTitleTop, title height, kRowInputGap,
    // kRowInputHeight and kRowBottom added up.
    ovrin_makeLayouts(m_inputView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kSide);
        make.right().equalTo(contentView()).offset(-kSide);
        make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kRowInputGap);
        make.height().equalTo(kRowInputHeight);
        make.bottom().equalTo(contentView()).offset(-kRowBottom);
    });
    // A typing row is complete here. Its `m_pickButton` stays null, so code using pickButton() has
    // to allow for that.
    if (!picker)
        return;
    auto* triangle = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_realname_triangle_down")));
    triangle->setContentMode(platform::ContentMode::Center);
    triangle->setFrame(QRect(0, 0, kTriangleWidth, kRowInputHeight));
    // The size is given both as a frame and as constraints, so it is the same whether the field
    // places its right view by frame or by layout.
    ovrin_makeLayouts(triangle, [](platform::ConstraintMaker& make) {
        make.width().equalTo(kTriangleWidth);
        make.height().equalTo(kRowInputHeight);
    });
    m_inputView->field()->setRightView(triangle);
    m_inputView->field()->setRightViewMode(platform::FieldViewMode::Always);
    // Keeps keyboard focus from reaching the field by click or Tab, which the covering button
    // alone would not prevent for Tab.
    m_inputView->field()->setFocusPolicy(Qt::NoFocus);
    m_pickButton = new platform::Button;
    m_pickButton->setObjectName(QStringLiteral("pickButton"));
    QPointer<OVRINOpenRealNameCellzqv> self(this);
    addEvents(m_pickButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        // `onPick` may be set after construction or not at all; calling an empty std::function
        // would throw, hence the check.
        if (self && self->onPick)
            self->onPick();
    });
    // Added after the input so that it lies above it, and matched to its edges so that the
    // triangle is part of the tap area too.
    ovrin_add(contentView(), m_pickButton);
    ovrin_makeLayouts(m_pickButton, [this](platform::ConstraintMaker& make) { make.edges().equalTo(m_inputView); });
}
