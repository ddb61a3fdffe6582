/*
 * Shows a mute-all switch above a table of individually muted members and sends changes of either
 * to the server. On loading, the page requests the banned members and builds the header from info,
 * so groupId and info must be set before the view loads. The header and the cells know nothing of
 * the network: they report through their blocks, and the page turns these into
 * ovrin_groupMuteStatus() and ovrin_unmute(). Both post a members-changed notice on success. Rows
 * come from m_muted, which is replaced by a fetch and trimmed locally after an unmute.
 */
#include "chat/screens/groups/OVRINChatGroupMuteSettingViewControllerzqv.h"

#include "chat/screens/groups/ChatGroupPages.h"
#include "chat/screens/groups/GroupMetrics.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"

#include <QFontMetrics>

using namespace chat_group_metrics;

namespace {
QImage mutePlaceholder() { return platform::Images::named(QStringLiteral("qzr_avatar_default")); }
} // namespace

// ---- header ------------------------------------------------------------------------------------

OVRINChatGroupMuteSettingHeaderzqv::OVRINChatGroupMuteSettingHeaderzqv() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    // Frames are computed once here from the shorter screen side, not from the view's own width,
    // so they stay the same whichever way the screen is turned.
    const int w = int(qj_shorterSide());
    setBackgroundColor(theme.backgroundColor);
    titleLabel = new platform::Label(this);
    titleLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMuteSettingPageTitleLabelFont, platform::FontWeight::Medium));
    titleLabel->setTextColor(theme.titleColor);
    titleLabel->setText(NSLocalizedString(QStringLiteral("Chat_Group_Mute_All")));
    titleLabel->setGeometry(kTitleLeft, 19, w / 2, 21);
    subtitleLabel = new platform::Label(this);
    subtitleLabel->setObjectName(QStringLiteral("muteTip"));
    subtitleLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMuteSettingPageSubtitleLabelFont));
    subtitleLabel->setTextColor(kMutedText);
    subtitleLabel->setNumberOfLines(0);
    subtitleLabel->setText(NSLocalizedString(QStringLiteral("Chat_Group_Mute_All_Tip")));
    const int tipWidth = w - 2 * kTitleLeft;
    // The tip wraps over as many lines as its translation needs, so its height is measured at the
    // final width, with 1000 as the height limit. Everything below depends on this result.
    const int tipHeight = subtitleLabel->sizeThatFits(QSize(tipWidth, 1000)).height();
    subtitleLabel->setGeometry(kTitleLeft, 19 + 21 + 10, tipWidth, tipHeight);
    aswitch = OVRINSwitchzqv::switchView();
    aswitch->setParent(this);
    aswitch->setObjectName(QStringLiteral("muteAllSwitch"));
    // Centres the switch on the title line, which starts at 19 and is 21 high. A switch taller
    // than the line simply starts higher: with a height of 31 the top is 19 + (21 - 31) / 2 = 14.
    aswitch->move(w - kTitleLeft - aswitch->width(), 19 + (21 - aswitch->height()) / 2);
    aswitch->switchChangedBlock = [this](bool value) {
        // Stored before the callback, so on() already gives the new value to code that runs inside
        // the block.
        m_on = value;
        if (onSwitchValueChangeBlock)
            onSwitchValueChangeBlock(value);
    };
    // QRect::bottom() is the last row inside the rectangle, so 1 is added to reach the real edge,
    // then 15 of padding. For a tip 34 high starting at 50, bottom() is 83 and h is 99, which puts
    // the hairline at 98.
    const int h = subtitleLabel->geometry().bottom() + 1 + 15;
    auto* line = new platform::View(this);
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    line->setGeometry(kTitleLeft, h - 1, tipWidth, 1);
    resize(w, h);
}

void OVRINChatGroupMuteSettingHeaderzqv::setOn(bool value) {
    m_on = value;
    aswitch->setOn(value);
}

// ---- row ---------------------------------------------------------------------------------------

void OVRINChatGroupMuteSettingCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    // Half the side as corner radius, together with clipping, makes the square picture a circle.
    iconImageView = new platform::ImageView(mutePlaceholder(), contentView());
    iconImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    iconImageView->setCornerRadius(kListAvatar / 2.0);
    iconImageView->setClipsToBounds(true);
    nameLabel = new platform::Label(contentView());
    nameLabel->setObjectName(QStringLiteral("mutedName"));
    nameLabel->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMuteSettingPageNameLabelFont));
    nameLabel->setTextColor(OVRINThemeManagerzqv::sharedManager().titleColor);
    unmuteButton = new platform::Button(contentView());
    unmuteButton->setObjectName(QStringLiteral("unmuteButton"));
    unmuteButton->setTitle(NSLocalizedString(QStringLiteral("Chat_Group_Unmute")));
    unmuteButton->setTitleColor(kLink);
    unmuteButton->setFont(platform::Fonts::system(chat_group_metrics::kChatGroupMuteSettingPageUnmuteButtonFont));
    // The block is looked up at the time of the tap, so cellForRow can give a recycled cell a new
    // one without adding a second action.
    unmuteButton->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (unmuteBlock)
            unmuteBlock();
    });
}

void OVRINChatGroupMuteSettingCellzqv::layoutSubviews() {
    OVRINBaseTableViewCellzqv::layoutSubviews();
    // A layout pass can come before ovrin_onInitViews has created the subviews; the pointers are
    // still null then.
    if (!iconImageView)
        return;
    const int h = height();
    iconImageView->setGeometry(kTitleLeft, (h - kListAvatar) / 2, kListAvatar, kListAvatar);
    // The button is sized from its translated title and placed first, because the name's width is
    // whatever remains to the left of it.
    const QSize button = unmuteButton->sizeThatFits(QSize(200, h));
    unmuteButton->setGeometry(width() - kTitleLeft - button.width(), (h - button.height()) / 2, button.width(), button.height());
    const int left = kTitleLeft + kListAvatar + 10;
    // The name ends 10 before the button. On a very narrow row the difference could fall below
    // zero, so it is held at zero.
    nameLabel->setGeometry(left, 0, std::max(0, unmuteButton->x() - 10 - left), h);
}

void OVRINChatGroupMuteSettingCellzqv::setModel(const OVRINChatGroupMemberInfoModelzqv& model) {
    // The subviews must exist before they are filled, so the build step comes first.
    ovrin_build();
    // A recycled row still holds the previous member's photo. Resetting it gives a member without
    // a photo the placeholder, and the others show it until their own picture arrives.
    iconImageView->setImage(mutePlaceholder());
    if (!model.profilePhoto.isEmpty())
        iconImageView->setImageUrl(QUrl(model.profilePhoto), mutePlaceholder());
    // The nickname is only the fallback for an empty name.
    nameLabel->setText(model.name.isEmpty() ? model.nickname : model.name);
}

// ---- page --------------------------------------------------------------------------------------

OVRINChatGroupMuteSettingViewControllerzqv::OVRINChatGroupMuteSettingViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

QColor OVRINChatGroupMuteSettingViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const { return kPage; }

void OVRINChatGroupMuteSettingViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // Starts the fetch before the table is configured. The reply handler stores the list in
    // m_muted and reloads only if there is a table, and the table reads its rows from m_muted.
    ovrin_request();
    setTitle(NSLocalizedString(QStringLiteral("Chat_Group_Mute_Preference")));
    view()->setBackgroundColor(kPage);
    platform::TableView* table = tableView();
    table->setBackgroundColor(kPage);
    // Registers the cell type under the identifier that cellForRow dequeues with; its static_cast
    // relies on the two being the same class.
    ovrin_registeCellWithClass<OVRINChatGroupMuteSettingCellzqv>(table);
    table->setRowHeight(kMemberRowHeight);
    table->setSeparatorInset(QMargins(kTitleLeft, 0, kTitleLeft, 0));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    header = new OVRINChatGroupMuteSettingHeaderzqv;
    header->setCornerRadius(kPageRadius);
    header->setRoundedCorners(platform::Corner::TopLeft | platform::Corner::TopRight);
    // The initial state is set before the block is attached, so showing the group's current
    // setting cannot send an update request.
    header->setOn(info.allBanned);
    header->onSwitchValueChangeBlock = platform::guarded(this, [this](bool on) { ovrin_groupMuteStatus(on); });
    table->setTableHeaderView(header);
}

