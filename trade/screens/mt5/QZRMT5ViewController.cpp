/*
 * Shows a fixed four-row menu for the live account's MT5 access, between a header and a footer
 * that are each built on first request. viewDidLoad fills the row list, and the table callbacks
 * then read it by index, so a cell never looks at the account itself. A tap leads to another page
 * or to a confirmation, depending on the row. Only the download link is requested from here, and
 * its account id is looked up at the moment of sending rather than taken from the loaded rows.
 */
#include "trade/screens/mt5/QZRMT5ViewController.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/screens/mt5/Mt5Buttons.h"
#include "trade/screens/mt5/Mt5Metrics.h"
#include "trade/screens/mt5/OVRINMT5ReceivePwdViewController.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"

#include <QLabel>

namespace {

// The values are table row indexes and must match the order of the list filled in viewDidLoad: a
// tap on index 2 is read as EditPassword whatever title that row shows. Adding or moving a row
// means changing the list, this enum and the switch in didSelectRow together.
enum class Mt5Row { AccountNumber = 0, GetPassword = 1, EditPassword = 2, DownloadLink = 3 };

// Asks the manager on each call, so the id follows a change of live account. Without a live
// account it is an empty string.
QString liveAccountId() {
    const OVRINTradeAccountModelPtr live = OVRINTradeAccountManagerzqv::shardManager().liveAccount();
    return live ? live->accountId : QString();
}

} // namespace

QZRMT5ViewController::QZRMT5ViewController() = default;

void QZRMT5ViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    using namespace mt5_metrics;
    setTitle(NSLocalizedString(QStringLiteral("Setting_MT5")));
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    const OVRINTradeAccountModelPtr live = OVRINTradeAccountManagerzqv::shardManager().liveAccount();
    // Same order as Mt5Row. Without a live account the number stays empty and the row is still
    // shown, so the other rows keep their indexes.
    m_rows = {{NSLocalizedString(QStringLiteral("MT5_AccountNumber")), live ? live->mtId : QString()},
              {NSLocalizedString(QStringLiteral("MT5_GetPwd")), QString()},
              {NSLocalizedString(QStringLiteral("MT5_EditPwd")), QString()},
              {NSLocalizedString(QStringLiteral("Setting_MT5")), QString()}};
    table->setTableHeaderView(headView());
    platform::View* foot = footView();
    // The footer goes into the controller's view and not into the table, so it keeps its place at
    // the bottom whatever the number of rows.
    ovrin_add(view(), foot);
    ovrin_makeLayouts(foot, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.bottom().equalTo(view()).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kFooterBottom));
    });
    // With scrolling off, a row that does not fit on the screen cannot be reached, which matters
    // when rows are added.
    table->setScrollEnabled(false);
    table->reloadData();
}

platform::View* QZRMT5ViewController::headView() {
    if (m_headView)
        return m_headView;
    using namespace mt5_metrics;
    const int w = int(qj_shorterSide());
    m_headView = new platform::View;
    // The header has an explicit frame, half as high as it is wide. Integer division drops a half:
    // a width of 375 gives a height of 187.
    m_headView->setFrame(QRect(0, 0, w, w / 2));
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("mt5_icon")));
    auto* name = new platform::ImageView(platform::Images::named(QStringLiteral("mt5_name_icon")));
    auto* version = ovrin_createLabelWithText(
        QStringLiteral("Version:%1 Build:%2").arg(ZQHDeviceInfo::appVersion(), ZQHDeviceInfo::appBuildVersion()),
        platform::Fonts::system(kVersionFont), OVRINThemeManagerzqv::sharedManager().subTitleColor, Qt::AlignHCenter);
    version->setObjectName(QStringLiteral("versionLabel"));
    // Hidden but still laid out. It is the last link in the vertical chain, so showing or hiding
    // it moves neither of the images.
    version->setHidden(true);
    // The casts give the list one element type; with differing pointer types the loop would not
    // compile.
    for (QWidget* child : {static_cast<QWidget*>(icon), static_cast<QWidget*>(name), static_cast<QWidget*>(version)})
        ovrin_add(m_headView, child);
    ovrin_makeLayouts(icon, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kIcon, kIcon));
        make.centerX().equalTo(m_headView);
        make.top().equalTo(m_headView).offset(kIconTop);
    });
    ovrin_makeLayouts(name, [this, icon](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_headView);
        make.top().equalTo(platform::anchors(icon).bottom).offset(kNameGap);
    });
    ovrin_makeLayouts(version, [this, name](platform::ConstraintMaker& make) {
        make.centerX().equalTo(m_headView);
        make.top().equalTo(platform::anchors(name).bottom).offset(kVersionGap);
    });
    return m_headView;
}

