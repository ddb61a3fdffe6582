#pragma once

#include "services/router/OVRINRouteParameters.h"
#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/TextField.h"
#include "ui/base/OVRINBaseViewControllerzqv.h"
#include "ui/pager/OVRINCommonPagerViewControllerzqv.h"

#include <QList>
#include <QPointer>
#include <optional>

class OVRINWatchSelectListViewControllerzqv;
namespace platform {
class Label;
} // namespace platform

// The category pages of the add-to-watch-list screen, under their title bar.
class OVRINWatchSelectPagerzqv : public OVRINCommonPagerViewControllerzqv {
public:
    explicit OVRINWatchSelectPagerzqv(const QList<OVRINCategorySymbolModelzqv>& categories);
    void handlePagerDatas() override;
    std::shared_ptr<OVRINWatchSelectListViewControllerzqv> page(int index) const;

private:
    QList<OVRINCategorySymbolModelzqv> m_categories;
};

// The screen on which the user picks symbols for the watch list: a search bar over one
// page per market category. Opened as the search (the quote tab's search button, the link
// with "search=true") the field takes the keyboard as the screen first appears, so that
// what the user types goes into the search; opened by the watch list's Add it starts on
// the pages without the keyboard. Once the field holds text, the results
// cover the pages, with a line saying so when nothing matches. Every row's star
// watches the symbol or stops watching it at once (the quotation manager saves the whole
// list); a tap on a row opens the symbol's page. Cancel ends a search, or leaves the
// screen when none is under way.
class OVRINWatchSelectViewControllerzqv : public OVRINBaseViewControllerzqv,
                                          public platform::TextFieldDelegate,
                                          public platform::TableViewDataSource,
                                          public platform::TableViewDelegate {
    Q_OBJECT
public:
    // Set by the search link: the field takes the keyboard when the screen first appears.
    bool startsSearching = false;
    OVRIN_ROUTE_PARAMETERS(OVRINWatchSelectViewControllerzqv, OVRIN_FIELD_KEY(startsSearching, "search"))

    // One symbol of one category, as the search looks at it.
    struct SearchRecord {
        QString categoryCode;
        QString categoryName;
        QString symbolCode;
        QString desc;
    };

    OVRINWatchSelectViewControllerzqv();
    ~OVRINWatchSelectViewControllerzqv() override;

    // The records matching every word of the text (spaces and tabs trimmed at both ends,
    // words split at single spaces; a word matches when one of the four fields contains
    // it, ignoring case), in index order; none for an empty text.
    static std::optional<QList<SearchRecord>> ovrin_filterWithString(const QString& text, const QList<SearchRecord>& records);
    static QList<SearchRecord> searchIndex(const QList<OVRINCategorySymbolModelzqv>& categories);

    platform::TextField* searchField() const { return m_searchField; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::TableView* resultTableView() const { return m_resultTableView; }
    const QList<SearchRecord>& symbolArray() const { return m_symbolArray; }
    const QList<OVRINSymbolModelPtr>& searchResultArray() const { return m_searchResultArray; }
    QString searchText() const { return m_searchText; }
    OVRINWatchSelectPagerzqv* pager() const { return m_pager.get(); }
    // The line shown over the results when the search text matches no symbol.
    platform::Label* noResultsLabel() const { return m_noResultsLabel; }

    // Runs the search for the text, as an edit of the field does.
    void ovrin_searchTextChanged(const QString& text);
    void ovrin_cancel();

    bool shouldBeginEditing(platform::TextField& field) override;
    bool shouldReturn(platform::TextField& field) override;

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

    bool ovrin_qzr_navigationBarHidden() const override { return true; }

protected:
    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;

private:
    void ovrin_setupSearchField();
    // Shows the results while the field holds text, and the no-results line over them when
    // that text matches nothing.
    void showResultsState();
    void ovrin_onInitCategory();
    void ovrin_onInitContentView(const QList<OVRINCategorySymbolModelzqv>& categories);
    void ovrin_setupResultTableView();

    QPointer<platform::TextField> m_searchField;
    QPointer<platform::Button> m_cancelButton;
    QPointer<platform::TableView> m_resultTableView;
    QPointer<platform::Label> m_noResultsLabel;
    bool m_focusedOnce = false;
    std::shared_ptr<OVRINWatchSelectPagerzqv> m_pager;
    QList<SearchRecord> m_symbolArray;
    QList<OVRINSymbolModelPtr> m_searchResultArray;
    QString m_searchText;
};
