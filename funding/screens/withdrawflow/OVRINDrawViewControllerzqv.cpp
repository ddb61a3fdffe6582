/*
 * Runs the amount step of a withdrawal: it loads the terms for the chosen channel, checks the
 * typed amount and opens the page that fits the user's saved payout details. Each appearance or
 * channel switch starts a load through ovrin_request, whose answers end in ovrin_loaded and are
 * handed to the amount card. The card reports typing back through ovrin_amountReported, which
 * keeps the amount, refreshes the fee and sets the Next button. Next checks again, may warn about
 * a lost bonus, and then asks the server which page comes next. A channel must be set before the
 * page appears, or nothing is loaded.
 */
#include "funding/screens/withdrawflow/OVRINDrawViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/OVRINDispatchGroupzqv.h"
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
#include "funding/screens/withdrawflow/DrawMetrics.h"
#include "funding/screens/withdrawflow/OVRINDrawAmountTableViewCellzqv.h"
#include "funding/screens/deposit/OVRINVashelPaxyWayTableViewCellzqv.h"
#include "funding/screens/withdrawflow/WithdrawFlowMetrics.h"
#include "funding/bases/drawconfirm/WithdrawalLinks.h"
#include "ui/controls/OVRINTTitleValueViewzqv.h"
#include "ui/list/UITableView+Register.h"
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
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include "user/core/session/OVRINUserNetServicezqv.h"
#include "user/core/session/OVRINUserTagModelzqv.h"

namespace {

QString drawTextOf(const QString& key) { return NSLocalizedString(key); }

} // namespace

OVRINDrawViewControllerzqv::OVRINDrawViewControllerzqv() = default;

// Changes the channel and redraws its card if there is one, but loads nothing. New limits and fee
// terms come only with the next ovrin_request, which the channel sheet starts itself and a push
// starts through viewWillAppear.
void OVRINDrawViewControllerzqv::setChannelModel(const OVRINDrawChannelModelPtr& channel) {
    m_channelModel = channel;
    if (m_channelCell) {
        m_channelCell->setDrawChannelModel(channel);
        m_channelCell->exchangeImageV()->setVisible(m_canExchange);
    }
}

OVRINDrawAmountTableViewCellzqv* OVRINDrawViewControllerzqv::amoutCell() const { return m_amoutCell.data(); }
OVRINVashelPaxyWayTableViewCellzqv* OVRINDrawViewControllerzqv::channelCell() const { return m_channelCell.data(); }
// This and the getters below return null until the table has asked for the amount card, so callers
// must check the result.
platform::TextField* OVRINDrawViewControllerzqv::amountField() const {
    return m_amoutCell ? m_amoutCell->inputField() : nullptr;
}
platform::Button* OVRINDrawViewControllerzqv::allButton() const { return m_amoutCell ? m_amoutCell->allButton() : nullptr; }
platform::Label* OVRINDrawViewControllerzqv::tipLabel() const {
    return m_amoutCell ? m_amoutCell->errorTipLabel() : nullptr;
}
platform::Label* OVRINDrawViewControllerzqv::availableLabel() const {
    return m_amoutCell ? m_amoutCell->avaiableAmountLabel() : nullptr;
}
OVRINTTitleValueViewzqv* OVRINDrawViewControllerzqv::feeView() const {
    return m_amoutCell ? m_amoutCell->feeView() : nullptr;
}
OVRINTTitleValueViewzqv* OVRINDrawViewControllerzqv::realAmountView() const {
    return m_amoutCell ? m_amoutCell->realAmountView() : nullptr;
}

void OVRINDrawViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

// Loads on each appearance, not just the first, so coming back from a later page also renews the
// limits, the fee terms and the capital.
void OVRINDrawViewControllerzqv::viewWillAppear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillAppear(animated);
    ovrin_request();
}

void OVRINDrawViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(drawTextOf(QStringLiteral("Capital_Withdrawal")));
    view()->setBackgroundColor(theme.lightBackgroundColor);

    m_nexButton = blackNormalStyle(drawTextOf(QStringLiteral("Btn_Next")));
    m_nexButton->setObjectName(QStringLiteral("nexButton"));
    // Stays off until ovrin_checkEnableStatus finds both a channel and a valid amount.
    m_nexButton->setEnabled(false);
    addEvents(m_nexButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onNextButtonAction(); }));
    ovrin_add(view(), m_nexButton);
    ovrin_makeLayouts(m_nexButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(draw_metrics::kNextSide);
        make.right().equalTo(view()).offset(-draw_metrics::kNextSide);
        make.bottom().equalTo(platform::anchors(view()).safeBottom).offset(-draw_metrics::kNextBottom);
        make.height().equalTo(draw_metrics::kNextHeight);
    });

    platform::Button* rules = createButtonWithText(
        QStringLiteral("%1%2").arg(drawTextOf(QStringLiteral("Genius_Rules")), QStringLiteral(">>")),
        OVRINThemeManagerzqv::sharedManager().funding.drawRulesLink, platform::Fonts::system(draw_metrics::kRulesFont, platform::FontWeight::Medium));
    rules->setObjectName(QStringLiteral("rulesButton"));
    addEvents(rules, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  // The rules text is read at the moment of the tap, so it comes from the page
                  // info held then; before any has arrived the sheet gets an empty text.
                  auto* sheet = OVRINCommonTextSheetViewzqv::viewWithTitle(
                      drawTextOf(QStringLiteral("Genius_Rules")), m_pageInfo ? m_pageInfo->extraPrompt : QString());
                  sheet->showSheetViewStyleOnParentController(this);
              }));
    ovrin_add(view(), rules);
    // The views are stacked from the bottom up: this button hangs from Next, and the table below
    // hangs from this button. Each must be added before the next one refers to it.
    ovrin_makeLayouts(rules, [this](platform::ConstraintMaker& make) {
        make.centerX().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_nexButton).top).offset(-draw_metrics::kRulesGap);
        make.height().equalTo(draw_metrics::kRulesHeight);
    });

    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setContentInset(QMarginsF(0, draw_metrics::kListTopInset, 0, 0));
    ovrin_registeCellWithClass<OVRINDrawAmountTableViewCellzqv>(table);
    ovrin_registeCellWithClass<OVRINVashelPaxyWayTableViewCellzqv>(table);
    ovrin_remakeLayouts(table, [this, rules](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(rules).top).offset(-draw_metrics::kRulesGap);
    });
    auto* hairline = new platform::View;
    hairline->setBackgroundColor(theme.separatorColor_new);
    ovrin_add(view(), hairline);
    ovrin_makeLayouts(hairline, [this, table](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(table).bottom);
        make.height().equalTo(0.5);
    });

    // The safety strip at the bottom left of the list's footer.
    m_safeView = new OVRINSafeServiceViewzqv;
    m_safeView->setObjectName(QStringLiteral("safeView"));
    m_safeView->hide();
    m_safeView->block = platform::guarded(this, [this] {
        auto* sheet = new OVRINTradingSafeSheetzqv(true);
        sheet->serviceBlock = platform::guarded(this, [this] { ovrin_gotoDefaultCustomServiceController(this); });
        sheet->showSheetViewStyleOnParentController(this);
    });
    const QSize strip = m_safeView->intrinsicContentSize();
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.lightBackgroundColor);
    // The footer is sized by hand from the strip's own size plus kFooterExtra. The strip is then
    // placed kFooterExtra down, so the extra height becomes a gap above it.
    footer->resize(strip.width(), strip.height() + draw_metrics::kFooterExtra);
    footer->addSubview(m_safeView);
    m_safeView->setGeometry(0, draw_metrics::kFooterExtra, strip.width(), strip.height());
    table->setTableFooterView(footer);

    addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("ovrin_image_deposit_history")),
                                  [] { OVRINRouterzqv::openURLString(withdrawal_links::records(), nullptr); });
}

