/*
 * Shows what a user earned from invited friends in a month and lets the cash be received. Above
 * the list stand the avatar, the rules and the receive button; a section header with month and
 * sort chooses which friends are listed. Server data lives in the shared Referrals object: the
 * page binds to the month's summary and to one friends list at a time, looked up by the header's
 * sort and month, and redraws from there. The top part is built only after the summary request and
 * both rule texts have answered; until then a new summary finds no views to fill.
 */
#include "rewards/screens/referral/OVRINInviteFriendsCashViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINFrontConfigManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIImage+TintColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/DatePicker.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/invite/Referrals.h"
#include "ui/base/LiveBinding.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "rewards/screens/referral/InviteTexts.h"
#include "rewards/screens/referral/OVRINInviteCashHistoryViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/list/LivePagedRows.h"
#include "ui/list/OVRINEmptyTableViewCellzqv.h"
#include "ui/list/UIScrollView+QZRRefresh.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

using namespace invite_metrics;

namespace {

// The earliest month on offer. It is the picker's lower bound and the value selectMonth falls back
// to for anything before it.
const QDate kFirstFriendsMonth(2023, 3, 1);

// The month as the server takes it: Gregorian "yyyy-MM" whatever the device's calendar.
QString friendsYearMonth(const QDate& month) {
    // Noon keeps the time well inside the day. 7 May 2024 gives 2024-05, and this text is one half
    // of the key with which friendsState looks up its list.
    OVRINDateFormatterzqv formatter;
    formatter.setDateFormat(QStringLiteral("yyyy-MM"));
    return formatter.format(QDateTime(month, QTime(12, 0)));
}

} // namespace

// ---- sort button ------------------------------------------------------------------------

OVRINSortButtonzqv::OVRINSortButtonzqv(const QString& title) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_button = new platform::Button(this);
    m_button->setTitle(title);
    m_button->setFont(platform::Fonts::system(invite_metrics::kInviteFriendsCashPageButtonFont));
    m_button->setTitleColor(theme.titleColor);
    m_button->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    m_button->setImagePosition(platform::Button::ImagePosition::Right, 0);
    addEvents(m_button, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) { ovrin_handle(); }));
    // Runs before sizeToFit, so that the arrow image is already there when the width is measured.
    showType();
    m_button->sizeToFit();
    setFrame(QRect(0, 0, m_button->width() + 20, 24));
    m_button->setGeometry(rect());
    setCornerRadius(12);
}

// Type 0 shows the plain look, while 1 and 2 differ only in the image of the selected state. The
// images of both states are set each time, so the result does not depend on what was shown before.
void OVRINSortButtonzqv::showType() {
    m_button->setSelected(type != 0);
    const QString image = type == 1 ? QStringLiteral("ovrin_image_share_sort_1")
                          : type == 2 ? QStringLiteral("ovrin_image_share_sort_2")
                                      : QStringLiteral("ovrin_image_share_sort");
    m_button->setImage(platform::Images::named(QStringLiteral("ovrin_image_share_sort")));
    m_button->setImage(platform::Images::named(image), platform::ControlState::Selected);
}

void OVRINSortButtonzqv::ovrin_handle() {
    // Goes round 0, 1, 2 and back to 0. The look is updated before the callback, which may already
    // switch the list. Writing type from outside, as the header does, runs no callback.
    type = (type + 1) % 3;
    showType();
    if (typeChangedBlock)
        typeChangedBlock(type);
}

// ---- month sheet ------------------------------------------------------------------------

OVRINFriendsCashMonthSheetzqv::OVRINFriendsCashMonthSheetzqv(const QDate& selected) {
    // Comes first, because the width read below is the one it sets. A width still at zero falls
    // back to the shorter screen side.
    adaptWidth();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("friendsMonthSheet"));
    setBackgroundColor(theme.backgroundColor);
    const int width = this->width() > 0 ? this->width() : int(qj_shorterSide());
    m_picker = new platform::DatePicker(this);
    m_picker->setObjectName(QStringLiteral("friendsMonthPicker"));
    m_picker->setMode(platform::DatePicker::Mode::YearMonth);
    m_picker->setMinimumDate(QDateTime(kFirstFriendsMonth, QTime(0, 0)));
    m_picker->setMaximumDate(QDateTime::currentDateTime());
    m_picker->setDate(QDateTime(selected, QTime(12, 0)));
    // Each change of the wheel is reported at once, so the page behind follows before Confirm is
    // tapped.
    m_picker->addAction(platform::ControlEvent::ValueChanged, std::function<void()>(platform::guarded(this, [this] {
                            if (resultBlock)
                                resultBlock(m_picker->date().date());
                        })));
    platform::Button* cancel = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Cancel")), theme.subTitleColor,
                                                    platform::Fonts::system(invite_metrics::kInviteFriendsCashPageCancelFont),
                                                    platform::guarded(this, [this](platform::Button*) { doDismissAlertAndSheetView(); }));
    platform::Button* done = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Confirm")), theme.themeAuxiliaryColor,
                                                  platform::Fonts::system(invite_metrics::kInviteFriendsCashPageDoneFont, platform::FontWeight::Medium),
                                                  platform::guarded(this, [this](platform::Button*) {
                                                      // Reported again here, so that Confirm yields a
                                                      // month even when the wheel was not turned. The
                                                      // picker is read before the sheet is dismissed.
                                                      if (resultBlock)
                                                          resultBlock(m_picker->date().date());
                                                      doDismissAlertAndSheetView();
                                                  }));
    cancel->setParent(this);
    done->setParent(this);
    cancel->setGeometry(15, 0, 80, 44);
    done->setGeometry(width - 95, 0, 80, 44);
    m_picker->setGeometry(0, 44, width, 216);
    setGeometry(0, 0, width, 44 + 216 + 15);
}

