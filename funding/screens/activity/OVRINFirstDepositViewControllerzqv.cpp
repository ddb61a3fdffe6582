/*
 * Runs the activity deposit page, where a bonus tier, a custom amount and a payment channel have
 * to agree. setInfoModel gives the starting choice and belongs before the view loads, as the title
 * and the header are built from it. Tier taps go through selectTier, typed amounts through
 * ovrin_handleCustomAmount and channel taps through setSelectPayMethodModel; these meet in
 * ovrin_requestBonusAndCash, which calculates the bonus and fills the footer. m_selectModel,
 * m_selectPayMethodModel and m_errorAmount hold the state, and with the agreement box they decide
 * whether the deposit button is enabled. When a countdown ends, the record is fetched again and
 * the header rebuilt.
 */
#include "funding/screens/activity/OVRINFirstDepositViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "funding/bases/firstdeposit/ActivityMetrics.h"
#include "funding/screens/activity/OVRINFirstDepositBottomViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositCustomAmountViewzqv.h"
#include "funding/screens/activity/OVRINFirstDepositHeaderViewzqv.h"
#include "funding/screens/activity/OVRINPaymentMethodCellzqv.h"
#include "funding/screens/activity/OVRINQuickDepositCellzqv.h"
#include "funding/screens/activity/OVRINQuickDepositInputGridCellNewzqv.h"
#include "funding/screens/deposit/OVRINVashelViewControllerzqv.h"
#include "funding/core/payment/ActivityBonus.h"
#include "funding/core/payment/DepositAmounts.h"
#include "funding/core/payment/OVRINFirstDepositNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/core/account/OpeningAgreementsEntry.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/base/UIViewController+Jump.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/FutureCommon.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"
#include "ui/state/UIView+Hud.h"

using namespace activity_metrics;

OVRINFirstDepositViewControllerzqv::OVRINFirstDepositViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

// Both limits are inclusive, and a maximum that is not positive means no upper limit. With a
// minimum of 10 and a maximum of 0, the amount 10 fits, 5000 fits and 9 does not.
bool OVRINFirstDepositViewControllerzqv::fits(const OVRINChannelModelzqv& channel, const QString& money) {
    return deposit_amounts::compare(money, channel.limitMinMoney) >= 0
           && (!deposit_amounts::isPositive(channel.limitMaxMoney)
               || deposit_amounts::compare(money, channel.limitMaxMoney) <= 0);
}

// The channel is set before the tier because the bonus calculation reads m_selectPayMethodModel.
// The first tier is taken here without asking whether it fits the channel; selectTier(0) in
// buildHeader checks that later. A null record clears m_infoModel and leaves the chosen channel
// and tier alone.
void OVRINFirstDepositViewControllerzqv::setInfoModel(const OVRINActivityDepositInfoModelPtr& info) {
    m_infoModel = info;
    if (!info)
        return;
    if (!info->u_payMethod().isEmpty()) {
        const OVRINChannelModelPtr first = info->u_payMethod().first();
        first->isSelected = true;
        setSelectPayMethodModel(first);
    }
    setSelectModel(info->u_depositBonus().isEmpty() ? nullptr : info->u_depositBonus().first());
}

void OVRINFirstDepositViewControllerzqv::setSelectModel(const OVRINFirstDepositNoviceRechargeModelPtr& tier) {
    m_selectModel = tier;
    // Passing false keeps m_selectModel as the plain tier; the calculated record goes to the
    // footer alone. A null tier is passed on as well.
    ovrin_requestBonusAndCash(tier, false);
}

void OVRINFirstDepositViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINFirstDepositViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(kPageBackground);
    auto* titleView = new platform::View;
    titleView->setObjectName(QStringLiteral("activityTitle"));
    platform::Label* titleLabel = ovrin_createLabelWithText(
        m_infoModel ? m_infoModel->title : QString(), platform::Fonts::system(kTitleFont, platform::FontWeight::Medium),
        theme.titleColor, Qt::AlignCenter);
    auto* tipImage = new platform::ImageView(platform::Images::named(QStringLiteral("first_deposit_tip")));
    titleView->addSubview(titleLabel);
    titleView->addSubview(tipImage);
    // The title view is laid out by hand: the text, a gap of 4 and an icon of 14, which make up
    // the 18 added below. A text 100 wide puts the icon at 104 and makes the view 118 wide.
    const QSize titleSize = titleLabel->sizeThatFits(QSize(QWIDGETSIZE_MAX, 30));
    titleLabel->setGeometry(0, 0, titleSize.width(), 30);
    tipImage->setGeometry(titleSize.width() + 4, 8, 14, 14);
    titleView->resize(titleSize.width() + 18, 30);
    ::addAction(static_cast<QWidget*>(titleView), platform::guarded(this, [this] { ovrin_titleViewTapAction(); }));
    navigationItem()->setTitleView(titleView);
    addNormalRightButtonWithImage(this, platform::Images::named(QStringLiteral("first_deposit_customer_service")),
                                  platform::guarded(this, [this] { ovrin_gotoDefaultCustomServiceController(this); }));

    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->setBackgroundColor(theme.backgroundColor);
    ovrin_registeCellWithClass<OVRINPaymentMethodCellzqv>(table);
    ovrin_registeCellWithClass<OVRINQuickDepositCellzqv>(table);
    // Until this is set numberOfSections answers 0, so an early question from the table can't lead
    // to dequeuing a cell class that is not registered yet.
    m_cellsRegistered = true;
    // The footer and the agreement box don't exist yet at this point, so the selection made while
    // the header is built skips them through the null checks.
    buildHeader();

    m_bottomView = new OVRINFirstDepositBottomViewzqv;
    m_bottomView->setObjectName(QStringLiteral("activityFooter"));
    m_bottomView->depositBlock = platform::guarded(this, [this] { ovrin_deposit(); });
    ovrin_add(view(), m_bottomView);
    // Gives the new footer the amounts of the selection made before it existed.
    ovrin_requestBonusAndCash(m_selectModel, false);
    ovrin_makeLayouts(m_bottomView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view());
        make.bottom().equalTo(platform::anchors(view()).safeBottom);
        make.size().equalTo(QSize(int(qj_shorterSide()), kFooterHeight));
    });
    // The order follows the constraints: the agreement row stands on the footer and the table ends
    // at the agreement row, so each must be in place before the next refers to it.
    buildAgreement();
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(view()).safeTop);
        make.bottom().equalTo(platform::anchors(m_agreementRow).top);
    });
    platform::Keyboard::shared().setResignsOnTouchOutside(true);
    // A tap anywhere ends the editing, and still reaches the row or tile under it.
    ::addAction(static_cast<QWidget*>(view()), [] {
        platform::TextInput::endEditing();
    })->setCancelsTouchesInView(false);
    table->reloadData();
}

