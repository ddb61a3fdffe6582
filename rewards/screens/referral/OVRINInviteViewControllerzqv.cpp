/*
 * Builds the invitation page in one of two forms, depending on whether the user has a live trading
 * account: a dark page with an open-account button, or a full page with a card and a floating
 * share bar. All content sits in one header view of a table that has no rows. The page controller
 * requests the data, keeps the last good answers and passes them to the header, which fills its
 * labels and works out its own height. A height change goes back to the controller through a
 * block, which sets the header on the table again. Opening a live account while the page is shown
 * rebuilds it in place.
 */
#include "rewards/screens/referral/OVRINInviteViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "rewards/core/bonus/OVRINWelcomeBonusInfoModelzqv.h"
#include "rewards/core/invite/OVRINInviteNetServicezqv.h"
#include "rewards/screens/referral/InviteMetrics.h"
#include "rewards/screens/referral/InviteTexts.h"
#include "rewards/screens/referral/OVRINInviteCashHistoryViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteCodeOrLinkViewzqv.h"
#include "rewards/screens/referral/OVRINInviteFlowViewzqv.h"
#include "rewards/screens/referral/OVRINInviteFriendsCashViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteProgressViewControllerzqv.h"
#include "rewards/screens/referral/OVRINInviteeViewControllerzqv.h"
#include "rewards/screens/referral/OVRINSharePosterViewControllerzqv.h"
#include "rewards/bases/centres/RewardsPagedList.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

using namespace invite_metrics;

namespace {

// The identity status banner, a class of the identity screens made by its registered name.
const QString kInviteKycBanner = QStringLiteral("OVRINTradeKYCViewzqv");

// The single test that chooses the form of the page. The header reads it while it is built, and
// the controller reads it during setup, on account changes and before asking for the identity
// status, so they agree as long as the header is rebuilt after a change.
bool inviteHasLiveAccount() { return OVRINTradeAccountManagerzqv::shardManager().liveAccount() != nullptr; }

// Without a current navigation controller the page is dropped and nothing happens. The bottom bar
// flag is set before the push so that it already holds when the transition starts.
void invitePush(platform::ViewController::Ptr page) {
    if (platform::NavigationController* nav = CommonKit::currentNavigationViewController()) {
        page->setHidesBottomBarWhenPushed(true);
        nav->pushViewController(page, true);
    }
}

// Returns a label without a parent; the caller gives it one, along with an object name and a tap
// action.
platform::Label* inviteTab(const QString& text) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label* label = ovrin_createLabelWithText(OVRINInviteViewzqv::vertical(text),
                                                       platform::Fonts::system(invite_metrics::kInvitePageLabelFont, platform::FontWeight::Medium),
                                                       theme.titleColor, Qt::AlignCenter);
    label->setNumberOfLines(0);
    // The right inset is wider than the left because relayout() places the tab's right edge at the
    // page width plus kTabOut, and the text should stay clear of that edge.
    label->setEdgeInsets(QMarginsF(6, 6, 15, 6));
    label->setCornerRadius(5);
    label->setBorder(1, theme.lightTitleColor);
    label->setBackgroundColor(theme.backgroundColor);
    return label;
}

} // namespace

// ---- row --------------------------------------------------------------------------------

OVRINInviteItemViewzqv::OVRINInviteItemViewzqv(const QString& img, const QString& title, std::function<void()> block) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_imageView = new platform::ImageView(platform::Images::named(img), this);
    m_titleLabel = ovrin_createLabelWithText(title, platform::Fonts::system(invite_metrics::kInvitePageTitleLabelFont, platform::FontWeight::Medium),
                                             theme.titleColor, Qt::AlignLeft | Qt::AlignVCenter);
    m_titleLabel->setParent(this);
    m_arrowImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invite_arrow")), this);
    m_valueLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInvitePageValueLabelFont), theme.lightTitleColor,
                                             Qt::AlignRight | Qt::AlignVCenter);
    m_valueLabel->setObjectName(QStringLiteral("inviteItemValue"));
    m_valueLabel->setParent(this);
    m_tagLabel = ovrin_createLabelWithText(QStringLiteral("New"), platform::Fonts::system(invite_metrics::kInvitePageTagLabelFont, platform::FontWeight::Semibold),
                                           theme.themeTextColor, Qt::AlignCenter);
    m_tagLabel->setObjectName(QStringLiteral("inviteNewTag"));
    m_tagLabel->setParent(this);
    m_tagLabel->setEdgeInsets(QMarginsF(10, 0, 10, 0));
    m_tagLabel->setBackgroundColor(palette::kNewTag);
    m_tagLabel->setCornerRadius(8.5);
    m_tagLabel->setHidden(true);
    m_line = new platform::View(this);
    m_line->setBackgroundColor(palette::kLine);
    // A row made with an empty block gets no tap action.
    if (block)
        ::addAction(this, std::move(block));
}