// ---- month and sort header --------------------------------------------------------------

OVRINFriendsCashHeaderzqv::OVRINFriendsCashHeaderzqv() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setObjectName(QStringLiteral("friendsCashHeader"));
    setBackgroundColor(theme.backgroundColor);
    setFrame(QRect(0, 0, width, int(kHeight)));
    // Starts on today's month. The date serves isCurrent and the picker, the text serves the
    // server request, so whoever changes one has to change the other, as selectMonth does.
    m_date = QDate::currentDate();
    m_yearMonth = friendsYearMonth(m_date);
    auto* topLine = new platform::View(this);
    topLine->setBackgroundColor(palette::kLine);
    topLine->setGeometry(0, 0, width, 1);
    m_titleButton = new platform::Button(this);
    m_titleButton->setObjectName(QStringLiteral("friendsMonthButton"));
    m_titleButton->setTitle(m_date.toString(QStringLiteral("yyyy-MM")));
    m_titleButton->setTitleColor(theme.titleColor);
    m_titleButton->setFont(platform::Fonts::system(invite_metrics::kInviteFriendsCashPageTitleButtonFont));
    m_titleButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_calendar_arrow_down")));
    m_titleButton->setImagePosition(platform::Button::ImagePosition::Right, 3);
    m_titleButton->sizeToFit();
    m_titleButton->setGeometry(20, 17, m_titleButton->width() + 10, 20);
    addEvents(m_titleButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_showPickerView(); }));
    auto* bottom = new platform::View(this);
    bottom->setBackgroundColor(theme.backgroundColor);
    bottom->setGeometry(0, 49, width, 40);
    platform::Label* left = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Info")),
                                                      platform::Fonts::system(invite_metrics::kInviteFriendsCashPageLeftFont), theme.lightTitleColor,
                                                      Qt::AlignLeft | Qt::AlignVCenter);
    left->setParent(bottom);
    left->setGeometry(15, 0, width / 2 - 15, 40);
    platform::Label* right = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Amount")) + QLatin1Char('/')
            + NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Month_Volume")),
        platform::Fonts::system(invite_metrics::kInviteFriendsCashPageRightFont), theme.lightTitleColor, Qt::AlignRight | Qt::AlignVCenter);
    right->setParent(bottom);
    right->setGeometry(width / 2, 0, width / 2 - 15, 40);
    m_volumeButton = new OVRINSortButtonzqv(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Volume")));
    m_volumeButton->setObjectName(QStringLiteral("friendsVolumeSort"));
    m_volumeButton->setParent(this);
    m_volumeButton->setBackgroundColor(theme.lightBackgroundColor);
    // Set against the right edge and centred on the month button. That one covers y 17 to 36, so
    // its centre is 26, and 12 less, half the sort button's height, gives a top of 14.
    m_volumeButton->move(width - 20 - m_volumeButton->width(), m_titleButton->geometry().center().y() - 12);
    m_daysButton = new OVRINSortButtonzqv(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Days")));
    m_daysButton->setParent(this);
    m_daysButton->setBackgroundColor(theme.backgroundColor);
    m_daysButton->move(m_volumeButton->x() - 12 - m_daysButton->width(), m_volumeButton->y());
    // Hidden, but it has to exist, because the volume button's callback below resets it.
    m_daysButton->setHidden(true);
    // One sort is in force at a time, so choosing this one puts the other back to type 0. That is
    // done on its fields directly; going through its tap handler would move it on to another type
    // and run block a second time.
    m_volumeButton->typeChangedBlock = platform::guarded(this, [this](unsigned type) {
        m_daysButton->type = 0;
        m_daysButton->button()->setSelected(false);
        // Successive taps give types 1, 2 and 0, which map to LOST_ASC, LOST_DESC and LOST_DESC
        // again. The key is written before block runs, because the page reads it back through
        // sortType to find its list.
        m_sortType = type == 1 ? QStringLiteral("LOST_ASC") : QStringLiteral("LOST_DESC");
        if (block)
            block();
    });
    m_daysButton->typeChangedBlock = platform::guarded(this, [this](unsigned type) {
        m_volumeButton->type = 0;
        m_volumeButton->button()->setSelected(false);
        // With type 0 the order returns to that of the volume button, so both buttons at rest mean
        // LOST_DESC.
        m_sortType = type == 1 ? QStringLiteral("DAY_ASC") : type == 2 ? QStringLiteral("DAY_DESC") : QStringLiteral("LOST_DESC");
        if (block)
            block();
    });
}

// Compares year and month and leaves the day out: the 3rd and the 28th of the same month are both
// current. The clock is read on each call, so a page left open changes its answer when a new month
// begins.
bool OVRINFriendsCashHeaderzqv::isCurrent() const {
    const QDate now = QDate::currentDate();
    return now.year() == m_date.year() && now.month() == m_date.month();
}

// Keeps the choice between the first month and today. February 2023 becomes 1 March 2023, and a
// later day in the running month becomes today, which leaves the month as chosen. Picking the same
// month again still runs block.
void OVRINFriendsCashHeaderzqv::selectMonth(const QDate& month) {
    QDate chosen = month;
    if (chosen < kFirstFriendsMonth)
        chosen = kFirstFriendsMonth;
    if (chosen > QDate::currentDate())
        chosen = QDate::currentDate();
    m_date = chosen;
    m_titleButton->setTitle(chosen.toString(QStringLiteral("yyyy-MM")));
    // Has to be written before block, since the page looks up its list with this text at once.
    m_yearMonth = friendsYearMonth(chosen);
    if (block)
        block();
}

void OVRINFriendsCashHeaderzqv::ovrin_showPickerView() {
    if (QWidget* focused = window() ? window()->focusWidget() : nullptr)
        focused->clearFocus();
    auto* sheet = new OVRINFriendsCashMonthSheetzqv(m_date);
    // Months from the sheet go through selectMonth, so they are kept in range, and title, server
    // text and list change together.
    sheet->resultBlock = platform::guarded(this, [this](const QDate& month) { selectMonth(month); });
    sheet->showSheetViewStyleOnParentController(CommonKit::currentViewController());
}

// ---- friend row -------------------------------------------------------------------------

void OVRINInviteFriendsCashCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const int h = int(rowHeight());
    m_indexImageView = new platform::ImageView(contentView());
    m_indexImageView->setGeometry(7, (h - 24) / 2, 24, 24);
    m_indexLabel = ovrin_createLabelWithText(QString(), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-BoldItalic"), invite_metrics::kInviteFriendsCashPageIndexLabelFont),
                                             theme.subTitleColor, Qt::AlignCenter);
    m_indexLabel->setObjectName(QStringLiteral("friendRank"));
    m_indexLabel->setAdjustsFontSizeToFitWidth(true);
    m_indexLabel->setParent(contentView());
    m_indexLabel->setGeometry(m_indexImageView->geometry());
    m_avatarImageView = new platform::ImageView(platform::Images::named(QStringLiteral("qzr_avatar_default")), contentView());
    m_avatarImageView->setCornerRadius(19);
    m_avatarImageView->setClipsToBounds(true);
    m_nameLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteFriendsCashPageNameLabelFont), theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_nameLabel->setObjectName(QStringLiteral("friendName"));
    m_nameLabel->setParent(contentView());
    m_phoneLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteFriendsCashPagePhoneLabelFont), theme.lightTitleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_phoneLabel->setObjectName(QStringLiteral("friendPhone"));
    m_phoneLabel->setParent(contentView());
    m_daysLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteFriendsCashPageDaysLabelFont, platform::FontWeight::Medium), palette::kDaysText,
                                            Qt::AlignCenter);
    m_daysLabel->setEdgeInsets(QMarginsF(4, 0, 4, 0));
    m_daysLabel->setBackgroundColor(palette::kDaysFill);
    m_daysLabel->setCornerRadius(4);
    m_daysLabel->setParent(contentView());
    m_coinsImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invite_double_coins")), contentView());
    m_coinsImageView->setObjectName(QStringLiteral("friendDouble"));
    m_amountLabel = ovrin_createLabelWithText(QStringLiteral("--"), CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Medium"), invite_metrics::kInviteFriendsCashPageAmountLabelFont),
                                              theme.titleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_amountLabel->setObjectName(QStringLiteral("friendAmount"));
    m_amountLabel->setParent(contentView());
    // The two labels on the right stand in the same place in both modes and are placed once here.
    // The views on the left get their frames in setIsCurrent.
    m_amountLabel->setGeometry(width / 2, h / 2 - 2 - 18 + 0, width / 2 - 15, 18);
    m_lotsLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteFriendsCashPageLotsLabelFont), theme.lightTitleColor, Qt::AlignRight | Qt::AlignVCenter);
    m_lotsLabel->setObjectName(QStringLiteral("friendLots"));
    m_lotsLabel->setParent(contentView());
    m_lotsLabel->setGeometry(width / 2, h / 2 + 5, width / 2 - 15, 17);
    // Gives the avatar, name, phone, days and coins their first frames. It uses each of these
    // views, so it has to come after they are created.
    setIsCurrent(false);
}

