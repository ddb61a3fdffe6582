/*
 * Builds the page from a table whose header holds the avatar strip, the totals and the rules,
 * whose pinned section header holds the filter chips, and whose rows show one invitee apiece.
 * viewDidLoad binds the summary and the list to the Referrals states, then ovrin_request waits for
 * the summary read and the rules text before ovrin_setupViews makes the table header, so a summary
 * can arrive while there is nothing to draw it in. m_inviteProgressType is the shared key:
 * drawing, paging and refreshing look up the list with it. A tap climbs from step view to cell to
 * controller through blocks, and the controller adds the invitee's id.
 */
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/GradientView.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/invite/Referrals.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "rewards/screens/referral/InviteTexts.h"
#include "ui/base/LiveBinding.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/list/LivePagedRows.h"
#include "ui/list/OVRINEmptyTableViewCellzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

using namespace invite_metrics;

namespace {

// kFilterHeight is used in three places that must agree: the filter bar's own frame, the section
// header height given to the table, and the space subtracted when the empty row is sized.
constexpr double kFilterHeight = 55, kAvatarStrip = 86;

void progressLoadAvatar(platform::ImageView* view, const QString& address) {
    view->setImageUrl(QUrl(address), platform::Images::named(QStringLiteral("qzr_avatar_default")));
}

// The result is handed out through a captured reference, so the callback's only work is to fill
// value. A key that the map lacks gives an empty string, because an invalid QVariant converts to
// one.
QString progressReward(const char* key) {
    // The rewards come from the front configuration (cached after the page's first read).
    QString value;
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(
        2, [&value, key](const QVariant& rewards) { value = rewards.toMap().value(QString::fromLatin1(key)).toString(); });
    return value;
}

} // namespace

// ---- avatar strip -----------------------------------------------------------------------

OVRINInviteProgressAvatarViewzqv::OVRINInviteProgressAvatarViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("progressAvatar"));
    setBackgroundColor(theme.lightBackgroundColor);
    // The frame is set before the labels are placed because their widths come from width(). On a
    // screen 375 wide they start at 74 and are 275 wide, ending at 349.
    setFrame(QRect(0, 0, int(qj_shorterSide()), int(kAvatarStrip)));
    m_avatar = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")), this);
    // Half of the 44 point side, which makes the picture a circle; the clipping on the next line
    // cuts the image to it.
    m_avatar->setCornerRadius(22);
    m_avatar->setClipsToBounds(true);
    m_avatar->setGeometry(20, 24, 44, 44);
    m_textLabel = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Invite_Number")),
                                            platform::Fonts::system(invite_metrics::kInviteProgressPageTextLabelFont), theme.titleColor, Qt::AlignLeft);
    m_textLabel->setParent(this);
    m_textLabel->setGeometry(20 + 44 + 10, 24, width() - 100, 17);
    m_numberLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Bold"), invite_metrics::kInviteProgressPageNumberLabelFont),
                                              theme.titleColor, Qt::AlignLeft);
    m_numberLabel->setObjectName(QStringLiteral("progressNumber"));
    m_numberLabel->setParent(this);
    // The number starts at 45, below the caption (24 + 17 + 4), and ends at 69, about level with
    // the avatar's lower edge at 68.
    m_numberLabel->setGeometry(20 + 44 + 10, 24 + 17 + 4, width() - 100, 24);
}

// An empty model leaves what is already shown. The picture comes from the signed-in user rather
// than from the model, and with no user an empty address is passed on; the number is the plain
// invitee count, without currency formatting.
void OVRINInviteProgressAvatarViewzqv::setDataModel(const std::optional<OVRINInviterDataModelzqv>& dataModel) {
    if (!dataModel)
        return;
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    progressLoadAvatar(m_avatar, user ? user->profilePhoto : QString());
    m_numberLabel->setText(QString::number(dataModel->inviteCount));
}

// Fills the same avatar and number label as setDataModel, but from the month's model, so whichever
// of the two ran last is what shows. An empty total is formatted as "0" so that the label gets an
// amount.
void OVRINInviteProgressAvatarViewzqv::setModel(const std::optional<OVRINInviterDataMonthModelzqv>& model) {
    if (!model)
        return;
    progressLoadAvatar(m_avatar, model->profilePhoto);
    m_numberLabel->setText(OVRINQuotationUtilzqv::currencyString(model->monthTotalCash.isEmpty() ? QStringLiteral("0")
                                                                                                 : model->monthTotalCash));
}

// ---- figures and rules ------------------------------------------------------------------

