/*
 * Builds, lays out and fills the rows of the chat settings pages, each drawn on an inset card.
 * ChatSettingCardCell places the card and hands its size to layoutCard, which each row kind
 * implements for its own views. Views are created in ovrin_onInitViews, and the setters call
 * ovrin_build before touching them, since the pointers are of no use until then. The two member
 * cells build on one another: the detailed one extends the normal one and relies on its avatar and
 * name being made and placed first.
 */
#include "chat/screens/groups/OVRINChatSettingCellszqv.h"

#include "chat/screens/groups/GroupMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/OVRINSwitchzqv.h"

#include <QFontMetrics>
#include <QPainterPath>
#include <algorithm>

using namespace chat_group_metrics;

namespace {


// Creates a label without a parent; the caller has to put it into a container with ovrin_add.
platform::Label* settingLabel(const QFont& font, const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new platform::Label;
    label->setFont(font);
    label->setTextColor(color);
    label->setTextAlignment(align);
    return label;
}

QImage avatarPlaceholder() { return platform::Images::named(QStringLiteral("qzr_avatar_default")); }

// The placeholder is set first so that a reused view does not keep showing the previous person's
// photo while the new one loads, or for good when the address is empty.
void loadAvatar(platform::ImageView* view, const QString& address) {
    view->setImage(avatarPlaceholder());
    if (!address.isEmpty())
        view->setImageUrl(QUrl(address), avatarPlaceholder());
}

} // namespace

namespace chat_setting_rows {
// Only an empty remark counts as missing; one made of spaces is still shown.
bool showsRemark(const QString& remark) { return !remark.isEmpty(); }
// Both values go into a single arg call, which replaces the markers in one pass. A value that
// itself contains "%1" therefore stays as typed, which chained arg calls would not ensure.
QString detailLine(const QString& label, const QString& value) { return QStringLiteral("%1: %2").arg(label, value); }
} // namespace chat_setting_rows

// ---- card ----------------------------------------------------------------------------------

void ChatSettingCardCell::ovrin_onInitViews() {
    OVRINBaseContainerTableViewCellzqv::ovrin_onInitViews();
    // Both the cell and its content view get the page colour, so that the strips beside the inset
    // card blend into the page.
    setOvrin_background(this, kPage);
    setOvrin_background(contentView(), kPage);
}

void ChatSettingCardCell::layoutSubviews() {
    OVRINBaseContainerTableViewCellzqv::layoutSubviews();
    // Layout can be asked for before the cell is built, when there is no card yet.
    if (!container)
        return;
    // The inset is taken off on both sides, and the width stops at 0 for a cell narrower than two
    // insets. The card keeps the cell's full height, so neighbouring rows of a section touch and
    // look like one card.
    container->setGeometry(kCardInset, 0, std::max(0, width() - 2 * kCardInset), height());
    layoutCard(container->width(), container->height());
}

// Takes a bit mask of the corners to round, so the first and last rows of a section can be rounded
// at the outside only. A mask of 0 gives a square card. Any earlier mask path is cleared, and bits
// that are not corners are dropped.
void ChatSettingCardCell::setCardCorners(unsigned corners) {
    ovrin_build();
    container->setMaskPath(QPainterPath());
    container->setCornerRadius(corners ? kCardRadius : 0);
    container->setRoundedCorners(platform::Corner(corners & unsigned(platform::Corner::All)));
}

// ---- indicator --------------------------------------------------------------------------

void OVRINChatSettingIndicatorCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    titleLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsTitleLabelFont), theme.titleColor);
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    contentLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsContentLabelFont), kGreyText, Qt::AlignRight | Qt::AlignVCenter);
    contentLabel->setObjectName(QStringLiteral("rowContent"));
    arrow = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_chat_arrow")));
    for (QWidget* view : std::initializer_list<QWidget*>{titleLabel, contentLabel, arrow})
        ovrin_add(container, view);
}

