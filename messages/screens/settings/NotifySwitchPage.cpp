/*
 * Shows a table of server-held switches, grouped in sections, and sends each change back. types()
 * flattens the sections into one list, and m_results holds the states in that same order, so an
 * index into one is an index into the other. The page first asks for all states, and its switches
 * stay disabled until a successful answer sets m_loaded. After that a flipped switch goes through
 * ovrin_updateSwitchWithType, which sends one change at a time and reloads the table with the
 * outcome.
 */
#include "messages/screens/settings/NotifySwitchPage.h"

#include "config/ConfigRequests.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINCommonSwitchManagerzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "messages/screens/settings/SettingsMetrics.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QLabel>

using namespace settings_metrics;

NotifySwitchPage::NotifySwitchPage(QString titleKey, QList<Section> sections, double rowHeight)
    : m_titleKey(std::move(titleKey)), m_sections(std::move(sections)), m_rowHeight(rowHeight) {}

// The order, section by section and row by row, is what ties a type to its place in m_results.
// With sections of two and three rows, the second row of the second section has index 3.
QList<quint64> NotifySwitchPage::types() const {
    QList<quint64> out;
    for (const Section& section : m_sections)
        for (const Row& row : section.rows)
            out.append(row.type);
    return out;
}

// The request comes last, once the table is able to show its rows in their disabled state.
void NotifySwitchPage::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(m_titleKey));
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINItemSwitchTableViewCellzqv>(table);
    table->setObjectName(QStringLiteral("switchTable"));
    table->setRowHeight(m_rowHeight);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    ovrin_request();
}

void NotifySwitchPage::ovrin_request() {
    // The states come from the server each time the page opens; until they have, the rows
    // show that they are loading rather than a state the user might take for real.
    QStringList keys;
    for (quint64 type : types())
        keys.append(OVRINCommonSwitchResultModelzqv::keyForType(type));
    ovrin_displayLoadingView(view());
    ConfigRequests::shared().getCommonSwitchWithTypes(keys, platform::guarded(this, [this](const ConfigAnswer& answer) {
        ovrin_dismissLoadingView(view());
        // On failure m_loaded is left alone, so after a failed first request the switches stay
        // disabled and show no state as if it were known.
        if (answer.code != 200) {
            showHUDMessage(view(), answer.message.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error")) : answer.message);
            return;
        }
        // Emptied and refilled in the order of types(), one entry for each type, so repeated
        // requests do not make the list grow.
        m_results.clear();
        for (quint64 type : types()) {
            const bool on = enabelForKey(answer, OVRINCommonSwitchResultModelzqv::keyForType(type));
            m_results.append(on);
            // Passes the state on to the manager's own model where there is one, so that later
            // comparisons there start from the server's answer.
            if (OVRINCommonSwitchResultModelzqv* model = OVRINCommonSwitchManagerzqv::modelForType(type))
                model->on = on;
        }
        m_loaded = true;
        tableView()->reloadData();
    }));
}

// False for a type that is not on this page and for one whose state has not arrived yet.
bool NotifySwitchPage::enableForType(quint64 type) const {
    const qsizetype index = types().indexOf(type);
    return index >= 0 && index < m_results.size() && m_results.at(index);
}

// Turns the flat index back into a section and a row by subtracting the size of each section
// passed. With sections of two and three rows, index 3 is not below 2, becomes 1, and gives row 1
// of section 1. An unknown type starts at -1, skips the loop and yields null.
OVRINItemSwitchTableViewCellzqv* NotifySwitchPage::cellForType(quint64 type) const {
    int flat = int(types().indexOf(type));
    for (int s = 0; s < m_sections.size() && flat >= 0; ++s) {
        if (flat < m_sections[s].rows.size())
            return dynamic_cast<OVRINItemSwitchTableViewCellzqv*>(
                const_cast<NotifySwitchPage*>(this)->tableView()->cellForRow(platform::IndexPath{s, flat}));
        flat -= int(m_sections[s].rows.size());
    }
    return nullptr;
}

// Ignores unknown types, changes before the states are loaded and changes while another is being
// sent. The check of m_loaded also ensures that m_results has an entry at index.
void NotifySwitchPage::ovrin_updateSwitchWithType(quint64 type, bool enable) {
    const qsizetype index = types().indexOf(type);
    if (index < 0 || !m_loaded || m_sending)
        return;
    // The manager already holds this state, so it is only noted here; nothing is sent and
    // switchChanged() is not called.
    if (OVRINCommonSwitchManagerzqv::switchForType(type) == enable) {
        m_results[index] = enable;
        return;
    }
    m_sending = true;
    showHUDLoading(view());
    OVRINCommonSwitchManagerzqv::ovrin_updateSwitchForType(type, enable, platform::guarded(this, [this, type, index, enable] {
        dismissHUDLoading(view());
        m_sending = false;
        // The callback carries no result, so success is read from the manager: the change was
        // taken if it now reports the requested state.
        const bool taken = OVRINCommonSwitchManagerzqv::switchForType(type) == enable;
        // The manager showed the server's message; the switch goes back to the state kept.
        m_results[index] = taken ? enable : !enable;
        // The reload sets the switches from m_results, which also turns a refused one back.
        // switchChanged() follows only for a change that was taken.
        tableView()->reloadData();
        if (taken)
            switchChanged();
    }));
}

int NotifySwitchPage::numberOfSections(platform::TableView&) { return int(m_sections.size()); }

// value() gives an empty section for an index out of range, hence 0 rows.
int NotifySwitchPage::numberOfRows(platform::TableView&, int section) { return int(m_sections.value(section).rows.size()); }

platform::TableViewCell* NotifySwitchPage::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINItemSwitchTableViewCellzqv>(table, path);
    const Row row = m_sections.at(path.section).rows.at(path.row);
    cell->textLabel()->setText(NSLocalizedString(row.titleKey));
    cell->aSwitch->setOn(enableForType(row.type));
    cell->aSwitch->setEnabled(m_loaded);
    cell->aSwitch->setAlpha(m_loaded ? 1.0 : kLoadingAlpha);
    // Replaced each time the cell is filled, so a reused cell reports the type of the row it shows
    // now.
    cell->onSwitchValueChangeBlock = platform::guarded(this, [this, type = row.type](bool on) {
        ovrin_updateSwitchWithType(type, on);
    });
    return cell;
}

// A section without a title key gets no header height.
double NotifySwitchPage::heightForHeader(platform::TableView&, int section) {
    return m_sections.value(section).titleKey.isEmpty() ? 0 : kSectionHeaderHeight;
}

QWidget* NotifySwitchPage::viewForHeader(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    setOvrin_background(header, theme.lightBackgroundColor);
    platform::Label* label = ovrin_createLabelWithText(NSLocalizedString(m_sections.value(section).titleKey),
                                                       platform::Fonts::system(kSectionFont), theme.lightTitleColor, Qt::AlignLeft);
    label->setGeometry(QRect(kSectionLeft, 0, 300, kSectionHeaderHeight));
    label->setObjectName(QStringLiteral("switchSection"));
    ovrin_add(header, label);
    return header;
}