OVRINInviteProgressRuleDataViewzqv::OVRINInviteProgressRuleDataViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setBackgroundColor(theme.lightBackgroundColor);
    // Half the screen less a margin of 20 outside and 5 towards the middle. For a width of 375
    // this is 187 - 25 = 162: the first box spans 20 to 182 and the second 192 to 354, with a gap
    // of 10 between them.
    const int boxWidth = width / 2 - 20 - 5;
    const QString format = QStringLiteral("%1 %2($)");
    // The order matters: the index here also picks the object name, the position and the slots in
    // m_labels. Passing both texts in one arg() call replaces the two markers in a single pass, so
    // a marker inside a translation is not filled by mistake.
    const QString captions[] = {
        format.arg(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Progress_Total")), NSLocalizedString(QStringLiteral("Ranking_Bonus"))),
        format.arg(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Progress_Total")), NSLocalizedString(QStringLiteral("Bonus_CashBack")))};
    int boxHeight = 0;
    for (int i = 0; i < 2; ++i) {
        auto* box = new platform::View(this);
        box->setBackgroundColor(theme.backgroundColor);
        box->setCornerRadius(3);
        // The dashes stay until setDataModel of the rule view brings real totals, so a summary not
        // yet read does not look like a zero.
        platform::Label* value = ovrin_createLabelWithText(
            QStringLiteral("--"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), invite_metrics::kInviteProgressPageValueFont), theme.titleColor,
            Qt::AlignLeft);
        value->setObjectName(i == 0 ? QStringLiteral("progressCashBonus") : QStringLiteral("progressCashBack"));
        platform::Label* caption = ovrin_createLabelWithText(captions[i], platform::Fonts::system(invite_metrics::kInviteProgressPageCaptionFont), theme.lightTitleColor,
                                                             Qt::AlignLeft);
        caption->setNumberOfLines(0);
        value->setParent(box);
        caption->setParent(box);
        value->setGeometry(10, 10, boxWidth - 20, 22);
        // A translated caption may wrap, so its height is measured at the width it will get, with
        // 34 as the minimum. At that minimum the box is 10 + 22 + 4 + 34 + 10 = 80 high and the
        // whole view 95.
        const int captionHeight = std::max(caption->heightForWidth(boxWidth - 20), 34);
        caption->setGeometry(10, 10 + 22 + 4, boxWidth - 20, captionHeight);
        boxHeight = 10 + 22 + 4 + captionHeight + 10;
        box->setGeometry(i == 0 ? 20 : width / 2 + 5, 0, boxWidth, boxHeight);
        // Value and caption are stored in pairs: slots 0 and 1 for the bonus, 2 and 3 for the cash
        // back. The label accessors of the class rely on these fixed positions.
        m_labels[i * 2] = value;
        m_labels[i * 2 + 1] = caption;
    }
    setFrame(QRect(0, 0, width, boxHeight + 15));
}

// Sizes itself entirely from its content, once, at construction. The page therefore has to have
// the rules text before it creates this view; a later change of the text would need the label,
// container and frame measured again.
OVRINInviteProgressRuleViewzqv::OVRINInviteProgressRuleViewzqv(const QString& htmlString) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("progressRules"));
    auto* container = new platform::View(this);
    container->setBackgroundColor(theme.backgroundColor);
    m_dataView = new OVRINInviteProgressRuleDataViewzqv;
    m_dataView->setParent(container);
    m_textView = new platform::Label(container);
    m_textView->setObjectName(QStringLiteral("progressRulesText"));
    m_textView->setNumberOfLines(0);
    m_textView->setEdgeInsets(QMarginsF(12, 12, 12, 12));
    m_textView->setBackgroundColor(palette::kRulesBox);
    m_textView->setCornerRadius(6);
    // Text, line count and insets are all set before heightForWidth is called below, since the
    // measured height depends on them.
    m_textView->setAttributedText(invite_texts::htmlText(htmlString, theme.lightTitleColor));
    const int textWidth = width - 48;
    const int textHeight = m_textView->heightForWidth(textWidth);
    // The figures view fixed its own height in its constructor, so it can be used here as the
    // offset. With a figures height of 95 the rules begin at 107.
    m_textView->setGeometry(24, m_dataView->height() + 12, textWidth, textHeight);
    // QRect::bottom() is top + height - 1, hence the + 1. Rules 200 high that start at 107 give
    // 306 + 1 + 12 = 319, which leaves 12 points under the box.
    const int height = m_textView->geometry().bottom() + 1 + 12;
    container->setGeometry(0, 0, width, height);
    container->setCornerRadius(6);
    container->setRoundedCorners(platform::Corner::BottomLeft | platform::Corner::BottomRight);
    setFrame(QRect(0, 0, width, height));
}

