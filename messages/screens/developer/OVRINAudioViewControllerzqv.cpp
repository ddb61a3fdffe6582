/*
 * Shows a one-section menu and pushes the screen that belongs to the tapped row. A tap goes from
 * didSelectRow to openRow, which makes the controller and gives it to the navigation controller.
 * Titles and screens are linked by row number alone, so a change in the order of m_titles needs
 * the same change in openRow.
 */
#include "messages/screens/developer/OVRINAudioViewControllerzqv.h"

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "messages/screens/developer/OVRINChatContactsViewControllerzqv.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessagePagerViewControllerzqv.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"

#include <QLabel>

namespace {
const QString kDeveloperMenuCell = QStringLiteral("DeveloperMenu");
const QString kGroupSettingsScreen = QStringLiteral("OVRINChatGroupSettingViewControllerzqv");
} // namespace

// Row 0 reads "contacts", row 1 "group settings" and row 2 "message page", matching the branches
// of openRow.
OVRINAudioViewControllerzqv::OVRINAudioViewControllerzqv()
    : m_titles{QStringLiteral("通讯录"), QStringLiteral("群设置"), QStringLiteral("消息页面")} {}

int OVRINAudioViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINAudioViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_titles.size()); }

platform::TableViewCell* OVRINAudioViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kDeveloperMenuCell);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, kDeveloperMenuCell);
    // value() yields an empty string for a row outside the list, where at() would assert.
    cell->textLabel()->setText(m_titles.value(path.row));
    return cell;
}

void OVRINAudioViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    openRow(path.row);
}

void OVRINAudioViewControllerzqv::openRow(int row) {
    platform::NavigationController* navigation = navigationController();
    // Checked first, so that no screen is built when there is nothing to push it onto.
    if (!navigation)
        return;
    platform::ViewController::Ptr next;
    if (row == 0) {
        next = std::make_shared<OVRINChatContactsViewControllerzqv>();
    } else if (row == 1) {
        // Made by its registered name, so this source needs no header of that class. Ownership
        // moves from the unique_ptr to the shared Ptr; an empty result stays empty and the check
        // below pushes nothing.
        std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(kGroupSettingsScreen);
        next = platform::ViewController::Ptr(made.release());
    } else if (row == 2) {
        next = std::make_shared<OVRINMessagePagerViewControllerzqv>();
    }
    if (next)
        navigation->pushViewController(next, true);
}