// The right part is measured from the arrow leftwards, and the value takes what the title leaves.
// For a row 375 wide and 50 high, the arrow starts at 335 and the value ends at 331. A title 100
// wide starts at 56, so its right() is 155, the value starts at 163 and gets 168.
void OVRINInviteItemViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int h = height();
    const int w = width();
    m_imageView->setGeometry(24, (h - 22) / 2, 22, 22);
    m_titleLabel->adjustSize();
    m_titleLabel->setGeometry(24 + 22 + 10, 0, m_titleLabel->width(), h);
    m_arrowImageView->setGeometry(w - 28 - 12, (h - 12) / 2, 12, 12);
    const int valueRight = m_arrowImageView->x() - 4;
    const int valueLeft = m_titleLabel->geometry().right() + 8;
    // A long title can push valueLeft past valueRight. The clamp then gives the value zero width
    // instead of a negative one.
    m_valueLabel->setGeometry(valueLeft, 0, std::max(0, valueRight - valueLeft), h);
    m_tagLabel->adjustSize();
    // The tag ends at the same right edge as the value. setDataModel() shows it on the progress
    // row, whose value text stays empty, so the two do not cover each other there.
    m_tagLabel->setGeometry(valueRight - m_tagLabel->width(), (h - 17) / 2, m_tagLabel->width(), 17);
    // Widget geometry is in whole numbers, so a fractional separator height is rounded up and kept
    // at 1 or more: 0.5 becomes 1, where plain truncation would make the line vanish.
    const double line = OVRINThemeManagerzqv::sharedManager().separatorHeight;
    m_line->setGeometry(24, h - std::max(1, int(std::ceil(line))), m_arrowImageView->geometry().right() - 24,
                        std::max(1, int(std::ceil(line))));
}

// ---- bottom bar -------------------------------------------------------------------------

OVRINInviteBottomViewzqv::OVRINInviteBottomViewzqv(std::function<void()> shareBlock, std::function<void()> codeBlock) {
    // The bar fixes its own size here from the shorter screen side, so owners just move it. Either
    // block may be empty, which leaves that button without a handler; the header uses this to make
    // a hidden bar that merely takes up space.
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide() - page::kBarSide);
    const int height = int(page::kBarHeight);
    setFrame(QRect(0, 0, width, height));
    setBackgroundColor(theme.themeMainColor);
    setCornerRadius(page::kBarCorner);
    m_codeButton = new platform::Button(this);
    m_codeButton->setObjectName(QStringLiteral("inviteCodeButton"));
    m_codeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_invite_code")));
    m_codeButton->setGeometry(width - 5 - int(page::kCodeButton), 0, int(page::kCodeButton), int(page::kCodeButton));
    auto* seperator = new platform::View(this);
    seperator->setBackgroundColor(theme.backgroundColor);
    seperator->setGeometry(m_codeButton->x() - 5 - 1, (height - 20) / 2, 1, 20);
    m_shareButton = new platform::Button(this);
    m_shareButton->setObjectName(QStringLiteral("inviteShareButton"));
    m_shareButton->setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Share_Earn")));
    m_shareButton->setTitleColor(theme.themeTextColor);
    m_shareButton->setFont(platform::Fonts::system(invite_metrics::kInvitePageShareButtonFont, platform::FontWeight::Semibold));
    // The share button gets everything left of the separator. With a bar 300 wide and a code
    // button of 50, the code button starts at 245, the separator at 239, and the share button
    // covers 0 to 239.
    m_shareButton->setGeometry(0, 0, seperator->x(), height);
    if (shareBlock)
        addEvents(m_shareButton, platform::ControlEvent::TouchUpInside,
                  [shareBlock](platform::Button*) { shareBlock(); });
    if (codeBlock)
        addEvents(m_codeButton, platform::ControlEvent::TouchUpInside, [codeBlock](platform::Button*) { codeBlock(); });
}