// Writes texts and images but moves nothing. The widths of the phone and days labels follow their
// texts, so setIsCurrent has to run afterwards to lay them out, as cellForRow does.
void OVRINInviteFriendsCashCellzqv::setModel(const OVRINInviterDataMonthModelzqv& model) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_nameLabel->setText(model.nickname + invite_texts::inBrackets(CommonKit::ovrin_nameMarkedFormatterWith(model.name)));
    // A friend without a phone (one who signed up by e-mail) shows no empty brackets.
    m_phoneLabel->setText(invite_texts::inBrackets(CommonKit::ovrin_phoneMarkedFormatterWith(model.mobile)));
    m_daysLabel->setText(QStringLiteral("%1 %2").arg(model.registerDays).arg(NSLocalizedString(QStringLiteral("Days"))));
    // The cash includes the extra part, which is taken off and shown apart: 12 with an extra 2
    // reads as +10 followed by (+2), each in the currency format. Cash that is not above zero
    // shows two dashes.
    if (invite_texts::aboveZero(model.inviterCash)) {
        // An empty extra is passed as 0, so that the subtraction gets a number.
        const QString base = decimal::apply(decimal::Operation::Subtract, model.inviterCash,
                                            model.extraCash.isEmpty() ? QStringLiteral("0") : model.extraCash);
        QString text = QStringLiteral("+") + OVRINQuotationUtilzqv::currencyString(base);
        if (invite_texts::aboveZero(model.extraCash))
            text += QStringLiteral("(+%1)").arg(OVRINQuotationUtilzqv::currencyString(model.extraCash));
        m_amountLabel->setText(text);
    } else {
        m_amountLabel->setText(QStringLiteral("--"));
    }
    const QString volume = qj_decimalNumberString(model.volume.isEmpty() ? QStringLiteral("0") : model.volume);
    platform::AttributedString lots(QStringLiteral("%1 %2").arg(volume, NSLocalizedString(QStringLiteral("Deal_Lot"))),
                                    platform::TextAttributes().withFont(platform::Fonts::system(invite_metrics::kInviteFriendsCashPageDealLotFont)).withColor(theme.lightTitleColor));
    // Highlights only the number at the start. For a volume text of four characters the range
    // covers positions 0 to 3, and the unit after it keeps the base style.
    lots.setAttributes(platform::TextAttributes().withFont(platform::Fonts::system(invite_metrics::kInviteFriendsCashPageTextFont)).withColor(theme.themeAuxiliaryColor), 0,
                       int(volume.size()));
    m_lotsLabel->setAttributedText(lots);
    m_coinsImageView->setHidden(!model.doubleFlag);
    m_avatarImageView->setImageUrl(QUrl(model.profilePhoto), platform::Images::named(QStringLiteral("qzr_avatar_default")));
}