void OVRINChatSettingIndicatorCellzqv::layoutCard(int w, int h) {
        // The title takes its measured width plus 2 pixels of slack, but no more than half the
        // card, so that the content keeps some room. On a card 300 wide, a text of 80 gets 82 and
        // a text of 200 gets 150.
        const int titleWidth = std::min(w / 2, QFontMetrics(titleLabel->font()).horizontalAdvance(titleLabel->text()) + 2);
        titleLabel->setGeometry(kTitleLeft, 0, titleWidth, h);
        arrow->setGeometry(w - kArrowRight - kArrow, (h - kArrow) / 2, kArrow, kArrow);
        // The content fills what is left between title and arrow, which is why both are placed
        // first. If nothing is left its width is 0, not negative.
        const int contentLeft = kTitleLeft + titleWidth + kContentGap;
        contentLabel->setGeometry(contentLeft, 0, std::max(0, arrow->x() - kContentGap - contentLeft), h);
}

void OVRINChatSettingIndicatorCellzqv::setModel(const OVRINChatSettingCellModelzqv& model) {
    ovrin_build();
    titleLabel->setText(model.title);
    contentLabel->setText(model.content);
    // The title's width follows its text, so new text needs a new layout. The switch and delete
    // rows do without this call because their frames do not depend on the text.
    setNeedsLayout();
}

// ---- switch -------------------------------------------------------------------------------

void OVRINChatSettingSwitchCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    titleLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsTitleLabelFont), OVRINThemeManagerzqv::sharedManager().titleColor);
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    aSwitch = OVRINSwitchzqv::switchView();
    aSwitch->setObjectName(QStringLiteral("rowSwitch"));
    // The member is read when the switch changes, not copied here, so the block may be set or
    // replaced after the cell was built. Without one the change is ignored.
    aSwitch->switchChangedBlock = [this](bool on) {
        if (onSwitchValueChangeBlock)
            onSwitchValueChangeBlock(on);
    };
    ovrin_add(container, titleLabel);
    ovrin_add(container, aSwitch);
}

void OVRINChatSettingSwitchCellzqv::layoutCard(int w, int h) {
        const QSize size = aSwitch->size();
        // The switch keeps its own size and is placed first, because the title ends at its left
        // edge.
        aSwitch->move(w - kSwitchRight - size.width(), (h - size.height()) / 2);
        titleLabel->setGeometry(kTitleLeft, 0, std::max(0, aSwitch->x() - kTitleLeft - kContentGap), h);
}

// Sets the title and the state only. The model's switchBlock is not read here; whoever fills the
// row has to assign onSwitchValueChangeBlock separately.
void OVRINChatSettingSwitchCellzqv::setModel(const OVRINChatSettingCellModelzqv& model) {
    ovrin_build();
    titleLabel->setText(model.title);
    aSwitch->setOn(model.on);
}

// ---- delete -------------------------------------------------------------------------------

void OVRINChatSettingDeleteCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    titleLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsTitleLabelFont), kRed, Qt::AlignCenter);
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    ovrin_add(container, titleLabel);
}

void OVRINChatSettingDeleteCellzqv::layoutCard(int w, int h) {
    titleLabel->setGeometry(0, 0, w, h);
}

void OVRINChatSettingDeleteCellzqv::setModel(const OVRINChatSettingCellModelzqv& model) {
    ovrin_build();
    titleLabel->setText(model.title);
}

// ---- image and title ----------------------------------------------------------------------

void OVRINChatSettingImageTitleCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    iconImageView = new platform::ImageView;
    titleLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsTitleLabelFont), OVRINThemeManagerzqv::sharedManager().titleColor);
    titleLabel->setObjectName(QStringLiteral("rowTitle"));
    ovrin_add(container, iconImageView);
    ovrin_add(container, titleLabel);
}

// Centres icon and title as one group. If icon, gap and title come to 120 on a card 300 wide, the
// group starts at 90.
void OVRINChatSettingImageTitleCellzqv::layoutCard(int w, int h) {
    const int titleWidth = QFontMetrics(titleLabel->font()).horizontalAdvance(titleLabel->text()) + 2;
    const int group = kIcon + kIconGap + titleWidth;
    const int left = (w - group) / 2;
    iconImageView->setGeometry(left, (h - kIcon) / 2, kIcon, kIcon);
    titleLabel->setGeometry(left + kIcon + kIconGap, 0, titleWidth, h);
}

void OVRINChatSettingImageTitleCellzqv::setModel(const OVRINChatSettingCellModelzqv& model) {
    ovrin_build();
    iconImageView->setImage(model.image);
    titleLabel->setText(model.title);
    // The group is centred by the title's width, so a changed title moves the icon too.
    setNeedsLayout();
}