// An empty model keeps the figures already on screen, or the dashes if there were none yet.
void OVRINInviteProgressRuleViewzqv::setDataModel(const std::optional<OVRINInviterDataModelzqv>& dataModel) {
    if (!dataModel)
        return;
    m_dataView->cashBonusLabel()->setText(OVRINQuotationUtilzqv::currencyString(dataModel->totalCashBonus));
    m_dataView->cashBackLabel()->setText(OVRINQuotationUtilzqv::currencyString(dataModel->totalCashBack));
}

// ---- filter bar -------------------------------------------------------------------------

OVRINInviteProgressHeaderViewzqv::OVRINInviteProgressHeaderViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("progressFilter"));
    setBackgroundColor(theme.backgroundColor);
    setFrame(QRect(0, 0, width, int(kFilterHeight)));
    auto* line = new platform::View(this);
    line->setBackgroundColor(theme.separatorColor);
    line->setGeometry(0, 0, width, 1);
    // Pairs of the chip's caption and the code handed to filterBlock. The first pair carries a
    // null string, meaning no restriction, which showInvitees turns into an empty one.
    m_datas = {{NSLocalizedString(QStringLiteral("Home_Genius_Filter_All")), QString()},
               {NSLocalizedString(QStringLiteral("Deposit_H5_Undone")), QStringLiteral("INCOMPLETE")},
               {NSLocalizedString(QStringLiteral("Deposit_H5_Complete")), QStringLiteral("COMPLETED")}};
    int x = 20;
    for (int i = 0; i < m_datas.size(); ++i) {
        auto* chip = new platform::Button(this);
        chip->setObjectName(QStringLiteral("progressChip"));
        chip->setTitle(m_datas.at(i).first);
        chip->setFont(platform::Fonts::system(invite_metrics::kInviteProgressPageChipFont, platform::FontWeight::Medium));
        chip->setCornerRadius(12);
        chip->setClipsToBounds(true);
        // The chip is as wide as its caption plus 40, rounded up so the text is not cut. A caption
        // of 30.4 gives 31 + 40 = 71, and the next chip starts at 20 + 71 + 12 = 103. The
        // measuring font has its own constant, so changing the drawn font alone leaves the widths
        // as they are.
        const int chipWidth = int(std::ceil(QFontMetricsF(platform::Fonts::system(invite_metrics::kInviteProgressPageChipWidthFont)).horizontalAdvance(m_datas.at(i).first))) + 40;
        chip->setGeometry(x, 5 + (49 - 5 - 24) / 2, chipWidth, 24);
        x += chipWidth + 12;
        // The index is captured by value, as the loop variable is gone by the time of a tap. The
        // chips are recoloured before filterBlock runs, and filterBlock is looked up at the tap,
        // so it can be assigned after construction. Tapping the selected chip reports its code
        // again.
        addEvents(chip, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this, i](platform::Button*) {
                      selectIndex(i);
                      if (filterBlock)
                          filterBlock(m_datas.at(i).second);
                  }));
        m_chips.append(chip);
    }
    // Runs after the loop because it colours the chips gathered in m_chips. It does not call
    // filterBlock; the page asks for the unfiltered list itself in viewDidLoad.
    selectIndex(0);
}

// Repaints all chips, so the former choice is cleared along with setting the new one. It changes
// only the look and the stored index: a caller that selects a chip from code must also switch the
// list.
void OVRINInviteProgressHeaderViewzqv::selectIndex(int index) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_selectIndex = index;
    for (int i = 0; i < m_chips.size(); ++i) {
        const bool selected = i == index;
        m_chips.at(i)->setSelected(selected);
        m_chips.at(i)->setTitleColor(selected ? theme.themeTextColor : theme.titleColor);
        m_chips.at(i)->setBackgroundColor(selected ? theme.themeMainColor : theme.backgroundColor);
    }
}

// ---- step of a row ----------------------------------------------------------------------

