#include "funding/bases/drawconfirm/OVRINDrawConfirmViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/NoticePresenter.h"
#include "funding/core/payment/FundingOrders.h"
#include "funding/bases/drawconfirm/DrawConfirmMetrics.h"
#include "funding/bases/drawconfirm/WithdrawalLinks.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

namespace {
constexpr int kConfirmSide = 20, kConfirmTop = 20, kConfirmRow = 30, kConfirmButton = 42, kConfirmGap = 12;

bool confirmIsPositive(const QString& text) {
    return !text.isEmpty() && !qj_decimalOperand(text).isNaN()
           && OVRINQuotationUtilzqv::compare(text, QStringLiteral("0")) > 0;
}
} // namespace

OVRINDrawConfirmViewzqv::OVRINDrawConfirmViewzqv(const OVRINDrawCalcuteModelzqv& calcuteModel, const QString& amount,
                                                 const QString& channelId)
    : m_calcute(calcuteModel), m_amount(amount), m_channelId(channelId) {
    adaptWidth();
    ovrin_setupViews();
}

OVRINDrawConfirmViewzqv* OVRINDrawConfirmViewzqv::showWithCalcuteModel(
    const OVRINDrawCalcuteModelzqv& calcuteModel, const QString& amount, const QString& channelId,
    platform::ViewController* weakSuperController, std::function<void(const QString&)> onSuccessBlock) {
    if (auto* shown = OVRINBaseAlertGroupzqv::listedFor<OVRINDrawConfirmViewzqv>(weakSuperController))
        return shown;
    auto* sheet = new OVRINDrawConfirmViewzqv(calcuteModel, amount, channelId);
    sheet->m_superController = weakSuperController;
    sheet->onSuccessBlock = std::move(onSuccessBlock);
    sheet->showAlertViewStyleOnParentController(weakSuperController);
    return sheet;
}

QString OVRINDrawConfirmViewzqv::valueOf(const QString& titleKey) const {
    platform::Label* label = m_values.value(titleKey);
    return label ? label->text() : QString();
}

void OVRINDrawConfirmViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("drawConfirmView"));
    setBackgroundColor(Qt::white);
    setCornerRadius(12);
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("WithDraw_Confirm_Title")),
                                            platform::Fonts::system(draw_confirm_metrics::kTitleFont, platform::FontWeight::Semibold),
                                            theme.titleColor, Qt::AlignHCenter);
    ovrin_add(this, title);
    ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kConfirmSide);
        make.right().equalTo(this).offset(-kConfirmSide);
        make.top().equalTo(this).offset(kConfirmTop);
    });
    const OVRINDrawCalcuteModelzqv& c = m_calcute;
    const QString card = c.cardNo.size() > 4 ? c.cardNo.right(4) : c.cardNo;
    m_feeShown = confirmIsPositive(c.fee);
    const auto money = [](const QString& amount) {
        return qj_decimalWithType(0, amount.isEmpty() ? QStringLiteral("0") : amount, QStringLiteral("0"), 2);
    };
    // The cash bonus the withdrawal takes off the account, as the server worked it out.
    const QString bonus = c.lossCashBonus.isEmpty() ? QStringLiteral("0") : c.lossCashBonus;
    const QString bonusText =
        (confirmIsPositive(bonus) ? QStringLiteral("-") : QString()) + OVRINQuotationUtilzqv::currencyString(bonus);
    QList<std::pair<QString, QString>> rows{
        {QStringLiteral("WithDraw_Amount"), money(m_amount) + QStringLiteral(" USD")},
        {QStringLiteral("WithDraw_BankName"), QStringLiteral("%1(%2)").arg(c.cardBank, card)}};
    if (m_feeShown)
        rows.append({QStringLiteral("Remit_Fee"), money(c.fee) + QStringLiteral("USD")});
    // The conversion only for a payout in another currency.
    if (c.receiveCurrency != QLatin1String("USD"))
        rows.append({QStringLiteral("Remit_Rate"),
                     QStringLiteral("%1%2=%3%4").arg(money(c.withdrawActualMoney), QStringLiteral("USD"), c.receiveMoney,
                                                      c.receiveCurrency)});
    rows.append({QStringLiteral("WithDraw_ActureReceived"), QStringLiteral("%1 %2").arg(c.receiveMoney, c.receiveCurrency)});
    rows.append({QStringLiteral("Ranking_Bonus"), bonusText});
    QWidget* above = title;
    for (const auto& [key, value] : rows) {
        auto* name = ovrin_createLabelWithText(NSLocalizedString(key), platform::Fonts::system(draw_confirm_metrics::kNameFont), theme.subTitleColor,
                                               Qt::AlignLeft);
        auto* shown = ovrin_createLabelWithText(value, platform::Fonts::system(draw_confirm_metrics::kShownFont, platform::FontWeight::Medium),
                                                theme.titleColor,
                                                Qt::AlignRight);
        shown->setObjectName(key);
        m_values.insert(key, shown);
        ovrin_add(this, name);
        ovrin_add(this, shown);
        ovrin_makeLayouts(name, [this, above](platform::ConstraintMaker& make) {
            make.left().equalTo(this).offset(kConfirmSide);
            make.top().equalTo(platform::anchors(above).bottom).offset(kConfirmGap);
            make.height().equalTo(kConfirmRow);
        });
        ovrin_makeLayouts(shown, [this, name](platform::ConstraintMaker& make) {
            make.right().equalTo(this).offset(-kConfirmSide);
            make.left().greaterThanOrEqualTo(platform::anchors(name).right).offset(kConfirmGap);
            make.centerY().equalTo(name);
        });
        above = name;
    }
    m_cancel = blackBorderStyle(NSLocalizedString(QStringLiteral("Btn_Cancel")), kConfirmButton);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_confirm = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirm->setObjectName(QStringLiteral("confirmButton"));
    QPointer<OVRINDrawConfirmViewzqv> self(this);
    addEvents(m_cancel, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->doDismissAlertAndSheetView();
    });
    addEvents(m_confirm, platform::ControlEvent::TouchUpInside, [self](platform::Button*) {
        if (self)
            self->ovrin_confirmAction();
    });
    ovrin_add(this, m_cancel);
    ovrin_add(this, m_confirm);
    // The two buttons share the sheet's width (the sheet's width is set before its rows).
    const double buttonWidth = (width() - 2 * kConfirmSide - kConfirmGap) / 2.0;
    ovrin_makeLayouts(m_cancel, [this, above, buttonWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kConfirmSide);
        make.top().equalTo(platform::anchors(above).bottom).offset(kConfirmTop);
        make.height().equalTo(kConfirmButton);
        make.width().equalTo(buttonWidth);
        make.bottom().equalTo(this).offset(-kConfirmTop);
    });
    ovrin_makeLayouts(m_confirm, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(this).offset(-kConfirmSide);
        make.left().equalTo(platform::anchors(m_cancel).right).offset(kConfirmGap);
        make.width().equalTo(m_cancel);
        make.top().bottom().equalTo(m_cancel);
    });
}

