/*
 * Shows the about page as a table with the app's logo, name and version on top and a short list of
 * rows below. Loading the view sets up the header first and then the row list, and the table
 * callbacks read that same list for count, look and taps. A tap is resolved by the kind stored in
 * the row and not by its position, so rows can be added or moved without touching the handler. The
 * deletion row starts the write-off flow, which belongs to the same class.
 */
#include "user/screens/settings/OVRINAboutUsViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "surfaces/bases/web/OVRINH5Url.h"
#include "surfaces/bases/web/OVRINWebViewControllerzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/helpers/CommonKit.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"
#include "user/screens/settings/OVRINSettingRowCellzqv.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QLabel>
#include <QUrlQuery>

using namespace settings_page_metrics;
using AboutRow = OVRINAboutUsViewControllerzqv::Row;

namespace {

// The kind is stored in the item as an integer and read back with kind or is, which is what ties a
// row to its case in didSelectRow. The value part stays empty.
OVRINTitleValueRowItemzqv aboutRow(AboutRow kind, const char* title) {
    return OVRINTitleValueRowItemzqv(static_cast<qint64>(kind), cellID<OVRINSettingRowCellzqv>(),
                                     NSLocalizedString(QLatin1String(title)), QString());
}

} // namespace

OVRINAboutUsViewControllerzqv::OVRINAboutUsViewControllerzqv() = default;

void OVRINAboutUsViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // The header is set before the rows, since ovrin_setupDatas ends with the reload that shows
    // them.
    ovrin_setupViews();
    ovrin_setupDatas();
}

void OVRINAboutUsViewControllerzqv::ovrin_setupViews() {
    setTitle(NSLocalizedString(QStringLiteral("Setting_About_Ovrin")));
    platform::TableView* table = tableView();
    table->setTableHeaderView(headView());
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
#ifdef OVRIN_DEVELOPER_BUILD
    // Developer builds only: the developer page.
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(QStringLiteral("Test"), [this] {
        settings_rows::pushRegistered(QStringLiteral("OVRINTestViewControllerzqv"), this);
    }));
#endif
}

void OVRINAboutUsViewControllerzqv::ovrin_setupDatas() {
    m_rows = {aboutRow(AboutRow::Rating, "AboutUs_Rating_iOS"), aboutRow(AboutRow::Agreement, "AboutUs_Agreement"),
              aboutRow(AboutRow::Statement, "AboutUs_Statement_iOS"), aboutRow(AboutRow::AboutUs, "AboutUs_Title")};
    // Deletion needs a signed-in user, so the row is added only then, and as the last one: four
    // rows for a guest, five after sign-in. The state is read when this runs, which is as the view
    // loads.
    if (OVRINUserManagerzqv::sharedManager().isLogin())
        m_rows.append(aboutRow(AboutRow::WriteOff, "Setting_Write_Off"));
    tableView()->reloadData();
}

QList<AboutRow> OVRINAboutUsViewControllerzqv::rowKinds() const {
    QList<AboutRow> kinds;
    for (const OVRINTitleValueRowItemzqv& row : m_rows)
        kinds.append(row.kind<AboutRow>());
    return kinds;
}

// Built on the first call and kept, so later calls return the same view with the frame it got
// then.
platform::View* OVRINAboutUsViewControllerzqv::headView() {
    if (m_headView)
        return m_headView;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // A view that has no width yet counts as 390 wide, which gives a head of 390 by 195; without
    // this the head could get a frame of zero size.
    const int w = view()->width() > 0 ? view()->width() : 390;
    auto* head = new platform::View;
    head->setObjectName(QStringLiteral("aboutHead"));
    head->setFrame(QRect(0, 0, w, w / 2));
    auto* icon = new platform::ImageView(CommonKit::ovrin_appLogo());
    icon->setCornerRadius(kAboutIconCorner);
    icon->setClipsToBounds(true);
    auto* name = new platform::Label(CommonKit::ovrin_appName());
    name->setObjectName(QStringLiteral("appName"));
    name->setFont(platform::Fonts::bold(kAboutNameFont));
    name->setTextColor(theme.titleColor);
    name->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    auto* version = new platform::Label(
        QStringLiteral("Version:%1 Build:%2").arg(ZQHDeviceInfo::appVersion(), ZQHDeviceInfo::appBuildVersion()));
    version->setObjectName(QStringLiteral("appVersion"));
    version->setFont(platform::Fonts::system(kAboutVersionFont));
    version->setTextColor(theme.subTitleColor);
    version->setTextAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    // All three are added to the head before the constraints are made, because these refer to the
    // head and to one another.
    ovrin_add(head, icon);
    ovrin_add(head, name);
    ovrin_add(head, version);
    // The icon is the fixed point: it sits above the head's centre by the lift, the name hangs
    // from its bottom edge and the version from the name's. Changing the lift therefore moves all
    // three together.
    ovrin_makeLayouts(icon, [head](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kAboutIcon, kAboutIcon));
        make.centerX().equalTo(head);
        make.centerY().equalTo(head).offset(-kAboutIconLift);
    });
    ovrin_makeLayouts(name, [head, icon](platform::ConstraintMaker& make) {
        make.centerX().equalTo(head);
        make.top().equalTo(platform::anchors(icon).bottom).offset(kAboutNameGap);
    });
    ovrin_makeLayouts(version, [head, name](platform::ConstraintMaker& make) {
        make.centerX().equalTo(head);
        make.top().equalTo(platform::anchors(name).bottom).offset(kAboutVersionGap);
    });
    m_headView = head;
    return head;
}