platform::View* QZRMT5ViewController::footView() {
    if (m_footView)
        return m_footView;
    using namespace mt5_metrics;
    m_footView = new platform::View;
    auto* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("MT5_Bottom_Tips")),
                                          platform::Fonts::system(kFooterTipFont),
                                          OVRINThemeManagerzqv::sharedManager().subTitleColor, Qt::AlignHCenter);
    // Zero lifts the limit on lines, but the fixed height below still bounds how much of the tip
    // has room.
    tip->setNumberOfLines(0);
    OVRINTransitionButtonzqv* button = nextButton();
    ovrin_add(m_footView, tip);
    ovrin_add(m_footView, button);
    ovrin_makeLayouts(tip, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(m_footView);
        make.left().equalTo(m_footView).offset(kFooterInset);
        make.right().equalTo(m_footView).offset(-kFooterInset);
        make.height().equalTo(kFooterTipHeight);
    });
    ovrin_makeLayouts(button, [tip, this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(tip);
        make.top().equalTo(platform::anchors(tip).bottom).offset(kButtonGap);
        make.height().equalTo(kButtonHeight);
        // Closes the chain from the footer's top to its bottom. This gives the footer its height,
        // kFooterTipHeight + kButtonGap + kButtonHeight, which viewDidLoad relies on because it
        // pins only the sides and the bottom.
        make.bottom().equalTo(m_footView);
    });
    return m_footView;
}

OVRINTransitionButtonzqv* QZRMT5ViewController::nextButton() {
    if (m_nextButton)
        return m_nextButton;
    m_nextButton = mt5_pages::makeAccentButton(NSLocalizedString(QStringLiteral("Btn_Confirm")),
                                               platform::guarded(this, [this] { ovrin_onNextAction(); }));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    return m_nextButton;
}

// Confirm only leaves the page; nothing is stored or sent. Without a navigation controller it does
// nothing.
void QZRMT5ViewController::ovrin_onNextAction() {
    if (platform::NavigationController* nav = navigationController())
        nav->popViewController(true);
}

void QZRMT5ViewController::askForDownloadLink() {
    // Only the Send action carries a handler, so Cancel leads to no request.
    OVRINAlertViewzqv* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("MT5_Alert_Download_Content")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Send")), 1,
                                              platform::guarded(this, [this] { ovrin_getMT5DownloadLink(); }))});
    alert->showAlertViewStyleOnParentController(this);
}

void QZRMT5ViewController::ovrin_getMT5DownloadLink() {
    showHUDLoading(view());
    OVRINTradeAccountNetServicezqv::ovrin_sendDownloadLinkToEmailWithAccountID(
        liveAccountId(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // The reply's message is shown as it comes, for success and failure alike; the result
            // is not examined further.
            showHUDMessage(view(), result.responseMessage);
        }));
}

int QZRMT5ViewController::numberOfSections(platform::TableView&) { return 1; }

int QZRMT5ViewController::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

platform::TableViewCell* QZRMT5ViewController::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    using namespace mt5_metrics;
    // The row number is part of the identifier, so a cell is reused only for its own row: row 0
    // asks for "identifier--0", row 1 for "identifier--1". That is why the arrow removed from the
    // account row below never has to be put back for another row.
    const QString identifier = QStringLiteral("identifer--%1").arg(path.row);
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier);
    if (!cell) {
        cell = OVRINBaseTableViewCellzqv::make<OVRINBaseTableViewCellzqv>(platform::TableViewCell::Style::Value1, identifier);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
        cell->textLabel()->setFont(platform::Fonts::system(kRowTitleFont));
        // palette() gives read-only access, so a copy is changed and set back. WindowText is the
        // role a QLabel draws its text with.
        QPalette palette = cell->textLabel()->palette();
        palette.setColor(QPalette::WindowText, OVRINThemeManagerzqv::sharedManager().titleColor);
        cell->textLabel()->setPalette(palette);
        cell->detailTextLabel()->setFont(platform::Fonts::system(kRowValueFont));
    }
    if (Mt5Row(path.row) == Mt5Row::AccountNumber)
        cell->setAccessoryType(platform::TableViewCell::AccessoryType::None);
    // value() returns a pair of empty strings for an index outside the list, where at() would
    // assert.
    const QPair<QString, QString> row = m_rows.value(path.row);
    cell->textLabel()->setText(row.first);
    cell->detailTextLabel()->setText(row.second);
    return cell;
}

void QZRMT5ViewController::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // An index that matches no case falls through the switch and is ignored.
    switch (Mt5Row(path.row)) {
    case Mt5Row::AccountNumber:
        break;
    case Mt5Row::GetPassword:
        if (platform::NavigationController* nav = navigationController())
            nav->pushViewController(std::make_shared<OVRINMT5ReceivePwdViewController>(), true);
        break;
    case Mt5Row::EditPassword:
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/app/mt5/setpwd")), this);
        break;
    case Mt5Row::DownloadLink:
        askForDownloadLink();
        break;
    }
}
