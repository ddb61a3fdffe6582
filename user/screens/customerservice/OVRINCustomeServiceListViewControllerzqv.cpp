/*
 * Shows the contact channels of customer service in grouped rows and opens the one that is tapped.
 * The channels come from the given account manager, else from the list already held by the run
 * info, else from a request; each way ends in ovrin_reOrderDatasource, whose sections are stored
 * in m_serviceListArray and followed by a table reload. The table callbacks read only that array,
 * and a tap passes its channel to openChannel. The texts prepared while grouping are used both by
 * the cells and by the phone link.
 */
#include "user/screens/customerservice/OVRINCustomeServiceListViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "ui/base/KitHooks.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/screens/customerservice/OVRINUserAgentViewControllerzqv.h"

#include <QPointer>

namespace service_list {

// Compared with u_type when the sections are built and when a channel is opened. The cell chooses
// its texts by the contactType string instead, so a new type needs an entry in the orders of
// ovrin_reOrderDatasource to appear, a case in openChannel to react, and a branch in
// setServiceModel if it has its own texts.
enum ServiceType : qint64 {
    kPhone = 1, kEmail = 2, kWhatsApp = 3, kMessenger = 4, kLine = 5, kSkype = 6, kZalo = 7, kLiveChat = 8,
    kOfficialGroup = 9, kAgent = 10
};

constexpr int kIcon = 48, kIconLeft = 13, kIconInset = 10, kNameGap = 10, kNameFont = 15, kPillGap = 6, kPillHeight = 20,
              kPillFont = 12, kPillInset = 10, kInfoGap = 3, kInfoRight = 25, kInfoFont = 12, kSectionGap = 10;
const QColor kPillText = UserColours().servicePillText;
const QColor kPillFill = UserColours().servicePillFill;

} // namespace service_list

using namespace service_list;

// ---- cell -------------------------------------------------------------------------------

void OVRINServiceListTableViewCellzqv::ovrin_onInitViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_iconImageView = new platform::ImageView;
    m_nameLabel = new platform::Label;
    m_nameLabel->setObjectName(QStringLiteral("serviceName"));
    m_nameLabel->setFont(platform::Fonts::system(kNameFont));
    m_nameLabel->setTextColor(theme.titleColor);
    m_infoLabel = new platform::Label;
    m_infoLabel->setObjectName(QStringLiteral("serviceInfo"));
    m_infoLabel->setFont(platform::Fonts::system(kInfoFont));
    m_infoLabel->setTextColor(theme.subTitleColor);
    m_rewardView = OVRINLabelzqv::labelWithInset(QMarginsF(kPillInset, 0, kPillInset, 0), QString(),
                                                kPillText,
                                                platform::Fonts::system(kPillFont, platform::FontWeight::Medium),
                                                Qt::AlignCenter);
    m_rewardView->setObjectName(QStringLiteral("rewardPill"));
    m_rewardView->setBackgroundColor(kPillFill);
    // Half the pill's height, 20 / 2 = 10, makes its ends full half circles; the clipping keeps
    // the fill inside them.
    m_rewardView->setCornerRadius(kPillHeight / 2.0);
    m_rewardView->setClipsToBounds(true);
    // The casts give the braced list a single element type. The views join the content view before
    // the constraints below tie them to it and to each other.
    for (QWidget* view : {static_cast<QWidget*>(m_iconImageView), static_cast<QWidget*>(m_nameLabel),
                          static_cast<QWidget*>(m_rewardView), static_cast<QWidget*>(m_infoLabel)})
        ovrin_add(contentView(), view);
    // The icon fills the row exactly: 10 above, 48 for the icon and 10 below make the 68 of
    // serviceRowHeight, so these values have to change together.
    ovrin_makeLayouts(m_iconImageView, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kIcon, kIcon));
        make.left().equalTo(contentView()).offset(kIconLeft);
        make.top().equalTo(contentView()).offset(kIconInset);
    });
    // The name takes the upper half of the icon, from 10 down to its centre at 34; the info text
    // starts 3 below that, at 37.
    ovrin_makeLayouts(m_nameLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_iconImageView).right).offset(kNameGap);
        make.top().equalTo(m_iconImageView);
        make.bottom().equalTo(platform::anchors(m_iconImageView).centerY);
    });
    ovrin_makeLayouts(m_rewardView, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(m_nameLabel).right).offset(kPillGap);
        make.centerY().equalTo(m_nameLabel);
        make.height().equalTo(kPillHeight);
    });
    ovrin_makeLayouts(m_infoLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_nameLabel);
        make.top().equalTo(platform::anchors(m_nameLabel).bottom).offset(kInfoGap);
        make.right().equalTo(contentView()).offset(-kInfoRight);
    });
}

