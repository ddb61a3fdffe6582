/*
 * Lays out the bar's buttons once with fixed frames and afterwards changes only their titles,
 * enabled state and, in the layout without remove, one width. The bar knows nothing about chats:
 * its owner pushes a count through setSelectionCount and receives taps through the three
 * callbacks. All three buttons exist in both layouts, which lets the count code treat them alike.
 */
#include "messages/screens/groups/OVRINMessageEditOperationViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"

#include <QPointer>

namespace ops = group_metrics::operation_bar;

namespace {
// A thin upright line, one unit wide and as tall as the delete icon, so it lines up with the icon
// when given the same y.
platform::View* operationDivider(int x, int y) {
    auto* divider = new platform::View;
    setOvrin_background(divider, QColor(ops::kDividerColor));
    divider->setFrame(QRect(x, y, 1, ops::kIcon));
    return divider;
}
} // namespace

OVRINMessageEditOperationViewzqv::OVRINMessageEditOperationViewzqv(bool canRemove, QWidget* parent)
    : platform::View(parent), m_canRemove(canRemove) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("editOperationBar"));
    // The bottom safe area is part of the height. The owner reads this height to lay out its list,
    // so it has to be final when the constructor returns.
    setFrame(QRect(0, 0, width, int(ZQHDeviceInfo::safeAreaBottomAdapter(ops::kHeight))));
    setOvrin_background(this, theme.lightBackgroundColor);
    auto* line = new platform::View;
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    line->setFrame(QRect(0, 0, width, 1));
    ovrin_add(this, line);

    const QImage deleteImage = platform::Images::named(QStringLiteral("ovrin_image_chat_delete"));
    m_deleteButton = new platform::Button;
    m_deleteButton->setObjectName(QStringLiteral("operationDelete"));
    m_deleteButton->setImage(deleteImage);
    m_deleteButton->setImage(platform::Images::tinted(deleteImage, QColor(ops::kDisabledColor)), platform::ControlState::Disabled);
    m_deleteButton->setFrame(QRect(ops::kIconX, ops::kTop, ops::kIcon, ops::kIcon));
    ovrin_add(this, m_deleteButton);
    ovrin_add(this, operationDivider(ops::kDividerX, ops::kTop));

    // Sets a title for the disabled state as well as the normal one, so that a disabled button
    // shows the plain word while the normal title carries a count.
    auto textButton = [&](const QString& key, const QString& name) {
        auto* button = new platform::Button;
        button->setObjectName(name);
        button->setTitle(NSLocalizedString(key));
        button->setTitle(NSLocalizedString(key), platform::ControlState::Disabled);
        button->setTitleColor(theme.themeAuxiliaryColor);
        button->setTitleColor(QColor(ops::kDisabledColor), platform::ControlState::Disabled);
        button->setFont(platform::Fonts::system(ops::kFont, platform::FontWeight::Medium));
        ovrin_add(this, button);
        return button;
    };
    m_removeButton = textButton(QStringLiteral("Message_Remove"), QStringLiteral("operationRemove"));
    m_addToButton = textButton(QStringLiteral("Message_AddTo"), QStringLiteral("operationAddTo"));
    if (canRemove) {
        // The space right of kTextX is shared equally. If the width were 375 and kTextX 75, each
        // half would be 150, with the buttons at 75 and 225 and the second divider at 225.
        const int half = (width - ops::kTextX) / 2;
        m_removeButton->setFrame(QRect(ops::kTextX, ops::kTextTop, half, ops::kTextHeight));
        m_addToButton->setFrame(QRect(ops::kTextX + half, ops::kTextTop, half, ops::kTextHeight));
        ovrin_add(this, operationDivider(ops::kTextX + half, ops::kTop));
    } else {
        // Hidden, not left out, so m_removeButton is never null and setSelectionCount needs no
        // check for it.
        m_removeButton->hide();
        const QSize natural = m_addToButton->sizeHint();
        // Centres the button on the delete icon. With kTop 12, kIcon 24 and a natural height of
        // 20, y is 12 + 12 - 10 = 14, which puts both centres at 24.
        m_addToButton->setFrame(QRect(ops::kDividerX + 1 + ops::kAddToGap, ops::kTop + ops::kIcon / 2 - natural.height() / 2,
                                      natural.width(), natural.height()));
    }
    QPointer<OVRINMessageEditOperationViewzqv> self(this);
    // The callback is looked up at the time of the tap, so an owner may assign it after
    // construction. An unset one makes the tap do nothing.
    m_deleteButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                  if (self && self->deleteBlock)
                                      self->deleteBlock();
                              }));
    m_removeButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                  if (self && self->removeBlock)
                                      self->removeBlock();
                              }));
    m_addToButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                 if (self && self->addtoBlock)
                                     self->addtoBlock();
                             }));
    // Starts with nothing marked, so the buttons are disabled until the owner reports a count.
    setSelectionCount(0);
}

void OVRINMessageEditOperationViewzqv::setSelectionCount(qint64 count) {
    m_selectionCount = count;
    const bool enabled = count > 0;
    for (platform::Button* button : {m_deleteButton, m_removeButton, m_addToButton})
        button->setEnabled(enabled);
    // Only the disabled titles matter here, since the buttons were just disabled. The normal
    // titles keep their last count unseen until the next positive count overwrites them.
    if (count < 1) {
        m_removeButton->setTitle(NSLocalizedString(QStringLiteral("Message_Remove")), platform::ControlState::Disabled);
        m_addToButton->setTitle(NSLocalizedString(QStringLiteral("Message_AddTo")), platform::ControlState::Disabled);
        return;
    }
    // A count of 3 turns a title such as "Remove" into "Remove(3)".
    m_removeButton->setTitle(QStringLiteral("%1(%2)").arg(NSLocalizedString(QStringLiteral("Message_Remove"))).arg(count));
    m_addToButton->setTitle(QStringLiteral("%1(%2)").arg(NSLocalizedString(QStringLiteral("Message_AddTo"))).arg(count));
    if (!m_canRemove) {
        // Without the remove button the frame fits the title closely, so it has to widen when
        // "(9)" becomes "(10)". The size hint is read after the new title is set; position and
        // height stay. The two-button layout has fixed halves and skips this.
        const QSize natural = m_addToButton->sizeHint();
        m_addToButton->resize(natural.width(), m_addToButton->height());
    }
}
