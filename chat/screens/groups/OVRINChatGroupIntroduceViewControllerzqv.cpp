/*
 * Shows a group's introduction twice: as a one-line preview in a settings row, and in full on a
 * page where the owner can edit it. The editor reads intoduce and owner once in viewDidLoad, so
 * both must be set before its view loads. Saving sends the text, and only after success hands it
 * to introduceBlock and leaves the page.
 */
#include "chat/screens/groups/OVRINChatGroupIntroduceViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/state/UIView+Hud.h"

using namespace chat_group_metrics;

// ---- row -------------------------------------------------------------------------------------

void OVRINChatGroupSettingIntroductionCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    titleLabel = new platform::Label;
    titleLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupIntroducePageTitleLabelFont));
    titleLabel->setTextColor(theme.titleColor);
    titleLabel->setText(NSLocalizedString(QStringLiteral("Chat_Group_Introduction")));
    contentLabel = new platform::Label;
    contentLabel->setObjectName(QStringLiteral("introduction"));
    contentLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupIntroducePageContentLabelFont));
    contentLabel->setTextColor(kMutedText);
    // A long introduction is cut with an ellipsis to one line here; the editor page shows all of
    // it.
    contentLabel->setNumberOfLines(1);
    contentLabel->setLineBreakMode(platform::LineBreakMode::TruncateTail);
    arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_arrow")));
    for (QWidget* view : std::initializer_list<QWidget*>{titleLabel, contentLabel, arrowImageView})
        ovrin_add(container, view);
}

void OVRINChatGroupSettingIntroductionCellzqv::layoutCard(int w, int) {
    // The title fills y 13 to 33 and the preview y 41 to 59, 8 below it. Widths stop at 0 when the
    // card is narrower than its insets.
    titleLabel->setGeometry(kTitleLeft, 13, std::max(0, w - 2 * kTitleLeft - kArrow), 20);
    // Centred on the 20-high title line, not on the whole card.
    arrowImageView->setGeometry(w - kTitleLeft - kArrow, 13 + (20 - kArrow) / 2, kArrow, kArrow);
    contentLabel->setGeometry(kTitleLeft, 13 + 20 + 8, std::max(0, w - 2 * kTitleLeft), 18);
}

void OVRINChatGroupSettingIntroductionCellzqv::setIntroduce(const QString& text) {
    // contentLabel does not exist before the row is built, and the text may be set earlier than
    // that.
    ovrin_build();
    // Keeps the text as given, while the label may show the no-data tip; readers of introduce get
    // the empty string, never the tip.
    introduce = text;
    contentLabel->setText(text.isEmpty() ? NSLocalizedString(QStringLiteral("Empty_Tip_NoData")) : text);
}

// ---- editor --------------------------------------------------------------------------------

QColor OVRINChatGroupIntroduceViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return kPage;
}

void OVRINChatGroupIntroduceViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Chat_Group_Introduction")));
    view()->setBackgroundColor(kPage);
    textView = new platform::TextView;
    textView->setObjectName(QStringLiteral("introductionEditor"));
    textView->setGeometry(kCardInset, kCardInset, int(qj_shorterSide()) - 2 * kCardInset, kEditorHeight);
    textView->setBackgroundColor(theme.backgroundColor);
    textView->setTextContainerInset(QMarginsF(kEditorInset, kEditorInset, kEditorInset, kEditorInset));
    textView->setCornerRadius(kCardRadius);
    textView->setPlaceholder(NSLocalizedString(QStringLiteral("Chat_Group_Introduction")));
    textView->setPlaceholderColor(theme.lightTitleColor);
    textView->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupIntroducePageTextViewFont));
    textView->setTextColor(theme.titleColor);
    textView->setText(intoduce);
    // Other members get the same page as a plain reader.
    textView->setEditable(owner);
    textView->setDelegate(this);
    view()->addSubview(textView);
    // Without ownership the page ends here and completeButton stays null, which didChange has to
    // allow for.
    if (!owner)
        return;
    completeButton = new platform::Button;
    completeButton->setObjectName(QStringLiteral("completeButton"));
    completeButton->setTitle(NSLocalizedString(QStringLiteral("Deal_Complete")));
    completeButton->setTitleColor(theme.themeTextColor);
    completeButton->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupIntroducePageCompleteButtonFont, platform::FontWeight::Medium));
    completeButton->setCornerRadius(14);
    completeButton->setBackgroundColor(theme.themeAuxiliaryColor, platform::ControlState::Normal);
    completeButton->setBackgroundColor(theme.kit.disabledAccentButton, platform::ControlState::Disabled);
    // Measured after title and font are set, since both decide the width. The extra 28 leaves 14
    // on each side, and a radius of 14 on a height of 28 rounds the ends fully: a title 40 wide
    // gives a button of 68 by 28.
    const QSize fit = completeButton->sizeThatFits(QSize(1000, 1000));
    completeButton->resize(fit.width() + 28, 28);
    completeButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_save(); });
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(completeButton));
}

void OVRINChatGroupIntroduceViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseViewControllerzqv::viewDidLayoutSubviews();
    // Only moves the editor, whose size was fixed in viewDidLoad. The top safe area is applied
    // here so that a change of it is followed on the next layout pass.
    if (textView)
        textView->move(kCardInset, view()->safeAreaInsets().top() + kCardInset);
}

// Greys out the complete button when an edit leaves the text empty and enables it again with the
// first character.
void OVRINChatGroupIntroduceViewControllerzqv::didChange(platform::TextView& view) {
    if (completeButton)
        completeButton->setEnabled(!view.text().isEmpty());
}

void OVRINChatGroupIntroduceViewControllerzqv::ovrin_save() {
    // Takes a copy that travels with the request, so introduceBlock receives exactly what was sent
    // even if the editor changes meanwhile. Without a text view the introduction given to the page
    // is used.
    const QString text = textView ? textView->text() : intoduce;
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(
        QString::number(groupId), {{QStringLiteral("introduce"), text}},
        platform::guarded(this, [this, text](const OVRINResponseResultzqv& result) {
            // Lifted before the result is looked at, so neither the error nor the success message
            // competes with the loading display.
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            showHUDSuccess(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            // Runs before the page goes away, so the caller's view can already show the new text
            // when it returns. A failed save never gets here and leaves the editor open with its
            // text.
            if (introduceBlock)
                introduceBlock(text);
            // The pause keeps the success message on screen for a moment before the page closes.
            chat_groups::afterHalfSecond(this, [this] {
                // Looked up again after the delay, since the page may have left its navigation
                // stack by then.
                if (navigationController())
                    navigationController()->popViewController(true);
            });
        }));
}
