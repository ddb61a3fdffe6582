/*
 * Loads the region list into the base class's data source and keeps the user's pick in
 * `m_selectRegion`, apart from the region stored in the run information. Picking a row changes
 * only the local copy, the checkmarks and the Save button. Save sends the pick, and the stored
 * region changes only in the success branch of the answer. Regions are compared by `code`
 * throughout.
 */
#include "funding/screens/kyc/OVRINRegionUpdateViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRegionNetServicezqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountModelzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QLabel>

using namespace kyc_metrics;

namespace {
const QString kRegionUpdateCellId = QStringLiteral("OVRINRegionUpdateCell");
}

// The type set here must match the one that cellForRow and didSelectRow pass to rowAt, since they
// read the rows back as that type.
OVRINRegionUpdateViewControllerzqv::OVRINRegionUpdateViewControllerzqv() { setRowModel<OVRINRegionModelzqv>(); }

void OVRINRegionUpdateViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    auto* save = new platform::BarButtonItem(NSLocalizedString(QStringLiteral("Btn_Save")),
                                             platform::guarded(this, [this] { ovrin_onChangeLanguaeAction(); }));
    save->setProminent(true);
    save->setTintColor(OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor);
    navigationItem()->setRightBarButtonItem(save);
    // Kept so that didSelectRow can switch it. Its enabled state is not set here, so before the
    // first pick it is the code comparison in the save action that stops an unchanged region from
    // being sent.
    m_saveItem = save;
    // Copied before the list is requested, so the current region already has its checkmark when
    // the rows are first drawn.
    m_selectRegion = OVRINRunInfozqv::sharedManager().regionModel;
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("regionList"));
    table->registerCell(kRegionUpdateCellId, [] {
        auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, kRegionUpdateCellId);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::Gray);
        return cell;
    });
    ovrin_getRegionList();
}

// Each call takes a new ticket as the callback is created. If two requests overlap and the first
// answer arrives last, its ticket is no longer current and it is dropped, so it cannot overwrite
// the newer list. A current answer goes to the base class whether it succeeded or failed.
void OVRINRegionUpdateViewControllerzqv::ovrin_getRegionList() {
    OVRINRegionNetServicezqv::ovrin_getAvaiableRegionListWithModelClass(
        OVRINModelClass::of<OVRINRegionModelzqv>(),
        platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (ticket.isCurrent())
                ovrin_handleResponseResult(result, {});
        }));
}

int OVRINRegionUpdateViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

// The data source is empty until an answer fills it, so the table starts with no rows and rowAt is
// not asked for a missing one.
int OVRINRegionUpdateViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(dataSourceArray().size()); }

double OVRINRegionUpdateViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kRegionRowHeight;
}

platform::TableViewCell* OVRINRegionUpdateViewControllerzqv::cellForRow(platform::TableView& table,
                                                                       const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINRegionModelzqv& region = rowAt<OVRINRegionModelzqv>(path.row);
    platform::TableViewCell* cell = table.dequeueReusableCell(kRegionUpdateCellId, path);
    cell->setBackgroundColor(theme.backgroundColor);
    QLabel* label = cell->textLabel();
    label->setText(region.desc);
    label->setFont(platform::Fonts::system(kRegionRowFont));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, theme.titleColor);
    label->setPalette(palette);
    // Only the codes are compared, so a row is checked even if its description differs from the
    // stored region's. If the list lacks the selected code, no row is checked.
    const bool chosen = region.code == m_selectRegion.code;
    // Both cases set the accessory, because a reused cell may still carry the checkmark of the row
    // it showed before.
    cell->setAccessoryType(chosen ? platform::TableViewCell::AccessoryType::Checkmark : platform::TableViewCell::AccessoryType::None);
    return cell;
}

void OVRINRegionUpdateViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Stored by value, so the pick does not depend on the list staying in place.
    m_selectRegion = rowAt<OVRINRegionModelzqv>(path.row);
    table.deselectRow(path, true);
    // The checkmark follows the pick on every row, visible or drawn later.
    table.reloadData();
    // With a current region of code "A", picking "B" enables Save and going back to "A" disables
    // it again.
    if (m_saveItem)
        m_saveItem->setEnabled(m_selectRegion.code != OVRINRunInfozqv::sharedManager().regionModel.code);
}

void OVRINRegionUpdateViewControllerzqv::ovrin_onChangeLanguaeAction() {
    const OVRINTradeAccountModelPtr account = OVRINTradeAccountManagerzqv::shardManager().currentAccount();
    // A missing account is treated like a non-demo one. This test comes before the region
    // comparison, so such a user gets the alert even when nothing was changed.
    if (!account || !account->isDemoAccount()) {
        auto* alert = OVRINAlertViewzqv::viewWithTitle(
            QString(), NSLocalizedString(QStringLiteral("Setting_RegionUpdate_ConnectService")),
            {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
        alert->showAlertViewStyleOnParentController(this);
        return;
    }
    // An unchanged region ends here, with no request and no loading indicator, and the page stays
    // open.
    if (m_selectRegion.code == OVRINRunInfozqv::sharedManager().regionModel.code)
        return;
    // The answer comes later, when the view may already be destroyed; the QPointer lets each use
    // in the callback test for that.
    QPointer<QWidget> hudView = view();
    showHUDLoading(hudView);
    // A fixed copy ties the answer to the region that was sent: if `m_selectRegion` changes in the
    // meantime, the callback still stores the one the server accepted. The callback holds its own
    // copy, as this local ends with the method.
    const OVRINRegionModelzqv picked = m_selectRegion;
    OVRINRegionNetServicezqv::updateRegion(&picked, OVRINModelClass{},
                                           platform::guarded(this, [this, hudView, picked](const OVRINResponseResultzqv& result) {
                                               // A failure shows the response's message and returns
                                               // before anything is stored. The pick is kept and
                                               // the page stays open, so Save can be tried again.
                                               if (!result.isSuccess()) {
                                                   if (hudView)
                                                       showHUDMessage(hudView, result.responseMessage);
                                                   return;
                                               }
                                               if (hudView)
                                                   dismissHUDLoading(hudView);
                                               // The order matters: the region is stored first, so
                                               // that the block already sees the new one in the run
                                               // information. The pop comes last because it may end
                                               // the page's life, and the block is a member of the
                                               // page.
                                               OVRINRunInfozqv::sharedManager().updateRegion(picked);
                                               if (onUpdateSuccessBlock)
                                                   onUpdateSuccessBlock();
                                               if (platform::NavigationController* nav = navigationController())
                                                   nav->popViewController(true);
                                           }));
}
