#include "home/alert/OVRINProfitBecomeAlertzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/util/OVRINQuotationUtilzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/AttributedString.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/base/KitHooks.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/FutureCommon.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "user/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <QUrl>
#include <chrono>

namespace profit_become {

constexpr int kProfitWidth = 312, kCardWidth = 280, kCardInset = 16, kBackWidth = 149, kBackHeight = 140,
              kClose = 15, kCloseInset = 12, kTitleLeft = 27, kTitleRight = 58, kTitleTop = 30, kTitleFont = 20,
              kBoxGap = 28, kAvatar = 56, kBoxInset = 12, kBoxMargin = 15, kRankFont = 16, kProfitFont = 13,
              kProfitGap = 8, kBonusGap = 20, kBonusSide = 25, kBonusFont = 14, kTradeFont = 16, kTradeHeight = 42,
              kTradeGap = 30, kCorner = 3;
constexpr std::chrono::milliseconds kTradeDelay{250};
const QString kMarketsTab = QStringLiteral("ovrin://qvx/app/main?tab=quotation");

QString profitText(const char* key) { return NSLocalizedString(QLatin1String(key)); }
QString filled(const char* key, const QString& value) { return profitText(key).replace(QStringLiteral("%@"), value); }

} // namespace profit_become

using namespace profit_become;

OVRINProfitBecomeAlertzqv* OVRINProfitBecomeAlertzqv::viewWithModel(const OVRINProfitBecomeModelzqv& model) {
    auto* alert = new OVRINProfitBecomeAlertzqv;
    alert->m_model = model;
    alert->adaptWidth();
    alert->ovrin_setupViews();
    return alert;
}

double OVRINProfitBecomeAlertzqv::widthAdaptePercent() const { return kProfitWidth / qj_shorterSide(); }

void OVRINProfitBecomeAlertzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(Qt::transparent);
    auto* container = new platform::View;
    container->setBackgroundColor(theme.themeMainColor);
    container->setCornerRadius(kCorner);
    auto* background = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_rank_profit_alert_bg")));
    background->setContentMode(platform::ContentMode::ScaleAspectFill);
    background->setClipsToBounds(true);
    m_closeButton = new platform::Button;
    m_closeButton->setObjectName(QStringLiteral("closeButton"));
    m_closeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_close")));
    auto* title = new platform::Label(profitText("Ranking_Profit_Popup_SubTitle"));
    title->setFont(platform::Fonts::bold(kTitleFont));
    title->setTextColor(theme.themeTextColor);
    title->setNumberOfLines(0);

    auto* box = new platform::View;
    box->setBackgroundColor(theme.backgroundColor);
    box->setCornerRadius(kCorner);
    box->setBorderWidth(1);
    box->setBorderColor(colorWithHexString(QStringLiteral("EBEBEB")));
    auto* avatar = new platform::ImageView;
    avatar->setCornerRadius(kAvatar / 2.0);
    avatar->setClipsToBounds(true);
    const OVRINUserManagerzqv::UserPtr user = OVRINUserManagerzqv::sharedManager().user();
    avatar->setImageUrl(QUrl(user ? user->profilePhoto : QString()),
                        platform::Images::named(QStringLiteral("qzr_avatar_default")));
    const QString lead = profitText("Ranking_Profit_Popup_Content2") + QLatin1Char(' ');
    const QString place = filled("Ranking_Profit_Popup_Content3", m_model.ranking);
    platform::AttributedString rankText(lead + place,
                                        platform::TextAttributes()
                                            .withFont(platform::Fonts::system(kRankFont, platform::FontWeight::Semibold))
                                            .withColor(theme.titleColor));
    if (!m_model.ranking.isEmpty())
        if (const qsizetype at = place.indexOf(m_model.ranking); at >= 0)
            rankText.addAttributes(platform::TextAttributes()
                                       .withFont(platform::Fonts::system(kRankFont, platform::FontWeight::Heavy))
                                       .withColor(theme.themeAuxiliaryColor),
                                   int(lead.size() + at), int(m_model.ranking.size()));
    m_rankLabel = new platform::Label;
    m_rankLabel->setObjectName(QStringLiteral("rankLabel"));
    m_rankLabel->setNumberOfLines(0);
    m_rankLabel->setAttributedText(rankText);
    // Money as "1,234.50 USD", "--" when absent.
    const auto money = [](const QString& amount) { return OVRINQuotationUtilzqv::currencyString(amount); };
    m_profitLabel = new platform::Label(filled("Ranking_Profit_Popup_Content1", money(m_model.profit)));
    m_profitLabel->setObjectName(QStringLiteral("profitLabel"));
    m_profitLabel->setFont(platform::Fonts::system(kProfitFont));
    m_profitLabel->setTextColor(theme.subTitleColor);
    m_profitLabel->setNumberOfLines(0);

    m_bonusLabel = new platform::Label;
    m_bonusLabel->setObjectName(QStringLiteral("bonusLabel"));
    m_bonusLabel->setNumberOfLines(0);
    m_bonusLabel->setTextAlignment(Qt::AlignCenter);
    m_bonusLabel->setHidden(m_model.reward.isEmpty());
    if (!m_model.reward.isEmpty()) {
        const QString reward = money(m_model.reward);
        platform::AttributedString bonus(filled("Ranking_Profit_Popup_Content4_Cash", reward),
                                         platform::TextAttributes()
                                             .withFont(platform::Fonts::system(kBonusFont, platform::FontWeight::Semibold))
                                             .withColor(theme.themeTextColor));
        ovrin_changeWithText(bonus, reward,
                             platform::TextAttributes()
                                 .withFont(platform::Fonts::system(kBonusFont, platform::FontWeight::Semibold))
                                 .withColor(colorWithHexString(QStringLiteral("BEFA36"))));
        m_bonusLabel->setAttributedText(bonus);
    }
    m_tradeButton = new platform::Button;
    m_tradeButton->setObjectName(QStringLiteral("tradeButton"));
    m_tradeButton->setTitle(profitText("Btn_Trade_Now"));
    m_tradeButton->setTitleColor(theme.titleColor);
    m_tradeButton->setFont(platform::Fonts::system(kTradeFont, platform::FontWeight::Medium));
    m_tradeButton->setBackgroundColor(theme.backgroundColor);
    m_tradeButton->setCornerRadius(kCorner);

    QPointer<OVRINProfitBecomeAlertzqv> self(this);
    addEvents(m_closeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    addEvents(m_tradeButton, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (!self)
            return;
        // The queue goes on as after any dismissal; the Markets tab opens once the pop-up has gone.
        const std::function<void()> queued = self->onDismissBlock();
        self->doDismissAlertAndSheetView([queued] {
            if (queued)
                queued();
            platform::MainQueue::after(kTradeDelay, [] { KitHooks::openURLString(kMarketsTab, nullptr); });
        });
    });

    ovrin_add(this, container);
    for (QWidget* child : std::initializer_list<QWidget*>{background, m_closeButton, title})
        ovrin_add(container, child);
    ovrin_add(this, box);
    ovrin_add(box, avatar);
    ovrin_add(box, m_rankLabel);
    ovrin_add(box, m_profitLabel);
    ovrin_add(this, m_bonusLabel);
    ovrin_add(this, m_tradeButton);
    ovrin_makeLayouts(container, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(kCardWidth);
        make.left().equalTo(this).offset(kCardInset);
        make.right().equalTo(this).offset(-kCardInset);
        make.top().bottom().equalTo(this);
    });
    ovrin_makeLayouts(background, [container](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kBackWidth, kBackHeight));
        make.right().equalTo(container);
        make.top().equalTo(container).offset(kCardInset);
    });
    ovrin_makeLayouts(m_closeButton, [container](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kClose, kClose));
        make.top().equalTo(container).offset(kCloseInset);
        make.right().equalTo(container).offset(-kCloseInset);
    });
    ovrin_makeLayouts(title, [container](platform::ConstraintMaker& make) {
        make.left().equalTo(container).offset(kTitleLeft);
        make.right().equalTo(container).offset(-kTitleRight);
        make.top().equalTo(container).offset(kTitleTop);
    });
    ovrin_makeLayouts(box, [this, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(this);
        make.top().equalTo(platform::anchors(title).bottom).offset(kBoxGap);
    });
    ovrin_makeLayouts(avatar, [box](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kAvatar, kAvatar));
        make.right().equalTo(box).offset(-kBoxInset);
        make.centerY().equalTo(box);
        make.top().greaterThanOrEqualTo(box).offset(kBoxMargin);
    });
    ovrin_makeLayouts(m_rankLabel, [box, avatar](platform::ConstraintMaker& make) {
        make.left().equalTo(box).offset(kBoxInset);
        make.right().equalTo(platform::anchors(avatar).left).offset(-kBoxMargin);
        make.top().greaterThanOrEqualTo(box).offset(kBoxMargin);
    });
    ovrin_makeLayouts(m_profitLabel, [this, box](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_rankLabel);
        make.top().equalTo(platform::anchors(m_rankLabel).bottom).offset(kProfitGap);
        make.bottom().lessThanOrEqualTo(box).offset(-kBoxMargin);
    });
    ovrin_makeLayouts(m_bonusLabel, [this, box, container](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(box).bottom).offset(kBonusGap);
        make.centerX().equalTo(this);
        make.left().greaterThanOrEqualTo(container).offset(kBonusSide);
    });
    ovrin_makeLayouts(m_tradeButton, [this, box, container](platform::ConstraintMaker& make) {
        make.height().equalTo(kTradeHeight);
        make.left().equalTo(container).offset(kBonusSide);
        make.right().equalTo(container).offset(-kBonusSide);
        make.top().equalTo(platform::anchors(m_model.reward.isEmpty() ? static_cast<QWidget*>(box) : m_bonusLabel).bottom)
            .offset(m_model.reward.isEmpty() ? kBonusGap + kTradeGap : kTradeGap);
        make.bottom().equalTo(this).offset(-kTradeGap);
    });
    const QSize fitting = platform::AutoLayout::fittingSize(this, width(), std::nullopt);
    setGeometry(0, 0, width(), fitting.height());
}
