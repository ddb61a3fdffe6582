/*
 * Offers two ways to have the MT5 password sent, by SMS or by e-mail, one per row. A tap on a
 * row's button goes through confirmSend, which asks first, to the request itself. A successful
 * reply sets m_nextSendMs, the one deadline both rows share, and starts a timer that redraws the
 * buttons until it has passed. The remaining time is always worked out from the clock, so the
 * timer only drives the display and late ticks do not lengthen the wait.
 */
#include "trade/screens/mt5/OVRINMT5ReceivePwdViewController.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/Clock.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/screens/mt5/Mt5Metrics.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <algorithm>

namespace {

// One tick a second matches the whole seconds shown on the buttons.
constexpr std::chrono::seconds kReceiveTick{1};

struct ReceiveChannel {
    const char* titleKey;
    const char* contentKey;
    bool bySms;
};
// The position is the row number, and confirmSend also relies on SMS being at 0 and e-mail at 1.
constexpr ReceiveChannel kReceiveChannels[] = {{"MT5_GetPwdBySMS", "MT5_Alert_SMS_Content", true},
                                               {"MT5_GetPwdByEmail", "MT5_Alert_Email_Content", false}};

} // namespace

OVRINMT5ReceivePwdCell::OVRINMT5ReceivePwdCell(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

void OVRINMT5ReceivePwdCell::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    using namespace mt5_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // The 129 taken off covers the left inset 15, the button 84, the right inset 15 and a gap of
    // 15. On a width of 375 the labels are 246 wide and end at 261, and the button starts at 276.
    const double labelWidth = qj_shorterSide() - kReceiveLabelLoss;
    m_titleLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kReceiveFont), theme.titleColor, Qt::AlignLeft);
    m_descLabel = ovrin_createLabelWithText(QString(), platform::Fonts::system(kReceiveFont), theme.subTitleColor, Qt::AlignLeft);
    m_getButton = new platform::Button;
    m_getButton->setObjectName(QStringLiteral("getButton"));
    m_getButton->setTitle(NSLocalizedString(QStringLiteral("Btn_Send")));
    m_getButton->setFont(platform::Fonts::system(kReceiveFont, platform::FontWeight::Semibold));
    m_getButton->setTitleColor(theme.themeTextColor);
    m_getButton->setBackgroundColor(theme.themeMainColor);
    m_getButton->setCornerRadius(kSendRadius);
    // The children are added before any constraint is made, since the constraints tie them to the
    // content view.
    for (QWidget* child : {static_cast<QWidget*>(m_titleLabel), static_cast<QWidget*>(m_descLabel),
                           static_cast<QWidget*>(m_getButton)})
        ovrin_add(contentView(), child);
    // The title hangs from the top of the cell and the description stands on its bottom, so the
    // row height alone sets the space between them.
    ovrin_makeLayouts(m_titleLabel, [this, labelWidth](platform::ConstraintMaker& make) {
        make.left().top().equalTo(contentView()).offset(kReceiveInset);
        make.width().equalTo(labelWidth);
    });
    ovrin_makeLayouts(m_descLabel, [this, labelWidth](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kReceiveInset);
        make.bottom().equalTo(contentView()).offset(-kReceiveInset);
        make.width().equalTo(labelWidth);
    });
    ovrin_makeLayouts(m_getButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kSendWidth, kSendHeight));
        make.right().equalTo(contentView()).offset(-kReceiveInset);
        make.centerY().equalTo(contentView());
    });
}

OVRINMT5ReceivePwdViewController::OVRINMT5ReceivePwdViewController() {
    // The timer is only prepared here; it first starts after a successful send.
    m_countdown.setInterval(kReceiveTick);
    connect(&m_countdown, &QTimer::timeout, this, [this] { refreshSendButtons(); });
}

void OVRINMT5ReceivePwdViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("MT5_GetPwd")));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINMT5ReceivePwdCell>(table);
    table->setContentInset(QMarginsF(0, mt5_metrics::kReceiveTopInset, 0, 0));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->reloadData();
}

int OVRINMT5ReceivePwdViewController::secondsUntilNextSend() const {
    // Rounded up, so the count reaches 0 only when the wait is really over: 59001 ms left gives
    // 60, and 1 ms still gives 1. Rounding down would free the buttons up to a second early.
    const qint64 left = m_nextSendMs - platform::Clock::nowMs();
    return left > 0 ? int((left + 999) / 1000) : 0;
}

void OVRINMT5ReceivePwdViewController::refreshSendButtons() {
    const int seconds = secondsUntilNextSend();
    // The tick that finds the wait over stops the timer but still goes on to the loop, which
    // enables the buttons and restores their title.
    if (seconds == 0)
        m_countdown.stop();
    // Only the cells on screen are touched; a row that appears later gets the same state from
    // cellForRow.
    for (platform::TableViewCell* visible : tableView()->visibleCells()) {
        auto* cell = qobject_cast<OVRINMT5ReceivePwdCell*>(visible);
        if (!cell)
            continue;
        cell->getButton()->setEnabled(seconds == 0);
        cell->getButton()->setTitle(seconds == 0 ? NSLocalizedString(QStringLiteral("Btn_Send")) : QStringLiteral("%1s").arg(seconds));
    }
}

