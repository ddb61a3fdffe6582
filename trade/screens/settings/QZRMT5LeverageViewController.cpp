/*
 * Lets the user pick one leverage option from a table and send it to the server with Save. Options
 * come from a caller before the page loads or from ovrin_requestLeverage, and both routes go
 * through setLeverages, which notes the present leverage in m_oldPropertion. A tap only moves the
 * choice among the options held. ovrin_saveAction compares that choice with m_oldPropertion and
 * hands it to sendChange, either at once or after the open-position check. Replies that touch the
 * page are wrapped in platform::guarded, since they can arrive after it is gone.
 */
#include "trade/screens/settings/QZRMT5LeverageViewController.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/screens/settings/LeverageChange.h"
#include "trade/screens/settings/OVRINLeverageAdjustTableViewCellzqv.h"
#include "trade/screens/settings/SettingsMetrics.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QTimer>

QZRMT5LeverageViewController::QZRMT5LeverageViewController() = default;

void QZRMT5LeverageViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    using namespace settings_metrics;
    setTitle(NSLocalizedString(QStringLiteral("Leverage_Adjust")));
    platform::Button* save = addNormalRightButtonWithText(this, NSLocalizedString(QStringLiteral("Btn_Save")),
                                                          platform::guarded(this, [this] { ovrin_saveAction(); }));
    save->setObjectName(QStringLiteral("saveButton"));
    save->setTitleColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    save->setFont(platform::Fonts::system(kSaveFont, platform::FontWeight::Medium));
    ovrin_registeCellWithClass<OVRINLeverageAdjustTableViewCellzqv>(tableView());
    // Options handed over before loading are kept and not requested again. Even an empty list
    // counts as given, because only an unset optional starts the request.
    if (!m_leverages)
        ovrin_requestLeverage();
}

// The table is not reloaded here, so a caller on a loaded page does that afterwards, as
// ovrin_requestLeverage does. When the first option is flagged as a fallback, m_oldPropertion
// keeps its earlier value, so that tick is not mistaken for the present leverage.
void QZRMT5LeverageViewController::setLeverages(QList<OVRINLeverageModelPtr> options) {
    if (const OVRINLeverageModelPtr current = leverage_options::firstCurrent(options))
        m_oldPropertion = current->proportion;
    else if (!options.isEmpty())
        options.first()->current = true;
    m_leverages = std::move(options);
}

void QZRMT5LeverageViewController::ovrin_requestLeverage() {
    OVRINUserNetServicezqv::ovrin_requestLeverageList(
        true, OVRINModelClass::of<OVRINLeverageModelPtr>(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            const auto* options = result.responseDataAs<QList<OVRINLeverageModelPtr>>();
            if (!result.isSuccess() || !options)
                return; // the page keeps the leverages it shows
            setLeverages(*options);
            tableView()->reloadData();
        }));
}

void QZRMT5LeverageViewController::ovrin_saveAction() {
    const OVRINLeverageModelPtr chosen = m_leverages ? leverage_options::firstCurrent(*m_leverages) : nullptr;
    if (!chosen)
        return;
    showHUDLoading(view());
    // An equal or higher leverage goes out at once: from 100, a choice of 200 or 100 is sent
    // directly, while 50 waits for the position check.
    if (chosen->proportionValue() >= OVRINLeverageModelzqv::proportionValueOf(m_oldPropertion)) {
        sendChange(chosen);
        return;
    }
    leverage_change::checkNoOpenPositions(*this, platform::guarded(this, [this, chosen] {
        // The overlay is asked for again for the change itself, because sendChange takes one down
        // when its reply arrives.
        showHUDLoading(view());
        sendChange(chosen);
    }));
}

// A refusal leaves both the tick and m_oldPropertion as they were, so another Save makes the same
// comparison again.
void QZRMT5LeverageViewController::sendChange(const OVRINLeverageModelPtr& option) {
    OVRINUserNetServicezqv::putLeverage(option->proportion, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        if (!result.isSuccess()) {
            leverage_change::showRefusal(*this, result);
            return;
        }
        OVRINTradeAccountManagerzqv::shardManager().ovrin_getMTAccountCapitalOnCompletionBlock([](bool) {});
        showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
        // The pop waits for the next turn of the event loop, so this callback has finished before
        // the page leaves the stack. With the page as context, the timer does nothing if the page
        // is destroyed first.
        QTimer::singleShot(0, this, [this] {
            if (platform::NavigationController* nav = navigationController())
                nav->popViewController(true);
        });
    }));
}

int QZRMT5LeverageViewController::numberOfSections(platform::TableView&) { return 1; }

int QZRMT5LeverageViewController::numberOfRows(platform::TableView&, int) {
    return m_leverages ? int(m_leverages->size()) : 0;
}

platform::TableViewCell* QZRMT5LeverageViewController::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const QString identifier = cellID<OVRINLeverageAdjustTableViewCellzqv>();
    auto* cell = static_cast<OVRINLeverageAdjustTableViewCellzqv*>(table.dequeueReusableCell(identifier));
    if (!cell)  // options given before the page loaded are laid out before the registration
        cell = OVRINBaseTableViewCellzqv::make<OVRINLeverageAdjustTableViewCellzqv>(platform::TableViewCell::Style::Default,
                                                                                    identifier);
    // value() yields a null model for a row outside the list, where at() would assert.
    cell->setModel(m_leverages ? m_leverages->value(path.row) : nullptr);
    return cell;
}

double QZRMT5LeverageViewController::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return settings_metrics::kAdjustRowHeight;
}

void QZRMT5LeverageViewController::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    if (!m_leverages || path.row < 0 || path.row >= m_leverages->size())
        return;
    // m_oldPropertion stays untouched, so Save still compares with the present leverage however
    // often the choice moves.
    leverage_options::select(*m_leverages, m_leverages->at(path.row));
    table.reloadData();
}