// Builds the row with the consent box and the linked text. Tapping the box toggles the consent;
// tapping the text opens the agreements on a page of their own, whose two answers tick or clear
// the box and then pop that page.
void OVRINFirstDepositViewControllerzqv::buildAgreement() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_agreementRow = new platform::View;
    m_agreementRow->setBackgroundColor(kAgreement);
    m_privacyButton = new platform::Button;
    m_privacyButton->setObjectName(QStringLiteral("privacyButton"));
    m_privacyButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_1_normal")),
                              platform::ControlState::Normal);
    m_privacyButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_checkbox_1_select")),
                              platform::ControlState::Selected);
    // The consent starts as given, so the user has to clear the box to refuse.
    m_privacyButton->setSelected(true);
    addEvents(m_privacyButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { toggleAgreement(); }));
    m_agreementLabel =
        ovrin_createLabelWithText(QString(), platform::Fonts::system(kAgreementFont), theme.titleColor, Qt::AlignLeft);
    m_agreementLabel->setObjectName(QStringLiteral("agreementLabel"));
    m_agreementLabel->setNumberOfLines(0);
    platform::TextAttributes important;
    important.foregroundColor = theme.themeAuxiliaryColor;
    important.underline = true;
    m_agreementLabel->setAttributedText(toAttrMWith(NSLocalizedString(QStringLiteral("Deposit_Activity_Agreements")),
                                                    platform::TextAttributes().withColor(theme.titleColor), important));
    ::addAction(static_cast<QWidget*>(m_agreementLabel), platform::guarded(this, [this] {
                    auto page = std::make_shared<platform::ViewController>();
                    // The callbacks handed to the agreements view, which sits inside the page,
                    // carry this closure. A shared pointer in it could make the page keep itself
                    // alive, so it holds a weak one and does nothing once the page is gone.
                    std::weak_ptr<platform::ViewController> weakPage = page;
                    const auto close = [weakPage] {
                        if (auto shown = weakPage.lock())
                            if (platform::NavigationController* nav = shown->navigationController())
                                nav->popViewController(true);
                    };
                    platform::View* agreements = OpeningAgreementsEntry::make(
                        platform::guarded(this,
                                          [this, close] {
                                              setAgreementAccepted(true);
                                              close();
                                          }),
                        platform::guarded(this, [this, close] {
                            setAgreementAccepted(false);
                            close();
                        }));
                    // Without an agreements view nothing is pushed, and the consent stays as it
                    // was.
                    if (!agreements)
                        return;
                    ovrin_add(page->view(), agreements);
                    ovrin_makeLayouts(agreements,
                                      [page](platform::ConstraintMaker& make) { make.edges().equalTo(page->view()); });
                    if (platform::NavigationController* nav = navigationController())
                        nav->pushViewController(page, true);
                }));
    ovrin_add(view(), m_agreementRow);
    ovrin_add(m_agreementRow, m_privacyButton);
    ovrin_add(m_agreementRow, m_agreementLabel);
    // No height is set: the row takes it from the label, whose top and bottom are tied to the row.
    // A text that wraps makes the row taller and the table above it shorter.
    ovrin_makeLayouts(m_agreementRow, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.bottom().equalTo(platform::anchors(m_bottomView).top);
    });
    ovrin_makeLayouts(m_privacyButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_agreementRow).offset(kSide);
        make.centerY().equalTo(m_agreementRow);
        make.size().equalTo(QSize(kAgreementBox, kAgreementBox));
    });
    ovrin_makeLayouts(m_agreementLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_agreementRow).offset(kAgreementTextLeft);
        make.right().equalTo(m_agreementRow).offset(-kSide);
        make.top().equalTo(m_agreementRow).offset(kAgreementTop);
        make.bottom().equalTo(m_agreementRow).offset(-kAgreementTop);
    });
}

// Used at load and again after each refetch, when it replaces the header. m_customAmountView must
// then be taken from the new header, and the blocks and the channel set again, since the old
// header's wiring does not carry over.
void OVRINFirstDepositViewControllerzqv::buildHeader() {
    m_headerView = OVRINFirstDepositHeaderViewzqv::ovrin_viewWithInfoModel(m_infoModel);
    m_headerView->setObjectName(QStringLiteral("activityHeader"));
    m_headerView->selectBlock = platform::guarded(this, [this](qint64 index) { selectTier(index); });
    m_headerView->countDownEndBlock = platform::guarded(this, [this] { ovrin_requestInfo(); });
    m_customAmountView = m_headerView->customAmountView();
    m_customAmountView->setCustomAmountBlock(platform::guarded(
        this, [this](const OVRINFirstDepositNoviceRechargeModelPtr& amount) { ovrin_handleCustomAmount(amount); }));
    m_customAmountView->setModel(m_selectPayMethodModel);
    m_customAmountView->weakSuperVC = this;
    // With no tier of 0 the header falls back to tile 0. selectTier(0) then puts that tier through
    // the same checks as a tap, which may change the channel or drop the selection.
    m_headerView->selectAmount(QStringLiteral("0"));
    selectTier(0);
    tableView()->setTableHeaderView(m_headerView);
}

// Clears the typed amount and the quick amounts but not the tier tiles, which the callers handle
// through the header. Either view may be missing, for instance the quick cell while its section is
// not shown.
void OVRINFirstDepositViewControllerzqv::unselectAmounts() {
    if (m_customAmountView)
        m_customAmountView->unselectAll();
    if (m_depositCellzqv)
        m_depositCellzqv->unselectAll();
}

