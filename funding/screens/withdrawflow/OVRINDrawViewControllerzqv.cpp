#include "funding/screens/withdrawflow/OVRINDrawViewControllerzqv.h"

#include "app/services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "funding/bases/deductalert/OVRINDrawRewardDeductAlertzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInfoViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawAuthInputViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaBankCardViewControllerzqv.h"
#include "funding/screens/beneficiary/OVRINDrawZotaInfoViewControllerzqv.h"
#include "funding/screens/deposit/OVRINChannelSheetViewzqv.h"
#include "funding/screens/deposit/OVRINSafeServiceViewzqv.h"
#include "funding/screens/deposit/OVRINTradingSafeSheetzqv.h"
#include "funding/core/payment/DepositText.h"
#include "funding/core/withdraw/OVRINDrawInfoModelzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/core/withdraw/OVRINDrawZotaInfoModelzqv.h"
#include "funding/core/withdraw/DrawAmountRules.h"
#include "funding/screens/withdrawflow/WithdrawFlowMetrics.h"
#include "funding/screens/withdrawflow/WithdrawalLinks.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/core/session/OVRINUserTagModelzqv.h"

namespace {

constexpr int kDrawSide = 15, kDrawCardTop = 12, kDrawInner = 15, kDrawGap = 10, kDrawFieldHeight = 48,
              kDrawNextHeight = 42, kDrawNextBottom = 34, kDrawRowHeight = 52;

QString drawTextOf(const QString& key) { return NSLocalizedString(key); }

platform::Label* drawLabel(double size, const QColor& color, platform::FontWeight weight = platform::FontWeight::Regular) {
    auto* label = ovrin_createLabelWithText(QString(), platform::Fonts::system(size, weight), color, Qt::AlignLeft);
    label->setNumberOfLines(0);
    return label;
}

} // namespace

OVRINDrawViewControllerzqv::OVRINDrawViewControllerzqv() = default;

void OVRINDrawViewControllerzqv::setChannelModel(const OVRINDrawChannelModelPtr& channel) {
    m_channelModel = channel;
    if (m_channelButton && channel)
        m_channelButton->setTitle(channel->name + (m_canExchange ? QStringLiteral("  \u21C4") : QString()));
}

QString OVRINDrawViewControllerzqv::availableAmount() const {
    const OVRINTradeCapitalModelPtr capital = OVRINTradeAccountManagerzqv::shardManager().capitalModel();
    return draw_amount::available(capital ? capital->freeMargin : QString(),
                                  m_pageInfo ? m_pageInfo->riskAmount : QString());
}

void OVRINDrawViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINDrawViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseViewControllerzqv::viewWillAppear(animated);
    ovrin_request();
}

void OVRINDrawViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(drawTextOf(QStringLiteral("Capital_Withdrawal")));
    view()->setBackgroundColor(theme.lightBackgroundColor);
    addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")),
                                  [] { OVRINRouterzqv::openURLString(withdrawal_links::records(), nullptr); });

    auto* card = new platform::View;
    card->setObjectName(QStringLiteral("amountCard"));
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(8);
    ovrin_add(view(), card);

    platform::Label* title = drawLabel(14, theme.subTitleColor);
    title->setText(drawTextOf(QStringLiteral("WithDraw_Amount")));
    m_amountField = new platform::TextField;
    m_amountField->setObjectName(QStringLiteral("amountField"));
    m_amountField->setFont(platform::Fonts::system(funding_withdrawflow_metrics::kDrawPageAmountFieldFont, platform::FontWeight::Semibold));
    m_amountField->setTextColor(theme.titleColor);
    m_amountField->setKeyboardType(platform::KeyboardType::DecimalPad);
    m_amountField->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] { ovrin_amountChanged(m_amountField->text()); })));
    m_allButton = createButtonWithText(drawTextOf(QStringLiteral("WithDraw_All")), theme.themeAuxiliaryColor,
                                       platform::Fonts::system(funding_withdrawflow_metrics::kDrawPageAllButtonFont, platform::FontWeight::Medium));
    m_allButton->setObjectName(QStringLiteral("allButton"));
    addEvents(m_allButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_fillAll(); }));
    auto* line = new platform::View;
    line->setBackgroundColor(theme.separatorColor);
    m_availableLabel = drawLabel(12, theme.subTitleColor);
    m_availableLabel->setObjectName(QStringLiteral("availableLabel"));
    m_tipLabel = drawLabel(12, theme.lightTitleColor);
    m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
    m_feeLabel = drawLabel(12, theme.subTitleColor);
    m_feeLabel->setObjectName(QStringLiteral("feeLabel"));
    m_bonusButton = createButtonWithText(QString(), theme.themeAuxiliaryColor, platform::Fonts::system(funding_withdrawflow_metrics::kDrawPageBonusButtonFont));
    m_bonusButton->setObjectName(QStringLiteral("bonusButton"));
    m_bonusButton->hide();
    addEvents(m_bonusButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_cashBonusAlert(); }));
    for (QWidget* child : std::initializer_list<QWidget*>{title, m_amountField, m_allButton, line, m_availableLabel,
                                                          m_tipLabel, m_feeLabel, m_bonusButton})
        ovrin_add(card, child);

    m_channelButton = createButtonWithText(QString(), theme.titleColor, platform::Fonts::system(funding_withdrawflow_metrics::kDrawPageChannelButtonFont, platform::FontWeight::Medium));
    m_channelButton->setObjectName(QStringLiteral("channelButton"));
    m_channelButton->setBackgroundColor(theme.backgroundColor);
    m_channelButton->setCornerRadius(8);
    addEvents(m_channelButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_switchChannel(); }));
    ovrin_add(view(), m_channelButton);
    setChannelModel(m_channelModel);

    m_nexButton = blackNormalStyle(drawTextOf(QStringLiteral("Btn_Next")));
    m_nexButton->setObjectName(QStringLiteral("nexButton"));
    m_nexButton->setEnabled(false);
    addEvents(m_nexButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onNextButtonAction(); }));
    platform::Button* rules = createButtonWithText(
        drawTextOf(QStringLiteral("Genius_Rules")) + QStringLiteral(">>"), colorWithHexString(QStringLiteral("0253B1")),
        platform::Fonts::system(funding_withdrawflow_metrics::kDrawPageRulesFont, platform::FontWeight::Medium));
    rules->setObjectName(QStringLiteral("rulesButton"));
    addEvents(rules, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  auto* sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(
                      drawTextOf(QStringLiteral("Genius_Rules")), m_pageInfo ? m_pageInfo->extraPrompt : QString());
                  sheet->showSheetViewStyleOnParentController(this);
              }));
    m_safeView = new OVRINSafeServiceViewzqv;
    m_safeView->setObjectName(QStringLiteral("safeView"));
    m_safeView->hide();
    m_safeView->block = platform::guarded(this, [this] {
        auto* sheet = new OVRINTradingSafeSheetzqv(true);
        sheet->showSheetViewStyleOnParentController(this);
    });
    ovrin_add(view(), m_nexButton);
    ovrin_add(view(), rules);
    ovrin_add(view(), m_safeView);

    ovrin_makeLayouts(card, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kDrawSide);
        make.right().equalTo(view()).offset(-kDrawSide);
        make.top().equalTo(platform::anchors(view()).safeTop).offset(kDrawCardTop);
    });
    ovrin_makeLayouts(title, [card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawInner);
        make.right().equalTo(card).offset(-kDrawInner);
        make.top().equalTo(card).offset(kDrawInner);
    });
    ovrin_makeLayouts(m_allButton, [this, title, card](platform::ConstraintMaker& make) {
        make.right().equalTo(card).offset(-kDrawInner);
        make.centerY().equalTo(m_amountField);
        Q_UNUSED(title);
    });
    ovrin_makeLayouts(m_amountField, [this, title, card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawInner);
        make.right().equalTo(platform::anchors(m_allButton).left).offset(-kDrawGap);
        make.top().equalTo(platform::anchors(title).bottom).offset(kDrawGap);
        make.height().equalTo(kDrawFieldHeight);
    });
    ovrin_makeLayouts(line, [this, card](platform::ConstraintMaker& make) {
        make.left().equalTo(card).offset(kDrawInner);
        make.right().equalTo(card).offset(-kDrawInner);
        make.top().equalTo(platform::anchors(m_amountField).bottom);
        make.height().equalTo(0.5);
    });
    QWidget* above = line;
    for (QWidget* row : std::initializer_list<QWidget*>{m_availableLabel, m_tipLabel, m_feeLabel, m_bonusButton}) {
        ovrin_makeLayouts(row, [above, card](platform::ConstraintMaker& make) {
            make.left().equalTo(card).offset(kDrawInner);
            make.right().lessThanOrEqualTo(card).offset(-kDrawInner);
            make.top().equalTo(platform::anchors(above).bottom).offset(kDrawGap);
        });
        above = row;
    }
    ovrin_makeLayouts(card, [above](platform::ConstraintMaker& make) {
        make.bottom().equalTo(platform::anchors(above).bottom).offset(kDrawInner);
    });
    ovrin_makeLayouts(m_channelButton, [this, card](platform::ConstraintMaker& make) {
        make.left().right().equalTo(card);
        make.top().equalTo(platform::anchors(card).bottom).offset(kDrawGap);
        make.height().equalTo(kDrawRowHeight);
    });
    ovrin_makeLayouts(m_safeView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kDrawSide);
        make.top().equalTo(platform::anchors(m_channelButton).bottom).offset(kDrawGap);
    });
    ovrin_makeLayouts(m_nexButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kDrawSide);
        make.right().equalTo(view()).offset(-kDrawSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-kDrawNextBottom);
        make.height().equalTo(kDrawNextHeight);
    });
    ovrin_makeLayouts(rules, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_nexButton).top).offset(-kDrawGap);
        make.height().equalTo(20);
    });
    ovrin_refreshTexts();
}

