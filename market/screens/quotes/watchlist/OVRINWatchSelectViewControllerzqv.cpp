/*
 * Runs the add-to-watch-list screen, with category pages under a search field and a results table
 * that covers them while text is entered. The categories come from the quotation manager, at once
 * if it holds them and otherwise after a sync, and feed both the pager and a flat index of search
 * records. Each edit filters that index into m_searchResultArray, reloads the table and lets
 * showResultsState decide what is visible. The search field has to be built first because the
 * pages, the results and the no-results line are all anchored to its lower edge.
 */
#include "market/screens/quotes/watchlist/OVRINWatchSelectViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectListTableViewCellzqv.h"
#include "market/screens/quotes/watchlist/OVRINWatchSelectListViewControllerzqv.h"
#include "market/screens/quotes/watchlist/WatchListMetrics.h"
#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/UITableView+Register.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"

namespace {
namespace add_metrics = watch_list_metrics::add_screen;
} // namespace

// ---- category pager --------------------------------------------------------------------------

OVRINWatchSelectPagerzqv::OVRINWatchSelectPagerzqv(const QList<OVRINCategorySymbolModelzqv>& categories)
    : m_categories(categories) {}

// Titles and pages are appended in pairs, so the same index in titleArray and childArray means the
// same category. Each page gets only the category code and looks up its own symbols when its view
// loads.
void OVRINWatchSelectPagerzqv::handlePagerDatas() {
    OVRINCommonPagerViewControllerzqv::handlePagerDatas();
    for (const OVRINCategorySymbolModelzqv& category : std::as_const(m_categories)) {
        titleArray.append(category.categoryName);
        childArray.append(std::make_shared<OVRINWatchSelectListViewControllerzqv>(category.categoryCode));
    }
}

// Returns null for an index outside the list, or when the child there is of another type.
std::shared_ptr<OVRINWatchSelectListViewControllerzqv> OVRINWatchSelectPagerzqv::page(int index) const {
    return std::dynamic_pointer_cast<OVRINWatchSelectListViewControllerzqv>(childArray.value(index));
}

// ---- screen ----------------------------------------------------------------------------------

OVRINWatchSelectViewControllerzqv::OVRINWatchSelectViewControllerzqv() { setPrefersNavigationBarHidden(true); }

OVRINWatchSelectViewControllerzqv::~OVRINWatchSelectViewControllerzqv() = default;

// Flattens the categories into one record per symbol and category, keeping their order. A symbol
// listed in two categories gives two records and so can appear twice in the results. Null symbols
// are skipped.
QList<OVRINWatchSelectViewControllerzqv::SearchRecord>
OVRINWatchSelectViewControllerzqv::searchIndex(const QList<OVRINCategorySymbolModelzqv>& categories) {
    QList<SearchRecord> records;
    auto text = [](const QString& value) { return value.isNull() ? QStringLiteral("") : value; };
    for (const OVRINCategorySymbolModelzqv& category : categories)
        for (const OVRINSymbolModelPtr& symbol : category.symbolList)
            if (symbol)
                records.append({text(category.categoryCode), text(category.categoryName), text(symbol->symbolCode),
                                text(symbol->desc)});
    return records;
}

std::optional<QList<OVRINWatchSelectViewControllerzqv::SearchRecord>>
OVRINWatchSelectViewControllerzqv::ovrin_filterWithString(const QString& text, const QList<SearchRecord>& records) {
    // No value means there is no search at all, while an empty list means a search that matched
    // nothing.
    if (text.isEmpty())
        return std::nullopt;
    qsizetype from = 0;
    qsizetype to = text.size();
    auto blank = [](QChar c) { return c == u' ' || c == u'\t'; };
    // For " eur usd" followed by a tab, nine characters in all, `from` stops at 1 and `to` at 8,
    // which leaves the seven characters "eur usd".
    while (from < to && blank(text.at(from)))
        ++from;
    while (to > from && blank(text.at(to - 1)))
        --to;
    const QString trimmed = text.mid(from, to - from);
    // Text made only of blanks gives no words, and all_of over no words is true, so every record
    // matches. Two spaces between words give an empty word, which any field contains, so it does
    // not narrow the result.
    const QStringList words = trimmed.isEmpty() ? QStringList{} : trimmed.split(u' ');
    QList<SearchRecord> matches;
    for (const SearchRecord& record : records) {
        // Each word may match in a different field: one can be found in the category name and the
        // next in the symbol code. For "eur usd" the code "EURUSD" matches both words.
        const bool all = std::all_of(words.begin(), words.end(), [&record](const QString& word) {
            return record.categoryCode.contains(word, Qt::CaseInsensitive) ||
                   record.categoryName.contains(word, Qt::CaseInsensitive) ||
                   record.symbolCode.contains(word, Qt::CaseInsensitive) || record.desc.contains(word, Qt::CaseInsensitive);
        });
        if (all)
            matches.append(record);
    }
    return matches;
}

void OVRINWatchSelectViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    // This index is empty when the manager has no categories yet. The sync callback in
    // ovrin_onInitCategory then builds it again.
    m_symbolArray = searchIndex(OVRINQuotationManagerzqv::sharedInstance().categorySymbolList());
    ovrin_setupSearchField();
    // Comes after the search field, whose lower edge the pages are anchored to, and before the
    // results table, which is added last and so starts above pages built at once.
    ovrin_onInitCategory();
    ovrin_setupResultTableView();
}

void OVRINWatchSelectViewControllerzqv::ovrin_setupSearchField() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(add_metrics::kBarTop);
    m_cancelButton = createButtonWithText(NSLocalizedString(QStringLiteral("Btn_Cancel")), theme.titleColor,
                                          platform::Fonts::system(add_metrics::kFieldFont));
    m_cancelButton->setObjectName(QStringLiteral("watchSelectCancel"));
    // The button must take its natural size before its width is read, because that width, plus
    // some extra, becomes a fixed constraint below. The width therefore follows the translated
    // title.
    m_cancelButton->sizeToFit();
    const double cancelWidth = m_cancelButton->width() + add_metrics::kCancelExtraWidth;
    m_cancelButton->addAction(platform::ControlEvent::TouchUpInside, [this] { ovrin_cancel(); });

    m_searchField = new platform::TextField;
    m_searchField->setObjectName(QStringLiteral("watchSelectSearch"));
    makeBorder(m_searchField, theme.separatorColor, 1, add_metrics::kFieldCorner);
    m_searchField->setTextColor(theme.titleColor);
    m_searchField->setFont(platform::Fonts::system(add_metrics::kFieldFont));
    platform::TextAttributes placeholder;
    placeholder.foregroundColor = theme.subTitleColor;
    placeholder.font = platform::Fonts::system(add_metrics::kFieldFont);
    m_searchField->setAttributedPlaceholder(
        platform::AttributedString(NSLocalizedString(QStringLiteral("Market_Search_PlaceHolder")), placeholder));
    // The icon sits inset in a box of its own, so the box and not the image sets the space the
    // icon takes in the field.
    auto* iconBox = new platform::View;
    iconBox->setFrame(QRect(0, 0, int(add_metrics::kIconBox), int(add_metrics::kIconBox)));
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_search")));
    icon->setFrame(QRect(int(add_metrics::kIconInset), int(add_metrics::kIconInset), int(add_metrics::kIcon), int(add_metrics::kIcon)));
    ovrin_add(iconBox, icon);
    m_searchField->setLeftView(iconBox);
    m_searchField->setLeftViewMode(platform::FieldViewMode::Always);
    m_searchField->setReturnKeyType(platform::ReturnKeyType::Search);
    // As delegate the screen decides what happens when editing begins and when Return is pressed.
    // The text itself arrives through the EditingChanged action below.
    m_searchField->setDelegate(this);
    m_searchField->addAction(platform::ControlEvent::EditingChanged,
                             [this] { ovrin_searchTextChanged(m_searchField->text()); });

    ovrin_add(view(), m_cancelButton);
    ovrin_add(view(), m_searchField);
    ovrin_makeLayouts(m_cancelButton, [top, cancelWidth](platform::ConstraintMaker& make) {
        make.top().equalTo(top);
        make.right().equalTo(0);
        make.height().equalTo(add_metrics::kBarHeight);
        make.width().equalTo(cancelWidth);
    });
    ovrin_makeLayouts(m_searchField, [this, top](platform::ConstraintMaker& make) {
        make.top().equalTo(top);
        make.left().equalTo(add_metrics::kFieldLeft);
        // The field ends where the cancel button begins, so a longer button title makes the field
        // narrower.
        make.right().equalTo(platform::anchors(m_cancelButton).left).offset(add_metrics::kFieldGap);
        make.height().equalTo(add_metrics::kBarHeight);
    });
}

void OVRINWatchSelectViewControllerzqv::ovrin_onInitCategory() {
    OVRINQuotationManagerzqv& manager = OVRINQuotationManagerzqv::sharedInstance();
    // With categories at hand the pages are built within viewDidLoad. Otherwise the screen shows
    // just the search bar until the sync answers.
    if (!manager.categorySymbolList().isEmpty()) {
        ovrin_onInitContentView(manager.categorySymbolList());
        return;
    }
    manager.ovrin_syncMarketSymbolListOnCompletionBlock(
        platform::guarded(this, [this](const QList<OVRINCategorySymbolModelzqv>& categories) {
            // Replaces the index made in viewDidLoad, which had no categories to work from.
            // Without this, searches would go on finding nothing after the pages appear.
            m_symbolArray = searchIndex(categories);
            ovrin_onInitContentView(categories);
        }));
}