// ---- avatar -------------------------------------------------------------------------------

void OVRINChatSettingAvatarCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    avatarImageView = new platform::ImageView(avatarPlaceholder());
    avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    // A radius of half the side makes the square picture a circle, and the clipping makes the
    // image follow it.
    avatarImageView->setCornerRadius(kSmallAvatar / 2.0);
    avatarImageView->setClipsToBounds(true);
    nickNameLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsNickNameLabelFont, platform::FontWeight::Semibold),
                                 OVRINThemeManagerzqv::sharedManager().titleColor);
    nickNameLabel->setObjectName(QStringLiteral("nickName"));
    ovrin_add(container, avatarImageView);
    ovrin_add(container, nickNameLabel);
}

void OVRINChatSettingAvatarCellzqv::layoutCard(int w, int h) {
        avatarImageView->setGeometry(kTitleLeft, (h - kSmallAvatar) / 2, kSmallAvatar, kSmallAvatar);
        // QRect::right() is the last pixel inside the rectangle, so 1 is added to get the real
        // edge before the gap.
        const int left = avatarImageView->geometry().right() + 1 + kAvatarGap;
        nickNameLabel->setGeometry(left, 0, std::max(0, w - left - kTitleLeft), h);
}

// ---- member header ------------------------------------------------------------------------

void OVRINChatGroupMemberInfoNormalCellzqv::ovrin_onInitViews() {
    ChatSettingCardCell::ovrin_onInitViews();
    avatarImageView = new platform::ImageView(avatarPlaceholder());
    avatarImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    avatarImageView->setCornerRadius(kMemberAvatar / 2.0);
    avatarImageView->setClipsToBounds(true);
    nameLabel = settingLabel(platform::Fonts::system(chat_group_metrics::kChatSettingCellsNameLabelFont, platform::FontWeight::Semibold),
                             OVRINThemeManagerzqv::sharedManager().titleColor);
    nameLabel->setObjectName(QStringLiteral("memberName"));
    nameLabel->setNumberOfLines(2);
    ovrin_add(container, avatarImageView);
    ovrin_add(container, nameLabel);
}

// Puts the avatar at a fixed place and centres the name on it instead of on the card, so a taller
// card, as in the detailed cell, does not move the name.
void OVRINChatGroupMemberInfoNormalCellzqv::layoutCard(int w, int) {
    avatarImageView->setGeometry(kTitleLeft, kMemberAvatarTop, kMemberAvatar, kMemberAvatar);
    const int left = kTitleLeft + kMemberAvatar + kTitleLeft;
    const int nameWidth = std::max(0, w - left - kTitleLeft);
    // Measured with a generous height of 1000 to learn what the text needs, then limited to the
    // avatar's height.
    const int nameHeight = std::min(kMemberAvatar, nameLabel->sizeThatFits(QSize(nameWidth, 1000)).height());
    // A positive shift moves the name down from the avatar's middle. With an avatar top of 20, a
    // size of 60 and no shift the centre is 50, and a name 40 high starts at 30.
    const int centre = kMemberAvatarTop + kMemberAvatar / 2 + nameCentreShift();
    nameLabel->setGeometry(left, centre - nameHeight / 2, nameWidth, nameHeight);
}

// Shared by both member models. With a remark, the remark becomes the main line and the nickname
// moves to a smaller grey line below it; without one, the nickname stands alone. The name's height
// differs between the two cases, hence the new layout at the end.
void OVRINChatGroupMemberInfoNormalCellzqv::showPerson(const QString& photo, const QString& remark, const QString& nickname) {
    ovrin_build();
    loadAvatar(avatarImageView, photo);
    if (chat_setting_rows::showsRemark(remark)) {
        platform::ParagraphStyle paragraph;
        paragraph.lineSpacing = 4;
        const auto& theme = OVRINThemeManagerzqv::sharedManager();
        platform::AttributedString text(remark, platform::TextAttributes()
                                                    .withFont(platform::Fonts::system(chat_group_metrics::kChatSettingCellsTextFont, platform::FontWeight::Semibold))
                                                    .withColor(theme.titleColor)
                                                    .withParagraph(paragraph));
        // The line break belongs to the appended part. A remark "Boss" and a nickname "Sam" give
        // "Boss", then the localized label followed by ": Sam".
        text.append(QStringLiteral("\n") + chat_setting_rows::detailLine(NSLocalizedString(QStringLiteral("Me_Edit_UserName")), nickname),
                    platform::TextAttributes().withFont(platform::Fonts::system(chat_group_metrics::kChatSettingCellsMeEditUserNameFont)).withColor(kGreyText).withParagraph(paragraph));
        nameLabel->setAttributedText(text);
    } else {
        nameLabel->setText(nickname);
    }
    setNeedsLayout();
}

