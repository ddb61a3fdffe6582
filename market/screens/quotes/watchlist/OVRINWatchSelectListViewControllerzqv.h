#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "ui/pager/OVRINCommonPagerChildViewControllerzqv.h"

#include <functional>

// One category page of the add-to-watch-list screen: the category's symbols, each with its
// star.
class OVRINWatchSelectListViewControllerzqv : public OVRINCommonPagerChildViewControllerzqv {
    Q_OBJECT
public:
    explicit OVRINWatchSelectListViewControllerzqv(const QString& categoryCode);

    QString categoryCode() const { return m_categoryCode; }
    const QList<OVRINSymbolModelPtr>& symbols() const { return m_symbols; }

    // Watches (or stops watching) the symbol through the quotation manager; signed out it
    // fails at once and opens the sign-in page. When the answer comes, every row of the
    // table in sight that shows the symbol shows the state the manager then holds (the
    // asked one after a success, the previous one after a refusal), whatever the table
    // was reloaded with meanwhile. `done` gets whether the change was saved.
    static void ovrin_chanegWatchStatus(platform::TableView* table, const OVRINSymbolModelPtr& model, bool watch,
                                        std::function<void(bool saved)> done = {});

    // Draws every row's star again from the manager's watch list (a star given in the
    // search results while this page lay under them).
    void reloadStars();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

protected:
    void viewDidLoad() override;

private:
    QString m_categoryCode;
    QList<OVRINSymbolModelPtr> m_symbols;
};
