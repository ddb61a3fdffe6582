/*
 * Shows a fixed set of sample contacts, grouped under their first letters, and opens the
 * conversation screen when one is tapped. viewDidLoad fills m_sections once, and the table
 * callbacks then read their counts, titles and names from it. The screen is made by name through
 * the type registry.
 */
#include "messages/screens/developer/OVRINChatContactsViewControllerzqv.h"

#include "chat/core/service/OVRINChatConversationScreen.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Label.h"

#include <QLabel>

OVRINChatContactsViewControllerzqv::OVRINChatContactsViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {}

void OVRINChatContactsViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    // The sections have to be filled before reloadData(), since the table's questions about rows
    // and headers are answered from them.
    ovrin_handleDataas();
    tableView()->reloadData();
}

void OVRINChatContactsViewControllerzqv::ovrin_handleDataas() {
    // Emptied first, so that a second call rebuilds the sections instead of appending them twice.
    m_sections.clear();
    const QStringList samples{QStringLiteral("Apple"),  QStringLiteral("Amber"),  QStringLiteral("Bond"),   QStringLiteral("Bear"),
                              QStringLiteral("Candle"), QStringLiteral("Chart"),  QStringLiteral("Delta"),  QStringLiteral("Dollar")};
    // Takes the samples in pairs and titles each section with the first letter of the pair's first
    // name: i = 0 gives "A" with Apple and Amber, i = 6 gives "D" with Delta and Dollar. Names
    // sharing a letter must therefore stand side by side, and the list needs an even length, as a
    // last single name would be left out.
    for (int i = 0; i + 1 < samples.size(); i += 2)
        m_sections.append({samples.at(i).left(1), {samples.at(i), samples.at(i + 1)}});
    m_sections.append({QStringLiteral("#"), {QStringLiteral("123"), QStringLiteral("456")}});
}

int OVRINChatContactsViewControllerzqv::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

int OVRINChatContactsViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    // A section outside the list counts as having no rows, so at() is never reached with a bad
    // index.
    return section >= 0 && section < m_sections.size() ? int(m_sections.at(section).list.size()) : 0;
}

platform::TableViewCell* OVRINChatContactsViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    static const QString kContactCell = QStringLiteral("cell");
    platform::TableViewCell* cell = table.dequeueReusableCell(kContactCell);
    if (!cell)
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, kContactCell);
    cell->textLabel()->setText(m_sections.value(path.section).list.value(path.row));
    return cell;
}

double OVRINChatContactsViewControllerzqv::heightForHeader(platform::TableView&, int) { return 20; }

QWidget* OVRINChatContactsViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    auto* label = new platform::Label;
    // The two leading spaces set the title in from the edge.
    label->setText(QStringLiteral("  ") + m_sections.value(section).sectionTitle);
    return label;
}

void OVRINChatContactsViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    std::unique_ptr<platform::ViewController> made =
        platform::TypeRegistry::shared().create<platform::ViewController>(kChatConversationScreenName);
    // release() runs only once both the screen and a navigation controller exist; otherwise the
    // unique_ptr still owns the screen and destroys it on return.
    if (made && navigationController())
        navigationController()->pushViewController(platform::ViewController::Ptr(made.release()), true);
}