// Starts four requests side by side and goes on once all have ended. Each enter is paired with one
// leave in its callback, on success and on failure alike; a path without its leave would keep the
// final block from running and the loading sign on screen.
void OVRINDrawViewControllerzqv::ovrin_request() {
    if (!m_channelModel)
        return;
    showHUDLoading(view());
    // A channel switch or a new appearance can start another load while this one is still running;
    // the ticket lets the final block tell whether it belongs to the newest.
    const platform::LatestRequest::Ticket ticket = m_load.next();
    auto group = std::make_shared<OVRINDispatchGroupzqv>();
    // Shared by the callbacks, since they outlive this call. It begins as true and is cleared only
    // when the page info or the fee terms fail; the user tag and the capital do not count towards
    // it.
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
                // A success that carries no model clears the terms, and the fee then shows as "--"
                // rather than being worked out from older terms.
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
                // A success without a tag model counts as no first deposit. A failed request
                // leaves the earlier value alone, which is false or true from a previous load.
                m_deposited = tags && tags->finishFirstDeposit;
            }
            group->leave();
        }));
    group->enter();
    // The outcome is not looked at. The request is in the group so that the amount is judged only
    // after the capital request has ended.
    OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountCapitalOnCompletionBlock(
        [group](bool) { group->leave(); });
    group->notify(platform::guarded(this, [this, ticket, answered] {
        // Only the latest load's answers fill the page.
        if (!ticket.isCurrent())
            return;
        // An outdated load returns before this line and leaves the loading sign to the newer one,
        // which is still waiting.
        dismissHUDLoading(view());
        ovrin_loaded(*answered);
    }));
}

// Runs after failed loads too: the error message is shown, but whatever terms are held are still
// fed to the card and the button is still judged.
void OVRINDrawViewControllerzqv::ovrin_loaded(bool answered) {
    if (m_safeView) {
        // Safe is said only after the checks came back; otherwise the strip says nothing.
        m_safeView->setVisible(answered);
        if (answered)
            m_safeView->showChecked();
    }
    if (!answered)
        showHUDMessage(view(), drawTextOf(QStringLiteral("Net_Error")));
    // The card must get its limits before the check, because the check asks the card to judge the
    // amount against them.
    ovrin_feedAmountCell();
    ovrin_checkEnableStatus();
    // Once the alert has been shown, later loads do not bring it up again. The reason link on the
    // card calls the alert directly and is not held back by this flag.
    if (!m_alerted)
        ovrin_cashBonusAlert();
}

// Called both after a load and when a new card is made, because either can come first. With no
// card it does nothing, and cellForRow feeds the card later.
void OVRINDrawViewControllerzqv::ovrin_feedAmountCell() {
    if (!m_amoutCell)
        return;
    if (m_pageInfo) {
        m_amoutCell->updateMin(m_pageInfo->bottomLimit, m_pageInfo->topLimit);
        m_amoutCell->ovrin_handleDepositDesc(m_pageInfo->withdrawAmountDesc, m_pageInfo->riskAmount);
    }
    // For a channel free of charge the fixed and least fee are passed as empty texts, so the card
    // has only the rate to name.
    if (m_feeInfo)
        m_amoutCell->setFeeRate(m_feeInfo->u_feeRate(), m_feeInfo->freeOfCharge ? QString() : m_feeInfo->fee,
                                m_feeInfo->freeOfCharge ? QString() : m_feeInfo->minFee);
    // The fee of what is typed follows the terms now held.
    if (!m_amount.isEmpty()) {
        const QString fee = ovrin_calcuteFeeWithMoney(m_amount);
        // When the fee is "--" the amount received is "--" too; the subtraction is skipped because
        // "--" is not a number.
        m_amoutCell->updateFee(fee, fee == QLatin1String("--") ? fee : qj_decimalWithType(1, m_amount, fee),
                               m_feeInfo && m_feeInfo->chargesTheMinimum(m_amount));
    }
}

// Gives "--" when no terms are held, the text is empty or not a number, or the model returns no
// fee. Callers compare with exactly this text before calculating, so it must stay the same in all
// of them.
QString OVRINDrawViewControllerzqv::ovrin_calcuteFeeWithMoney(const QString& money) const {
    if (!m_feeInfo || money.isEmpty() || qj_decimalOperand(money).isNaN())
        return QStringLiteral("--");
    const QString fee = m_feeInfo->calculateFee(money);
    return fee.isEmpty() ? QStringLiteral("--") : fee;
}

// The card's reports arrive here. A null model only turns Next off and leaves the kept amount and
// the shown fee as they were.
void OVRINDrawViewControllerzqv::ovrin_amountReported(const OVRINFirstDepositNoviceRechargeModelPtr& amount) {
    if (!amount) {
        // Editing started: Next waits for an amount.
        if (m_nexButton)
            m_nexButton->setEnabled(false);
        return;
    }
    // Kept before it is judged, so it may hold an invalid amount. The later pages take their
    // amount from here, which is why Next repeats the check before going on.
    m_amount = amount->money;
    ovrin_checkEnableStatus();
    const QString fee = ovrin_calcuteFeeWithMoney(m_amount);
    if (m_amoutCell)
        m_amoutCell->updateFee(fee, fee == QLatin1String("--") ? fee : qj_decimalWithType(1, m_amount, fee),
                               m_feeInfo && m_feeInfo->chargesTheMinimum(m_amount));
}