// In the current month a row has no rank and the avatar moves left into its place: the avatar
// starts at 15 and the text at 15 + 38 + 8 = 61. In a past month the rank covers 7 to 30, as
// right() gives the last point inside, so the avatar starts at 30 + 1 + 4 = 35 and the text at 81.
void OVRINInviteFriendsCashCellzqv::setIsCurrent(bool isCurrent) {
    m_isCurrent = isCurrent;
    m_indexLabel->setHidden(isCurrent);
    m_indexImageView->setHidden(isCurrent);
    const int h = int(rowHeight());
    const int avatarLeft = isCurrent ? 15 : m_indexImageView->geometry().right() + 1 + 4;
    m_avatarImageView->setGeometry(avatarLeft, (h - 38) / 2, 38, 38);
    const int textLeft = avatarLeft + 38 + 8;
    m_nameLabel->setGeometry(textLeft, m_avatarImageView->y() - 2, int(qj_shorterSide() / 2) - textLeft + 40, 18);
    // Phone, days and coins form a chain, each placed after the right edge of the one before, so
    // the order matters. adjustSize fits a label to its present text, which is why the texts have
    // to be set first.
    m_phoneLabel->adjustSize();
    m_phoneLabel->setGeometry(textLeft, m_nameLabel->geometry().bottom() + 1 + 5, m_phoneLabel->width(), 17);
    m_daysLabel->adjustSize();
    m_daysLabel->setGeometry(m_phoneLabel->geometry().right() + 1 + 4, m_phoneLabel->y() + 1, m_daysLabel->width(), 15);
    m_coinsImageView->setGeometry(m_daysLabel->geometry().right() + 1 + 6, m_phoneLabel->y() + 1, 30, 15);
}