void OVRINWatchSelectViewControllerzqv::ovrin_onInitContentView(const QList<OVRINCategorySymbolModelzqv>& categories) {
    // The pager is built at most once. An empty list builds none and leaves m_pager null, so code
    // that uses the pager has to check for that.
    if (m_pager || categories.isEmpty())
        return;
    m_pager = std::make_shared<OVRINWatchSelectPagerzqv>(categories);
    addChildViewController(m_pager);
    platform::View* pages = m_pager->view();
    ovrin_add(view(), pages);
    ovrin_makeLayouts(pages, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_searchField).bottom);
        make.left().right().bottom().equalTo(0);
    });
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (CategoryTitleView* bar = m_pager->categoryView()) {
        bar->setTitleColor(theme.subTitleColor);
        bar->setTitleSelectedColor(theme.themeAuxiliaryColor);
        bar->setTitleFont(platform::Fonts::system(add_metrics::kTitleFont, platform::FontWeight::Medium));
        bar->setTitleSelectedFont(platform::Fonts::system(add_metrics::kTitleFont, platform::FontWeight::Bold));
        bar->setAverageCellSpacingEnabled(false);
        bar->reloadData();
    }
    if (platform::View* line = m_pager->line())
        line->setHidden(true);
    // The results, while shown, cover the pages.
    if (m_resultTableView)
        m_resultTableView->raise();
}

void OVRINWatchSelectViewControllerzqv::ovrin_setupResultTableView() {
    m_resultTableView = new platform::TableView;
    m_resultTableView->setObjectName(QStringLiteral("watchSelectResults"));
    m_resultTableView->setBackgroundColor(Qt::white);
    m_resultTableView->setTableFooterView(new platform::View);
    // cellForRow casts dequeued cells to this class without a check, so the two must name the same
    // one.
    ovrin_registeCellWithClass<OVRINWatchSelectListTableViewCellzqv>(m_resultTableView);
    m_resultTableView->setDataSource(this);
    m_resultTableView->setDelegate(this);
    // Starts hidden because no text has been entered. From here on showResultsState alone changes
    // the visibility of the table and the label.
    m_resultTableView->setHidden(true);
    ovrin_add(view(), m_resultTableView);
    // Takes the same area as the pages, from the field's lower edge to the bottom of the screen,
    // so it covers them completely.
    ovrin_makeLayouts(m_resultTableView, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_searchField).bottom);
        make.left().right().bottom().equalTo(0);
    });

    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_noResultsLabel = new platform::Label;
    m_noResultsLabel->setObjectName(QStringLiteral("watchSelectNoResults"));
    m_noResultsLabel->setText(NSLocalizedString(QStringLiteral("Market_Search_No_Results")));
    m_noResultsLabel->setTextColor(theme.subTitleColor);
    m_noResultsLabel->setFont(platform::Fonts::system(add_metrics::kFieldFont));
    m_noResultsLabel->setTextAlignment(Qt::AlignCenter);
    m_noResultsLabel->setNumberOfLines(0);
    m_noResultsLabel->setHidden(true);
    ovrin_add(view(), m_noResultsLabel);
    ovrin_makeLayouts(m_noResultsLabel, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_searchField).bottom).offset(add_metrics::kNoResultsTop);
        make.left().right().equalTo(view()).inset(add_metrics::kFieldLeft);
    });
}

void OVRINWatchSelectViewControllerzqv::viewDidAppear(bool animated) {
    OVRINBaseViewControllerzqv::viewDidAppear(animated);
    // Opened as the search, the first appearance puts the caret in the field: typing goes
    // into the search.
    if (!startsSearching || m_focusedOnce || !m_searchField)
        return;
    // The method runs again each time the screen comes back into sight, for example from a
    // symbol's page. The flag keeps the keyboard from opening again then.
    m_focusedOnce = true;
    m_searchField->becomeFirstResponder();
}

// Works only from m_searchText and m_searchResultArray, not from the field, so callers must update
// both first. With no text the table and the label are hidden; with "eur" and two matches only the
// table shows; with text and no matches both show.
void OVRINWatchSelectViewControllerzqv::showResultsState() {
    if (!m_resultTableView)
        return;
    const bool searching = !m_searchText.isEmpty();
    m_resultTableView->setHidden(!searching);
    if (searching)
        m_resultTableView->raise();
    if (m_noResultsLabel) {
        m_noResultsLabel->setHidden(!searching || !m_searchResultArray.isEmpty());
        // Raised after the table, otherwise the table would cover the line.
        m_noResultsLabel->raise();
    }
}

