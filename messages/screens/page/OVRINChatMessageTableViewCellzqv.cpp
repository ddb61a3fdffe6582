/*
 * Adapts the inherited type row to a chat by resizing its avatar and adding two overlays, a cover
 * and a check mark. setModel() fills the inherited labels and ends in setSelectFlag(), which is
 * the one place that switches the overlays after setup. That call may start flash(), which paints
 * the row and fades it back while m_isAnimating holds off a second flash.
 */
#include "messages/screens/page/OVRINChatMessageTableViewCellzqv.h"

#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/page/MessageMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QFontMetricsF>
#include <QRegularExpression>

namespace m_chat_row = message_metrics::chat_row;

void OVRINChatMessageTableViewCellzqv::ovrin_onInitViews() {
    // The base must run first: it provides the container, avatar and labels that are changed here.
    OVRINMessageTableViewCellzqv::ovrin_onInitViews();
    container()->setFrame(QRect(0, 0, int(qj_shorterSide()), message_metrics::type_row::kRowHeight));
    iconImageView()->setCornerRadius(m_chat_row::kAvatar / 2.0);
    // The avatar already has constraints from the type row, so they are remade and not added to,
    // which would leave two sets in conflict.
    ovrin_remakeLayouts(iconImageView(), [](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(m_chat_row::kAvatar, m_chat_row::kAvatar));
        make.left().equalTo(m_chat_row::kAvatarLeft);
        make.top().equalTo(m_chat_row::kAvatarTop);
    });
    m_cover = new platform::View;
    m_cover->setObjectName(QStringLiteral("chatAvatarCover"));
    setOvrin_background(m_cover, OVRINThemeManagerzqv::sharedManager().messages.chatRowCover);
    m_cover->setCornerRadius(m_chat_row::kAvatar / 2.0);
    m_cover->setHidden(true);
    ovrin_add(container(), m_cover);
    // The cover follows the avatar's edges and has the same radius, 42 / 2 = 21, so it stays an
    // exact disc over it.
    ovrin_makeLayouts(m_cover, [this](platform::ConstraintMaker& make) { make.edges().equalTo(iconImageView()); });
    m_selectImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_checkmark")));
    m_selectImageView->setObjectName(QStringLiteral("chatCheckmark"));
    m_selectImageView->setCornerRadius(m_chat_row::kCheck / 2.0);
    m_selectImageView->setBorder(m_chat_row::kCheckBorder, Qt::white);
    m_selectImageView->setHidden(true);
    ovrin_add(container(), m_selectImageView);
    ovrin_makeLayouts(m_selectImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(m_chat_row::kCheck, m_chat_row::kCheck));
        // The check mark hangs 4 below the avatar and ends 1 inside its right edge. With the
        // avatar at 17, 20 and 42 wide, its bottom is at 62 and its right at 59, so the mark spans
        // 40 to 58 across and 48 to 66 down, within the row height of 72.
        make.bottom().equalTo(platform::anchors(iconImageView()).bottom).offset(4);
        make.right().equalTo(platform::anchors(iconImageView()).right).offset(-1);
    });
}

void OVRINChatMessageTableViewCellzqv::setModel(const OVRINChatListModelzqv& model) {
    m_model = model;
    iconImageView()->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
    titleLabel()->setText(model.name);
    // A last message with custom expressions shows their pictures, as the conversation does.
    static const QRegularExpression expression(OVRINFaceManagerzqv::customExpressionPattern(),
                                               QRegularExpression::CaseInsensitiveOption);
    // Both branches set the subtitle, so a reused row does not keep the previous chat's text. The
    // line spacing of the label's own font is passed along with the text to be converted.
    if (expression.match(model.latestMessageContent).hasMatch()) {
        const QFont font = subtitleLabel()->font();
        subtitleLabel()->setAttributedText(OVRINFaceManagerzqv::ovrin_transferMessageString(
            model.latestMessageContent, font, QFontMetricsF(font).lineSpacing()));
    } else {
        subtitleLabel()->setText(model.latestMessageContent);
    }
    muteImageView()->setHidden(!model.mute);
    // A chat row always shows its time, also for a chat without messages yet.
    timeLabel()->setText(
        OVRINDateFormatterzqv::stringFromTimeInteval(model.sendTime, QStringLiteral("HH:mm, dd MMM"), true));
    setBadgeCount(model.unreadCount);
    setSelectFlag(model.u_selectFlag);
}

void OVRINChatMessageTableViewCellzqv::setSelectFlag(bool selected) {
    // A call during a running flash still updates the flag, the check mark and the cover, but
    // starts no new flash. flash() takes the present backgrounds as the colours to return to, so
    // starting again midway would leave the row tinted.
    const bool turnsSelected = selected && !m_isAnimating;
    m_selectFlag = selected;
    m_selectImageView->setHidden(!selected);
    m_cover->setHidden(selected);
    if (turnsSelected)
        flash();
}

void OVRINChatMessageTableViewCellzqv::flash() {
    // The resting colours have to be read before the next lines overwrite them; they are the end
    // values of the fade.
    const QColor card = ovrin_background(container());
    const QColor content = ovrin_background(contentView());
    setOvrin_background(container(), QColor(m_chat_row::kFlashColor));
    setOvrin_background(contentView(), QColor(m_chat_row::kFlashColor));
    // Stays true for the whole 1500 ms fade and is cleared by the completion callback, after which
    // a selection can flash again.
    m_isAnimating = true;
    platform::Animator::with(m_chat_row::kFlashMs)
        .backgroundColor(container(), card)
        .backgroundColor(contentView(), content)
        .curve(QEasingCurve::Linear)
        .completion(platform::guarded(this, [this](bool) { m_isAnimating = false; }))
        .start();
}