void OVRINDrawConfirmViewzqv::ovrin_confirmAction() {
    // One withdrawal per confirmation: Confirm stays disabled until the answer.
    if (m_drawKey.isWaiting())
        return;
    const QString key = m_drawKey.take();
    m_confirm->setEnabled(false);
    showHUDLoading(this);
    QPointer<OVRINDrawConfirmViewzqv> self(this);
    auto success = onSuccessBlock;
    QPointer<platform::ViewController> super = m_superController;
    FundingOrders::shared().fileWithdrawal(
        m_amount, m_channelId, key, [self, success, super,
                                     amount = qj_decimalWithType(0, m_amount, QStringLiteral("0"), 2) +
                                              QStringLiteral(" USD")](const OVRINResponseResultzqv& result) {
            if (self) {
                self->m_drawKey.answered(result);
                self->m_confirm->setEnabled(true);
            }
            if (result.responseCode == 200) {
                // Its answer was lost and the server's first answer read back: the user is
                // told that the withdrawal was filed, as it was.
                if (result.keyed == KeyedOutcome::Recovered)
                    notice::showToast(ToastStyle::Check, NSLocalizedString(QStringLiteral("Keyed_WithdrawalFiled")),
                                      amount);
                OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
                if (success)
                    success(result.responseJson().toString());
                if (self) {
                    dismissHUDLoading(self);
                    self->doDismissAlertAndSheetView();
                }
                return;
            }
            if (!self)
                return;
            if (result.responseCode == 1003 || result.responseCode == 1004) {
                dismissHUDLoading(self);
                const QString message = result.responseMessage;
                self->doDismissAlertAndSheetView([message, super] {
                    auto* alert = OVRINAlertViewzqv::viewWithTitle(
                        QString(), message,
                        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("First_Deposit_Later")), 0),
                         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("First_Deposit_DepositNow")),
                                                              1, [] { withdrawal_links::openDeposit(); })});
                    alert->showAlertViewStyleOnParentController(super);
                });
                return;
            }
            showHUDMessage(self, result.responseMessage);
        });
}