// Fills a cell that may have shown another channel before, so icon, pill and both texts are set
// again on each call. Without the empty image, a channel that has no icon would keep the picture
// of the previous row.
void OVRINServiceListTableViewCellzqv::setServiceModel(const OVRINServiceModelzqv& model) {
    m_serviceModel = model;
    if (!model.icon.isEmpty())
        m_iconImageView->setImageUrl(QUrl(model.icon));
    else
        m_iconImageView->setImage(QImage());
    m_rewardView->setHidden(model.rewardMoney.isEmpty());
    // A reward of "5" reads "+$5". Both arguments are filled in one pass, so a "%1" inside the
    // reward would stay as it is. With no reward the text is a bare "+$", which the line above
    // keeps hidden.
    m_rewardView->setText(QStringLiteral("%1%2").arg(QStringLiteral("+$"), model.rewardMoney));
    const QString type = model.contactType;
    QString name;
    QString info;
    if (type == QLatin1String("AGENT")) {
        name = NSLocalizedString(QStringLiteral("User_Agent"));
        info = model.info;
    } else if (type == QLatin1String("OFFICIAL_GROUP")) {
        name = NSLocalizedString(QStringLiteral("Official_Group_Chat"));
        info = model.info;
    } else if (type == QLatin1String("LIVE_CHAT")) {
        name = NSLocalizedString(QStringLiteral("Service_Type_UDESK"));
        info = NSLocalizedString(QStringLiteral("Service_Info_OnlineConversation"));
    } else if (type == QLatin1String("PHONE") || type == QLatin1String("EMAIL")) {
        // The translation key is built from the type: "PHONE" looks up "Service_Type_PHONE", so
        // both keys have to exist under exactly these names.
        name = NSLocalizedString(QStringLiteral("Service_Type_") + type);
        info = model.info;
    } else {
        // The remaining types, such as the messaging apps, show the name that came with the
        // channel, and a general online-conversation text when they bring no info.
        name = model.contactTypeName;
        info = model.info.isEmpty() ? NSLocalizedString(QStringLiteral("Service_Info_OnlineConversation")) : model.info;
    }
    m_nameLabel->setText(name);
    m_infoLabel->setText(info);
}

// ---- page -------------------------------------------------------------------------------

OVRINCustomeServiceListViewControllerzqv::OVRINCustomeServiceListViewControllerzqv() = default;

void OVRINCustomeServiceListViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Setting_Service_Title")));
    ovrin_registeCellWithClass<OVRINServiceListTableViewCellzqv>(tableView());
    // Agent mode ends here even when the manager has no channels: the list then stays empty and
    // does not fall back to the general ones. The hidden-group flag is read while the sections are
    // built, so it has to be set before the page loads.
    if (m_userAgentInfo) {
        if (const auto& channels = m_userAgentInfo->u_contactInfo())
            m_serviceListArray = ovrin_reOrderDatasource(*channels, m_hiddenGroupFlag);
        tableView()->reloadData();
        return;
    }
    ovrin_getService();
}

// Uses the channels already known to the run info without a request or a loading view; only an
// empty list there leads to the network.
void OVRINCustomeServiceListViewControllerzqv::ovrin_getService() {
    const QList<OVRINServiceModelzqv> known = OVRINRunInfozqv::sharedManager().serviceListArray;
    if (!known.isEmpty()) {
        m_serviceListArray = ovrin_reOrderDatasource(known, m_hiddenGroupFlag);
        tableView()->reloadData();
        return;
    }
    ovrin_displayLoadingView(view());
    // Names the row type for the base list; rowAt in the answer has to ask for the same type.
    setRowModel<OVRINServiceModelzqv>();
    OVRINCommonNetService::getServieSupportListWithModelClass(
        OVRINModelClass::of<OVRINServiceModelzqv>(),
        platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            // Checked before anything on the page is touched, so a late answer to an older request
            // can't replace the state or rows of a newer one.
            if (!ticket.isCurrent())
                return;
            ovrin_handleResponseResult(result, std::function<void()>());
            if (!result.isSuccess())
                return; // the list's failed state is shown above
            // The rows are read from the base list only after ovrin_handleResponseResult has dealt
            // with the answer, then regrouped, as this page draws from its own sections.
            QList<OVRINServiceModelzqv> channels;
            for (qsizetype i = 0; i < dataSourceArray().size(); ++i)
                channels.append(rowAt<OVRINServiceModelzqv>(int(i)));
            m_serviceListArray = ovrin_reOrderDatasource(channels, m_hiddenGroupFlag);
            tableView()->reloadData();
        }));
}

