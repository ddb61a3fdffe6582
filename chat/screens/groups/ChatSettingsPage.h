#pragma once

// The base of the chat settings pages: a grouped list of rounded cards built from
// settings rows. It keeps the sections, maps each row kind to its cell and height, rounds
// the first and last row of every section, leaves a 12-point gap after each section and
// runs a row's tap callback. Pages build the rows and supply the cells of their own
// header kinds.

#include "chat/core/model/OVRINChatSettingCellModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class ChatSettingsPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    ChatSettingsPage();

    const ChatSettingSections& sections() const { return m_sections; }
    // The row with that title, or none.
    const OVRINChatSettingCellModelzqv* rowTitled(const QString& title) const;
    // Runs the tap of the row with that title, or flips its switch as a tap on it would.
    bool tapRowTitled(const QString& title);
    bool flipSwitchTitled(const QString& title, bool on);

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForFooter(platform::TableView& table, int section) override;
    QWidget* viewForFooter(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void setSections(ChatSettingSections sections);
    // The cell and height of the page's own kinds (0, 4, 5, 6, 7).
    virtual platform::TableViewCell* headerCell(platform::TableView& table, const OVRINChatSettingCellModelzqv& row);
    virtual double headerHeight(const OVRINChatSettingCellModelzqv& row) const;
    // The page background behind the cards.
    virtual QColor pageColor() const;

private:
    ChatSettingSections m_sections;
};
