#pragma once

#include "market/core/model/OVRINCategorySymbolModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/View.h"
#include "ui/pager/CategoryTitleView.h"

#include <QList>
#include <functional>

namespace platform {
class TapGestureRecognizer;
}

// The symbol switcher: a full-screen dimmed overlay with a panel along the left
// (direction 0) or right (direction 1) edge holding a search field, the category tabs
// (optionally after the watch list) and the chosen tab's symbols with live prices and a
// watch star. Choosing a row hands the symbol model to the select block and closes the
// panel; a tap on the backdrop closes it without a choice.
//
// The host makes it once, adds it to a parent that covers the screen (the key window, or
// the landscape page's view), which owns it from then on, sets its frame to the parent's
// bounds, and calls showPanel() each time the user asks for it:
//
//   auto* panel = OVRINQuotationChangeViewzqv::viewWithSymbolCode(code, false, 0, [](const OVRINSymbolModelPtr& s) {...});
//   window->addSubview(panel);
//   panel->setFrame(window->bounds());
//   panel->showPanel(currentCode);
//
// The symbol lists are copies, taken at creation, of the quotation manager's lists; their
// symbol models are the manager's own, so prices written here are seen everywhere.
class OVRINQuotationChangeViewzqv : public platform::View,
                                    public platform::TableViewDataSource,
                                    public platform::TableViewDelegate,
                                    public platform::TextFieldDelegate,
                                    public platform::GestureRecognizerDelegate,
                                    public CategoryTitleViewDelegate {
    Q_OBJECT
public:
    using SelectBlock = std::function<void(const OVRINSymbolModelPtr& symbol)>;
    // Which edge the panel lies along; any other value lies along the right edge but
    // never closes on a backdrop tap.
    enum Direction : quint64 { Left = 0, Right = 1 };

    OVRINQuotationChangeViewzqv(const QString& code, bool isLandspace, quint64 direction, bool showWatchList,
                                SelectBlock block, QWidget* parent = nullptr);
    ~OVRINQuotationChangeViewzqv() override;

    // A new hidden panel; the caller gives it a parent.
    static OVRINQuotationChangeViewzqv* viewWithSymbolCode(const QString& code, bool isLandspace, quint64 direction,
                                                           SelectBlock block);
    static OVRINQuotationChangeViewzqv* viewWithSymbolCode(const QString& code, bool isLandspace, quint64 direction,
                                                           bool showWatchList, SelectBlock block);

    // Opens the panel. With a code (not null) the tab and the scroll position move to the
    // code's row and that row is marked; a null code leaves them and marks nothing. The
    // search is reset either way.
    void showPanel(const QString& code);
    // Closes the panel (also after a choice and on a backdrop tap).
    void hidden();
    // Asks the back end for the prices of every listed symbol; run once at creation.
    void syncLatestPrice();

    QString code() const { return m_code; }
    bool isLandspace() const { return m_isLandspace; }
    bool showWatchList() const { return m_showWatchList; }
    quint64 direction() const { return m_direction; }
    double leftContainerWidth() const { return m_leftContainerWidth; }
    const QList<OVRINSymbolModelPtr>& watchList() const { return m_watchList; }
    const QList<OVRINCategorySymbolModelzqv>& categories() const { return m_categories; }
    const QList<OVRINSymbolModelPtr>& results() const { return m_results; }
    qint64 selectCategoryIndex() const { return m_selectCategoryIndex; }
    qint64 selectSymbolIndex() const { return m_selectSymbolIndex; }
    // Whether the panel stands at its shown place (false while hidden or closing).
    bool isPanelShown() const { return m_panelShown; }

    platform::View* leftContainer() const { return m_leftContainer; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::TextField* searchField() const { return m_searchField; }
    CategoryTitleView* categoryTitleView() const { return m_categoryTitleView; }
    platform::TableView* symbolTableView() const { return m_symbolTableView; }
    platform::TableView* resultTableView() const { return m_resultTableView; }
    platform::TapGestureRecognizer* backdropTap() const { return m_backdropTap; }

    // Table rows and choices.
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;
    // The search key searches as typing does, in any case; the keyboard stays up.
    bool shouldReturn(platform::TextField& field) override;
    // Backdrop taps begin only beside the panel.
    bool gestureShouldBegin(platform::GestureRecognizer& gesture) override;
    void didSelectedItemAtIndex(CategoryTitleView& view, int index) override;

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    // Finds the code's tab and row (the last category listing it wins); a code found
    // nowhere leaves both indices.
    void locateCode(const QString& code);
    // The symbols of the shown tab.
    const QList<OVRINSymbolModelPtr>& tabSymbols() const;
    void search(const QString& text, Qt::CaseSensitivity sensitivity);
    QRect panelFrame(bool shown) const;

    QString m_code;
    bool m_isLandspace = false;
    bool m_showWatchList = false;
    quint64 m_direction = Left;
    SelectBlock m_block;
    double m_leftContainerWidth = 0;
    QList<OVRINSymbolModelPtr> m_watchList;
    QList<OVRINCategorySymbolModelzqv> m_categories;
    QList<OVRINSymbolModelPtr> m_results;
    qint64 m_selectCategoryIndex = 0;
    qint64 m_selectSymbolIndex = 0;
    bool m_panelShown = false;

    platform::View* m_leftContainer = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::TextField* m_searchField = nullptr;
    CategoryTitleView* m_categoryTitleView = nullptr;
    platform::View* m_tabSeparator = nullptr;
    platform::TableView* m_symbolTableView = nullptr;
    platform::TableView* m_resultTableView = nullptr;
    platform::TapGestureRecognizer* m_backdropTap = nullptr;
};