// Relies on setIsCurrent, which unhides both rank views in a past month; this method then hides
// one of them. Called before it, the method would go by the mode of the row the reused cell showed
// last.
void OVRINInviteFriendsCashCellzqv::setIndex(int index) {
    if (m_isCurrent)
        return;
    const int rank = index + 1;
    // Indexes 0 to 4 use the pictures for ranks 1 to 5. From there on the rank is text padded to
    // two digits: index 5 gives 06, index 9 gives 10 and index 99 gives 100.
    if (index < 5) {
        m_indexImageView->setHidden(false);
        m_indexImageView->setImage(platform::Images::named(QStringLiteral("ovrin_image_invite_index_%1").arg(rank)));
        m_indexLabel->setHidden(true);
        m_indexLabel->setText(QString::number(rank));
    } else {
        m_indexImageView->setHidden(true);
        m_indexLabel->setHidden(false);
        m_indexLabel->setText(QStringLiteral("%1").arg(rank, 2, 10, QLatin1Char('0')));
    }
}

// Writes a colour in both cases, because a reused cell may come from a row of the other shade.
void OVRINInviteFriendsCashCellzqv::setIsGray(bool isGray) {
    contentView()->setBackgroundColor(isGray ? palette::kPale : OVRINThemeManagerzqv::sharedManager().backgroundColor);
}

// ---- rules and receive ------------------------------------------------------------------

OVRINFriendCashRulesViewzqv::OVRINFriendCashRulesViewzqv(const QString& htmlString1, const QString& htmlString2) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("friendsCashRules"));
    setBackgroundColor(theme.backgroundColor);
    m_dataView = new OVRINInviteProgressRuleDataViewzqv;
    m_dataView->setParent(this);
    m_dataView->cashBonusTextLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Total_Cash")));
    m_dataView->cashBackTextLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Invite_Success_Number")));
    m_rulesContainerView = new platform::View(this);
    m_rulesContainerView->setBackgroundColor(palette::kRulesBox);
    m_rulesContainerView->setCornerRadius(3);
    m_textView = new platform::Label(m_rulesContainerView);
    m_textView->setObjectName(QStringLiteral("friendsShortRules"));
    m_textView->setNumberOfLines(0);
    m_textView->setAttributedText(invite_texts::htmlText(htmlString1, theme.titleColor));
    // The full rules are built now and kept hidden. Unfolding only shows them and needs no
    // request.
    m_ruleTextView = new platform::Label(m_rulesContainerView);
    m_ruleTextView->setObjectName(QStringLiteral("friendsFullRules"));
    m_ruleTextView->setNumberOfLines(0);
    m_ruleTextView->setBackgroundColor(theme.backgroundColor);
    m_ruleTextView->setEdgeInsets(QMarginsF(12, 0, 12, 0));
    m_ruleTextView->setAttributedText(invite_texts::htmlText(htmlString2, theme.titleColor));
    m_ruleTextView->setHidden(true);
    m_detailButton = new platform::Button(m_rulesContainerView);
    m_detailButton->setObjectName(QStringLiteral("friendsRulesDetail"));
    m_detailButton->setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Rule_Detail")));
    m_detailButton->setTitleColor(theme.themeAuxiliaryColor);
    m_detailButton->setTitleColor(theme.themeAuxiliaryColor, platform::ControlState::Selected);
    m_detailButton->setFont(platform::Fonts::system(invite_metrics::kInviteFriendsCashPageDetailButtonFont));
    m_detailButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_calendar_arrow_down")),
                                                     theme.themeAuxiliaryColor));
    m_detailButton->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("ovrin_image_calendar_arrow_up")),
                                                     theme.themeAuxiliaryColor),
                             platform::ControlState::Selected);
    m_detailButton->setImagePosition(platform::Button::ImagePosition::Right, 4);
    addEvents(m_detailButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_toggleDetail(); }));
    m_cashContainer = new platform::View(this);
    m_cashContainer->setBackgroundColor(palette::kDarkPage);
    m_cashContainer->setCornerRadius(3);
    m_cashLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInviteFriendsCashPageCashLabelFont), theme.themeTextColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_cashLabel->setObjectName(QStringLiteral("friendsReceivable"));
    m_cashLabel->setNumberOfLines(0);
    m_cashLabel->setParent(m_cashContainer);
    m_cashButton = new platform::Button(m_cashContainer);
    m_cashButton->setObjectName(QStringLiteral("friendsReceiveAll"));
    m_cashButton->setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_All_Receive")));
    m_cashButton->setTitleColor(theme.titleColor);
    m_cashButton->setTitleColor(theme.titleColor, platform::ControlState::Disabled);
    m_cashButton->setFont(platform::Fonts::system(invite_metrics::kInviteFriendsCashPageCashButtonFont));
    m_cashButton->setBackgroundImage(qj_imageWithPureColor(palette::kLime), platform::ControlState::Normal);
    // The disabled button shows the same lime at half opacity, while its title keeps its colour.
    QColor half = palette::kLime;
    half.setAlphaF(0.5);
    m_cashButton->setBackgroundImage(qj_imageWithPureColor(half), platform::ControlState::Disabled);
    m_cashButton->setCornerRadius(14);
    m_cashButton->setClipsToBounds(true);
    // Nothing can be received before a summary says how much.
    m_cashButton->setEnabled(false);
    addEvents(m_cashButton, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (onekeyReceiveBlock)
                      onekeyReceiveBlock();
              }));
    // Has to follow the texts and titles set above, because it measures them. It gives the view
    // the height by which the page builds its table header.
    relayout();
}

