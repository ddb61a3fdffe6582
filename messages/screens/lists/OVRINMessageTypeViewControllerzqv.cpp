/*
 * Binds a two-section table to the live category rows of MessageCentreState. Each run of the
 * binding filters those rows through types() and hands them over as the table's data. Section 0
 * takes nothing from that array: its count is looked up in the shared state while its cell is
 * filled, because types() drops the notice row. Section 1 maps row numbers straight to array
 * indexes, in cellForRow() as in openRow(), so both must keep the same order. Tapping changes no
 * count here; it only opens a link.
 */
#include "messages/screens/lists/OVRINMessageTypeViewControllerzqv.h"

#include "services/router/OVRINRouterzqv.h"
#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+Base64.h"
#include "messages/core/center/MessageCentreState.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "ui/base/LiveBinding.h"
#include "ui/state/UIView+PageLoad.h"

#include <QLabel>

namespace {
const QString kTypeRowCell = QStringLiteral("MessageTypeRow");
constexpr int kTypeBadgeHeight = 12, kTypeBadgeFont = 10, kTypeBadgeRight = 10, kTypeRowFont = 15, kTypeBadgePadding = 8;

// The badge of a row: the count on red, hidden below 1.
platform::Button* typeBadgeOf(platform::TableViewCell& cell) {
    // Cells are reused, so the badge is looked up by object name and built only on a cell's first
    // use. Without the lookup each reuse would stack another badge on the cell. The corner radius
    // is half the height, 12 / 2 = 6, which gives round ends.
    auto* badge = cell.contentView()->findChild<platform::Button*>(QStringLiteral("typeRowBadge"));
    if (!badge) {
        badge = new platform::Button(cell.contentView());
        badge->setObjectName(QStringLiteral("typeRowBadge"));
        badge->setUserInteractionEnabled(false);
        badge->setFont(platform::Fonts::system(kTypeBadgeFont));
        badge->setTitleColor(Qt::white);
        badge->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().redColor);
        badge->setCornerRadius(kTypeBadgeHeight / 2.0);
    }
    return badge;
}
} // namespace

OVRINMessageTypeViewControllerzqv::OVRINMessageTypeViewControllerzqv() { setRowModel<OVRINMessageTypeModelzqv>(); }

// Returns a filtered copy in the state's order. The notice type is left out because it has its own
// fixed row in section 0 and would otherwise appear twice.
QList<OVRINMessageTypeModelzqv> OVRINMessageTypeViewControllerzqv::types() const {
    QList<OVRINMessageTypeModelzqv> out;
    for (const OVRINMessageTypeModelzqv& type : MessageCentreState::shared().types().value())
        if (type.typeCode != OVRINMessageTypeModelzqv::kCodeNotice)
            out.append(type);
    return out;
}

// Gives 0 when the state holds no notice row, for instance before any rows have arrived, and the
// badge is then hidden.
qint64 OVRINMessageTypeViewControllerzqv::noticeUnreadCount() const {
    const std::optional<OVRINMessageTypeModelzqv> notice = MessageCentreState::shared().typeRow(OVRINMessageTypeModelzqv::kCodeNotice);
    return notice ? notice->unreadCount : 0;
}

// The three values go in through one arg() call, which replaces the placeholders in a single pass.
// With chained calls, a "%20" in an already encoded name could be taken for a placeholder.
QString OVRINMessageTypeViewControllerzqv::typeLink(const OVRINMessageTypeModelzqv& type) {
    return QStringLiteral("%1?msgType=%2&typeDesc=%3")
        .arg(OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/message/list")),
             qj_stringByURLEncode(type.typeCode), qj_stringByURLEncode(type.typeDesc));
}

qint64 OVRINMessageTypeViewControllerzqv::unreadCountOf(const OVRINResponseResultzqv& result) {
    if (!result.isSuccess())
        return 0;
    const QJsonValue data = result.responseJson();
    // A count sent as a number counts as much as one sent as text.
    if (data.isDouble())
        return qint64(data.toDouble());
    // Text that is not a whole number gives 0, since toLongLong() returns 0 when it cannot parse:
    // "12" gives 12, "abc" gives 0.
    if (data.isString())
        return data.toString().toLongLong();
    return 0;
}

void OVRINMessageTypeViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Message_Title")));
    platform::TableView* table = tableView();
    table->registerCell(kTypeRowCell, [] {
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, kTypeRowCell);
    });
    table->setObjectName(QStringLiteral("messageTypeList"));
    OVRINAnalyticszqv::logEvent(QStringLiteral("view_messages"));
    ovrin_displayLoadingView(table);
    // The rows are the message centre's category rows, read again each time the page appears.
    auto* live = new LiveBinding(*this);
    // The callback does not keep a copy of the rows; it reads the shared state anew at each run,
    // so the value shown and the filtered list come from the same moment.
    live->show(MessageCentreState::shared().types(), [this] {
        const LiveValue<MessageCentreState::TypeRows>& rows = MessageCentreState::shared().types();
        // Each row is wrapped in std::any as an OVRINMessageTypeModelzqv, the type the constructor
        // names as row model and rowAt() asks for. All three must change together.
        QList<std::any> shown;
        for (const OVRINMessageTypeModelzqv& type : types())
            shown.append(type);
        ovrin_showLiveRows(rows, std::move(shown), {}, {});
    });
}

int OVRINMessageTypeViewControllerzqv::numberOfSections(platform::TableView&) { return 2; }

// The announcements row is there even while the array is empty; only section 1 depends on the
// loaded types.
int OVRINMessageTypeViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return section == 0 ? 1 : int(dataSourceArray().size());
}

platform::TableViewCell* OVRINMessageTypeViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kTypeRowCell, path);
    cell->setAccessoryType(platform::TableViewCell::AccessoryType::DisclosureIndicator);
    cell->textLabel()->setFont(platform::Fonts::system(kTypeRowFont));
    const bool notice = path.section == 0;
    // The notice test must come before rowAt(): in section 0 the row number is no index into the
    // array, which may be empty.
    const qint64 count = notice ? noticeUnreadCount() : rowAt<OVRINMessageTypeModelzqv>(path.row).unreadCount;
    cell->textLabel()->setText(notice ? NSLocalizedString(QStringLiteral("Message_Type_Announcement"))
                                      : rowAt<OVRINMessageTypeModelzqv>(path.row).typeDesc);
    platform::Button* badge = typeBadgeOf(*cell);
    badge->setTitle(QString::number(count));
    badge->setHidden(count < 1);
    badge->sizeToFit();
    // The badge is measured after its title is set, then placed by hand from the content view's
    // current size. With a fitted width of 14, the badge is 14 + 8 = 22 wide; in a content view
    // 320 wide and 44 high it sits at x = 320 - 10 - 22 = 288 and y = (44 - 12) / 2 = 16.
    const int width = badge->width() + kTypeBadgePadding;
    badge->setGeometry(QRect(cell->contentView()->width() - kTypeBadgeRight - width,
                             (cell->contentView()->height() - kTypeBadgeHeight) / 2, width, kTypeBadgeHeight));
    return cell;
}

void OVRINMessageTypeViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    openRow(path);
}

// Callers other than the table can use this too, so a row of section 1 is checked against the
// array and a path outside it does nothing. Section 0 ignores the row number.
void OVRINMessageTypeViewControllerzqv::openRow(const platform::IndexPath& path) {
    // The list opened reads its messages, which the server takes as read: the counts follow
    // from the message centre.
    if (path.section == 0)
        OVRINRouterzqv::openURLString(
            OVRINRouterzqv::urlWithScheme(QStringLiteral("tradix"), QStringLiteral("qvx"), QStringLiteral("/message/notice")), this);
    else if (path.row >= 0 && path.row < dataSourceArray().size())
        OVRINRouterzqv::openURLString(typeLink(rowAt<OVRINMessageTypeModelzqv>(path.row)), this);
}