OVRINInviteProgressCellItemViewzqv::OVRINInviteProgressCellItemViewzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(palette::kPale);
    setCornerRadius(4);
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteProgressPageTitleLabelFont, platform::FontWeight::Medium), theme.titleColor,
                                             Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setObjectName(QStringLiteral("stepTitle"));
    m_titleLabel->setParent(this);
    m_subtitleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteProgressPageSubtitleLabelFont), theme.lightTitleColor, Qt::AlignLeft);
    m_subtitleLabel->setObjectName(QStringLiteral("stepSubtitle"));
    m_subtitleLabel->setParent(this);
    m_completeImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invite_success")), this);
    m_completeImageView->setObjectName(QStringLiteral("stepDone"));
    m_amountLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteProgressPageAmountLabelFont, platform::FontWeight::Medium),
                                              palette::kNewTag, Qt::AlignRight | Qt::AlignVCenter);
    m_amountLabel->setObjectName(QStringLiteral("stepAmount"));
    m_amountLabel->setParent(this);
    m_receiveButton = new platform::Button(this);
    m_receiveButton->setObjectName(QStringLiteral("stepReceive"));
    m_receiveButton->setTitle(NSLocalizedString(QStringLiteral("Coupons_Status_Receive")));
    // The wording for a claimed reward belongs to the disabled state, so the row only has to call
    // setEnabled to turn "receive" into "received", with the matching fill below.
    m_receiveButton->setTitle(NSLocalizedString(QStringLiteral("Coupons_Status_Received")), platform::ControlState::Disabled);
    m_receiveButton->setTitleColor(theme.themeTextColor);
    m_receiveButton->setTitleColor(theme.themeTextColor, platform::ControlState::Disabled);
    m_receiveButton->setFont(platform::Fonts::system(invite_metrics::kInviteProgressPageReceiveButtonFont));
    m_receiveButton->setBackgroundImage(qj_imageWithPureColor(theme.themeAuxiliaryColor), platform::ControlState::Normal);
    m_receiveButton->setBackgroundImage(qj_imageWithPureColor(palette::kDisabledFill), platform::ControlState::Disabled);
    m_receiveButton->setCornerRadius(3);
    m_receiveButton->setClipsToBounds(true);
    m_remindButton = new platform::Button(this);
    m_remindButton->setObjectName(QStringLiteral("stepRemind"));
    m_remindButton->setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Reminder")) + QStringLiteral(">>"));
    // The deposit step uses this disabled wording once a reminder was sent. The identity step
    // replaces it with a status text, see statusButton in the row's setModel.
    m_remindButton->setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Reminded")), platform::ControlState::Disabled);
    m_remindButton->setTitleColor(palette::kRemind);
    m_remindButton->setTitleColor(theme.titleColor, platform::ControlState::Disabled);
    m_remindButton->setFont(platform::Fonts::system(invite_metrics::kInviteProgressPageRemindButtonFont));
    // Both taps read their block when they happen, so the row can assign the blocks after this
    // constructor has run, and a step without a block ignores the tap.
    addEvents(m_remindButton, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (remindBlock)
                      remindBlock();
              }));
    addEvents(m_receiveButton, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (receiveBlock)
                      receiveBlock();
              }));
}

// Besides the title this sets m_deposit, which moves the reminder button beside the title at the
// next layout. kycStyle does not reset the flag, so a step view keeps the role it was given.
void OVRINInviteProgressCellItemViewzqv::depositStyle() {
    m_deposit = true;
    m_titleLabel->setText(NSLocalizedString(QStringLiteral("First_Deposit")));
}

// Called again for each model put into the row: it restores the plain title, so that a name
// appended for a previous invitee does not remain in a reused cell.
void OVRINInviteProgressCellItemViewzqv::kycStyle() { m_titleLabel->setText(QStringLiteral("KYC")); }

// Lays out at once instead of waiting for a resize, because a row can change its data without
// changing its size. Call it after changing the reminder's title, since the layout also measures
// that button.
void OVRINInviteProgressCellItemViewzqv::setTitleCentred(bool centred) {
    m_centred = centred;
    m_subtitleLabel->setHidden(centred);
    layoutSubviews();
}

void OVRINInviteProgressCellItemViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int w = width();
    const int h = height();
    // Keeps 102 points free at the right for the buttons. In a step 246 wide the text ends at 144:
    // it starts at 12 and is 132 wide.
    const int textRight = w - 12 - 90;
    if (m_centred)
        m_titleLabel->setGeometry(12, 0, textRight - 12, h);
    else
        m_titleLabel->setGeometry(12, 8, textRight - 12, 20);
    m_subtitleLabel->setGeometry(12, 8 + 20, textRight - 12, 17);
    // The tick sits 20 from the right edge, and the amount, aligned to the right, ends 4 points
    // before it. In a step 246 wide the tick is at 208 and the amount spans 84 to 204.
    m_completeImageView->setGeometry(w - 20 - 18, (h - 18) / 2, 18, 18);
    m_amountLabel->setGeometry(m_completeImageView->x() - 4 - 120, 0, 120, h);
    m_receiveButton->setGeometry(w - 12 - 64, (h - 24) / 2, 64, 24);
    // The button's width follows the title of its current state, so it is measured on each layout
    // rather than once.
    m_remindButton->adjustSize();
    const int remindWidth = m_remindButton->sizeHint().width() + 4;
    // The deposit reminder lines up with the title: for a title at 8 and 20 high, QRect's centre
    // is 17, which puts the button at 7. In the identity step it is centred in the step, at (52 -
    // 20) / 2 = 16.
    const int remindY = m_deposit ? m_titleLabel->geometry().center().y() - 10 : (h - 20) / 2;
    m_remindButton->setGeometry(w - 15 - remindWidth, remindY, remindWidth, 20);
}