void OVRINChatGroupMuteSettingViewControllerzqv::ovrin_request() {
    chat_groups::requestMembers(groupId, {{QStringLiteral("banned"), true}},
                                platform::guarded(this, [this](const OVRINResponseResultzqv& result,
                                                               const QList<OVRINChatGroupMemberInfoModelzqv>& list) {
                                    // Set for a failed reply as well: loaded() tells that an
                                    // answer has come, not that the list is valid.
                                    m_loaded = true;
                                    if (!result.isSuccess())
                                        return; // the list loads on opening; it stays as it was
                                    m_muted = list;
                                    if (tableView())
                                        tableView()->reloadData();
                                }));
}

void OVRINChatGroupMuteSettingViewControllerzqv::ovrin_groupMuteStatus(bool on) {
    showHUDLoading(view());
    // By now the switch already shows the new value. The request carries only the allBanned field,
    // and the handler captures the requested value so that it can restore the opposite one.
    OVRINChatNetServicezqv::ovrin_updateGroupInfoWithGroupId(
        QString::number(groupId), {{QStringLiteral("allBanned"), on}},
        platform::guarded(this, [this, on](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (result.isSuccess()) {
                chat_groups::postMembersChanged();
                return;
            }
            // A refused change shows why and puts the switch back.
            OVRINBaseNetServicezqv::tellIfFailed(result, view());
            if (header)
                header->setOn(!on);
        }));
}

void OVRINChatGroupMuteSettingViewControllerzqv::ovrin_unmute(const OVRINChatGroupMemberInfoModelzqv& member) {
    // Copied out because the reply handler runs after this function may have returned, when the
    // member reference can no longer be relied on.
    const qint64 imUserId = member.imUserId;
    showHUDLoading(view());
    OVRINChatNetServicezqv::ovrin_updateBannedStatusWithGroupId(
        QString::number(groupId), QString::number(imUserId), false,
        platform::guarded(this, [this, imUserId](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                OVRINBaseNetServicezqv::tellIfFailed(result, view());
                return;
            }
            chat_groups::postMembersChanged();
            // Updates the list locally instead of fetching it again. The loop works on copies: the
            // entry with the matching id has its banned flag cleared, and only entries still
            // flagged are kept. With members 5, 7 and 9 all banned, unmuting 7 leaves 5 and 9 in
            // their order.
            QList<OVRINChatGroupMemberInfoModelzqv> still;
            for (auto member : m_muted) {
                if (member.imUserId == imUserId)
                    member.banned = false;
                if (member.banned)
                    still.append(member);
            }
            m_muted = still;
            if (tableView())
                tableView()->reloadData();
        }));
}

int OVRINChatGroupMuteSettingViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_muted.size()); }

platform::TableViewCell* OVRINChatGroupMuteSettingViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINChatGroupMuteSettingCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatGroupMuteSettingCellzqv>()));
    // Taken by value and captured by the block below. A reference or a row number could point to
    // another member, or to none, once m_muted has been replaced.
    const OVRINChatGroupMemberInfoModelzqv member = m_muted.at(path.row);
    cell->setModel(member);
    // Assigned on each pass because a recycled cell still carries the block of the member it
    // showed before.
    cell->unmuteBlock = platform::guarded(this, [this, member] { ovrin_unmute(member); });
    return cell;
}

double OVRINChatGroupMuteSettingViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kMemberRowHeight;
}
