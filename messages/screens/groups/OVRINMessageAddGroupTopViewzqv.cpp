/*
 * Builds a fixed-height card with a text field in its upper half and a tappable line in its lower
 * half, split by a hairline. All frames are worked out once in the constructor from the shorter
 * screen side. The card handles no input itself: the owner reads the text through field() and gets
 * taps on the line through addBlock.
 */
#include "messages/screens/groups/OVRINMessageAddGroupTopViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

OVRINMessageAddGroupTopViewzqv::OVRINMessageAddGroupTopViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const int card = width - 2 * group_metrics::kCardInset;
    // The card starts 6 below the top of the view and reaches its bottom: with kHeight 110 it is
    // 104 high, and the hairline lies at 52.
    constexpr int cardHeight = kHeight - 6;
    setFrame(QRect(0, 0, width, kHeight));
    setOvrin_background(this, QColor(group_metrics::kPageColor));
    m_container = new platform::View(this);
    setOvrin_background(m_container, theme.backgroundColor);
    m_container->setCornerRadius(group_metrics::kCardRadius);
    m_container->setFrame(QRect(group_metrics::kCardInset, 6, card, cardHeight));
    m_seperator = new platform::View(m_container);
    setOvrin_background(m_seperator, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    m_seperator->setFrame(QRect(15, cardHeight / 2, card - 30, 1));
    m_field = new platform::TextField(m_container);
    m_field->setObjectName(QStringLiteral("groupNameField"));
    m_field->setFont(platform::Fonts::system(group_metrics::kMessageAddGroupTopViewFieldFont));
    m_field->setTextColor(theme.titleColor);
    m_field->setPlaceholder(NSLocalizedString(QStringLiteral("Message_Input_Group_Name")));
    m_field->setClearButtonMode(platform::FieldViewMode::WhileEditing);
    // Runs from y 8 to the hairline: 104 / 2 - 8 = 44 high, so it ends at 52. The side insets of
    // 15 match those of the hairline and the line below.
    m_field->setFrame(QRect(15, 8, card - 30, cardHeight / 2 - 8));
    m_addSessionLabel = ovrin_createLabelWithText(QStringLiteral("+") + NSLocalizedString(QStringLiteral("Message_Add_Sessions")),
                                                  platform::Fonts::system(group_metrics::kMessageAddGroupTopViewAddSessionLabelFont), theme.themeAuxiliaryColor, Qt::AlignLeft);
    m_addSessionLabel->setObjectName(QStringLiteral("addSessionsLine"));
    m_addSessionLabel->setParent(m_container);
    // Starts 12 under the hairline, so it covers 64 to 84 of the card's 104.
    m_addSessionLabel->setFrame(QRect(15, cardHeight / 2 + 12, card - 30, 20));
    // The line is a label and not a button, so touches are switched on for the recognizer attached
    // next.
    m_addSessionLabel->setUserInteractionEnabled(true);
    auto* tap = new platform::TapGestureRecognizer(m_addSessionLabel);
    QPointer<OVRINMessageAddGroupTopViewzqv> self(this);
    // addBlock is looked up at the moment of the tap, so the owner can set or replace it after
    // construction. While it is empty a tap does nothing.
    connect(tap, &platform::GestureRecognizer::action, this, [self] {
        if (self && self->addBlock)
            self->addBlock();
    });
}