// Tries three ways in turn: keep the channel if it takes the tier, else move to the first channel
// that does, else keep the channel and move to the first tier it takes. Suppose the current
// channel takes 50 to 100 and another takes 200 and more: a tier of 300 switches to the other one.
// If no channel takes 300, a tier of 80 would be marked instead. When all three fail, the tiles
// are cleared and a tip is shown.
void OVRINFirstDepositViewControllerzqv::selectTier(qint64 index) {
    if (!m_infoModel)
        return;
    const OVRINChannelModelPtr channel = m_selectPayMethodModel;
    // With this flag set the channel accepts no tier, so the tapped tile is unmarked again before
    // any amount is compared.
    if (channel && channel->amountList && channel->amountList->customAmountDisable) {
        if (m_headerView)
            m_headerView->unselectAll();
        if (isViewLoaded())
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("First_Deposit_Disable_Tip")));
        return;
    }
    const QList<OVRINFirstDepositNoviceRechargeModelPtr>& tiers = m_infoModel->u_depositBonus();
    if (index < 0 || index >= tiers.size())
        return;
    const OVRINFirstDepositNoviceRechargeModelPtr tier = tiers.at(index);
    if (channel && fits(*channel, tier->money)) {
        unselectAmounts();
        setSelectModel(tier);
        // Has to follow setSelectModel, which clears m_errorAmount on its way through
        // ovrin_requestBonusAndCash. Called earlier, it would still see an old error and keep the
        // button off.
        ovrin_handleDepositEnabled();
        return;
    }
    for (const OVRINChannelModelPtr& other : m_infoModel->u_payMethod()) {
        if (other && fits(*other, tier->money)) {
            unselectAmounts();
            // The tier goes in before the channel: setSelectPayMethodModel compares m_selectModel
            // with the new channel, and finding the previous tier there could make it drop the
            // user's choice and mark another tile.
            setSelectModel(tier);
            ovrin_handleDepositEnabled();
            // The mark lives in the channel models, so the old one must be cleared by hand or two
            // rows would show as selected.
            if (channel)
                channel->isSelected = false;
            other->isSelected = true;
            setSelectPayMethodModel(other);
            return;
        }
    }
    if (channel) {
        for (const OVRINFirstDepositNoviceRechargeModelPtr& fitting : tiers) {
            if (fitting && fits(*channel, fitting->money)) {
                if (m_headerView)
                    m_headerView->selectAmount(fitting->money);
                return;
            }
        }
    }
    if (m_headerView)
        m_headerView->unselectAll();
    if (isViewLoaded())
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("First_Deposit_Select_Other_Amount_Tip")));
}

// Makes the channel current and brings the amount in line with it. It does not touch isSelected;
// the callers move that mark. A null channel is stored and nothing else is updated.
void OVRINFirstDepositViewControllerzqv::setSelectPayMethodModel(const OVRINChannelModelPtr& channel) {
    m_selectPayMethodModel = channel;
    if (!channel)
        return;
    // An amount that was refused before is tried against the new channel. If 500 was over a
    // maximum of 300 and the new channel goes up to 1000, the input keeps it and judges it again,
    // and the tier selection below is left out of it.
    if (!m_errorAmount.isNull() && fits(*channel, m_errorAmount)) {
        if (m_customAmountView) {
            m_customAmountView->setModel(channel);
            m_customAmountView->inputCell()->judge();
        }
        if (m_depositCellzqv)
            m_depositCellzqv->setModel(channel);
        return;
    }
    // Reached with no usable amount or one outside the new limits, so the old marks are cleared
    // before another tier is looked for.
    if (!m_selectModel || m_selectModel->money.isEmpty() || !fits(*channel, m_selectModel->money)) {
        unselectAmounts();
        if (m_headerView)
            m_headerView->unselectAll();
        if (!(channel->amountList && channel->amountList->customAmountDisable) && m_infoModel && m_headerView) {
            // The first tier within the limits wins: for a channel of 100 to 500 and tiers of 50,
            // 100 and 200 this becomes 100. If none fits, the 0 stays and the header falls back to
            // tile 0.
            QString money = QStringLiteral("0");
            for (const OVRINFirstDepositNoviceRechargeModelPtr& tier : m_infoModel->u_depositBonus())
                if (tier && fits(*channel, tier->money)) {
                    money = tier->money;
                    break;
                }
            m_headerView->selectAmount(money);
        }
    }
    // The quick amount section depends on the channel, so the number of sections can change along
    // with the marks on the rows. The check is needed because setInfoModel comes here before the
    // view is loaded.
    if (isViewLoaded())
        tableView()->reloadData();
    // The calculation takes the channel as an input, so the footer is refreshed even when the
    // amount stays the same.
    ovrin_requestBonusAndCash(m_selectModel, false);
}