// ---- header view ------------------------------------------------------------------------

QString OVRINInviteViewzqv::vertical(const QString& text) {
    // This text is returned before either tokenizer sees it, so it stays in one piece in all
    // languages.
    if (text == QLatin1String("T&C"))
        return text;
    // Matching on the prefix sends all Chinese variants, such as zh-Hans and zh-Hant, to the
    // Chinese tokenizer.
    if (OVRINLocalizedzqv::sharedInstance().currentLanguage().startsWith(QLatin1String("zh")))
        return ovrin_tokenizerInChinese(text);
    return ovrin_tokenizer(text);
}

// The setup below ends in relayout(), so the first layout runs before the owner can set
// heightChangedBlock. That is why relayout() tests the block before calling it.
OVRINInviteViewzqv::OVRINInviteViewzqv() {
    setObjectName(QStringLiteral("inviteView"));
    ovrin_setupViews();
}

void OVRINInviteViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Read once per header. A later change of account does not turn this view into the other form;
    // the controller replaces the whole view instead.
    m_live = inviteHasLiveAccount();
    setBackgroundColor(palette::kDarkPage);
    platform::TextAttributes base;
    base.font = platform::Fonts::system(invite_metrics::kInvitePageBaseFont, platform::FontWeight::Heavy);
    base.foregroundColor = theme.themeTextColor;
    platform::TextAttributes important;
    important.foregroundColor = palette::kLime;
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(invite_metrics::kInvitePageTitleLabelSize24Font, platform::FontWeight::Heavy), theme.themeTextColor, Qt::AlignCenter);
    m_titleLabel->setObjectName(QStringLiteral("inviteTitle"));
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setAttributedText(
        toAttrMWith(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Main_Title_For_Ovrin")), base, important));
    m_titleLabel->setParent(this);
    m_subtitleLabel = ovrin_createLabelWithText(
        NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Main_SubTitle1")) + QStringLiteral(", ")
            + NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Main_SubTitle2")),
        platform::Fonts::system(invite_metrics::kInvitePageSubtitleLabelFont, platform::FontWeight::Medium), theme.themeTextColor, Qt::AlignCenter);
    m_subtitleLabel->setNumberOfLines(0);
    m_subtitleLabel->setParent(this);
    m_cycleView = new OVRINInviteCycleViewzqv;
    m_cycleView->setParent(this);
    m_mainImageView = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_invite_main")), this);
    m_mainImageView->setContentMode(platform::ContentMode::ScaleAspectFill);
    m_mainImageView->setClipsToBounds(true);
    m_ruleLabel = inviteTab(NSLocalizedString(QStringLiteral("Genius_Rules")));
    m_ruleLabel->setObjectName(QStringLiteral("inviteRulesTab"));
    m_ruleLabel->setParent(this);
    ::addAction(m_ruleLabel, [] { OVRINRouterzqv::openURLString(OVRINH5Url::inviteRuleUrl(), nullptr); });
    m_guidelineLabel = inviteTab(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Main_Guideline")));
    m_guidelineLabel->setObjectName(QStringLiteral("inviteGuideTab"));
    m_guidelineLabel->setParent(this);
    ::addAction(m_guidelineLabel, [] { OVRINRouterzqv::openURLString(OVRINH5Url::ovrin_inviteGuidelineUrl(), nullptr); });
    m_flowView = new OVRINInviteFlowViewzqv;
    m_flowView->setParent(this);
    // relayout() uses the flow view's current height, so it has to run again when that view
    // reports that it has been built. Otherwise the card below would keep the position worked out
    // from the earlier height.
    m_flowView->builtBlock = platform::guarded(this, [this] { relayout(); });
    // The card and everything in it exist for a live account only. m_container therefore doubles
    // as the test for this form in relayout(), updateKycView() and setDataModel(), and the card's
    // members must not be touched without it.
    if (m_live) {
        m_container = new platform::View(this);
        m_container->setObjectName(QStringLiteral("inviteCard"));
        m_container->setBackgroundColor(theme.backgroundColor);
        m_container->setCornerRadius(page::kCardCorner);
        m_container->setRoundedCorners(platform::Corner::TopLeft | platform::Corner::TopRight);
        m_linkOrCodeView = new OVRINInviteCodeOrLinkViewzqv;
        m_linkOrCodeView->setParent(m_container);
        m_progressView = new OVRINInviteProgressViewzqv;
        m_progressView->setParent(m_container);
        // The row blocks capture nothing and create their page when tapped, so each tap opens a
        // fresh page.
        m_friendCashView = new OVRINInviteItemViewzqv(QStringLiteral("ovrin_image_invite_bonus"),
                                                      NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Friends_Cash")),
                                                      [] { invitePush(std::make_shared<OVRINInviteFriendsCashViewControllerzqv>()); });
        m_friendCashView->setObjectName(QStringLiteral("inviteFriendCashRow"));
        m_inviteProgressView = new OVRINInviteItemViewzqv(
            QStringLiteral("ovrin_image_invite_progress"), NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Invite_Progress")),
            [] { invitePush(std::make_shared<OVRINInviteProgressViewControllerzqv>()); });
        m_inviteProgressView->setObjectName(QStringLiteral("inviteProgressRow"));
        m_inviteeView = new OVRINInviteItemViewzqv(QStringLiteral("ovrin_image_invite_invitee"),
                                                   NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Invitee")),
                                                   [] { invitePush(std::make_shared<OVRINInviteeViewControllerzqv>()); });
        m_inviteeView->setObjectName(QStringLiteral("inviteInviteeRow"));
        // Shown until the first data arrives; setDataModel() then picks the bound or unbound text.
        m_inviteeView->valueLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Bind")));
        for (QWidget* row : std::initializer_list<QWidget*>{m_friendCashView, m_inviteProgressView, m_inviteeView})
            row->setParent(m_container);
        // A second bar with no handlers, kept hidden. relayout() reserves its height at the end of
        // the card, so the last rows can be scrolled clear of the real bar floating over the
        // table.
        m_spacer = new OVRINInviteBottomViewzqv({}, {});
        m_spacer->setParent(m_container);
        m_spacer->setHidden(true);
    }
    relayout();
}

// Stacks the parts from top to bottom with a running y, then sets the view's own frame to the
// total height. The width is the shorter screen side and not the view's current width, so it does
// not depend on orientation. Anything that changes the height of a part has to call this
// afterwards.
void OVRINInviteViewzqv::relayout() {
    const int width = int(qj_shorterSide());
    const int side = int(page::kTitleSide);
    const int textWidth = width - 2 * side;
    int y = int(page::kTitleTop);
    // The title and subtitle wrap, so their heights depend on the text width and the language and
    // are measured on each pass.
    const int titleHeight = m_titleLabel->heightForWidth(textWidth);
    m_titleLabel->setGeometry(side, y, textWidth, titleHeight);
    y += titleHeight + int(page::kSubtitleGap);
    const int subtitleHeight = m_subtitleLabel->heightForWidth(textWidth);
    m_subtitleLabel->setGeometry(side, y, textWidth, subtitleHeight);
    y += subtitleHeight + int(page::kCycleGap);
    m_cycleView->setGeometry(0, y, width, int(page::kCycleHeight));
    y += int(page::kCycleHeight + page::kMainGap);
    m_mainImageView->setGeometry((width - int(page::kMainWidth)) / 2, y, int(page::kMainWidth), int(page::kMainHeight));
    const int mainBottom = y + int(page::kMainHeight);
    // Both tabs take the larger of the two fitted sizes.
    const QSize rule = m_ruleLabel->sizeHint();
    const QSize guide = m_guidelineLabel->sizeHint();
    // Width and height are compared separately: fitted sizes of 30 x 80 and 34 x 60 make both tabs
    // 34 x 80.
    const QSize tab(std::max(rule.width(), guide.width()), std::max(rule.height(), guide.height()));
    m_ruleLabel->setGeometry(width + int(page::kTabOut) - tab.width(), int(page::kTabTop), tab.width(), tab.height());
    m_guidelineLabel->setGeometry(width + int(page::kTabOut) - tab.width(), int(page::kTabTop) + tab.height() + int(page::kTabGap),
                                  tab.width(), tab.height());
    // The flow view and the card are added after the tabs, and later siblings are stacked on top,
    // so the tabs are lifted to remain visible and tappable wherever they overlap.
    m_ruleLabel->raise();
    m_guidelineLabel->raise();
    y = mainBottom + int(page::kFlowGap);
    m_flowView->move(0, y);
    y += m_flowView->height();
    if (!m_container) {
        setFrame(QRect(0, 0, width, y + int(page::kRestrictedBottom)));
    } else {
        y += int(page::kCardGap);
        // From here y counts from the top of the header and inner from the top of the card. If the
        // card starts at y = 900 and inner ends at 500, the card is 500 high and the header 1400.
        int inner = 0;
        if (m_kycView) {
            inner += int(page::kKycTop);
            // The banner's height is fitted to the full page width, with the height left open.
            // Without a banner neither its height nor its top gap is added, so the link section
            // moves up.
            const int kycHeight = platform::AutoLayout::fittingSize(m_kycView, width, std::nullopt).height();
            m_kycView->setGeometry(0, inner, width, kycHeight);
            inner += kycHeight;
        }
        inner += int(page::kLinkTop);
        m_linkOrCodeView->move(0, inner);
        inner += m_linkOrCodeView->height() + int(page::kProgressGap);
        m_progressView->move(0, inner);
        inner += m_progressView->height() + int(page::kRowGap);
        for (OVRINInviteItemViewzqv* row : {m_friendCashView, m_inviteProgressView, m_inviteeView}) {
            row->setGeometry(0, inner, width, int(page::kRowHeight));
            inner += int(page::kRowHeight);
        }
        inner += int(page::kSpacerGap);
        m_spacer->move((width - m_spacer->width()) / 2, inner);
        inner += m_spacer->height() + int(page::kSpacerBottom);
        m_container->setGeometry(0, y, width, inner);
        setFrame(QRect(0, 0, width, y + inner));
    }
    if (heightChangedBlock)
        heightChangedBlock();
}

// Removes the old banner and builds a new one from the current account state, so it can be called
// after any refresh without leaving two banners behind. It does nothing in the form without a
// card.
void OVRINInviteViewzqv::updateKycView() {
    if (!m_container)
        return;
    if (m_kycView) {
        // deleteLater() waits for the event loop, so the banner is hidden at once. Clearing the
        // pointer keeps relayout() from reserving room for it.
        m_kycView->hide();
        m_kycView->deleteLater();
        m_kycView = nullptr;
    }
    const OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    // The banner needs identity information to be present and not yet approved. In the other cases
    // none is made, and the relayout() below closes the gap.
    if (manager.kycInfo() && manager.openInfoStatus() != OVRINOpenInfoStatus::Approved) {
        // The banner is created by registered name, which spares this file a dependency on the
        // identity screens. An empty result is accepted, and the card is then laid out without a
        // banner.
        std::unique_ptr<platform::View> banner = platform::TypeRegistry::shared().create<platform::View>(kInviteKycBanner);
        if (banner) {
            // Ownership passes from the unique_ptr to the Qt parent set below, which deletes the
            // banner along with the card unless updateKycView() replaces it sooner.
            m_kycView = banner.release();
            m_kycView->setObjectName(QStringLiteral("inviteKycBanner"));
            m_kycView->setParent(m_container);
            if (platform::TypeRegistry::shared().offers(kInviteKycBanner, QStringLiteral("inviteStyle")))
                QMetaObject::invokeMethod(m_kycView, "inviteStyle");
            // A Qt child added to a parent that is already visible stays hidden until it is shown
            // explicitly.
            m_kycView->show();
        }
    }
    relayout();
}

// No check for the card is needed, since the cycle view exists in both forms.
void OVRINInviteViewzqv::setRewardFlows(const QList<OVRINInviteRewardFlowModelzqv>& rewardFlows) {
    m_cycleView->setRewardFlows(rewardFlows);
}

void OVRINInviteViewzqv::setDataModel(const std::optional<OVRINInviterDataModelzqv>& dataModel) {
    if (!m_container)
        return;
    // A missing model is replaced by a default one, so the labels are filled from its defaults and
    // the code below needs no further empty checks.
    const OVRINInviterDataModelzqv model = dataModel.value_or(OVRINInviterDataModelzqv{});
    m_linkOrCodeView->linkItemView()->valueLabel()->setText(model.inviteAddress);
    m_linkOrCodeView->codeItemView()->valueLabel()->setText(model.inviteCode);
    // A total that is not above zero shows as "--" rather than as a zero amount.
    m_progressView->valueLabel()->setText(invite_texts::aboveZero(model.totalCash)
                                              ? OVRINQuotationUtilzqv::currencyString(model.totalCash) + QLatin1Char(' ')
                                                    + NSLocalizedString(QStringLiteral("First_Deposit_Cash"))
                                              : QStringLiteral("--"));
    if (invite_texts::aboveZero(model.monthCanReceiveCash)) {
        platform::Label* value = m_friendCashView->valueLabel();
        value->setText(OVRINQuotationUtilzqv::currencyString(model.monthCanReceiveCash) + QLatin1Char(' ')
                       + NSLocalizedString(QStringLiteral("First_Deposit_Cash")));
        value->setTextColor(palette::kFriendsCash);
        value->setFont(platform::Fonts::system(invite_metrics::kInvitePageValueFont, platform::FontWeight::Bold));
    }
    // Set in both directions on each call, so the tag disappears again once nothing is waiting to
    // be received.
    m_inviteProgressView->tagLabel()->setHidden(!model.unReceive);
    if (model.bind) {
        m_inviteeView->valueLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Binded")));
    } else {
        m_inviteeView->valueLabel()->setText(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Bind")));
        // For an unbound user who has already finished the first deposit the row is hidden. The
        // bonus information may not be loaded, so it is tested before its field is read.
        const std::optional<OVRINWelcomeBonusInfoModelzqv>& bonus = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
        if (bonus && bonus->finishFirstDeposit)
            m_inviteeView->setHidden(true);
    }
}

// ---- page -------------------------------------------------------------------------------

OVRINInviteViewControllerzqv::OVRINInviteViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

// Undoes the two registrations made in viewDidLoad(). The account manager was given a bare pointer
// to this page, so it must be taken out before the page is gone.
OVRINInviteViewControllerzqv::~OVRINInviteViewControllerzqv() {
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

// The table has no rows because it serves as the scroll area for its header, which holds all the
// content.
int OVRINInviteViewControllerzqv::numberOfRows(platform::TableView&, int) { return 0; }

void OVRINInviteViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // The views have to exist before the request is sent, because its completion writes straight
    // into m_inviteView.
    ovrin_setupViews();
    ovrin_request();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, OVRINInviteeViewControllerzqv::kInviterBindStatusUpdateNotification,
        platform::guarded(this, [this](const platform::Notification&) { ovrin_handle(); }));
    OVRINTradeAccountManagerzqv::shardManager().addDelegate(this);
    // Referral cash paid while the app was away shows on its return.
    rewards_lists::askAgainOnReturnToFront(*this, [this] { ovrin_request(false); });
}

void OVRINInviteViewControllerzqv::viewDidAppear(bool animated) {
    // std::exchange() below returns the old flag, so the first appearance sends nothing:
    // viewDidLoad() has already asked. Later appearances refresh quietly, without the loading
    // view.
    OVRINBaseTableViewControllerzqv::viewDidAppear(animated);
    // Back from the progress, history or friends cash pages: what was received there counts.
    if (std::exchange(m_appeared, true))
        ovrin_request(false);
}

void OVRINInviteViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Invite_Friends_Cash_Title")));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("inviteTable"));
    // Saved before ovrin_setupAccountViews() may paint the table dark, so that
    // ovrin_liveAccountChanged() can restore it.
    m_tableBackground = table->backgroundColor();
    ovrin_setupAccountViews();
    ovrin_setupInviteView();
    table->setShowsVerticalScrollIndicator(false);
}

// Builds the controls for the current form: the navigation and bottom bar buttons with a live
// account, the open-account button without one. It runs on load and again after a live account has
// been opened.
void OVRINInviteViewControllerzqv::ovrin_setupAccountViews() {
    platform::TableView* table = tableView();
    if (inviteHasLiveAccount()) {
        ovrin_setupNavigation();
        m_bottomView = new OVRINInviteBottomViewzqv(platform::guarded(this, [this] { ovrin_shareAction(); }),
                                                    platform::guarded(this, [this] { ovrin_codeAction(); }));
        m_bottomView->setObjectName(QStringLiteral("inviteBottomBar"));
        m_bottomView->setParent(view());
        m_bottomView->show();
    } else {
        // The same colour as the header's own background, so no edge shows where the table extends
        // past the header.
        table->setBackgroundColor(palette::kDarkPage);
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        m_openLiveButton = createButtonWithText(NSLocalizedString(QStringLiteral("Please_Open_Live_First")), theme.titleColor,
                                                platform::Fonts::system(invite_metrics::kInvitePageOpenLiveButtonFont, platform::FontWeight::Semibold),
                                                [](platform::Button*) {
                                                    OVRINTradeAccountManagerzqv::shardManager().ovrin_doOpenLiveAccount();
                                                });
        m_openLiveButton->setObjectName(QStringLiteral("inviteOpenLive"));
        m_openLiveButton->setBackgroundColor(Qt::white);
        m_openLiveButton->setCornerRadius(3);
        m_openLiveButton->setParent(view());
        m_openLiveButton->show();
    }
}

void OVRINInviteViewControllerzqv::ovrin_setupInviteView() {
    m_inviteView = new OVRINInviteViewzqv;
    // The table takes the header's height when the header is set, so the same view is set again
    // after each relayout(). The header's constructor has already done its first layout by now,
    // which is why it is also set explicitly below.
    m_inviteView->heightChangedBlock = platform::guarded(this, [this] {
        if (isViewLoaded() && m_inviteView)
            tableView()->setTableHeaderView(m_inviteView);
    });
    tableView()->setTableHeaderView(m_inviteView);
}

// Both account callbacks lead to the same handler. If both arrive for one change, the second finds
// m_openLiveButton empty and returns.
void OVRINInviteViewControllerzqv::ovrin_onMTAccountManagerOpenAccountStatusChanged() { ovrin_liveAccountChanged(); }

void OVRINInviteViewControllerzqv::ovrin_onMTAccountManagerCurrentAccountChanged() { ovrin_liveAccountChanged(); }

void OVRINInviteViewControllerzqv::ovrin_liveAccountChanged() {
    // A live account opened while the page is shown: the page becomes the sharing page at
    // once, without leaving it.
    if (!isViewLoaded() || !m_openLiveButton || !inviteHasLiveAccount())
        return;
    // The button marks the page as still being in its restricted form. Clearing the pointer lets
    // the switch happen once and stops viewDidLayoutSubviews() from placing a button that is about
    // to be deleted.
    m_openLiveButton->hide();
    m_openLiveButton->deleteLater();
    m_openLiveButton = nullptr;
    tableView()->setBackgroundColor(m_tableBackground);
    ovrin_setupAccountViews();
    if (QPointer<OVRINInviteViewzqv> old = m_inviteView) {
        old->hide();
        old->deleteLater();
    }
    // A new header is needed because the card is created only while a header is being built.
    ovrin_setupInviteView();
    // Called directly so that the new bottom bar gets its position now, without waiting for the
    // next layout pass.
    viewDidLayoutSubviews();
    // The new header is empty, so this is a full request with the loading view. It now includes
    // the identity status, which is skipped without a live account.
    ovrin_request();
}

void OVRINInviteViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseTableViewControllerzqv::viewDidLayoutSubviews();
    const QRect bounds = view()->rect();
    if (m_bottomView) {
        // The bar has a fixed size, so it is just centred: with a view 375 wide and a bar 335 wide
        // it starts at x = 20. Raising it keeps it above the table that scrolls beneath.
        m_bottomView->move((bounds.width() - m_bottomView->width()) / 2,
                           bounds.height() - int(page::kBarBottom) - m_bottomView->height());
        m_bottomView->raise();
    }
    if (m_openLiveButton) {
        m_openLiveButton->setGeometry(int(page::kOpenLiveSide), bounds.height() - int(page::kBarBottom + page::kOpenLiveHeight),
                                      bounds.width() - 2 * int(page::kOpenLiveSide), int(page::kOpenLiveHeight));
        m_openLiveButton->raise();
    }
}