void OVRINWatchSelectViewControllerzqv::ovrin_searchTextChanged(const QString& text) {
    // Stored before the reload below because cellForRow reads it to highlight the matches.
    m_searchText = text;
    m_searchResultArray.clear();
    // Without a value the array stays empty, as cleared above, and showResultsState brings the
    // pages back.
    if (const auto records = ovrin_filterWithString(m_searchText, m_symbolArray)) {
        for (const SearchRecord& record : *records) {
            // The result rows get new models that hold just the code and description from the
            // index. These are also what a tap on a result passes to the detail page and to the
            // watch request.
            auto symbol = std::make_shared<OVRINSymbolModelzqv>();
            symbol->symbolCode = record.symbolCode;
            symbol->desc = record.desc;
            m_searchResultArray.append(symbol);
        }
    }
    // The array is complete by now, as numberOfRows and cellForRow read it during the reload.
    if (m_resultTableView)
        m_resultTableView->reloadData();
    showResultsState();
}

void OVRINWatchSelectViewControllerzqv::ovrin_cancel() {
    // A hidden results table means no search is in sight, so Cancel leaves the screen. The first
    // press during a search thus ends the search, and a second one goes back.
    if (!m_resultTableView || m_resultTableView->isHidden()) {
        if (platform::NavigationController* navigation = navigationController())
            navigation->popViewController(true);
        return;
    }
    m_searchField->setText(QString());
    // The stored text and results are reset here along with the field, since the calls below read
    // them. Left as they were, the table would stay over the pages.
    m_searchText = QString();
    m_searchResultArray.clear();
    m_resultTableView->reloadData();
    showResultsState();
    m_searchField->resignFirstResponder();
    // The pages come back into sight with the stars given in the results.
    if (m_pager)
        for (const platform::ViewController::Ptr& child : m_pager->childArray)
            if (auto* page = dynamic_cast<OVRINWatchSelectListViewControllerzqv*>(child.get()))
                page->reloadStars();
}

bool OVRINWatchSelectViewControllerzqv::shouldBeginEditing(platform::TextField&) {
    // The results come back over the pages when the field still holds a search; an empty
    // field leaves the pages in sight until the user types.
    showResultsState();
    // Editing is always allowed; the hook is used only to refresh what is visible.
    return true;
}

// The search has already run on each edit, so Return has nothing to start and just closes the
// keyboard.
bool OVRINWatchSelectViewControllerzqv::shouldReturn(platform::TextField& field) {
    field.resignFirstResponder();
    return true;
}

int OVRINWatchSelectViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINWatchSelectViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_searchResultArray.size()); }

platform::TableViewCell* OVRINWatchSelectViewControllerzqv::cellForRow(platform::TableView& table,
                                                                       const platform::IndexPath& path) {
    auto* row = static_cast<OVRINWatchSelectListTableViewCellzqv*>(
        table.dequeueReusableCell(cellID<OVRINWatchSelectListTableViewCellzqv>(), path));
    const OVRINSymbolModelPtr model = m_searchResultArray.value(path.row);
    // A non-null text makes the cell take its highlighting branch, unlike on the category pages,
    // which pass no search text.
    row->setSymbolModel(model, model && OVRINQuotationManagerzqv::sharedInstance().isWatchedWithSymbolCode(model->symbolCode),
                        m_searchText.isNull() ? QStringLiteral("") : m_searchText);
    // Set again each time the row is filled, so a reused row replaces the earlier block. The
    // symbol comes as an argument from the row and need not be captured.
    row->selectBlock = [table = &table](const OVRINSymbolModelPtr& symbol, bool watch) {
        // The inner callback keeps its own shared pointer to the symbol, because a further
        // keystroke clears m_searchResultArray while the request may still be running. It can use
        // the symbol without a check, as the row calls selectBlock only with a model.
        OVRINWatchSelectListViewControllerzqv::ovrin_chanegWatchStatus(table, symbol, watch, [symbol, watch](bool saved) {
            OVRINAnalyticszqv::logEvent(QStringLiteral("watch_select"),
                                        {{QStringLiteral("symbolId"), symbol->symbolCode.isNull() ? QStringLiteral("") : symbol->symbolCode},
                                         {QStringLiteral("symbolName"), symbol->desc.isNull() ? QStringLiteral("") : symbol->desc},
                                         {QStringLiteral("isAdd"), watch && saved}});
        });
    };
    return row;
}

double OVRINWatchSelectViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return add_metrics::kRowHeight;
}

void OVRINWatchSelectViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Clears the selection at once, so the row is not still marked when the user returns from the
    // symbol's page.
    table.deselectRow(path, false);
    // A row outside the current results gives a null model, and then no page opens.
    if (const OVRINSymbolModelPtr model = m_searchResultArray.value(path.row))
        OVRINQuotationUtilzqv::pushQuotationDetailWithSymbol(model.get());
}