// The common end of each amount change: it calculates the bonus for the current record and
// channel, drops any input error and fills the footer. For a tier it stops there. For a custom
// amount the calculated record also becomes the selection, the tier tiles are cleared and the
// custom view gets the cash and bonus to show.
void OVRINFirstDepositViewControllerzqv::ovrin_requestBonusAndCash(const OVRINFirstDepositNoviceRechargeModelPtr& tier,
                                                                   bool isCustom) {
    const OVRINFirstDepositNoviceRechargeModelPtr result =
        activity_bonus::calculate(tier, m_infoModel.get(), m_selectPayMethodModel.get());
    // Must come before ovrin_handleDepositEnabled below, which keeps the button off while an error
    // amount is set.
    m_errorAmount = QString();
    if (m_bottomView)
        m_bottomView->setModel(result, m_infoModel ? m_infoModel->ovrin_transferInfoModel : nullptr);
    if (!isCustom || !result)
        return;
    m_selectModel = result;
    if (m_headerView)
        m_headerView->unselectAll();
    ovrin_handleDepositEnabled();
    if (m_customAmountView)
        m_customAmountView->handleCash(result->cashReward, result->bonus);
}

void OVRINFirstDepositViewControllerzqv::ovrin_handleCustomAmount(
    const OVRINFirstDepositNoviceRechargeModelPtr& amount) {
    if (!amount)
        return;
    // A null amount has returned by now, which leaves the previous selection and the footer as
    // they were.
    ovrin_requestBonusAndCash(amount, true);
}

// A null string means there is no error. An empty but non-null string counts as one and turns the
// deposit button off.
void OVRINFirstDepositViewControllerzqv::setErrorAmount(const QString& amount) {
    m_errorAmount = amount;
    ovrin_handleDepositEnabled();
}

void OVRINFirstDepositViewControllerzqv::ovrin_handleDepositEnabled() {
    if (!m_bottomView)
        return;
    // Needs an amount, a channel, no input error and the ticked box. The box does not exist before
    // buildAgreement, and until then the consent counts as not given. Code that changes one of
    // these values has to call this method afterwards.
    m_bottomView->ovrin_handleDepositButtonEnabled(m_selectModel && m_selectPayMethodModel && m_errorAmount.isNull()
                                                   && m_privacyButton && m_privacyButton->isSelected());
}

void OVRINFirstDepositViewControllerzqv::toggleAgreement() { setAgreementAccepted(!m_privacyButton->isSelected()); }

// Both the box and the agreements page come through here, so the button's state follows the
// consent whichever way it changes.
void OVRINFirstDepositViewControllerzqv::setAgreementAccepted(bool accepted) {
    if (m_privacyButton)
        m_privacyButton->setSelected(accepted);
    ovrin_handleDepositEnabled();
}

void OVRINFirstDepositViewControllerzqv::ovrin_deposit() {
    auto page = std::make_shared<OVRINVashelViewControllerzqv>();
    page->setHidesBottomBarWhenPushed(true);
    page->setIsActivityDeposit(true);
    page->setChannelModel(m_selectPayMethodModel);
    // Takes the footer's record, which holds the calculated bonus, and not m_selectModel, which
    // may be the plain tier.
    page->setModel(m_bottomView ? m_bottomView->model() : nullptr);
    page->setBonusTag(m_infoModel ? m_infoModel->bonusTag : QString());
    if (platform::NavigationController* nav = navigationController())
        nav->pushViewController(page, true);
}

void OVRINFirstDepositViewControllerzqv::ovrin_titleViewTapAction() {
    if (!m_infoModel)
        return;
    // The rules are a list of strings, shown as one text with a line for each entry.
    OVRINCommonTextSheetViewzqv::viewWithTitle(m_infoModel->title, m_infoModel->rule.join(QLatin1Char('\n')))
        ->showSheetViewStyleOnParentController(this);
}

