/*
 * Turns a list of sections of row models into a table of rounded cards. A page hands its rows to
 * setSections, which reloads the table; the data source methods then read m_sections, and the
 * row's kind picks the cell class and the height. Kinds without a case of their own go to
 * headerCell and headerHeight, which a page can override together. Taps and switch changes travel
 * back through the callbacks stored in the row, and tapRowTitled and flipSwitchTitled run those
 * same callbacks without a touch.
 */
#include "chat/screens/groups/ChatSettingsPage.h"

#include "chat/screens/groups/GroupMetrics.h"
#include "chat/screens/groups/OVRINChatSettingCellszqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/view/View.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "ui/list/OVRINSwitchzqv.h"
#include "ui/list/UITableView+Register.h"

using namespace chat_group_metrics;
using Kind = OVRINChatSettingCellModelzqv::Kind;

ChatSettingsPage::ChatSettingsPage() : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Plain) {}

QColor ChatSettingsPage::pageColor() const { return kPage; }

void ChatSettingsPage::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    // Each class that cellForRow dequeues by cellID must be registered here first; a new row kind
    // needs its cell added to this list as well as a case in cellForRow and heightForRow.
    ovrin_registeCellWithClass<OVRINChatSettingIndicatorCellzqv>(table);
    ovrin_registeCellWithClass<OVRINChatSettingSwitchCellzqv>(table);
    ovrin_registeCellWithClass<OVRINChatSettingDeleteCellzqv>(table);
    ovrin_registeCellWithClass<OVRINChatSettingImageTitleCellzqv>(table);
    ovrin_registeCellWithClass<OVRINChatSettingAvatarCellzqv>(table);
    ovrin_registeCellWithClass<OVRINChatGroupMemberInfoNormalCellzqv>(table);
    ovrin_registeCellWithClass<OVRINChatGroupMemberInfoCellzqv>(table);
    view()->setBackgroundColor(pageColor());
    table->setBackgroundColor(pageColor());
    table->setSeparatorInset(QMargins(kSeparatorInset, 0, kSeparatorInset, 0));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().chat.hairline);
    table->setContentInset(QMarginsF(0, kTableTopInset, 0, 0));
}

// May be called before the view is loaded: the sections are then only stored. The old rows are
// replaced, so pointers obtained earlier from rowTitled no longer hold.
void ChatSettingsPage::setSections(ChatSettingSections sections) {
    m_sections = std::move(sections);
    if (isViewLoaded() && tableView())
        tableView()->reloadData();
}

// Searches section by section and returns the first match, so with a repeated title the later row
// cannot be reached. The pointer refers into m_sections and lasts until the next setSections.
const OVRINChatSettingCellModelzqv* ChatSettingsPage::rowTitled(const QString& title) const {
    for (const auto& section : m_sections)
        for (const auto& row : section)
            if (row.title == title)
                return &row;
    return nullptr;
}

bool ChatSettingsPage::tapRowTitled(const QString& title) {
    const OVRINChatSettingCellModelzqv* row = rowTitled(title);
    if (!row || !row->block)
        return false;
    // The callback is copied before it runs because it may call setSections, which would destroy
    // the row and the function object stored in it. flipSwitchTitled and didSelectRow copy for the
    // same reason.
    const auto block = row->block;
    block();
    return true;
}

// Passes the new value to the row's callback only; neither the stored row nor a visible switch is
// changed here. Returns false when the row is missing or has no switch callback.
bool ChatSettingsPage::flipSwitchTitled(const QString& title, bool on) {
    const OVRINChatSettingCellModelzqv* row = rowTitled(title);
    if (!row || !row->switchBlock)
        return false;
    const auto block = row->switchBlock;
    block(on);
    return true;
}

int ChatSettingsPage::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int ChatSettingsPage::numberOfRows(platform::TableView&, int section) {
    return section < m_sections.size() ? int(m_sections.at(section).size()) : 0;
}

platform::TableViewCell* ChatSettingsPage::headerCell(platform::TableView& table, const OVRINChatSettingCellModelzqv&) {
    return table.dequeueReusableCell(cellID<OVRINChatSettingAvatarCellzqv>());
}

double ChatSettingsPage::headerHeight(const OVRINChatSettingCellModelzqv&) const { return kAvatarRowHeight; }

platform::TableViewCell* ChatSettingsPage::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINChatSettingCellModelzqv& row = m_sections.at(path.section).at(path.row);
    platform::TableViewCell* cell = nullptr;
    switch (row.type) {
    case Kind::Indicator: {
        auto* c = static_cast<OVRINChatSettingIndicatorCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatSettingIndicatorCellzqv>()));
        c->setModel(row);
        cell = c;
        break;
    }
    case Kind::Switch: {
        auto* c = static_cast<OVRINChatSettingSwitchCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatSettingSwitchCellzqv>()));
        c->setModel(row);
        // Set on every pass, even when the row's callback is empty, so that a reused cell does not
        // call the one of its former row.
        c->onSwitchValueChangeBlock = row.switchBlock;
        cell = c;
        break;
    }
    case Kind::Delete: {
        auto* c = static_cast<OVRINChatSettingDeleteCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatSettingDeleteCellzqv>()));
        c->setModel(row);
        cell = c;
        break;
    }
    case Kind::ImageTitle: {
        auto* c = static_cast<OVRINChatSettingImageTitleCellzqv*>(table.dequeueReusableCell(cellID<OVRINChatSettingImageTitleCellzqv>()));
        c->setModel(row);
        cell = c;
        break;
    }
    // Every other kind belongs to the concrete page; heightForRow has to send the same kinds to
    // headerHeight.
    default:
        cell = headerCell(table, row);
        break;
    }
    // Cells that are not cards fail the cast and keep their own shape and background.
    if (auto* card = qobject_cast<ChatSettingCardCell*>(cell)) {
        const int count = int(m_sections.at(path.section).size());
        // In a section of three rows, row 0 gets the top corners, row 1 none and row 2 the bottom
        // ones; a single row meets both tests and gets all four. Zero is passed on too, which
        // clears the corners a reused cell had before.
        unsigned corners = 0;
        if (path.row == 0)
            corners |= unsigned(platform::Corner::TopLeft) | unsigned(platform::Corner::TopRight);
        if (path.row == count - 1)
            corners |= unsigned(platform::Corner::BottomLeft) | unsigned(platform::Corner::BottomRight);
        card->setCardCorners(corners);
        card->setBackgroundColor(pageColor());
        card->contentView()->setBackgroundColor(pageColor());
    }
    return cell;
}

double ChatSettingsPage::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    const OVRINChatSettingCellModelzqv& row = m_sections.at(path.section).at(path.row);
    switch (row.type) {
    case Kind::Indicator:
    case Kind::Switch:
    case Kind::Delete:
    case Kind::ImageTitle:
        return kRowHeight;
    default:
        return headerHeight(row);
    }
}

double ChatSettingsPage::heightForFooter(platform::TableView&, int) { return kSectionGap; }

QWidget* ChatSettingsPage::viewForFooter(platform::TableView&, int) {
    auto* gap = new platform::View;
    gap->resize(int(qj_shorterSide()), kSectionGap);
    gap->setBackgroundColor(pageColor());
    return gap;
}

// The path is checked against the current sections before the row is read, so a tap on a row that
// has since gone does nothing.
void ChatSettingsPage::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    if (path.section >= m_sections.size() || path.row >= m_sections.at(path.section).size())
        return;
    const auto block = m_sections.at(path.section).at(path.row).block;
    if (block)
        block();
}