void OVRINDrawViewControllerzqv::ovrin_request() {
    if (!m_channelModel)
        return;
    showHUDLoading(view());
    const int generation = ++m_loadGeneration;
    auto group = std::make_shared<OVRINDispatchGroupzqv>();
    auto answered = std::make_shared<bool>(true);
    group->enter();
    OVRINDrawNetServicezqv::ovrin_withdrawalPageInfoWithModelClass(
        OVRINModelClass::of<OVRINDrawPageInfoModelzqv>(), m_channelModel->id,
        platform::guarded(this, [this, group, answered](const OVRINResponseResultzqv& result) {
            const auto* info = result.responseDataAs<OVRINDrawPageInfoModelzqv>();
            if (result.isSuccess() && info)
                m_pageInfo = *info;
            else
                *answered = false;
            group->leave();
        }));
    group->enter();
    OVRINDrawNetServicezqv::ovrin_getFeeInfoWithModelClass(
        OVRINModelClass::of<OVRINDrawFeeInfoModelzqv>(), m_channelModel->type, m_channelModel->id,
        platform::guarded(this, [this, group, answered](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                const auto* info = result.responseDataAs<OVRINDrawFeeInfoModelzqv>();
                m_feeInfo = info ? std::optional<OVRINDrawFeeInfoModelzqv>(*info) : std::nullopt;
            } else {
                *answered = false;
            }
            group->leave();
        }));
    group->enter();
    OVRINUserNetServicezqv::ovrin_getUserTagWithModelClass(
        OVRINModelClass::of<OVRINUserTagModelzqv>(),
        platform::guarded(this, [this, group](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                const auto* tags = result.responseDataAs<OVRINUserTagModelzqv>();
                m_deposited = tags && tags->finishFirstDeposit;
            }
            group->leave();
        }));
    group->enter();
    OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountCapitalOnCompletionBlock(
        [group](bool) { group->leave(); });
    group->notify(platform::guarded(this, [this, generation, answered] {
        if (generation != m_loadGeneration)
            return;
        dismissHUDLoading(view());
        ovrin_loaded(*answered);
    }));
}

void OVRINDrawViewControllerzqv::ovrin_loaded(bool answered) {
    if (m_safeView) {
        // Safe is said only after the checks came back; otherwise the strip says nothing.
        m_safeView->setVisible(answered);
        if (answered)
            m_safeView->showChecked();
    }
    if (!answered)
        showHUDMessage(view(), drawTextOf(QStringLiteral("Net_Error")));
    ovrin_refreshTexts();
    ovrin_checkEnableStatus();
    if (!m_alerted)
        ovrin_cashBonusAlert();
}

void OVRINDrawViewControllerzqv::ovrin_amountChanged(const QString& text) {
    m_amount = text;
    ovrin_refreshTexts();
    ovrin_checkEnableStatus();
}

void OVRINDrawViewControllerzqv::ovrin_fillAll() {
    const QString all = draw_amount::allAmount(availableAmount(), m_pageInfo ? m_pageInfo->topLimit : QString());
    if (all.isEmpty())
        return;
    m_amountField->setText(all);
    ovrin_amountChanged(all);
}