// Refreshes the page when a countdown in the header ends. A failed or empty reply leaves the old
// record and header in place; a first-deposit activity waits for its transfer offer before
// anything is applied.
void OVRINFirstDepositViewControllerzqv::ovrin_requestInfo() {
    showHUDLoading(view());
    OVRINFirstDepositNetServicezqv::ovrin_getActivityDepositInfoWithModelClass<OVRINActivityDepositInfoModelPtr>(
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            const auto* record = result.responseDataAs<OVRINActivityDepositInfoModelPtr>();
            if (!record || !*record)
                return;
            const OVRINActivityDepositInfoModelPtr info = *record;
            auto apply = platform::guarded(this, [this, info] {
                if (!info->u_payMethod().isEmpty()) {
                    info->u_payMethod().first()->isSelected = true;
                    setSelectPayMethodModel(info->u_payMethod().first());
                }
                // Must precede buildHeader, which builds the tiles from m_infoModel and hands the
                // current channel to the custom amount view.
                setInfoModel(info);
                setSelectModel(info->u_depositBonus().isEmpty() ? nullptr : info->u_depositBonus().first());
                buildHeader();
                unselectAmounts();
                m_headerView->unselectAll();
                // Reads m_selectModel only now, because selectTier(0) inside buildHeader may have
                // changed it. The tiles are cleared first, so the mark ends up on the tier the
                // page really holds.
                m_headerView->selectAmount(m_selectModel ? m_selectModel->money : QStringLiteral("0"));
                tableView()->reloadData();
                ovrin_handleDepositEnabled();
            });
            if (!info->firstDeposit) {
                apply();
                return;
            }
            OVRINTradeAccountNetServicezqv::ovrin_getTransferInfoWithModelClass<OVRINTransferInfoModelPtr>(
                [info, apply](const OVRINResponseResultzqv& transfer) mutable {
                    const auto* offer = transfer.responseDataAs<OVRINTransferInfoModelPtr>();
                    // Without an offer the field is set to null and the refresh still goes ahead.
                    info->ovrin_transferInfoModel = offer ? *offer : nullptr;
                    apply();
                });
        }));
}

bool OVRINFirstDepositViewControllerzqv::showsQuickSection() const {
    return m_selectPayMethodModel && m_selectPayMethodModel->ovrin_showQuickAmount();
}

// The payment section moves: with quick amounts it is section 1 below them, without them it is
// section 0. The table methods ask here instead of comparing numbers, so they stay in step when a
// channel change adds or removes the quick section.
bool OVRINFirstDepositViewControllerzqv::payMethodSection(int section) const {
    return showsQuickSection() ? section == 1 : section == 0;
}

int OVRINFirstDepositViewControllerzqv::numberOfSections(platform::TableView&) {
    if (!m_cellsRegistered)
        return 0;
    return showsQuickSection() ? 2 : 1;
}

// The quick amounts share a single row, while the payment section has a row for each channel.
int OVRINFirstDepositViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    if (!payMethodSection(section))
        return 1;
    return m_infoModel ? int(m_infoModel->u_payMethod().size()) : 0;
}

platform::TableViewCell* OVRINFirstDepositViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    if (!payMethodSection(path.section)) {
        auto* cell =
            static_cast<OVRINQuickDepositCellzqv*>(table.dequeueReusableCell(cellID<OVRINQuickDepositCellzqv>(), path));
        cell->customAmountBlock = platform::guarded(
            this, [this](const OVRINFirstDepositNoviceRechargeModelPtr& amount) { ovrin_handleCustomAmount(amount); });
        cell->setModel(m_selectPayMethodModel);
        // Remembered so that unselectAmounts and setSelectPayMethodModel can reach the quick
        // amounts directly, without a reload. It is replaced whenever the table asks for this row
        // again.
        m_depositCellzqv = cell;
        return cell;
    }
    auto* cell =
        static_cast<OVRINPaymentMethodCellzqv*>(table.dequeueReusableCell(cellID<OVRINPaymentMethodCellzqv>(), path));
    if (m_infoModel && path.row < m_infoModel->u_payMethod().size())
        cell->setModel(m_infoModel->u_payMethod().at(path.row));
    return cell;
}

double OVRINFirstDepositViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    return payMethodSection(path.section) ? OVRINPaymentMethodCellzqv::rowHeight()
                                          : OVRINQuickDepositCellzqv::rowHeight();
}