// ---- row --------------------------------------------------------------------------------

void OVRINInviteProgressCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    contentView()->setBackgroundColor(theme.backgroundColor);
    auto* container = new platform::View(contentView());
    container->setBorder(std::max(theme.separatorHeight, 0.5), palette::kBorder);
    container->setCornerRadius(4);
    // The row is 122 high and the frame 114, so the remaining 8 points separate one row from the
    // next. The two steps fill the frame exactly: 3 + 52 + 4 + 52 + 3 = 114.
    container->setGeometry(12, 0, width - 24, int(rowHeight() - 8));
    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")), container);
    m_avatarImageView->setCornerRadius(19);
    m_avatarImageView->setClipsToBounds(true);
    m_avatarImageView->setGeometry(35, 21, 38, 38);
    m_nicknameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteProgressPageNicknameLabelFont), theme.titleColor, Qt::AlignCenter);
    m_nicknameLabel->setObjectName(QStringLiteral("progressNickname"));
    m_nicknameLabel->setParent(container);
    m_nicknameLabel->setGeometry(4, 21 + 38 + 2, 96, 20);
    m_phoneLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteProgressPagePhoneLabelFont), theme.lightTitleColor, Qt::AlignCenter);
    m_phoneLabel->setObjectName(QStringLiteral("progressPhone"));
    m_phoneLabel->setParent(container);
    m_phoneLabel->setGeometry(4, 21 + 38 + 2 + 20, 96, 17);
    m_depositItem = new OVRINInviteProgressCellItemViewzqv;
    m_depositItem->setObjectName(QStringLiteral("depositStep"));
    m_depositItem->setParent(container);
    m_depositItem->depositStyle();
    m_depositItem->setGeometry(102, 3, container->width() - 102 - 3, 52);
    // Passes the tap on to whatever block the cell holds at that moment. cellForRow replaces that
    // block when the cell is reused, while this wiring is made once. The deposit step forwards
    // only reminders and the identity step only claims.
    m_depositItem->remindBlock = platform::guarded(this, [this] {
        if (remindBlock)
            remindBlock();
    });
    m_kycItem = new OVRINInviteProgressCellItemViewzqv;
    m_kycItem->setObjectName(QStringLiteral("kycStep"));
    m_kycItem->setParent(container);
    m_kycItem->kycStyle();
    m_kycItem->setGeometry(102, 3 + 52 + 4, container->width() - 102 - 3, 52);
    m_kycItem->receiveBlock = platform::guarded(this, [this] {
        if (receiveBlock)
            receiveBlock();
    });
}