// The app's id comes from the run settings and is joined directly to "id" in the path, so an id of
// 123 gives "/app/id123".
QUrl OVRINAboutUsViewControllerzqv::ratingUrl() {
    QUrl url;
    url.setScheme(QStringLiteral("itms-apps"));
    url.setHost(QStringLiteral("itunes.apple.com"));
    url.setPath(QStringLiteral("/app/id") + OVRINRunInfozqv::sharedManager().settingModel.appstoreID);
    url.setQuery(QStringLiteral("mt=8&action=write-review"));
    return url;
}

QUrl OVRINAboutUsViewControllerzqv::ratingWebUrl() {
    return QUrl(QStringLiteral("https://apps.apple.com/app/id") + OVRINRunInfozqv::sharedManager().settingModel.appstoreID
                + QStringLiteral("?action=write-review"));
}

void OVRINAboutUsViewControllerzqv::rate() {
    // The store app's review page, else the store's page in a browser; with neither the
    // user is told the store cannot be opened here.
    auto& apps = platform::ExternalApps::shared();
    // The order matters: the store app is tried first, the browser second. An address that can be
    // opened but then fails to open does not end the loop, so the next one still gets its turn.
    for (const QUrl& url : {ratingUrl(), ratingWebUrl()})
        if (apps.canOpenURL(url) && apps.openURL(url))
            return;
    // The translated text carries the placeholder "%@", which QString's arg does not fill, so it
    // is replaced by hand.
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), QString(NSLocalizedString(QStringLiteral("Service_App_Missing"))).replace(QStringLiteral("%@"), QStringLiteral("App Store")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
    alert->showAlertViewStyleOnParentController(this);
}

int OVRINAboutUsViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

double OVRINAboutUsViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) { return kAboutRowHeight; }

platform::TableViewCell* OVRINAboutUsViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    OVRINTitleValueRowItemzqv& row = m_rows[path.row];
    // The cast relies on aboutRow, which gives every item the cell id of this cell class. A row
    // with another cell class would need its own branch here.
    auto* cell = static_cast<OVRINSettingRowCellzqv*>(row.ovrin_reuseCellInTableView(&table));
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const bool writeOffRow = row.is(AboutRow::WriteOff);
    cell->textLabel()->setText(row.title);
    // Cells are reused, so colour and accessory are set for both kinds of row; setting them only
    // for deletion would leave red text on an ordinary row that gets its cell later.
    settings_rows::setLabelColor(cell->textLabel(), writeOffRow ? theme.redColor : theme.titleColor);
    cell->setAccessoryType(writeOffRow ? platform::TableViewCell::AccessoryType::None
                                       : platform::TableViewCell::AccessoryType::DisclosureIndicator);
    return cell;
}

void OVRINAboutUsViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // A tap on a row past the end of the list is ignored, as at() must not be called with such an
    // index.
    if (path.row >= m_rows.size())
        return;
    // May be null when the page is not in a navigation stack. The two web pages then do not open,
    // while the other rows work without it.
    platform::NavigationController* nav = navigationController();
    switch (m_rows.at(path.row).kind<AboutRow>()) {
    case AboutRow::Rating:
        rate();
        break;
    case AboutRow::Agreement:
        if (nav)
            nav->pushViewController(OVRINWebViewControllerzqv::initWithURL(QUrl(OVRINH5Url::ovrin_privacyAndCookieDisclosureUrl())), true);
        break;
    case AboutRow::Statement:
        // This text comes from the app's own translations and is wrapped in HTML here, so the page
        // is built from a string and not from an address.
        if (nav)
            nav->pushViewController(
                OVRINWebViewControllerzqv::initWithHtmlString(
                    QStringLiteral("<font size=\"13\" color=\"black\">%1</font>")
                        .arg(NSLocalizedString(QStringLiteral("AboutUs_Statement_Content_iOS"))),
                    NSLocalizedString(QStringLiteral("AboutUs_Statement_iOS"))),
                true);
        break;
    case AboutRow::WriteOff:
        // No account check here: writeOff looks at the account status itself and chooses the road.
        writeOff();
        break;
    case AboutRow::AboutUs:
        // Goes through the router with this page as the source, so it does not depend on the
        // navigation controller read above.
        OVRINRouterzqv::openURLString(OVRINH5Url::aboutUsUrl(), this);
        break;
    }
}
