#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/bases/centre/SearchMetrics.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

using namespace search_metrics;

OVRINMessageSearchViewzqv::OVRINMessageSearchViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("messageSearchView"));
    setFrame(QRect(0, 0, width, kHeight));
    setOvrin_background(this, theme.backgroundColor);
    m_field = new platform::TextField;
    m_field->setObjectName(QStringLiteral("messageSearchField"));
    m_field->setFrame(QRect(kStripInset, (kHeight - kFieldHeight) / 2, width - 2 * kStripInset, kFieldHeight));
    m_field->setCornerRadius(kFieldHeight / 2.0);
    m_field->setFont(platform::Fonts::system(kFieldFont));
    m_field->setTextColor(theme.titleColor);
    m_field->setAttributedPlaceholder(placeholderText());
    auto* icon = new platform::View;
    icon->setFrame(QRect(0, 0, kIconBox, kFieldHeight));
    auto* image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_search_1")), icon);
    image->setFrame(QRect(kIconLeft, (kFieldHeight - kIcon) / 2, kIcon, kIcon));
    m_field->setLeftView(icon);
    m_field->setLeftViewMode(platform::FieldViewMode::Always);
    m_field->setDelegate(this);
    ovrin_add(this, m_field);
    QPointer<OVRINMessageSearchViewzqv> self(this);
    m_field->addAction(platform::ControlEvent::EditingChanged, [self] {
        if (self && self->block)
            self->block(self->m_field->text());
    });
    auto* tap = new platform::TapGestureRecognizer(m_field);
    connect(tap, &platform::GestureRecognizer::action, this, [self] {
        if (self && !self->m_canEdit && self->m_beginEdit)
            self->m_beginEdit();
    });
}

bool OVRINMessageSearchViewzqv::shouldBeginEditing(platform::TextField&) {
    // A touch on the text takes this way (the field's editor has it), a touch on the
    // magnifier the tap's.
    if (m_beginEdit)
        m_beginEdit();
    return m_canEdit;
}

bool OVRINMessageSearchViewzqv::shouldReturn(platform::TextField&) {
    if (returnBlock)
        returnBlock();
    return true;
}