void OVRINInviteViewControllerzqv::ovrin_setupNavigation() {
    platform::Button* share = addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_share")),
                                                            platform::guarded(this, [this] { ovrin_shareAction(); }));
    if (share)
        share->setObjectName(QStringLiteral("inviteNavShare"));
}

void OVRINInviteViewControllerzqv::ovrin_request(bool showLoading) {
    if (showLoading)
        ovrin_displayLoadingView(view());
    // The requests run side by side, and the page is updated once after all have answered. Each
    // enter() needs exactly one leave(), on failure too, or the notify block would never run and
    // the loading view would stay.
    OVRINDispatchGroupzqv group;
    group.enter();
    // The page may be gone when the answer comes, so it is held through a QPointer, while leave()
    // sits outside that check. A failed answer leaves the previously stored data in place.
    OVRINInviteNetServicezqv::ovrin_getInviterDataWithModelClass(
        OVRINModelClass::of<OVRINInviterDataModelzqv>(), [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess())
                if (const auto* model = result.responseDataAs<OVRINInviterDataModelzqv>())
                    self->m_dataModel = *model;
            group.leave();
        });
    group.enter();
    OVRINInviteNetServicezqv::ovrin_getReardFlowDataWithModelClass(
        OVRINModelClass::of<OVRINInviteRewardFlowModelzqv>(),
        [self = QPointer(this), group](const OVRINResponseResultzqv& result) mutable {
            if (self && result.isSuccess())
                if (const auto* flows = result.responseDataAs<QList<OVRINInviteRewardFlowModelzqv>>())
                    self->m_rewardFlows = *flows;
            group.leave();
        });
    if (inviteHasLiveAccount()) {
        // The identity status for the banner on the card.
        group.enter();
        // The arguments are ignored because updateKycView() reads the identity state from the
        // account manager itself; this call just makes the group wait for it.
        OVRINTradeAccountManagerzqv::shardManager().ovrin_getKycStatusOnCompletionBlock(
            [group](bool, const QString&) mutable { group.leave(); });
    }
    group.notify(platform::guarded(this, [this] {
        ovrin_dismissLoadingView(view());
        ovrin_handleDatas();
    }));
}