// Stacks the parts from the top and ends by setting the view's height. With a short text 60 high
// the folded box is 12 + 60 + 10 + 18 + 12 = 112 high, and full rules of 200 make it 312. The
// receive bar starts 12 points below the box, and its 36 points with 20 more below end the view.
void OVRINFriendCashRulesViewzqv::relayout() {
    const int width = int(qj_shorterSide());
    m_dataView->move(0, 0);
    const int boxWidth = width - 24;
    const int textWidth = boxWidth - 24;
    int y = 12;
    const int shortHeight = m_textView->heightForWidth(textWidth);
    m_textView->setGeometry(12, y, textWidth, shortHeight);
    y += shortHeight;
    if (m_unfolded) {
        // Measured at the full box width, as this label has side insets of 12. The short text has
        // none and is made 24 narrower instead, so that both columns line up.
        const int fullHeight = m_ruleTextView->heightForWidth(boxWidth);
        m_ruleTextView->setGeometry(0, y, boxWidth, fullHeight);
        y += fullHeight;
    }
    // sizeToFit measures the button afresh on each run, so the 10 points added next do not pile up
    // with every unfolding. The receive button and its 40 points work the same way.
    m_detailButton->sizeToFit();
    m_detailButton->setGeometry((boxWidth - m_detailButton->width() - 10) / 2, y + 10, m_detailButton->width() + 10, 18);
    y += 10 + 18 + 12;
    m_rulesContainerView->setGeometry(12, m_dataView->height() + 12, boxWidth, y);
    const int cashTop = m_rulesContainerView->geometry().bottom() + 1 + 12;
    m_cashContainer->setGeometry(12, cashTop, boxWidth, 36);
    m_cashButton->sizeToFit();
    const int buttonWidth = m_cashButton->width() + 40;
    m_cashButton->setGeometry(boxWidth - 15 - buttonWidth, 4, buttonWidth, 28);
    m_cashLabel->setGeometry(15, 0, m_cashButton->x() - 15 - 15, 36);
    setFrame(QRect(0, 0, width, cashTop + 36 + 20));
}

// State, arrow and text are switched first, then relayout works out the new height, and only then
// does updateBlock run, because the page sizes its table header by this view's frame.
void OVRINFriendCashRulesViewzqv::ovrin_toggleDetail() {
    m_unfolded = !m_unfolded;
    m_detailButton->setSelected(m_unfolded);
    m_ruleTextView->setHidden(!m_unfolded);
    relayout();
    if (updateBlock)
        updateBlock();
}

// Without a model the last values and the button's state stay as they are, so a missing summary
// does not blank the view.
void OVRINFriendCashRulesViewzqv::setModel(const std::optional<OVRINInviterDataMonthModelzqv>& model) {
    if (!model)
        return;
    m_dataView->cashBonusLabel()->setText(OVRINQuotationUtilzqv::currencyString(model->totalCash));
    m_dataView->cashBackLabel()->setText(QString::number(model->inviteSuccess));
    m_cashLabel->setText(QStringLiteral("%1 %2").arg(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Enable_Cash")),
                                                     OVRINQuotationUtilzqv::currencyString(model->monthCanReceiveCash)));
    // Decided anew with each summary: once nothing is left to receive, the amount is no longer
    // above zero and the button goes off.
    m_cashButton->setEnabled(invite_texts::aboveZero(model->monthCanReceiveCash));
}

// ---- page -------------------------------------------------------------------------------

OVRINInviteFriendsCashViewControllerzqv::OVRINInviteFriendsCashViewControllerzqv() {
    setRowModel<OVRINInviterDataMonthModelzqv>();
    setHidesBottomBarWhenPushed(true);
}

// The const_cast is there only to call dataSourceArray; the rows are read and copied. any_cast on
// a pointer returns null for a row of another type, and such a row is skipped.
QList<OVRINInviterDataMonthModelzqv> OVRINInviteFriendsCashViewControllerzqv::friends() const {
    QList<OVRINInviterDataMonthModelzqv> out;
    for (const std::any& row : const_cast<OVRINInviteFriendsCashViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* model = std::any_cast<OVRINInviterDataMonthModelzqv>(&row))
            out.append(*model);
    return out;
}