double OVRINFirstDepositViewControllerzqv::estimatedHeightForRow(platform::TableView&,
                                                                 const platform::IndexPath& path) {
    // The payment rows have one known height, so the estimate is exact for them; the quick row
    // uses a constant as its estimate.
    return payMethodSection(path.section) ? OVRINPaymentMethodCellzqv::rowHeight() : kEstimatedQuickRow;
}

QWidget* OVRINFirstDepositViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    auto* header = new platform::View;
    header->setBackgroundColor(Qt::white);
    const QString key =
        payMethodSection(section) ? QStringLiteral("First_Deposit_PayBy") : QStringLiteral("First_Deposit_Quick");
    platform::Label* title =
        ovrin_createLabelWithText(NSLocalizedString(key), platform::Fonts::bold(kSectionTitleFont),
                                  kSectionTitle, Qt::AlignLeft);
    ovrin_add(header, title);
    // The title is tied to the bottom of the header, so its distance to the rows stays the same
    // for both header heights.
    ovrin_makeLayouts(title, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kSide);
        make.bottom().equalTo(header).offset(-kSectionTitleBottom);
    });
    return header;
}

double OVRINFirstDepositViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    // Goes by position and not by content: when there is no quick section, the payment section
    // comes first and gets kQuickHeader.
    return section == 0 ? kQuickHeader : kPayHeader;
}

QWidget* OVRINFirstDepositViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    // The channel tip belongs under the payment rows and is left out for a first deposit.
    // heightForFooter tests the same condition, and the two must change together, or a tip would
    // get no room or an empty gap would appear.
    if (!payMethodSection(section) || !m_infoModel || m_infoModel->firstDeposit)
        return nullptr;
    auto* footer = new platform::View;
    footer->setBackgroundColor(Qt::white);
    platform::Label* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Activity_Deposit_Channel_Tip")),
                                                     platform::Fonts::system(kTipFont),
                                                     kTip, Qt::AlignLeft);
    tip->setNumberOfLines(0);
    ovrin_add(footer, tip);
    ovrin_makeLayouts(
        tip, [footer](platform::ConstraintMaker& make) { make.left().right().top().equalTo(footer).inset(10); });
    return footer;
}

double OVRINFirstDepositViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    // A grouped table of the UIKit kind takes 0 as a wish for its default height, so a tiny
    // positive value is used to get practically no footer.
    if (!payMethodSection(section) || !m_infoModel || m_infoModel->firstDeposit)
        return 0.01;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label measure;
    measure.setFont(platform::Fonts::system(kTipFont));
    measure.setNumberOfLines(0);
    measure.setText(NSLocalizedString(QStringLiteral("Activity_Deposit_Channel_Tip")));
    // The 20 is the label's inset of 10 on both sides. On a screen 375 wide with an xPadding of 15
    // the text is measured at 325, and its wrapped height plus kTipExtra gives the footer's
    // height.
    const int width = int(qj_shorterSide() - 20 - 2 * theme.xPadding);
    return measure.sizeThatFits(QSize(width, QWIDGETSIZE_MAX)).height() + kTipExtra;
}

void OVRINFirstDepositViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (!payMethodSection(path.section) || !m_infoModel || path.row >= m_infoModel->u_payMethod().size())
        return;
    // The old mark is cleared before the new one is set, so tapping the row that is already
    // selected leaves it marked.
    if (m_selectPayMethodModel)
        m_selectPayMethodModel->isSelected = false;
    const OVRINChannelModelPtr tapped = m_infoModel->u_payMethod().at(path.row);
    tapped->isSelected = true;
    setSelectPayMethodModel(tapped);
}

OVRINFirstDepositHeaderViewzqv* OVRINFirstDepositViewControllerzqv::headerView() const { return m_headerView; }

OVRINFirstDepositCustomAmountViewzqv* OVRINFirstDepositViewControllerzqv::customAmountView() const {
    return m_customAmountView;
}

// Null until the table has asked for the quick amount row, which does not happen while the channel
// offers no quick amounts.
OVRINQuickDepositCellzqv* OVRINFirstDepositViewControllerzqv::depositCellzqv() const { return m_depositCellzqv; }