// Judges and sets the button in one step, so the returned answer and the button's state agree.
// Without a card or a channel the answer is false.
bool OVRINDrawViewControllerzqv::ovrin_checkEnableStatus() {
    const bool valid = m_amoutCell && m_channelModel && m_amoutCell->ovrin_checkIsValidInputValue();
    if (m_nexButton)
        m_nexButton->setEnabled(valid);
    return valid;
}

void OVRINDrawViewControllerzqv::ovrin_cashBonusAlert() {
    // Leaving here does not set m_alerted, so a later load that does bring the rule text can still
    // show the alert.
    if (!m_pageInfo || m_pageInfo->cashBonusUseRuleTips.isEmpty())
        return;
    QList<OVRINAlertActionzqv> actions;
    // A user who has made a first deposit gets a single button to close the alert; others can put
    // the deposit off or go straight to the deposit page.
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
    // Checked again at the tap, because the limits or the available amount may have changed since
    // the button was enabled.
    if (!ovrin_checkEnableStatus())
        return;
    const QString risk = m_pageInfo ? m_pageInfo->riskAmount : QString();
    const QString factor = m_pageInfo ? m_pageInfo->bonusLossFactor : QString();
    // Empty and non-numeric texts are ruled out first, so only real numbers reach the comparison.
    const auto positive = [](const QString& text) {
        return !text.isEmpty() && !qj_decimalOperand(text).isNaN()
               && OVRINQuotationUtilzqv::compare(text, QStringLiteral("0")) > 0;
    };
    // The warning needs both values above zero. A risk of "50" with a factor of "0.5" shows it;
    // "50" with "0", or an empty text for either, goes straight on.
    if (!positive(risk) || !positive(factor)) {
        ovrin_withdrawalAction();
        return;
    }
    // The page info can be used here without a check: without it both texts are empty and the
    // branch above has already returned.
    auto* alert = OVRINDrawRewardDeductAlertzqv::viewWithTitle(
        m_pageInfo->ovrin_handledBonusLossDesc(m_amount), m_pageInfo->bonusLossReason,
        drawTextOf(QStringLiteral("Withdrawal_Reward_Deducation_Reason")),
        {OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("Btn_Cancel")), 1),
         OVRINAlertActionzqv::actionWithTitle(drawTextOf(QStringLiteral("Withdrawal_Continue")), 1,
                                              platform::guarded(this, [this] { ovrin_withdrawalAction(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

// Chooses the next page by channel type: type 1 looks up the saved account details here, and other
// types go through ovrin_checkZota.
void OVRINDrawViewControllerzqv::ovrin_withdrawalAction() {
    if (!m_channelModel)
        return;
    // Copied into the callbacks below, so the navigation controller is looked up when the answer
    // arrives, not when the request starts.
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
            // Both the answer and the pointer inside it may be null, so both are tested before the
            // record is used.
            const bool has = record && *record;
            if (result.responseCode == 200 && has) {
                push(OVRINDrawAuthInfoViewControllerzqv::initDrawModel(*record, m_amount, m_channelModel));
                return;
            }
            // A 200 gets this far only without a record, so the user fills in the form. Codes 1001
            // and 1002 open it as well, and any other code just shows the server's message.
            if (result.responseCode == 200 || result.responseCode == 1001 || result.responseCode == 1002) {
                auto form = std::make_shared<OVRINDrawAuthInputViewControllerzqv>();
                form->setAmount(m_amount);
                form->setChannelModel(m_channelModel);
                // Only 1002 with a record opens the form filled in and marked as an update. With
                // 1001 the form stays blank even if a record came along.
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

// Works like the type 1 path, but with its own record type and pages; the push step is passed in
// so that both paths open pages the same way.
void OVRINDrawViewControllerzqv::ovrin_checkZota(
    const std::function<void(const std::shared_ptr<platform::ViewController>&)>& push) {
    OVRINDrawNetServicezqv::ovrin_checkZotaWithModelClass(
        OVRINModelClass::of<OVRINDrawZotaInfoModelPtr>(),
        platform::guarded(this, [this, push](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            const auto* found = result.responseDataAs<OVRINDrawZotaInfoModelPtr>();
            const OVRINDrawZotaInfoModelPtr record = found ? *found : nullptr;
            // A saved record with code 200 leads to the summary page; the same code without a
            // record falls through to the form.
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
                // With 200 there is no record at this point, so nothing is set. With 1001 or 1002
                // the record is handed over even when it is null.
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
    // Stays 0 when the present channel is not in the list, so the sheet then opens with the first
    // entry as the current one.
    qint64 current = 0;
    for (qsizetype i = 0; i < m_channels.size(); ++i) {
        entries.append(m_channels.at(i));
        if (m_channels.at(i) == m_channelModel)
            current = i;
    }
    auto* sheet = new OVRINChannelSheetViewzqv;
    sheet->handleChannels(entries, current);
    sheet->selectIndexBlock = platform::guarded(this, [this](qint64 index) {
        // The index is checked against the list as it is when the user picks, since the list can
        // be replaced while the sheet is open.
        if (index < 0 || index >= m_channels.size())
            return;
        // The channel must be set before the request, which reads its id and type from
        // m_channelModel. The reload then rebuilds both cards for it.
        setChannelModel(m_channels.at(index));
        ovrin_request();
        tableView()->reloadData();
    });
    sheet->showSheetViewStyleOnParentController(this);
}

// Section 0 is the amount card and section 1 the channel card, with one row each; cellForRow and
// didSelectRow rely on this order.
int OVRINDrawViewControllerzqv::numberOfSections(platform::TableView&) { return 2; }

int OVRINDrawViewControllerzqv::numberOfRows(platform::TableView&, int) { return 1; }

double OVRINDrawViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return platform::TableView::AutomaticDimension;
}

platform::TableViewCell* OVRINDrawViewControllerzqv::cellForRow(platform::TableView& table,
                                                               const platform::IndexPath& path) {
    if (path.section == 0) {
        auto* cell = static_cast<OVRINDrawAmountTableViewCellzqv*>(
            table.dequeueReusableCell(cellID<OVRINDrawAmountTableViewCellzqv>(), path));
        if (m_feeInfo)
            cell->setFeeRate(m_feeInfo->u_feeRate(), m_feeInfo->freeOfCharge ? QString() : m_feeInfo->fee,
                                m_feeInfo->freeOfCharge ? QString() : m_feeInfo->minFee);
        // The blocks are set again each time the card is handed out, so a newly made card also
        // reports to this page.
        cell->setCustomAmountBlock(platform::guarded(
            this, [this](const OVRINFirstDepositNoviceRechargeModelPtr& amount) { ovrin_amountReported(amount); }));
        // Row heights are automatic, so when the card asks for it the rows are measured again
        // without rebuilding the card, which would disturb typing.
        cell->setReloadBlock(platform::guarded(this, [this] { tableView()->updateRowHeights(false); }));
        cell->setCheckReasonBlock(platform::guarded(this, [this] { ovrin_cashBonusAlert(); }));
        // Compared before m_amoutCell is replaced, and the feeding comes after, because
        // ovrin_feedAmountCell writes to m_amoutCell. A card that is merely reused skips that
        // feeding.
        const bool fresh = m_amoutCell != cell;
        m_amoutCell = cell;
        // A card made after the page's loads takes what they brought.
        if (fresh)
            ovrin_feedAmountCell();
        return cell;
    }
    auto* cell = static_cast<OVRINVashelPaxyWayTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINVashelPaxyWayTableViewCellzqv>(), path));
    // Set on each pass, so a reload after a channel switch shows the new channel; the exchange
    // image appears only where switching is allowed.
    cell->setDrawChannelModel(m_channelModel);
    cell->exchangeImageV()->setVisible(m_canExchange);
    m_channelCell = cell;
    return cell;
}

void OVRINDrawViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // The tap is an action, not a lasting choice, so the row is released at once. Only the channel
    // row responds, and ovrin_switchChannel itself ignores the tap when switching is off or the
    // list is empty.
    table.deselectRow(path, false);
    if (path.section == 1)
        ovrin_switchChannel();
}
