/*
 * Builds the profit-ranking congratulation and handles its two ways on: closing, or going to the
 * Markets tab. viewWithModel stores the model and the width, and ovrin_setupViews then creates the
 * views, constrains them and adds up the height by hand from the same constants. A change to a
 * margin or a text width in the constraints therefore needs the same change in the sums at the
 * end. Whether there is a reward decides the visibility of one label, the anchor of the trade
 * button and the height.
 */
#include "home/screens/alert/OVRINProfitBecomeAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <QUrl>
#include <chrono>

namespace profit_become {

// The widths depend on each other: the card's 280 plus an inset of 16 on both sides makes the
// pop-up's 312.
constexpr int kPbProfitWidth = 312, kPbCardWidth = 280, kPbCardInset = 16, kPbBackWidth = 149, kPbBackHeight = 140,
              kPbClose = 15, kPbCloseInset = 12, kPbTitleLeft = 27, kPbTitleRight = 58, kPbTitleTop = 30, kPbTitleFont = 20,
              kPbBoxGap = 28, kPbAvatar = 56, kPbBoxInset = 12, kPbBoxMargin = 15, kPbRankFont = 16, kPbProfitFont = 13,
              kPbProfitGap = 8, kPbBonusGap = 20, kPbBonusSide = 25, kPbBonusFont = 14, kPbTradeFont = 16, kPbTradeHeight = 42,
              kPbTradeGap = 30, kPbCorner = 3;
// Counted from the end of the dismissal, not from the tap.
constexpr std::chrono::milliseconds kPbTradeDelay{250};
const QString kPbMarketsTab = QStringLiteral("ovrin://qvx/app/main?tab=quotation");

QString profitText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
// Puts the same value into every placeholder; a text without one comes back unchanged.
QString filled(const char* key, const QString& value) { return profitText(key).replace(QStringLiteral("%@"), value); }

} // namespace profit_become

using namespace profit_become;

OVRINProfitBecomeAlertzqv* OVRINProfitBecomeAlertzqv::viewWithModel(const OVRINProfitBecomeModelzqv& model) {
    auto* alert = new OVRINProfitBecomeAlertzqv;
    alert->m_model = model;
    // The model and the width come before the setup, which reads both. No dismiss block is set
    // here; the caller adds it before showing the pop-up.
    alert->adaptWidth();
    alert->ovrin_setupViews();
    return alert;
}

// The width as a share of the screen's shorter side: 312 / 390 = 0.8 on a side of 390 points.
double OVRINProfitBecomeAlertzqv::widthAdaptePercent() const { return kPbProfitWidth / qj_shorterSide(); }

void OVRINProfitBecomeAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The white box is wider than the card, so strips 16 wide remain left and right of the card.
    // They have to be see-through for the box to appear to stick out.
    setBackgroundColor(Qt::transparent);
    auto* container = new platform::View;
    container->setBackgroundColor(theme.themeMainColor);
    container->setCornerRadius(kPbCorner);
    auto* background = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_rank_profit_alert_bg")));
    background->setContentMode(platform::ContentMode::ScaleAspectFill);
    background->setClipsToBounds(true);
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    auto* title = new platform::Label(profitText("Ranking_Profit_Popup_SubTitle"));
    title->setFont(platform::Fonts::bold(kPbTitleFont));
    title->setTextColor(theme.themeTextColor);
    title->setNumberOfLines(0);

    auto* box = new platform::View;
    box->setBackgroundColor(theme.backgroundColor);
    box->setCornerRadius(kPbCorner);
    box->setBorderWidth(1);
    box->setBorderColor(OVRINThemeManagerzqv::sharedManager().home.profitAlertBorder);
    auto* avatar = new platform::ImageView;
    // Half of 56 is 28, which turns the square picture into a circle; the clipping below is what
    // cuts off its corners.
    avatar->setCornerRadius(kPbAvatar / 2.0);
    avatar->setClipsToBounds(true);
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    // With no user the address is empty, and the default avatar is there as the stand-by picture.
    avatar->setImageUrl(QUrl(user ? user->profilePhoto : QString()),
                        platform::Images::named(QStringLiteral("qzr_avatar_default")));
    // The trailing space belongs to the lead, so lead.size() below is exactly the offset at which
    // the place text begins.
    const QString lead = profitText("Ranking_Profit_Popup_Content2") + QLatin1Char(' ');
    const QString place = filled("Ranking_Profit_Popup_Content3", m_model.ranking);
    platform::AttributedString rankText(lead + place,
                                        platform::TextAttributes()
                                            .withFont(platform::Fonts::system(kPbRankFont, platform::FontWeight::Semibold))
                                            .withColor(theme.titleColor));
    // Makes the ranking stand out inside the sentence. It is searched for in the place text alone,
    // so the same digits in the lead are not hit, and the lead's length is then added. With a lead
    // of 8 characters, place "No. 12" and ranking "12", the match is at 4 and the styled range
    // starts at 12 with length 2. An empty ranking would match at 0, so it is left out beforehand.
    if (!m_model.ranking.isEmpty())
        if (const qsizetype at = place.indexOf(m_model.ranking); at >= 0)
            rankText.addAttributes(platform::TextAttributes()
                                       .withFont(platform::Fonts::system(kPbRankFont, platform::FontWeight::Heavy))
                                       .withColor(theme.themeAuxiliaryColor),
                                   int(lead.size() + at), int(m_model.ranking.size()));
    m_rankLabel = new platform::Label;
    m_rankLabel->setObjectName(QStringLiteral("rankLabel"));
    m_rankLabel->setNumberOfLines(0);
    m_rankLabel->setAttributedText(rankText);
    // Money as "1,234.50 USD", "--" when absent.
    const auto money = [](const QString& amount) { return OVRINQuotationUtilzqv::currencyString(amount); };
    // This line is shown even without a profit, then with "--" as the amount, whereas a missing
    // reward hides its label.
    m_profitLabel = new platform::Label(filled("Ranking_Profit_Popup_Content1", money(m_model.profit)));
    m_profitLabel->setObjectName(QStringLiteral("profitLabel"));
    m_profitLabel->setFont(platform::Fonts::system(kPbProfitFont));
    m_profitLabel->setTextColor(theme.subTitleColor);
    m_profitLabel->setNumberOfLines(0);

    m_bonusLabel = new platform::Label;
    m_bonusLabel->setObjectName(QStringLiteral("bonusLabel"));
    m_bonusLabel->setNumberOfLines(0);
    m_bonusLabel->setTextAlignment(Qt::AlignCenter);
    // The label is created and constrained even when it stays hidden. The button's position and
    // the height below test the same condition, so the three must keep agreeing.
    m_bonusLabel->setHidden(m_model.reward.isEmpty());
    if (!m_model.reward.isEmpty()) {
        // Kept in a variable because the formatted amount, not the raw reward, is what stands in
        // the sentence and what the recolouring below has to find.
        const QString reward = money(m_model.reward);
        platform::AttributedString bonus(filled("Ranking_Profit_Popup_Content4_Cash", reward),
                                         platform::TextAttributes()
                                             .withFont(platform::Fonts::system(kPbBonusFont, platform::FontWeight::Semibold))
                                             .withColor(theme.themeTextColor));
        ovrin_changeWithText(bonus, reward,
                             platform::TextAttributes()
                                 .withFont(platform::Fonts::system(kPbBonusFont, platform::FontWeight::Semibold))
                                 .withColor(OVRINThemeManagerzqv::sharedManager().home.profitAlertAmount));
        m_bonusLabel->setAttributedText(bonus);
    }
    m_tradeButton = new platform::Button;
    m_tradeButton->setObjectName(QStringLiteral("tradeButton"));
    m_tradeButton->setTitle(profitText("Btn_Trade_Now"));
    m_tradeButton->setTitleColor(theme.titleColor);
    m_tradeButton->setFont(platform::Fonts::system(kPbTradeFont, platform::FontWeight::Medium));
    m_tradeButton->setBackgroundColor(theme.backgroundColor);
    m_tradeButton->setCornerRadius(kPbCorner);

    QPointer<OVRINProfitBecomeAlertzqv> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    // Unlike the close button, this one gives the dismissal a completion of its own and so runs
    // the stored dismiss block by hand.
    addEvents(m_tradeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        // The queue goes on as after any dismissal; the Markets tab opens once the pop-up has gone.
        const std::function<void()> queued = self->onDismissBlock();
        // The block is read before closing and captured by value, so the completion does not need
        // the pop-up. A block wrapped by the presenter's once has its effect a single time even if
        // it is called again.
        self->doDismissAlertAndSheetView([queued] {
            if (queued)
                queued();
            // The inner callback captures nothing, so it is unaffected by the pop-up being deleted
            // during the delay.
            platform::MainQueue::after(kPbTradeDelay, [] { KitHooks::openURLString(kPbMarketsTab, nullptr); });
        });
    });

    ovrin_add(this, container);
    // The background comes first so that the close button and the title lie above it. It covers
    // the card from 131 to 280, and the title runs from 27 to 222, so they do overlap.
    for (QWidget* child : std::initializer_list<QWidget*>{background, m_closeButton, title})
        ovrin_add(container, child);
    // A child of the pop-up and not of the card, because it spans the full 312. Being added after
    // the card puts it in front.
    ovrin_add(this, box);
    ovrin_add(box, avatar);
    ovrin_add(box, m_rankLabel);
    ovrin_add(box, m_profitLabel);
    ovrin_add(this, m_bonusLabel);
    ovrin_add(this, m_tradeButton);
    // The top and bottom follow the pop-up, so the card takes whatever height is set at the end.
    ovrin_makeLayouts(container, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(kPbCardWidth);
        make.left().equalTo(this).offset(kPbCardInset);
        make.right().equalTo(this).offset(-kPbCardInset);
        make.top().bottom().equalTo(this);
    });
    ovrin_makeLayouts(background, [container](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kPbBackWidth, kPbBackHeight));
        make.right().equalTo(container);
        make.top().equalTo(container).offset(kPbCardInset);
    });
    ovrin_makeLayouts(m_closeButton, [container](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kPbClose, kPbClose));
        make.top().equalTo(container).offset(kPbCloseInset);
        make.right().equalTo(container).offset(-kPbCloseInset);
    });
    // Leaves 280 - 27 - 58 = 195 for the text, the same width the title is measured with below.
    ovrin_makeLayouts(title, [container](platform::ConstraintMaker& make) {
        make.left().equalTo(container).offset(kPbTitleLeft);
        make.right().equalTo(container).offset(-kPbTitleRight);
        make.top().equalTo(container).offset(kPbTitleTop);
    });
    // Only the sides and the top are fixed here; the height follows at the end, once the texts
    // have been measured.
    ovrin_makeLayouts(box, [this, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(title).bottom).offset(kPbBoxGap);
    });
    ovrin_makeLayouts(avatar, [box](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kPbAvatar, kPbAvatar));
        make.right().equalTo(box).offset(-kPbBoxInset);
        make.centerY().equalTo(box);
    });
    ovrin_makeLayouts(m_rankLabel, [box, avatar](platform::ConstraintMaker& make) {
        make.left().equalTo(box).offset(kPbBoxInset);
        make.right().equalTo(platform::anchors(avatar).left).offset(-kPbBoxMargin);
        make.top().equalTo(box).offset(kPbBoxMargin);
    });
    ovrin_makeLayouts(m_profitLabel, [this, box](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_rankLabel);
        make.top().equalTo(platform::anchors(m_rankLabel).bottom).offset(kPbProfitGap);
        // An upper limit and not an equality: when the avatar decides the box's height, short
        // texts leave room below them.
        make.bottom().lessThanOrEqualTo(box).offset(-kPbBoxMargin);
    });
    ovrin_makeLayouts(m_bonusLabel, [this, box, container](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(box).bottom).offset(kPbBonusGap);
        make.left().equalTo(container).offset(kPbBonusSide);
        make.right().equalTo(container).offset(-kPbBonusSide);
    });
    ovrin_makeLayouts(m_tradeButton, [this, box, container](platform::ConstraintMaker& make) {
        make.height().equalTo(kPbTradeHeight);
        make.left().equalTo(container).offset(kPbBonusSide);
        make.right().equalTo(container).offset(-kPbBonusSide);
        // Without a reward the button hangs from the box and takes over both gaps, 20 + 30 = 50.
        // With one it sits 30 below the label. The cast gives both choices one common pointer
        // type.
        make.top().equalTo(platform::anchors(m_model.reward.isEmpty() ? static_cast<QWidget*>(box) : m_bonusLabel).bottom)
            .offset(m_model.reward.isEmpty() ? kPbBonusGap + kPbTradeGap : kPbTradeGap);
        make.bottom().equalTo(this).offset(-kPbTradeGap);
    });
    // The height follows the texts: the card's title, the box with the place and the profit,
    // the reward line when there is one, and the button.
    const int cardText = kPbCardWidth - kPbTitleLeft - kPbTitleRight;
    // The room left of the avatar, matching the rank label's constraints: 312 - 24 - 56 - 15 =
    // 217.
    const int rankWidth = width() - 2 * kPbBoxInset - kPbAvatar - kPbBoxMargin;
    // At least the avatar with its margins, 56 + 30 = 86. Texts 20 and 16 high need only 15 + 20 +
    // 8 + 16 + 15 = 74, so 86 holds; texts 40 and 32 high need 110 and push the box taller.
    const int boxHeight = qMax(kPbAvatar + 2 * kPbBoxMargin, kPbBoxMargin + m_rankLabel->heightForWidth(rankWidth) + kPbProfitGap
                                                                 + m_profitLabel->heightForWidth(rankWidth) + kPbBoxMargin);
    // The whole stretch between the box and the button: 50 without a reward, or 20 + 18 + 30 = 68
    // with a label 18 high. The label is measured at 280 - 50 = 230, the width its constraints
    // give it.
    const int bonusHeight = m_model.reward.isEmpty() ? kPbBonusGap + kPbTradeGap
                                                     : kPbBonusGap + m_bonusLabel->heightForWidth(kPbCardWidth - 2 * kPbBonusSide)
                                                           + kPbTradeGap;
    // Adds the parts from top to bottom. A title 24 high, a box of 86 and no reward give 30 + 24 +
    // 28 + 86 + 50 + 42 + 30 = 290.
    const int height = kPbTitleTop + title->heightForWidth(cardText) + kPbBoxGap + boxHeight + bonusHeight + kPbTradeHeight
                       + kPbTradeGap;
    // Pins the box to the height used in the sum, so the chain from the title down to the button
    // ends exactly at the pop-up's bottom.
    ovrin_updateLayouts(box, [boxHeight](platform::ConstraintMaker& make) { make.height().equalTo(boxHeight); });
    setGeometry(0, 0, width(), height);
}
