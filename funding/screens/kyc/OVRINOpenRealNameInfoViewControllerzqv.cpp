/*
 * Builds a four-row table under a bonus header, with a submit button pinned to the bottom of the
 * view. Loading the page adds it to the shared account manager's delegates and then asks the
 * manager to sync. The open-information callback reloads the table, and drawing a row reads the
 * manager's current information again, so no copy is kept here. The caller's `name` and
 * `cardNumber` are also read at drawing time; a later change to them shows only after another
 * reload.
 */
#include "funding/screens/kyc/OVRINOpenRealNameInfoViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "funding/screens/kyc/KycHeaderView.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "rewards/core/bonus/OVRINBonusInfoManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeOpenAccountInfoModelzqv.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

#include <QLabel>

using namespace kyc_metrics;

namespace {

// Registration in viewDidLoad and dequeuing in cellForRow must use the same identifier, so both
// take it from here.
const QString kKycInfoCellId = QStringLiteral("OVRINOpenRealNameInfoCell");

} // namespace

OVRINOpenRealNameInfoViewControllerzqv::OVRINOpenRealNameInfoViewControllerzqv() = default;

OVRINOpenRealNameInfoViewControllerzqv::~OVRINOpenRealNameInfoViewControllerzqv() {
    // The manager is shared and holds this page as a delegate, so the page must leave the list
    // before it is destroyed; a later notification would otherwise reach a dead object.
    OVRINTradeAccountManagerzqv::shardManager().removeDelegate(this);
}

void OVRINOpenRealNameInfoViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    addBackLineButtonWithBlock(this, platform::guarded(this, [this] {
        if (platform::NavigationController* nav = navigationController())
            nav->popViewController(true);
    }));
    setTitle(QStringLiteral("KYC"));
    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("identityChecklist"));
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::SingleLine);
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().funding.hairline);
    table->setSeparatorInset(QMargins(kSide, 0, kSide, 0));
    table->registerCell(kKycInfoCellId, [] {
        auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, kKycInfoCellId);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        return cell;
    });
    // Raised only after registerCell, because cellForRow dequeues by that identifier, and before
    // the reloadData below, which would otherwise still be told there are no sections.
    m_rowsRegistered = true;
    table->setTableHeaderView(headView());
    m_nextButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Submit")));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    addEvents(m_nextButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onSubmitAction(); }));
    ovrin_add(view(), m_nextButton);
    // Offsets count rightwards and downwards, so the right and bottom insets are negative: a side
    // inset of 20 would put the right edge at the view's width minus 20.
    ovrin_makeLayouts(m_nextButton, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kSubmitSide);
        make.right().equalTo(view()).offset(-kSubmitSide);
        make.height().equalTo(kSubmitHeight);
        make.bottom().equalTo(view()).offset(-int(ZQHDeviceInfo::safeAreaBottomAdapter(kInfoSubmitBottom)));
    });
    table->reloadData();
    OVRINTradeAccountManagerzqv& manager = OVRINTradeAccountManagerzqv::shardManager();
    // Joins the delegates before starting the sync, so that even an immediate answer reaches this
    // page. The table is ready for a reload by then.
    manager.addDelegate(this);
    manager.ovrin_syncOpenInfoAndAccountList();
    OVRINRunInfozqv::sharedManager().ovrin_syncCurrentRegion();
}

// Calling an empty std::function throws, so a page without a block ignores the tap. The page does
// not close itself here; what follows is left to the block.
void OVRINOpenRealNameInfoViewControllerzqv::ovrin_onSubmitAction() {
    if (submitBlock)
        submitBlock();
}

void OVRINOpenRealNameInfoViewControllerzqv::ovrin_onMTAccountManagerOpenUserInfoChanged() {
    if (platform::TableView* table = tableView())
        table->reloadData();
}

// With zero sections the table has no rows to ask for, which keeps cellForRow from running before
// its cell is registered.
int OVRINOpenRealNameInfoViewControllerzqv::numberOfSections(platform::TableView&) { return m_rowsRegistered ? 1 : 0; }

// Must equal the length of both arrays in cellForRow, which are indexed by row without a bounds
// check. A fifth row needs a fifth label key and a fifth value.
int OVRINOpenRealNameInfoViewControllerzqv::numberOfRows(platform::TableView&, int) { return 4; }

double OVRINOpenRealNameInfoViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kInfoRowHeight;
}

platform::TableViewCell* OVRINOpenRealNameInfoViewControllerzqv::cellForRow(platform::TableView& table,
                                                                           const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableViewCell* cell = table.dequeueReusableCell(kKycInfoCellId, path);
    // The information can still be null while the sync is running; the phone and e-mail rows then
    // show empty text until the callback reloads them.
    const OVRINTradeOpenAccountInfoModelPtr info = OVRINTradeAccountManagerzqv::shardManager().openInfo();
    // Labels and values are parallel arrays: row 2, for example, pairs the "Open_Data_Mobile" key
    // with `info->mobile`. Reordering one means reordering the other.
    static const char* const labels[] = {"Open_Data_RealName", "Open_Data_Certificate", "Open_Data_Mobile", "Open_Data_Email"};
    const QString values[] = {name, cardNumber, info ? info->mobile : QString(), info ? info->email : QString()};
    QLabel* label = cell->textLabel();
    label->setText(NSLocalizedString(QString::fromLatin1(labels[path.row])));
    label->setFont(platform::Fonts::system(kInfoRowFont));
    // The palette is copied, given one new colour and set back, so the label's other colour roles
    // stay as they were.
    QPalette labelPalette = label->palette();
    labelPalette.setColor(QPalette::WindowText, theme.lightTitleColor);
    label->setPalette(labelPalette);
    QLabel* value = cell->detailTextLabel();
    value->setText(values[path.row]);
    value->setFont(platform::Fonts::system(kInfoRowFont));
    QPalette valuePalette = value->palette();
    valuePalette.setColor(QPalette::WindowText, theme.titleColor);
    value->setPalette(valuePalette);
    // A reused row lays its labels out again for the new text: the value is never cut.
    cell->setNeedsLayout();
    cell->layoutIfNeeded();
    return cell;
}

// Builds the header once and returns the same view afterwards. The QPointer turns null if that
// view is destroyed, and the next call then builds a new one.
platform::View* OVRINOpenRealNameInfoViewControllerzqv::headView() {
    if (m_headView)
        return m_headView;
    // The view may have no width yet when the header is made. A width of 390 is used as it is; a
    // width of 0 falls back to the shorter side of the screen.
    const int width = view()->width() > 0 ? view()->width() : int(qj_shorterSide());
    const kyc_header::KycHeader header =
        kyc_header::makeKycHeader(QStringLiteral("Open_Data_Title"), QStringLiteral("Open_Data_SubTitle_1"), width);
    m_headView = header.view;
    m_bonusPill = header.pill;
    OVRINBonusInfoManagerzqv& bonus = OVRINBonusInfoManagerzqv::sharedManager();
    // The pill pointer is stored above because both paths end in fillBonusPill, which reads it.
    // Bonus data already held fills the pill at once; otherwise the pill is filled when the
    // request completes.
    if (bonus.bonusInfoModel())
        fillBonusPill();
    else
        bonus.ovrin_getBonusWithCompletion(platform::guarded(this, [this] { fillBonusPill(); }));
    return header.view;
}

void OVRINOpenRealNameInfoViewControllerzqv::fillBonusPill() {
    // The completion may come after the header and its pill are gone; the QPointer is then null
    // and nothing is set.
    if (m_bonusPill)
        m_bonusPill->setText(kyc_header::bonusPillText(QString()));
}
