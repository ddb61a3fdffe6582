#include "messages/screens/groups/OVRINMessageAddGroupBottomSelectViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"

#include <QFontMetrics>
#include <QPointer>

namespace bar = group_metrics::confirm_bar;

OVRINMessageAddGroupBottomSelectViewzqv::OVRINMessageAddGroupBottomSelectViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const int height = int(ZQHDeviceInfo::safeAreaTopAdapter(bar::kHeight + 20) - 20);
    setObjectName(QStringLiteral("pickerConfirmBar"));
    setFrame(QRect(0, 0, width, height));
    setOvrin_background(this, theme.backgroundColor);
    auto* line = new platform::View;
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    line->setFrame(QRect(0, 0, width, 1));
    ovrin_add(this, line);
    m_confirmButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("pickerConfirm"));
    m_confirmButton->setCornerRadius(bar::kButtonRadius);
    const int buttonWidth = QFontMetrics(m_confirmButton->font()).horizontalAdvance(NSLocalizedString(QStringLiteral("Btn_Confirm"))) +
                            bar::kButtonExtraWidth;
    m_confirmButton->setFrame(QRect(width - bar::kButtonRight - buttonWidth, bar::kButtonTop, buttonWidth, bar::kButtonHeight));
    m_confirmButton->setEnabled(false);
    m_confirmButton->setAlpha(0.5);
    ovrin_add(this, m_confirmButton);
    QPointer<OVRINMessageAddGroupBottomSelectViewzqv> self(this);
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>([self] {
                                   if (self && self->confirmBlock)
                                       self->confirmBlock();
                               }));
}

void OVRINMessageAddGroupBottomSelectViewzqv::setList(const QList<OVRINChatListModelzqv>& list) {
    m_list = list;
    QStringList photos;
    for (const OVRINChatListModelzqv& chat : list)
        photos.append(chat.profilePhoto);
    ovrin_handle(photos);
}

void OVRINMessageAddGroupBottomSelectViewzqv::setMemberList(const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
    m_memberList = list;
    QStringList photos;
    for (const OVRINChatGroupMemberInfoModelzqv& member : list)
        photos.append(member.profilePhoto);
    ovrin_handle(photos);
}

QList<platform::ImageView*> OVRINMessageAddGroupBottomSelectViewzqv::avatarViews() const {
    QList<platform::ImageView*> out;
    for (QWidget* child : subviews())
        if (auto* image = qobject_cast<platform::ImageView*>(child); image && image->tag() >= bar::kAvatarTagBase)
            out.append(image);
    std::sort(out.begin(), out.end(), [](platform::ImageView* a, platform::ImageView* b) { return a->tag() < b->tag(); });
    return out;
}

void OVRINMessageAddGroupBottomSelectViewzqv::ovrin_handle(const QStringList& photos) {
    for (QWidget* child : subviews())
        if (auto* view = qobject_cast<platform::View*>(child); view && view->tag() >= bar::kAvatarTagBase) {
            view->hide();
            view->deleteLater();
            view->setTag(0);
        }
    if (photos.isEmpty()) {
        m_confirmButton->setEnabled(false);
        m_confirmButton->setAlpha(0.5);
        return;
    }
    m_confirmButton->setEnabled(true);
    m_confirmButton->setAlpha(1);
    for (int i = 0; i < photos.size(); ++i) {
        const QRect frame(bar::kAvatarLeft + bar::kAvatarStep * i, bar::kAvatarTop, bar::kAvatar, bar::kAvatar);
        if (frame.intersects(m_confirmButton->geometry()))
            break;
        auto* avatar = new platform::ImageView;
        avatar->setTag(bar::kAvatarTagBase + i);
        avatar->setContentMode(platform::ContentMode::ScaleAspectFill);
        avatar->setCornerRadius(bar::kAvatar / 2.0);
        avatar->setClipsToBounds(true);
        avatar->setFrame(frame);
        avatar->setImageUrl(QUrl(photos.at(i)), platform::Images::named(QStringLiteral("qzr_avatar_default")));
        ovrin_add(this, avatar);
        avatar->show();
    }
}
