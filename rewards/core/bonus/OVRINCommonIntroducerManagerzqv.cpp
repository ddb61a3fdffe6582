#include "rewards/core/bonus/OVRINCommonIntroducerManagerzqv.h"

#include "config/ConfigNotifications.h"
#include "config/OVRINBundleExzqv.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/NotificationCenter.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QRegularExpression>
#include <memory>

namespace {

std::unique_ptr<OVRINCommonIntroducerManagerzqv>& sharedIntroducerManager() {
    static std::unique_ptr<OVRINCommonIntroducerManagerzqv> manager;
    return manager;
}

// The text's leading decimal number is above 0; a text without one counts as 0.
bool introducerAmountAboveZero(const QString& text) {
    static const QRegularExpression leading(QStringLiteral("^\\s*([+-]?)(\\d*\\.?\\d+|\\d+\\.)"));
    const QRegularExpressionMatch match = leading.match(text);
    if (!match.hasMatch() || match.captured(1) == QLatin1String("-"))
        return false;
    const QString digits = match.captured(2);
    for (const QChar c : digits)
        if (c.isDigit() && c != QLatin1Char('0'))
            return true;
    return false;
}

QString introducerBonusAmount(const QString& amount) {
    return QStringLiteral("%1 %2").arg(OVRINQuotationUtilzqv::currencyString_minDecimals(amount, 0),
                                       NSLocalizedString(QStringLiteral("Ranking_Bonus")));
}

} // namespace

OVRINCommonIntroducerManagerzqv& OVRINCommonIntroducerManagerzqv::shared() {
    std::unique_ptr<OVRINCommonIntroducerManagerzqv>& manager = sharedIntroducerManager();
    if (!manager) {
        manager.reset(new OVRINCommonIntroducerManagerzqv);
        OVRINCommonIntroducerManagerzqv* made = manager.get();
        made->requestModel();
        platform::NotificationCenter& centre = platform::NotificationCenter::defaultCenter();
        centre.addObserver(made, kUserLoginStateChangeNotification, [made](const platform::Notification&) {
            made->requestModel();
        });
        centre.addObserver(made, kIntroducerCloseNotification, [made](const platform::Notification&) {
            made->requestModel();
        });
        OVRINTradeAccountManagerzqv::shardManager().addDelegate(made);
    }
    return *manager;
}

void OVRINCommonIntroducerManagerzqv::resetShared() {
    if (std::unique_ptr<OVRINCommonIntroducerManagerzqv>& manager = sharedIntroducerManager()) {
        OVRINTradeAccountManagerzqv::shardManager().removeDelegate(manager.get());
        manager.reset();
    }
}

OVRINCommonIntroducerManagerzqv::OVRINCommonIntroducerManagerzqv() = default;
// At exit the other statics may be gone already; the account manager holds delegates
// weakly and the notification centre forgets a destroyed owner.
OVRINCommonIntroducerManagerzqv::~OVRINCommonIntroducerManagerzqv() = default;

void OVRINCommonIntroducerManagerzqv::addStrip(QObject* owner, OVRINIntroducerStrip* strip) {
    Q_ASSERT(owner && strip);
    strip->setIntroducerModel(m_model ? &*m_model : nullptr);
    m_views.append({owner, strip});
}

void OVRINCommonIntroducerManagerzqv::reset() {
    OVRINCommonIntroducerManagerzqv& manager = shared();
    manager.m_views.clear();
    manager.requestModel();
}

void OVRINCommonIntroducerManagerzqv::requestModel() {
    QPointer<OVRINCommonIntroducerManagerzqv> self(this);
    OVRINBonusInfoManagerzqv::sharedManager().ovrin_getBonusWithCompletion([self] {
        if (self)
            self->decide();
    });
}

void OVRINCommonIntroducerManagerzqv::decide() {
    const std::optional<OVRINWelcomeBonusInfoModelzqv>& info = OVRINBonusInfoManagerzqv::sharedManager().bonusInfoModel();
    if (!info)
        return;
    if (!OVRINUserManagerzqv::sharedManager().isLogin()) {
        setModel(OVRINCommonIntroducerModelzqv::ovrin_loginModelWithVoucherAmount(
            OVRINQuotationUtilzqv::currencyString_minDecimals(QStringLiteral("100000"), 0)));
    } else if (!info->finishFirstDeposit) {
        setModel(OVRINCommonIntroducerModelzqv::ovrin_firstDepositModelWithBonusAmount(
            introducerBonusAmount(info->firstDepositMaxCashBonus)));
    } else if (info->kyc) {
        const bool activity = introducerAmountAboveZero(info->limitedTimeDepositMaxCashBonus)
                              && introducerAmountAboveZero(info->limitedTimeDepositLeftCashBonus);
        setModel(activity ? std::optional(OVRINCommonIntroducerModelzqv::ovrin_activityModel()) : std::nullopt);
    } else {
        setModel(OVRINCommonIntroducerModelzqv::ovrin_kycModelWithBonusAmount(introducerBonusAmount(info->kycCashBonus)));
    }
}

void OVRINCommonIntroducerManagerzqv::setModel(std::optional<OVRINCommonIntroducerModelzqv> model) {
    m_model = std::move(model);
    const QList<Registered> views = m_views;
    for (const Registered& registered : views)
        if (registered.owner)
            registered.strip->setIntroducerModel(m_model ? &*m_model : nullptr);
    platform::NotificationCenter::defaultCenter().post(kIntroducerUpdateNotification);
}

void OVRINCommonIntroducerManagerzqv::ovrin_onMTAccountManagerOpenAccountStatusChanged() { requestModel(); }