void OVRINDrawViewControllerzqv::ovrin_refreshTexts() {
    if (!m_tipLabel)
        return;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QString available = availableAmount();
    m_availableLabel->setText(
        deposit_text::format(drawTextOf(QStringLiteral("WithDraw_Available")),
                             {OVRINQuotationUtilzqv::currencyString(available)}));
    const QString bottom = m_pageInfo ? m_pageInfo->bottomLimit : QString();
    const QString top = m_pageInfo ? m_pageInfo->topLimit : QString();
    if (m_amountField)
        m_amountField->setPlaceholder(m_pageInfo ? QStringLiteral("%1-%2").arg(bottom, top) : QString());
    QString tip = m_pageInfo ? m_pageInfo->withdrawAmountDesc : QString();
    bool wrong = true;
    switch (draw_amount::judge(m_amount, bottom, top, available)) {
    case draw_amount::Verdict::BelowMin:
        tip = deposit_text::format(drawTextOf(QStringLiteral("WithDraw_Amount_Min")), {bottom});
        break;
    case draw_amount::Verdict::AboveMax:
        tip = deposit_text::format(drawTextOf(QStringLiteral("WithDraw_Amount_Max")), {top});
        break;
    case draw_amount::Verdict::AboveAvailable:
        tip = drawTextOf(QStringLiteral("WithDraw_Amount_Over"));
        break;
    case draw_amount::Verdict::Invalid:
        tip = drawTextOf(QStringLiteral("WithDraw_Amount_Invalid"));
        break;
    default:
        wrong = false;
    }
    m_tipLabel->setText(tip);
    m_tipLabel->setTextColor(wrong ? theme.redColor : theme.lightTitleColor);
    // Money with two decimals; the fixed part of the fee is named beside the percentage.
    const auto money = [](const QString& amount) {
        return amount == QLatin1String("--") ? amount : qj_decimalWithType(0, amount, QStringLiteral("0"), 2);
    };
    const QString fee = m_feeInfo ? m_feeInfo->calculateFee(m_amount) : QStringLiteral("--");
    const QString actual = fee == QLatin1String("--") ? fee : qj_decimalWithType(1, m_amount, fee);
    const QString rate = m_feeInfo ? m_feeInfo->u_feeRate() : QStringLiteral("--");
    const bool fixedPart = m_feeInfo && !m_feeInfo->freeOfCharge && !qj_decimalOperand(m_feeInfo->fee).isNaN()
                           && OVRINQuotationUtilzqv::compare(m_feeInfo->fee, QStringLiteral("0")) > 0;
    m_feeLabel->setText(fixedPart ? deposit_text::format(drawTextOf(QStringLiteral("WithDraw_Fee_Line_Fixed")),
                                                         {money(fee), rate, money(m_feeInfo->fee), money(actual)})
                                  : deposit_text::format(drawTextOf(QStringLiteral("WithDraw_Fee_Line")),
                                                         {money(fee), rate, money(actual)}));
    const bool hasRisk = m_pageInfo && !m_pageInfo->riskAmount.isEmpty()
                         && !qj_decimalOperand(m_pageInfo->riskAmount).isNaN()
                         && !qj_decimalOperand(m_pageInfo->riskAmount).isZero();
    m_bonusButton->setVisible(hasRisk);
    if (hasRisk)
        m_bonusButton->setTitle(drawTextOf(QStringLiteral("Ranking_Bonus")) + QStringLiteral(" ")
                                + m_pageInfo->riskAmount + QStringLiteral(" USD  ")
                                + drawTextOf(QStringLiteral("Genius_Rules")) + QStringLiteral(" >"));
}

bool OVRINDrawViewControllerzqv::ovrin_checkEnableStatus() {
    const bool valid = m_channelModel && m_pageInfo
                       && draw_amount::judge(m_amount, m_pageInfo->bottomLimit, m_pageInfo->topLimit,
                                             availableAmount())
                              == draw_amount::Verdict::Valid;
    if (m_nexButton)
        m_nexButton->setEnabled(valid);
    return valid;
}

void OVRINDrawViewControllerzqv::ovrin_cashBonusAlert() {
    if (!m_pageInfo || m_pageInfo->cashBonusUseRuleTips.isEmpty())
        return;
    QList<OVRINAlertActionzqv> actions;
    if (m_deposited) {
        actions.append(OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("Btn_IKnow")), 1));
    } else {
        actions.append(OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("First_Deposit_Later")), 1));
        actions.append(OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("Capital_Deposit")), 1,
                                                            [] { withdrawal_links::openDeposit(); }));
    }
    auto* alert = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        m_pageInfo->cashBonusUseRuleTips, m_pageInfo->riskAmountDescContent,
        QStringLiteral("%1%2%3").arg(drawTextOf(QStringLiteral("Ranking_Bonus")), QStringLiteral(" "),
                                     drawTextOf(QStringLiteral("Genius_Rules"))),
        actions);
    alert->showAlertViewStyleOnParentController(this);
    m_alerted = true;
}