// Walks three fixed type orders and takes at most one channel for each type, so the incoming order
// doesn't matter between types. Channels Zalo, phone, agent and a second Zalo give three sections:
// agent; phone; one Zalo. A type that is in none of the orders is left out.
QList<QList<OVRINServiceModelzqv>> OVRINCustomeServiceListViewControllerzqv::ovrin_reOrderDatasource(
    const QList<OVRINServiceModelzqv>& channels, bool hiddenGroup) {
    // The page's own copies carry the display texts; the shared channels keep the server's.
    QList<OVRINServiceModelzqv> copies = channels;
    for (OVRINServiceModelzqv& channel : copies) {
        // A plus sign is added only to a number with a dash and no plus yet: "84-123" becomes
        // "+84-123", while "123456" and "+84-123" stay unchanged.
        if (channel.u_type == kPhone && !channel.info.startsWith(QLatin1Char('+')) && channel.info.contains(QLatin1Char('-')))
            channel.info.prepend(QLatin1Char('+'));
        else if (channel.u_type == kAgent)
            channel.info.prepend(QStringLiteral("WhatsApp: "));
    }
    // Hiding the group only leaves its type out of the first order; the agent entry stays.
    QList<qint64> first{kAgent};
    if (!hiddenGroup)
        first.append(kOfficialGroup);
    const QList<QList<qint64>> orders{first, {kLiveChat, kPhone, kEmail}, {kMessenger, kLine, kWhatsApp, kZalo, kSkype}};
    QList<QList<OVRINServiceModelzqv>> sections;
    for (const QList<qint64>& order : orders) {
        QList<OVRINServiceModelzqv> section;
        for (qint64 type : order)
            if (const auto channel = service_links::firstOfType(copies, type))
                section.append(*channel);
        // Empty groups are dropped, so a section index does not identify a group: with neither
        // agent nor official group, section 0 holds live chat, phone and mail.
        if (!section.isEmpty())
            sections.append(section);
    }
    return sections;
}

int OVRINCustomeServiceListViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_serviceListArray.size()); }

int OVRINCustomeServiceListViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // value() gives an empty list for a section out of range, so the count is then 0.
    return int(m_serviceListArray.value(section).size());
}

double OVRINCustomeServiceListViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINServiceListTableViewCellzqv::serviceRowHeight();
}

double OVRINCustomeServiceListViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    // The gap belongs above each later section, so the first one starts flush with the top of the
    // table.
    return section == 0 ? 0 : kSectionGap;
}

QWidget* OVRINCustomeServiceListViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    auto* band = new platform::View;
    if (section > 0)
        band->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().darkBackgroundColor);
    return band;
}

platform::TableViewCell* OVRINCustomeServiceListViewControllerzqv::cellForRow(platform::TableView& table,
                                                                             const platform::IndexPath& path) {
    // The cast relies on viewDidLoad having registered this cell class; the same class has to be
    // named in both places.
    auto* cell = static_cast<OVRINServiceListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINServiceListTableViewCellzqv>()));
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    cell->setServiceModel(m_serviceListArray.value(path.section).value(path.row));
    return cell;
}

void OVRINCustomeServiceListViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // at() requires a valid index, unlike the value() calls above, so a path beyond the current
    // sections is dropped first.
    if (path.section >= m_serviceListArray.size() || path.row >= m_serviceListArray.at(path.section).size())
        return;
    openChannel(m_serviceListArray.at(path.section).at(path.row));
}

void OVRINCustomeServiceListViewControllerzqv::showServiceAlert(const QString& textKey) {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(textKey), {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_IKnow")), 1)});
    alert->showAlertViewStyleOnParentController(this);
}

// Acts on u_type alone. Phone and mail ask the device first and show an alert when nothing there
// can open the link; the other channels are handed on to a hook, a page or service_links.
void OVRINCustomeServiceListViewControllerzqv::openChannel(const OVRINServiceModelzqv& channel) {
    auto& apps = platform::ExternalApps::shared();
    switch (channel.u_type) {
    case kPhone: {
        // Uses the info as prepared for display, so "84-123" from the server is dialled as
        // "tel:+84-123". Any wording put before the number while grouping would end up in this
        // link too.
        const QUrl phone(QStringLiteral("tel:") + channel.info);
        if (apps.canOpenURL(phone))
            apps.openURL(phone);
        else
            showServiceAlert(QStringLiteral("Service_UnSupportPhone"));
        break;
    }
    case kEmail: {
        // The device's mail program, addressed to the channel; none set up: the alert.
        const QUrl mail(QStringLiteral("mailto:") + channel.info);
        if (apps.canOpenURL(mail))
            apps.openURL(mail);
        else
            showServiceAlert(QStringLiteral("Service_UnEmailDisable"));
        break;
    }
    case kLiveChat:
        KitHooks::presentLiveChat(channel.info);
        break;
    // The channel's info, which carries the "WhatsApp: " prefix for display, isn't used here: the
    // manager's page opens without it, and only when this page sits in a navigation controller.
    case kAgent: {
        auto page = std::make_shared<OVRINUserAgentViewControllerzqv>();
        if (platform::NavigationController* nav = navigationController())
            nav->pushViewController(page, true);
        break;
    }
    case kWhatsApp:
    case kMessenger:
    case kLine:
    case kSkype:
    case kZalo:
    case kOfficialGroup:
        // Nothing on the device takes the channel's links: the user is told so.
        service_links::openAppOrWeb(channel, this);
        break;
    // An unknown type does nothing. The page's own rows can't get here, since grouping keeps just
    // the types handled above, but openChannel is public and takes any channel.
    default:
        break;
    }
}
