#include "trade/screens/accountcards/OVRINTradeAccountViewzqv.h"

#include "trade/core/account/TradeAccounts.h"
#include "ui/base/LiveBinding.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Timer.h"
#include "platform/ui/view/AutoLayout.h"
#include "trade/screens/accountcards/AccountCardMetrics.h"
#include "trade/screens/accountcards/DemoExpiryText.h"
#include "trade/screens/accountcards/OVRINTradeNoneAccountCardzqv.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {

OVRINTradeAccountManagerzqv& hostManager() { return OVRINTradeAccountManagerzqv::shardManager(); }

} // namespace

OVRINTradeAccountViewzqv::OVRINTradeAccountViewzqv(platform::NavigationController* navController, QWidget* parent)
    : platform::View(parent), m_navController(navController) {
    m_style = hostManager().status();
    m_openInfoStyle = hostManager().openInfoStatus();
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.accountCard);
    setupView();
    followAccounts();
}

OVRINTradeAccountViewzqv::~OVRINTradeAccountViewzqv() {
    // Cards and the notice swapped out are kept outside the host until shown again.
    for (QWidget* kept : {static_cast<QWidget*>(m_demoCard.data()), static_cast<QWidget*>(m_liveCard.data()),
                          static_cast<QWidget*>(m_normalLabel.data())}) {
        if (kept && kept->parentWidget() != this)
            delete kept;
    }
}

void OVRINTradeAccountViewzqv::setStyle(OVRINTradeAccountStatus style, OVRINOpenInfoStatus openInfoStyle) {
    if (style == m_style && openInfoStyle == m_openInfoStyle)
        return;
    m_style = style;
    m_openInfoStyle = openInfoStyle;
    setupView();
}

void OVRINTradeAccountViewzqv::followAccounts() {
    // The cards show the accounts and the identity check as they stand, read again as they show.
    auto* live = new LiveBinding(static_cast<QWidget&>(*this));
    const auto restyle = [this] { setStyle(hostManager().status(), hostManager().openInfoStatus()); };
    live->show(TradeAccounts::shared().accounts(), restyle);
    live->show(TradeAccounts::shared().identity(), restyle);
}

OVRINTradeNoneAccountCardzqv* OVRINTradeAccountViewzqv::noneCard() {
    auto* card = OVRINTradeBaseAccountCardzqv::make<OVRINTradeNoneAccountCardzqv>();
    card->setOnDemoTapBlock([] { hostManager().ovrin_doOpenDemoAccount(); });
    card->setOnLiveTapBlock([] { hostManager().ovrin_doOpenLiveAccount(); });
    return card;
}

OVRINLabelzqv* OVRINTradeAccountViewzqv::noticeLabel() const {
    return m_normalLabel && m_normalLabel->parentWidget() == this ? m_normalLabel.data() : nullptr;
}

QString OVRINTradeAccountViewzqv::noticeText() {
    const OVRINTradeAccountModelPtr demo = hostManager().demoAccount();
    if (hostManager().liveAccount() || !demo || demo->expireTime / 1000 <= 0)
        return {};
    return demo_expiry::expiryText(demo->expireTime, true);
}

void OVRINTradeAccountViewzqv::setupView() {
    using namespace account_card_metrics;
    platform::View* card = nullptr;
    switch (m_style) {
    case OVRINTradeAccountStatus::None: card = noneCard(); break;
    case OVRINTradeAccountStatus::DemoOnly:
    case OVRINTradeAccountStatus::DemoCurrent:
        if (!m_demoCard)
            m_demoCard = OVRINTradeBaseAccountCardzqv::make<OVRINTradeDemoAccountCardzqv>();
        card = m_demoCard;
        break;
    case OVRINTradeAccountStatus::LiveOnly:
    case OVRINTradeAccountStatus::LiveCurrent:
        if (!m_liveCard)
            m_liveCard = OVRINTradeBaseAccountCardzqv::make<OVRINTradeLiveAccountCardzqv>();
        card = m_liveCard;
        break;
    }
    if (m_contentView && m_contentView != card) {
        m_contentView->setParent(nullptr);
        if (!qobject_cast<OVRINTradeDemoAccountCardzqv*>(m_contentView.data()))
            m_contentView->deleteLater();   // the no-account card is made anew each time
    }
    if (m_normalLabel)
        m_normalLabel->setParent(nullptr);
    m_contentView = card;
    ovrin_add(this, card);

    const QString notice = noticeText();
    if (!notice.isEmpty()) {
        if (!m_normalLabel) {
            m_normalLabel = OVRINLabelzqv::labelWithInset(
                QMarginsF(15, 0, 15, 0), QString(), OVRINThemeManagerzqv::sharedManager().themeTextColor,
                CommonKit::ovrin_numberFontWithFontName(QStringLiteral("Roboto-Regular"), account_card_metrics::kTradeAccountViewNormalLabelFont), Qt::AlignLeft);
            m_normalLabel->setObjectName(QStringLiteral("expiryNotice"));
            m_normalLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.accountNotice);
            m_normalLabel->setFrame(QRect(0, 0, int(qj_shorterSide()), kNoticeHeight));
        }
        ovrin_add(this, m_normalLabel);
        m_normalLabel->setText(notice);
        ovrin_remakeLayouts(m_normalLabel, [this](platform::ConstraintMaker& make) {
            make.top().left().right().equalTo(this);
            make.height().equalTo(kNoticeHeight);
        });
        ovrin_remakeLayouts(card, [this](platform::ConstraintMaker& make) {
            make.left().right().bottom().equalTo(this);
            make.top().equalTo(platform::anchors(m_normalLabel).bottom);
        });
        if (!m_noticeTimer) {
            m_noticeTimer = platform::Timer::scheduled(kNoticeRefresh, true, this, [this] { refreshNotice(); });
        }
    } else {
        ovrin_remakeLayouts(card, [this](platform::ConstraintMaker& make) { make.edges().equalTo(this); });
        m_noticeTimer.reset();
    }
    setFrame(QRect(QPoint(0, 0), platform::AutoLayout::fittingSize(this, int(qj_shorterSide()), std::nullopt)));
    if (m_onStatusStyleChangeBlock)
        m_onStatusStyleChangeBlock(this);
}

void OVRINTradeAccountViewzqv::refreshNotice() {
    const QString notice = noticeText();
    OVRINLabelzqv* shown = noticeLabel();
    if (notice.isEmpty() != (shown == nullptr)) {
        setupView();
        return;
    }
    if (shown)
        shown->setText(notice);
}