void OVRINDrawViewControllerzqv::ovrin_onNextButtonAction() {
    if (!ovrin_checkEnableStatus())
        return;
    const QString risk = m_pageInfo ? m_pageInfo->riskAmount : QString();
    const QString factor = m_pageInfo ? m_pageInfo->bonusLossFactor : QString();
    const auto positive = [](const QString& text) {
        return !text.isEmpty() && !qj_decimalOperand(text).isNaN()
               && OVRINQuotationUtilzqv::compare(text, QStringLiteral("0")) > 0;
    };
    if (!positive(risk) || !positive(factor)) {
        ovrin_withdrawalAction();
        return;
    }
    auto* alert = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        m_pageInfo->ovrin_handledBonusLossDesc(m_amount), m_pageInfo->bonusLossReason,
        drawTextOf(QStringLiteral("Withdrawal_Reward_Deducation_Reason")),
        {OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("Btn_Cancel")), 1),
         OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("Withdrawal_Continue")), 1,
                                              platform::guarded(this, [this] { ovrin_withdrawalAction(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINDrawViewControllerzqv::ovrin_withdrawalAction() {
    if (!m_channelModel)
        return;
    const auto push = [this](const std::shared_ptr<platform::ViewController>& page) {
        page->setHidesBottomBarWhenPushed(true);
        if (platform::NavigationController* nav = navigationController())
            nav->pushViewController(page, true);
    };
    if (m_channelModel->u_type() != 1) {
        ovrin_checkZota(push);
        return;
    }
    showHUDLoading(view());
    OVRINDrawNetServicezqv::ovrin_getDrawAccountInfoWithModelClass(
        OVRINModelClass::of<OVRINDrawInfoModelPtr>(),
        platform::guarded(this, [this, push](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* record = result.responseDataAs<OVRINDrawInfoModelPtr>();
            const bool has = record && *record;
            if (result.responseCode == 200 && has) {
                push(OVRINDrawAuthInfoViewControllerzqv::initDrawModel(*record, m_amount, m_channelModel));
                return;
            }
            if (result.responseCode == 200 || result.responseCode == 1001 || result.responseCode == 1002) {
                auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
                form->setAmount(m_amount);
                form->setChannelModel(m_channelModel);
                if (result.responseCode == 1002 && has) {
                    form->setDrawInfoModel(*record);
                    form->setIsUpdate(true);
                }
                push(form);
                return;
            }
            showHUDMessage(view(), result.responseMessage);
        }));
}

void OVRINDrawViewControllerzqv::ovrin_checkZota(
    const std::function<void(const std::shared_ptr<platform::ViewController>&)>& push) {
    OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(
        OVRINModelClass::of<OVRINDrawZotaInfoModelPtr>(),
        platform::guarded(this, [this, push](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* found = result.responseDataAs<OVRINDrawZotaInfoModelPtr>();
            const OVRINDrawZotaInfoModelPtr record = found ? *found : nullptr;
            if (result.responseCode == 200 && record) {
                auto summary = std::make_shared<OVRINDrawZotaInfoViewControllerzqv>();
                summary->setInfoModel(record);
                summary->setAmount(m_amount);
                summary->setChannelModel(m_channelModel);
                push(summary);
                return;
            }
            if (result.responseCode == 200 || result.responseCode == 1001 || result.responseCode == 1002) {
                auto form = std::make_shared<OVRINDrawZotaBankCardViewControllerzqv>();
                if (result.responseCode != 200)
                    form->setInfoModel(record);
                form->setAmount(m_amount);
                form->setChannelModel(m_channelModel);
                push(form);
                return;
            }
            showHUDMessage(view(), result.responseMessage);
        }));
}

void OVRINDrawViewControllerzqv::ovrin_switchChannel() {
    if (!m_canExchange || m_channels.isEmpty())
        return;
    QList<OVRINPaymentChannelEntry> entries;
    qint64 current = 0;
    for (qsizetype i = 0; i < m_channels.size(); ++i) {
        entries.append(m_channels.at(i));
        if (m_channels.at(i) == m_channelModel)
            current = i;
    }
    auto* sheet = new OVRINChannelSheetViewzqv;
    sheet->handleChannels(entries, current);
    sheet->selectIndexBlock = platform::guarded(this, [this](qint64 index) {
        if (index < 0 || index >= m_channels.size())
            return;
        setChannelModel(m_channels.at(index));
        ovrin_request();
        ovrin_refreshTexts();
    });
    sheet->showSheetViewStyleOnParentController(this);
}
