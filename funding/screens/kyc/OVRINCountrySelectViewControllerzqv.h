#pragma once

#include "config/OVRINRegionModelzqv.h"
#include "ui/input/CountryPickerPage.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <functional>

namespace platform {
class TableView;
class TextField;
class View;
} // namespace platform

// Picks a country or region with its international dialling code: the user's recent picks
// above the server's full list, and a search over names and dialling codes shown in a
// result list laid over the main one. A pick from the full list or the results joins the
// recent picks (kept per user, newest first, bounded); every pick calls `selectBlock` and
// pops the page. Phone inputs open it by its registered name (CountryPickerPage).
class OVRINCountrySelectViewControllerzqv : public OVRINBaseTableViewControllerzqv, public CountryPickerPage {
    Q_OBJECT
public:
    OVRINCountrySelectViewControllerzqv();

    SelectBlock selectBlock;
    void setSelectBlock(SelectBlock block) override { selectBlock = std::move(block); }

    void ovrin_getRegionList();
    // The search field's edit: shows or hides the result list.
    void ovrin_fieldValueChanged(const QString& text);
    bool isResultTableView(const platform::TableView& table) const;

    const QList<OVRINRegionModelzqv>& cacheSelectArray() const { return m_cacheSelectArray; }
    const QList<OVRINRegionModelzqv>& resultArray() const { return m_resultArray; }
    QList<OVRINRegionModelzqv> serverRegions();
    platform::TableView* resultTableView() const { return m_resultTableView; }
    platform::TextField* searchField() const { return m_searchField; }

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;
    void viewWillDisappear(bool animated) override;

private:
    void pick(const OVRINRegionModelzqv& region, bool fromRecent);

    QList<OVRINRegionModelzqv> m_cacheSelectArray;
    QList<OVRINRegionModelzqv> m_resultArray;
    QString m_searchText;
    QPointer<platform::TableView> m_resultTableView;
    QPointer<platform::TextField> m_searchField;
};