// Cells are reused, so the labels and buttons may still carry another invitee's state; hiding,
// showing and enabling are therefore written out explicitly instead of relying on the initial
// values.
void OVRINInviteProgressCellzqv::setModel(const OVRINInviteeListModelzqv& model) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    progressLoadAvatar(m_avatarImageView, model.profilePhoto);
    m_nicknameLabel->setText(model.nickname);
    m_phoneLabel->setText(CommonKit::ovrin_phoneMarkedFormatterWith(model.mobile));
    const QString firstDeposit = progressReward("inviteesFirstDeposit");
    const QString kyc = progressReward("inviteesKyc");
    m_depositItem->subtitleLabel()->setText(
        QStringLiteral("+") + NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Percent")).replace(QStringLiteral("%@"), firstDeposit));
    // The amount and its word apart, as "+5 Cashback" reads.
    m_kycItem->subtitleLabel()->setText(QStringLiteral("+%1 %2").arg(kyc, NSLocalizedString(QStringLiteral("Bonus_CashBack"))));

    // First deposit.
    OVRINInviteProgressCellItemViewzqv* deposit = m_depositItem;
    // The deposit step has nothing to claim, so its receive button stays hidden whatever the
    // deposit's state.
    deposit->receiveButton()->setHidden(true);
    if (model.firstDeposit) {
        deposit->completeImageView()->setHidden(false);
        deposit->remindButton()->setHidden(true);
        // A deposit can be done with no bonus recorded. Then the tick shows alone, without an
        // amount.
        const bool bonus = !model.inviterGetCashBonus.isEmpty();
        deposit->amountLabel()->setHidden(!bonus);
        if (bonus)
            deposit->amountLabel()->setText(QStringLiteral("+")
                                            + OVRINQuotationUtilzqv::currencyString(qj_decimalNumberString(model.inviterGetCashBonus)));
        // A finished step has no use for the promised reward, so the subtitle goes and the title
        // takes the full height.
        deposit->setTitleCentred(true);
    } else {
        deposit->completeImageView()->setHidden(true);
        deposit->amountLabel()->setHidden(true);
        deposit->remindButton()->setHidden(false);
        // A reminder already sent leaves the button visible but disabled, which switches it to its
        // "reminded" wording.
        deposit->remindButton()->setEnabled(!model.firstDepositRemindStatus);
        deposit->setTitleCentred(false);
    }

    // Identity check.
    OVRINInviteProgressCellItemViewzqv* step = m_kycItem;
    step->kycStyle();
    step->completeImageView()->setHidden(true);
    step->amountLabel()->setText(QString());
    const QString status = model.kycRedPackageStatus;
    // Uses the disabled reminder button as a plain status text, since the identity step takes no
    // reminders. The title is set before setTitleCentred because the layout made there fits the
    // button's width to it.
    const auto statusButton = [step](const char* key) {
        step->remindButton()->setHidden(false);
        step->remindButton()->setEnabled(false);
        step->remindButton()->setTitle(NSLocalizedString(QString::fromLatin1(key)), platform::ControlState::Disabled);
        step->receiveButton()->setHidden(true);
        step->setTitleCentred(false);
    };
    // A status not given at all is treated like "INIT": both read as undone.
    if (status.isEmpty() || status == QLatin1String("INIT")) {
        statusButton("Deposit_H5_Undone");
    } else if (status == QLatin1String("RECEIVE_PROCESSING")) {
        statusButton("Task_Processing");
    } else if (status == QLatin1String("TIMEOUT")) {
        statusButton("Coupons_Status_Timeout");
    } else if (status == QLatin1String("CAN_RECEIVE") || status == QLatin1String("RECEIVED")) {
        step->remindButton()->setHidden(true);
        step->receiveButton()->setHidden(false);
        // One button serves both states: "CAN_RECEIVE" enables it for the claim, and "RECEIVED"
        // disables it, which also changes its wording and fill.
        step->receiveButton()->setEnabled(status == QLatin1String("CAN_RECEIVE"));
        step->setTitleCentred(true);
    } else {
        step->setTitleCentred(false);
    }
    // Adds the masked name behind the plain title that kycStyle set above, in its own font and
    // colour. When the bracketed text is empty the plain title stays.
    if (const QString masked = invite_texts::inBrackets(CommonKit::ovrin_nameMarkedFormatterWith(model.name)); !masked.isEmpty()) {
        platform::AttributedString title(QStringLiteral("KYC"), platform::TextAttributes()
                                                                     .withFont(platform::Fonts::system(invite_metrics::kInviteProgressPageKycFont, platform::FontWeight::Medium))
                                                                     .withColor(theme.titleColor));
        title.append(masked, platform::TextAttributes().withFont(platform::Fonts::system(invite_metrics::kInviteProgressPageTextFont)).withColor(theme.themeAuxiliaryColor));
        step->titleLabel()->setAttributedText(title);
    }
}

// ---- page -------------------------------------------------------------------------------

OVRINInviteProgressViewControllerzqv::OVRINInviteProgressViewControllerzqv() {
    // The row type named here has to match the one that invitees() and cellForRow read back from
    // the data source.
    setRowModel<OVRINInviteeListModelzqv>();
    setHidesBottomBarWhenPushed(true);
}

// Creates the bar on first use and then hands out the same one, so the chosen chip survives a
// reload of the table. m_header is a QPointer, which becomes null if the view is destroyed, so no
// dangling pointer is returned.
OVRINInviteProgressHeaderViewzqv* OVRINInviteProgressViewControllerzqv::header() {
    if (!m_header) {
        m_header = new OVRINInviteProgressHeaderViewzqv;
        m_header->filterBlock = platform::guarded(this, [this](const QString& code) { showInvitees(code); });
    }
    return m_header;
}

// Returns copies, so the result stays valid when the rows are redrawn. The pointer form of
// any_cast gives null for a row of another type, which is then skipped instead of throwing. The
// const_cast is there because dataSourceArray() is not const.
QList<OVRINInviteeListModelzqv> OVRINInviteProgressViewControllerzqv::invitees() const {
    QList<OVRINInviteeListModelzqv> out;
    for (const std::any& row : const_cast<OVRINInviteProgressViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* model = std::any_cast<OVRINInviteeListModelzqv>(&row))
            out.append(*model);
    return out;
}

void OVRINInviteProgressViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Invite_Progress")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("progressList"));
    table->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // Both classes are registered before any data is drawn, because cellForRow dequeues the one or
    // the other depending on whether there are rows.
    ovrin_registeCellWithClass<OVRINInviteProgressCellzqv>(table);
    ovrin_registeCellWithClass<OVRINEmptyTableViewCellzqv>(table);
    // A pull reads the figures and the friends of the filter again; the end of the list the
    // next page.
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] { ovrin_requestProgressList(); }));
    // The filter is read when the scroll happens, not when the handler is set, so the next page
    // belongs to the list now shown.
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] {
        kit::readPageBelow(Referrals::shared().invitees(m_inviteProgressType), *this);
    }));
    // The figures and the friends as the server keeps them: read each time the page appears,
    // changed by whatever changes them (a friend's step, a reward claimed on any device).
    m_summaryLive = new LiveBinding(*this);
    m_summaryLive->show(Referrals::shared().summary(), [this] { drawSummary(); });
    // The list is bound straight away and does not wait for the table header, which ovrin_request
    // prepares on its own.
    showInvitees(QString());
    ovrin_request();
}

void OVRINInviteProgressViewControllerzqv::showInvitees(const QString& progressType) {
    // Stored before the new binding is made, because both the lookup below and drawInvitees read
    // it.
    m_inviteProgressType = progressType.isNull() ? QStringLiteral("") : progressType;
    // The page shows the filter's friends from now on.
    delete m_inviteesLive;
    m_inviteesLive = new LiveBinding(*this);
    m_inviteesLive->show(Referrals::shared().invitees(m_inviteProgressType), [this] { drawInvitees(); });
}

// Both views are null until ovrin_setupViews has made them. A summary that comes earlier is not
// lost: it stays in the Referrals state, and ovrin_setupViews calls this method again.
void OVRINInviteProgressViewControllerzqv::drawSummary() {
    if (m_avatarView)
        m_avatarView->setDataModel(Referrals::shared().summary().value());
    if (m_ruleView)
        m_ruleView->setDataModel(Referrals::shared().summary().value());
}

// Looks up the list by the current filter, so an answer to a refresh begun under an earlier filter
// redraws the list now chosen, not the old one.
void OVRINInviteProgressViewControllerzqv::drawInvitees() {
    kit::drawPagedRows(*this, Referrals::shared().invitees(m_inviteProgressType));
}

// Starts two reads side by side and builds the table header once both have ended. A leave() must
// match each enter(), or the loading view would stay.
void OVRINInviteProgressViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    OVRINDispatchGroupzqv group;
    group.enter();
    // The success flag is ignored: after a failed read the page is still built, with the figures
    // it has.
    Referrals::shared().summary().refresh(RefreshCause::Shown, [group](bool) mutable { group.leave(); });
    group.enter();
    OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(
        107, [self = QPointer(this), group](const QVariant& html) mutable {
            // Only the write depends on the page still being there. The leave() after it runs in
            // either case, so the group's count stays balanced.
            if (self)
                self->m_htmlString = html.toString();
            group.leave();
        });
    group.notify(platform::guarded(this, [this] {
        ovrin_dismissLoadingView(view());
        ovrin_setupViews();
    }));
}

void OVRINInviteProgressViewControllerzqv::ovrin_setupViews() {
    const int width = int(qj_shorterSide());
    auto* tableHeader = new platform::View;
    tableHeader->setObjectName(QStringLiteral("progressHeader"));
    tableHeader->setBackgroundColor(palette::kPageGrey);
    // Made before the avatar and rule views so that it lies beneath them. Its geometry has to wait
    // until the header's frame is known.
    auto* gradient = new platform::GradientView(tableHeader);
    gradient->setColors({palette::kProgressTop, palette::kPageGrey});
    gradient->setDirection(QPointF(0, 0), QPointF(0, 1));
    m_avatarView = new OVRINInviteProgressAvatarViewzqv;
    m_avatarView->setParent(tableHeader);
    // Needs m_htmlString to be filled already, as the view takes its height from the text in its
    // constructor.
    m_ruleView = new OVRINInviteProgressRuleViewzqv(m_htmlString);
    m_ruleView->setParent(tableHeader);
    drawSummary();
    m_avatarView->move((width - m_avatarView->width()) / 2, 0);
    m_ruleView->move(0, m_avatarView->height());
    // Both views have their final heights by now, so the header can be sized before the table gets
    // it. A strip of 86 and a rule view of 319 make 405, which heightForRow later reads back for
    // the empty row.
    tableHeader->setFrame(QRect(0, 0, width, m_avatarView->height() + m_ruleView->height()));
    gradient->setGeometry(tableHeader->rect());
    tableView()->setTableHeaderView(tableHeader);
    m_loaded = true;
}