// Made on first use, whether the table or friendsState asks first. As it is kept, the chosen month
// and sort outlast each reload. Its constructor does not run block, so setting block afterwards
// misses nothing.
OVRINFriendsCashHeaderzqv* OVRINInviteFriendsCashViewControllerzqv::sectionHeader() {
    if (!m_sectionHeader) {
        m_sectionHeader = new OVRINFriendsCashHeaderzqv;
        m_sectionHeader->block = platform::guarded(this, [this] { showFriends(); });
    }
    return m_sectionHeader;
}

// Looked up anew on each call, with the sort and month of that moment. Ask for it again instead of
// keeping the reference, which would not follow a change of month.
Referrals::MonthFriends& OVRINInviteFriendsCashViewControllerzqv::friendsState() {
    return Referrals::shared().monthFriends(sectionHeader()->sortType(), sectionHeader()->yearMonth());
}

void OVRINInviteFriendsCashViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Friends_Cash")));
    platform::Button* history = addNormalRightButtonWithImage(
        this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")), platform::guarded(this, [this] {
            if (navigationController())
                navigationController()->pushViewController(std::make_shared<OVRINInviteCashHistoryViewControllerzqv>(), true);
        }));
    if (history)
        history->setObjectName(QStringLiteral("friendsHistoryButton"));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("friendsCashList"));
    table->setShowsVerticalScrollIndicator(false);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_registeCellWithClass<OVRINInviteFriendsCashCellzqv>(table);
    ovrin_registeCellWithClass<OVRINEmptyTableViewCellzqv>(table);
    // Pulling down reads both parts again. The summary is drawn through its binding, the list by
    // the completion here, which ignores the outcome. It draws the list chosen when the answer
    // comes, even if the user has changed the month in between.
    ovrin_addPullDownResreshHandler(table, platform::guarded(this, [this] {
        Referrals::shared().month().refresh(RefreshCause::OwnAction);
        friendsState().refresh(RefreshCause::OwnAction, platform::guarded(this, [this](bool) { drawFriends(); }));
    }));
    ovrin_addPullInfiniteScrollingHandler(table, platform::guarded(this, [this] { kit::readPageBelow(friendsState(), *this); }));
    // The month's cash and its friends as the server keeps them: read each time the page
    // appears, changed by whatever changes them (a friend's lots, cash received on any device).
    m_monthLive = new LiveBinding(*this);
    // The views that setModel fills do not exist yet, so it skips them for now.
    // ovrin_setupTableHeader gives them the current summary when it makes them.
    m_monthLive->show(Referrals::shared().month(), [this] { setModel(Referrals::shared().month().value()); });
    showFriends();
    ovrin_request();
}

// Replaces the binding to the former list with one to the list now chosen, on loading and whenever
// the header reports a change. Deleting a null pointer does nothing, which covers a first call
// with no binding yet. The binding to the month's summary is separate and stays.
void OVRINInviteFriendsCashViewControllerzqv::showFriends() {
    delete m_friendsLive;
    m_friendsLive = new LiveBinding(*this);
    m_friendsLive->show(friendsState(), [this] { drawFriends(); });
}

void OVRINInviteFriendsCashViewControllerzqv::drawFriends() {
    kit::drawPagedRows(*this, friendsState());
}

// Waits under a loading view for three answers: the month's summary and the texts of types 108 and
// 109. Each enter comes before its request, because an answer already held may arrive at once, and
// the group must not run empty before the later requests are counted.
void OVRINInviteFriendsCashViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    OVRINDispatchGroupzqv group;
    group.enter();
    // The outcome is ignored: a failed read also leaves the group, so the page still opens.
    Referrals::shared().month().refresh(RefreshCause::Shown, [group](bool) mutable { group.leave(); });
    for (qint64 type : {108, 109}) {
        group.enter();
        OVRINFrontConfigManagerzqv::sharedManager().ovrin_getResultWithType(
            type, [self = QPointer(this), group, type](const QVariant& html) mutable {
                // The two texts may come in either order, so the type and not the order decides
                // the field.
                if (self)
                    (type == 108 ? self->m_htmlString1 : self->m_htmlString2) = html.toString();
                // Stands outside the check, so that the group stays balanced even when the page is
                // gone. An enter without its leave would keep notify from running.
                group.leave();
            });
    }
    group.notify(platform::guarded(this, [this] {
        // Has to wait for both texts, because the rule view takes them in its constructor, and a
        // later run of this method reuses that view.
        ovrin_setupTableHeader();
        m_loaded = true;
        // The loading view stays for another half second after the top part is in place. With the
        // page as its context object, the timer does not fire once the page is destroyed.
        QTimer::singleShot(500, this, [this] { ovrin_dismissLoadingView(view()); });
    }));
}

void OVRINInviteFriendsCashViewControllerzqv::setModel(const std::optional<OVRINInviterDataMonthModelzqv>& model) {
    if (m_avatarView)
        m_avatarView->setModel(model);
    if (m_ruleView)
        m_ruleView->setModel(model);
}