void OVRINInviteViewControllerzqv::ovrin_handleDatas() {
    m_loaded = true;
    // The two setters fill in content without a new layout. updateKycView() comes last because,
    // when there is a card, it ends in relayout() and so settles the final height.
    m_inviteView->setRewardFlows(m_rewardFlows);
    m_inviteView->setDataModel(m_dataModel);
    m_inviteView->updateKycView();
    if (m_bottomView)
        m_bottomView->raise();
}

// Marks the stored data as bound and refreshes the labels, so the invitee row changes without
// another request. With no data stored yet there is nothing to correct.
void OVRINInviteViewControllerzqv::ovrin_handle() {
    if (!m_dataModel)
        return;
    m_dataModel->bind = true;
    m_inviteView->setDataModel(m_dataModel);
}

// Sharing needs an invitation address, so a tap before the data has loaded does nothing. The
// welcome bonus is fetched first because the poster takes it along with the address.
void OVRINInviteViewControllerzqv::ovrin_shareAction() {
    if (!m_dataModel || m_dataModel->inviteAddress.isEmpty())
        return;
    showHUDLoading(view());
    OVRINUserNetServicezqv::ovrin_getWelcomeBonusInfoWithClass(
        OVRINModelClass::of<OVRINWelcomeBonusInfoModelzqv>(), true,
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Dismissed before the result is examined, so the indicator goes away on failure as
            // well.
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()) || !m_dataModel)
                return;
            // Reached only after a successful answer with the invitation data still present. If
            // the answer holds no bonus model, the poster opens with its own infoModel unchanged.
            auto poster = std::make_shared<OVRINSharePosterViewControllerzqv>();
            poster->inviteAddress = m_dataModel->inviteAddress;
            if (const auto* info = result.responseDataAs<OVRINWelcomeBonusInfoModelzqv>())
                poster->infoModel = *info;
            presentViewController(poster, false);
        }));
}

// Follows the same address rule as ovrin_shareAction(), but needs no request: the alert works from
// the address already stored.
void OVRINInviteViewControllerzqv::ovrin_codeAction() {
    if (!m_dataModel || m_dataModel->inviteAddress.isEmpty())
        return;
    auto* alert = new OVRINInviteCodeAlertzqv;
    alert->setInviteAddress(m_dataModel->inviteAddress);
    alert->showAlertViewStyleOnParentController(this);
}