void OVRINInviteProgressViewControllerzqv::ovrin_requestProgressList() {
    Referrals::shared().summary().refresh(RefreshCause::OwnAction);
    // The summary needs no callback, since its binding redraws it. The list is drawn in the
    // callback whether or not the read succeeded.
    Referrals::shared().invitees(m_inviteProgressType).refresh(RefreshCause::OwnAction,
                                                               platform::guarded(this, [this](bool) { drawInvitees(); }));
}

// Leaves the row alone: the answer only removes the progress display and reports a failure. The
// button's new state comes with the invitee's data through the list binding.
void OVRINInviteProgressViewControllerzqv::ovrin_remind(const QString& inviteesId) {
    showHUDLoading(view());
    Referrals::shared().remind(inviteesId, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        OVRINBaseNetServicezqv::tellIfFailed(result, view());
    }));
}

void OVRINInviteProgressViewControllerzqv::ovrin_receive(const QString& inviteesId) {
    QString packet;
    // The cell passes only the invitee's id, so the packet's id is taken from the rows now loaded.
    // Should an id occur twice, the last row counts; one that is not found leaves the packet
    // empty.
    for (const OVRINInviteeListModelzqv& model : invitees())
        if (model.inviteesId == inviteesId)
            packet = model.redPackageUserId;
    // One claim at a time, with the key of the tap (the same after a claim that got no answer).
    if (m_receiveKey.isWaiting())
        return;
    // The key is tied to invitee and packet together: invitee 17 with packet 204 gives "17|204",
    // so a claim for another packet is told apart.
    const QString key = m_receiveKey.take(inviteesId + QLatin1Char('|') + packet);
    showHUDLoading(view());
    // The server's word on the packet and the totals it moved is read with the answer.
    Referrals::shared().claimPacket(inviteesId, packet, key, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        // Called for a refusal as well as for a success, and before the message is shown, so that
        // the key holder learns how the claim ended.
        m_receiveKey.answered(result);
        dismissHUDLoading(view());
        OVRINBaseNetServicezqv::tellIfFailed(result, view());
    }));
}

int OVRINInviteProgressViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

// An empty list still counts as one row, which carries the empty-state cell: 0 gives 1, and 12
// gives 12. heightForRow and cellForRow test for the same emptiness and must stay in step with
// this.
int OVRINInviteProgressViewControllerzqv::numberOfRows(platform::TableView&, int) {
    return std::max<int>(1, int(dataSourceArray().size()));
}

double OVRINInviteProgressViewControllerzqv::heightForRow(platform::TableView& table, const platform::IndexPath&) {
    if (!dataSourceArray().isEmpty())
        return OVRINInviteProgressCellzqv::rowHeight();
    QWidget* tableHeader = table.tableHeaderView();
    // The empty cell takes the space left under the two headers, but at least 200. In a view 812
    // high with a table header of 405, used is 504 and the row 308; with a header of 600 only 113
    // would be left, so 200 applies. Before the header exists its height counts as 0.
    const double used = 44 + kFilterHeight + (tableHeader ? tableHeader->height() : 0);
    return std::max(200.0, view()->height() - used);
}

QWidget* OVRINInviteProgressViewControllerzqv::viewForHeader(platform::TableView&, int) { return header(); }
double OVRINInviteProgressViewControllerzqv::heightForHeader(platform::TableView&, int) { return kFilterHeight; }

platform::TableViewCell* OVRINInviteProgressViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    if (dataSourceArray().isEmpty())
        return table.dequeueReusableCell(cellID<OVRINEmptyTableViewCellzqv>(), path);
    auto* cell = qobject_cast<OVRINInviteProgressCellzqv*>(table.dequeueReusableCell(cellID<OVRINInviteProgressCellzqv>(), path));
    // A row beyond the loaded data gets its cell back unfilled instead of reading past the end of
    // the list.
    if (!cell || path.row >= dataSourceArray().size())
        return cell;
    const OVRINInviteeListModelzqv model = rowAt<OVRINInviteeListModelzqv>(path.row);
    cell->setModel(model);
    // The blocks capture a copy of the id, not the row number, because rows may move between
    // drawing and tapping. They are set on each pass, or a reused cell would remind or claim for
    // its previous invitee.
    const QString id = model.inviteesId;
    cell->remindBlock = platform::guarded(this, [this, id] { ovrin_remind(id); });
    cell->receiveBlock = platform::guarded(this, [this, id] { ovrin_receive(id); });
    return cell;
}