const std::optional<OVRINInviterDataMonthModelzqv>& OVRINInviteFriendsCashViewControllerzqv::model() const {
    return Referrals::shared().month().value();
}

// Runs once after loading and again each time the rules are folded or unfolded. The container is
// new each time, so that the table is handed one of the right height, while the two views in it
// are made once and moved over, which keeps their values and the unfolded state.
void OVRINInviteFriendsCashViewControllerzqv::ovrin_setupTableHeader() {
    const int width = int(qj_shorterSide());
    auto* tableHeader = new platform::View;
    tableHeader->setObjectName(QStringLiteral("friendsCashTop"));
    tableHeader->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    if (!m_avatarView) {
        m_avatarView = new OVRINInviteProgressAvatarViewzqv;
        m_avatarView->setModel(model());
        m_avatarView->textLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Month_Total_Cash")));
    }
    if (!m_ruleView) {
        m_ruleView = new OVRINFriendCashRulesViewzqv(m_htmlString1, m_htmlString2);
        m_ruleView->setModel(model());
        m_ruleView->updateBlock = platform::guarded(this, [this] { ovrin_setupTableHeader(); });
        m_ruleView->onekeyReceiveBlock = platform::guarded(this, [this] { ovrin_oneKeyReceive(); });
    }
    // Done before setTableHeaderView, so that the old container no longer holds the two views when
    // it is replaced.
    m_avatarView->setParent(tableHeader);
    m_ruleView->setParent(tableHeader);
    m_avatarView->move((width - m_avatarView->width()) / 2, 12);
    m_ruleView->move(0, 12 + m_avatarView->height());
    // In Qt setParent hides a widget, even one that was visible, so both views have to be shown
    // again.
    m_avatarView->show();
    m_ruleView->show();
    tableHeader->setFrame(QRect(0, 0, width, m_ruleView->geometry().bottom() + 1));
    tableView()->setTableHeaderView(tableHeader);
}

void OVRINInviteFriendsCashViewControllerzqv::ovrin_oneKeyReceive() {
    // One claim at a time, with the key of the tap (the same after a claim that got no answer).
    if (m_receiveKey.isWaiting())
        return;
    const QString key = m_receiveKey.take();
    showHUDLoading(view());
    // The month's cash is read again with the answer.
    Referrals::shared().receiveCash(key, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        m_receiveKey.answered(result);
        dismissHUDLoading(view());
        // A success needs no message here: the new amount comes through the month's binding, which
        // also sets the receive button again.
        if (!result.isSuccess())
            showHUDMessage(view(), result.responseMessage);
    }));
}

int OVRINInviteFriendsCashViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINInviteFriendsCashViewControllerzqv::numberOfRows(platform::TableView&, int) {
    // An empty list still has one row, which holds the empty-state cell. heightForRow and
    // cellForRow test the same list for emptiness, and the three have to agree.
    return std::max<int>(1, int(dataSourceArray().size()));
}

// The empty row fills the space left under the headers but takes at least 200 points: where only
// 100 remain, it still gets 200 and the table scrolls. A table header not yet built counts as 0.
double OVRINInviteFriendsCashViewControllerzqv::heightForRow(platform::TableView& table, const platform::IndexPath&) {
    if (!dataSourceArray().isEmpty())
        return OVRINInviteFriendsCashCellzqv::rowHeight();
    QWidget* top = table.tableHeaderView();
    const double used = 44 + OVRINFriendsCashHeaderzqv::kHeight + (top ? top->height() : 0);
    return std::max(200.0, view()->height() - used);
}

QWidget* OVRINInviteFriendsCashViewControllerzqv::viewForHeader(platform::TableView&, int) { return sectionHeader(); }
double OVRINInviteFriendsCashViewControllerzqv::heightForHeader(platform::TableView&, int) { return OVRINFriendsCashHeaderzqv::kHeight; }

platform::TableViewCell* OVRINInviteFriendsCashViewControllerzqv::cellForRow(platform::TableView& table,
                                                                              const platform::IndexPath& path) {
    if (dataSourceArray().isEmpty())
        return table.dequeueReusableCell(cellID<OVRINEmptyTableViewCellzqv>(), path);
    auto* cell = qobject_cast<OVRINInviteFriendsCashCellzqv*>(table.dequeueReusableCell(cellID<OVRINInviteFriendsCashCellzqv>(), path));
    // A row past the end of the list gets its cell back unfilled, which avoids a read out of range
    // if the list has become shorter than the table expects.
    if (!cell || path.row >= dataSourceArray().size())
        return cell;
    // The order matters: setModel writes the texts that setIsCurrent measures, and setIndex goes
    // by the mode that setIsCurrent stored.
    cell->setModel(rowAt<OVRINInviterDataMonthModelzqv>(path.row));
    cell->setIsCurrent(sectionHeader()->isCurrent());
    cell->setIndex(path.row);
    cell->setIsGray(path.row % 2 == 0);
    return cell;
}