void OVRINChatGroupMemberInfoNormalCellzqv::setModel(const OVRINChatGroupMemberInfoModelzqv& model) {
    showPerson(model.profilePhoto, model.remark, model.nickname);
}

// ---- member detail ------------------------------------------------------------------------

void OVRINChatGroupMemberInfoCellzqv::ovrin_onInitViews() {
    // The base call comes first because it creates the card's avatar and name, which this cell's
    // layout depends on.
    OVRINChatGroupMemberInfoNormalCellzqv::ovrin_onInitViews();
    seperator = new platform::View;
    seperator->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    ovrin_add(container, seperator);
    const QFont font = platform::Fonts::system(chat_group_metrics::kChatSettingCellsFont);
    realNameLabel = settingLabel(font, kGreyText);
    realNameLabel->setObjectName(QStringLiteral("realName"));
    phoneLabel = settingLabel(font, kGreyText);
    phoneLabel->setObjectName(QStringLiteral("phone"));
    userIdLabel = settingLabel(font, kGreyText);
    userIdLabel->setObjectName(QStringLiteral("userId"));
    for (QWidget* view : std::initializer_list<QWidget*>{realNameLabel, phoneLabel, userIdLabel})
        ovrin_add(container, view);
}

void OVRINChatGroupMemberInfoCellzqv::layoutCard(int width, int height) {
    // Has to run before the rest, since the left edge of the separator and the details is taken
    // from the name label it places.
    OVRINChatGroupMemberInfoNormalCellzqv::layoutCard(width, height);
    const int left = nameLabel->x();
    const int w = std::max(0, width - left - kTitleLeft);
    // The separator ends 5 pixels above the avatar's lower edge; the details hang from this line,
    // not from the card's bottom.
    const int sepBottom = kMemberAvatarTop + kMemberAvatar - 5;
    seperator->setGeometry(left, sepBottom - 1, w, 1);
    realNameLabel->setGeometry(left, sepBottom + 8, w, kDetailLineHeight);
    // bottom() is the last pixel inside, so 1 reaches the edge and 4 is the gap. With a line
    // height of 20 and a first line at 68, the next ones start at 92 and 116.
    phoneLabel->setGeometry(left, realNameLabel->geometry().bottom() + 1 + 4, w, kDetailLineHeight);
    userIdLabel->setGeometry(left, phoneLabel->geometry().bottom() + 1 + 4, w, kDetailLineHeight);
}

// Writes to the labels without calling ovrin_build, so showPerson, which does call it, has to come
// first. Both setters below keep that order. An empty value leaves its line in place with only the
// label.
void OVRINChatGroupMemberInfoCellzqv::showDetails(const QString& name, const QString& mobile, qint64 userId) {
    realNameLabel->setText(chat_setting_rows::detailLine(NSLocalizedString(QStringLiteral("Open_Data_RealName")), name));
    phoneLabel->setText(chat_setting_rows::detailLine(NSLocalizedString(QStringLiteral("Service_Type_PHONE")), mobile));
    userIdLabel->setText(chat_setting_rows::detailLine(QStringLiteral("User ID"), QString::number(userId)));
}

void OVRINChatGroupMemberInfoCellzqv::setModel(const OVRINChatGroupMemberInfoModelzqv& model) {
    OVRINChatGroupMemberInfoNormalCellzqv::setModel(model);
    showDetails(model.name, model.mobile, model.userId);
}

// The private chat's model is another type with the same fields, so it calls showPerson directly
// instead of going through the inherited setModel.
void OVRINChatGroupMemberInfoCellzqv::setPrivateModel(const OVRINChatPrivateSetInfoModelzqv& model) {
    showPerson(model.profilePhoto, model.remark, model.nickname);
    showDetails(model.name, model.mobile, model.userId);
}