// The wait is checked here as well as in the button's enabled state, so a call during the
// countdown opens no alert.
void OVRINMT5ReceivePwdViewController::confirmSend(bool bySms) {
    if (secondsUntilNextSend() > 0)
        return;
    const ReceiveChannel& channel = kReceiveChannels[bySms ? 0 : 1];
    // Nothing is sent yet: the request is made only from the confirm action, which carries the
    // chosen channel by value.
    OVRINAlertViewzqv::viewWithTitle(QString(), NSLocalizedString(QLatin1String(channel.contentKey)),
                                     {OVRINAlertActionzqv::actionWithTitle(
                                         NSLocalizedString(QStringLiteral("Btn_Confirm")), 1,
                                         platform::guarded(this, [this, bySms] { ovrin_getMT5PwdWityMobileType(bySms); }))})
        ->showAlertViewStyleOnParentController(this);
}

void OVRINMT5ReceivePwdViewController::ovrin_getMT5PwdWityMobileType(bool bySms) {
    const OVRINTradeAccountModelPtr live = OVRINTradeAccountManagerzqv::shardManager().liveAccount();
    const QString accountId = live ? live->accountId : QString();
    showHUDLoading(view());
    // One handler serves both channels, so a send by SMS also blocks e-mail for the same time, and
    // the other way round.
    auto done = platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        // A failed request returns before the deadline is set, so the user can try again without
        // waiting.
        if (OVRINBaseNetServicezqv::tellIfFailed(result, view())) {
            return;
        }
        showHUDSuccess(view(), result.responseMessage);
        // Must come before refreshSendButtons, which would otherwise find no time left, stop the
        // timer just started and leave the buttons enabled. The deadline lies 60 * 1000 = 60000 ms
        // ahead, counted from the reply and not from the tap.
        m_nextSendMs = platform::Clock::nowMs() + qint64(mt5_metrics::kSendIntervalSeconds) * 1000;
        m_countdown.start();
        refreshSendButtons();
    });
    if (bySms)
        OVRINTradeAccountNetServicezqv::getMTAccountPwdByPhoneWithAccountID(accountId, OVRINModelClass{}, done);
    else
        OVRINTradeAccountNetServicezqv::getMTAccountPwdByEmailWithAccountID(accountId, OVRINModelClass{}, done);
}

int OVRINMT5ReceivePwdViewController::numberOfSections(platform::TableView&) { return 1; }

int OVRINMT5ReceivePwdViewController::numberOfRows(platform::TableView&, int) { return int(std::size(kReceiveChannels)); }

double OVRINMT5ReceivePwdViewController::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINMT5ReceivePwdCell::rowHeight();
}

platform::TableViewCell* OVRINMT5ReceivePwdViewController::cellForRow(platform::TableView& table,
                                                                      const platform::IndexPath& path) {
    const QString identifier = cellID<OVRINMT5ReceivePwdCell>();
    auto* cell = static_cast<OVRINMT5ReceivePwdCell*>(table.dequeueReusableCell(identifier));
    if (!cell)
        cell = OVRINBaseTableViewCellzqv::make<OVRINMT5ReceivePwdCell>(platform::TableViewCell::Style::Default, identifier);
    // The clamp keeps the index within the two channels; a third channel would need a higher bound
    // here.
    const ReceiveChannel& channel = kReceiveChannels[std::clamp(path.row, 0, 1)];
    const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
    // Without the account-opening details the destination is empty, and the row shows the sentence
    // with nothing in the placeholder's position.
    const QString destination = info ? (channel.bySms ? info->mobile : info->email) : QString();
    cell->titleLabel()->setText(NSLocalizedString(QLatin1String(channel.titleKey)));
    cell->descLabel()->setText(NSLocalizedString(QStringLiteral("MT5_Send_To")).replace(QStringLiteral("%@"), destination));
    // The row's tap (the button's one callback, replaced when the cell is reused).
    platform::Button* send = cell->getButton();
    addEvents(send, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this, bySms = channel.bySms](platform::Button*) { confirmSend(bySms); }));
    // Mirrors refreshSendButtons, so a cell built or reused during the wait shows the countdown at
    // once instead of an enabled button until the next tick.
    const int seconds = secondsUntilNextSend();
    send->setEnabled(seconds == 0);
    send->setTitle(seconds == 0 ? NSLocalizedString(QStringLiteral("Btn_Send")) : QStringLiteral("%1s").arg(seconds));
    return cell;
}
