/*
 * Runs a side panel over a dimmed backdrop in which the user picks a symbol by category tab or by
 * search. The constructor takes the lists from the quotation manager, builds the views hidden and
 * asks for fresh prices; showPanel then slides the panel in and hidden() slides it out. The tab
 * index selects the list that tabSymbols returns, and a search fills m_results, shown in a second
 * table. One set of callbacks serves both tables and tells them apart by address. Picking a row
 * calls the select block and closes the panel.
 */
#include "market/screens/symbol/OVRINQuotationChangeViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "market/screens/symbol/OVRINQuotationChangeCellzqv.h"
#include "market/screens/symbol/OVRINQuotationChangeSectionHeaderzqv.h"
#include "market/screens/symbol/SymbolPanelMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Animator.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/list/UITableView+Register.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/state/UIView+Hud.h"

#include <QEasingCurve>

namespace switch_m = switcher_metrics;

OVRINQuotationChangeViewzqv::OVRINQuotationChangeViewzqv(const QString& code, bool isLandspace, quint64 direction,
                                                         bool showWatchList, SelectBlock block, QWidget* parent)
    : platform::View(parent),
      m_code(code),
      m_isLandspace(isLandspace),
      m_showWatchList(showWatchList),
      m_direction(direction),
      m_block(std::move(block)) {
    // The order matters: locateCode and the tab titles need the lists, and the price reply reloads
    // a table that ovrin_setupViews makes. The lists are taken here once; showPanel does not fetch
    // them again.
    const OVRINQuotationManagerzqv& manager = OVRINQuotationManagerzqv::sharedInstance();
    m_watchList = manager.watchList();
    m_categories = manager.categorySymbolList();
    if (!code.isEmpty())
        locateCode(code);
    ovrin_setupViews();
    syncLatestPrice();
}

OVRINQuotationChangeViewzqv::~OVRINQuotationChangeViewzqv() = default;

OVRINQuotationChangeViewzqv* OVRINQuotationChangeViewzqv::viewWithSymbolCode(const QString& code, bool isLandspace,
                                                                           quint64 direction, SelectBlock block) {
    // Without a watch list tab, tab 0 is the first category.
    return viewWithSymbolCode(code, isLandspace, direction, false, std::move(block));
}

OVRINQuotationChangeViewzqv* OVRINQuotationChangeViewzqv::viewWithSymbolCode(const QString& code, bool isLandspace,
                                                                           quint64 direction, bool showWatchList,
                                                                           SelectBlock block) {
    return new OVRINQuotationChangeViewzqv(code, isLandspace, direction, showWatchList, std::move(block));
}

void OVRINQuotationChangeViewzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QColor dim = Qt::black;
    // The transparency sits in the backdrop's colour, not in the view's alpha, which would make
    // the panel inside it see-through as well.
    dim.setAlphaF(switch_m::kBackdropAlpha);
    setBackgroundColor(dim);
    setHidden(true);

    const double shorter = qj_shorterSide();
    // In portrait the panel shrinks in proportion on screens narrower than the design width: at
    // half of kDesignWidth it is half of kPanelWidth. At exactly kDesignWidth the formula gives
    // kPanelWidth, so it meets the fixed width without a jump.
    if (m_isLandspace)
        m_leftContainerWidth = ZQHDeviceInfo::safeAreaTopAdapter(switch_m::kPanelWidth);
    else
        m_leftContainerWidth = shorter > switch_m::kDesignWidth ? switch_m::kPanelWidth : shorter * switch_m::kPanelWidth / switch_m::kDesignWidth;

    m_leftContainer = new platform::View(this);
    m_leftContainer->setObjectName(QStringLiteral("leftContainer"));
    m_leftContainer->setBackgroundColor(theme.backgroundColor);

    m_titleLabel = new platform::Label(NSLocalizedString(QStringLiteral("Deal_Change_Symbol")), m_leftContainer);
    m_titleLabel->setFont(platform::Fonts::system(switch_m::kTitleFont, platform::FontWeight::Semibold));
    m_titleLabel->setTextColor(theme.titleColor);

    m_searchField = new platform::TextField(m_leftContainer);
    m_searchField->setObjectName(QStringLiteral("searchField"));
    m_searchField->setBorder(theme.separatorHeight, theme.separatorColor);
    m_searchField->setCornerRadius(switch_m::kSearchRadius);
    m_searchField->setFont(platform::Fonts::system(switch_m::kSearchFont));
    m_searchField->setTextColor(theme.titleColor);
    platform::TextAttributes placeholder;
    placeholder.withFont(platform::Fonts::system(switch_m::kSearchFont)).withColor(theme.subTitleColor);
    m_searchField->setAttributedPlaceholder(
        platform::AttributedString(NSLocalizedString(QStringLiteral("Market_Search_PlaceHolder")), placeholder));
    m_searchField->setReturnKeyType(platform::ReturnKeyType::Search);
    // The box is larger than the icon so that the icon keeps its margin inside the field.
    auto* searchBox = new platform::View;
    searchBox->resize(switch_m::kSearchIconBox, switch_m::kSearchHeight);
    auto* searchIcon = new platform::ImageView(
        platform::Images::tinted(platform::Images::named(QStringLiteral("ovrin_image_search_1")),
                                 OVRINThemeManagerzqv::sharedManager().market.switcherSearchIcon),
        searchBox);
    searchIcon->setFrame(QRect(switch_m::kSearchIconInset, switch_m::kSearchIconInset, switch_m::kSearchIcon, switch_m::kSearchIcon));
    m_searchField->setLeftView(searchBox);
    m_searchField->setLeftViewMode(platform::FieldViewMode::Always);
    m_searchField->setDelegate(this);
    m_searchField->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] {
                                 search(m_searchField->text(), Qt::CaseInsensitive);
                             })));

    m_categoryTitleView = new CategoryTitleView(m_leftContainer);
    m_categoryTitleView->setObjectName(QStringLiteral("categoryTitleView"));
    m_categoryTitleView->setBackgroundColor(theme.backgroundColor);
    m_categoryTitleView->collectionView()->setBackgroundColor(theme.backgroundColor);
    // The panel waits off screen while hidden: its lists must not take that for a safe-area
    // inset.
    m_categoryTitleView->collectionView()->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
    m_categoryTitleView->setTitleColor(theme.lightTitleColor);
    m_categoryTitleView->setTitleSelectedColor(theme.titleColor);
    const QFont tabFont = platform::Fonts::system(switch_m::kTabFont, platform::FontWeight::Medium);
    m_categoryTitleView->setTitleFont(tabFont);
    m_categoryTitleView->setTitleSelectedFont(tabFont);
    auto* indicator = new CategoryIndicatorLineView;
    indicator->setIndicatorColor(theme.titleColor);
    indicator->setIndicatorWidth(switch_m::kIndicatorWidth);
    indicator->setIndicatorHeight(switch_m::kIndicatorHeight);
    indicator->setCornerRadius(switch_m::kIndicatorHeight / 2.0);
    m_categoryTitleView->setIndicators({indicator});
    QStringList titles;
    // The order of the titles defines the tab index. A watch list tab moves each category up by
    // one, and locateCode and tabSymbols apply the same shift, so all three must change together.
    if (m_showWatchList)
        titles.append(NSLocalizedString(QStringLiteral("Market_WatchList")));
    // A null name still gets an empty title; leaving it out would shift the tabs after it against
    // m_categories.
    for (const OVRINCategorySymbolModelzqv& category : m_categories)
        titles.append(category.categoryName.isNull() ? QStringLiteral("") : category.categoryName);
    m_categoryTitleView->setTitles(titles);
    m_categoryTitleView->reloadData();
    // Set only after the reload, so the reload cannot call didSelectedItemAtIndex, which needs the
    // symbol table made further down.
    m_categoryTitleView->setDelegate(this);
    m_tabSeparator = new platform::View(m_categoryTitleView);
    m_tabSeparator->setBackgroundColor(theme.separatorColor_new);

    // Both tables get the same cell and header classes, because cellForRow casts to that cell type
    // for either one.
    auto makeTable = [&](const char* name) {
        auto* table = new platform::TableView(platform::TableView::Style::Grouped, m_leftContainer);
        table->setObjectName(QLatin1String(name));
        table->setBackgroundColor(theme.backgroundColor);
        table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
        table->setRowHeight(switch_m::kRowHeight);
        table->setContentInsetAdjustmentBehavior(platform::ScrollView::ContentInsetAdjustment::Never);
        ovrin_registeCellWithClass<OVRINQuotationChangeCellzqv>(table);
        ovrin_registeHeaderFooterWithClass<OVRINQuotationChangeSectionHeaderzqv>(table);
        table->setDataSource(this);
        table->setDelegate(this);
        return table;
    };
    m_symbolTableView = makeTable("symbolTableView");
    // Made after the symbol table and the tabs, so it lies above them and covers both when shown.
    m_resultTableView = makeTable("resultTableView");
    m_resultTableView->setHidden(true);

    // The recognizer sits on the whole view, panel included; gestureShouldBegin keeps taps on the
    // panel from closing it.
    m_backdropTap = new platform::TapGestureRecognizer(this);
    m_backdropTap->setDelegate(this);
    ::addAction(m_backdropTap, platform::guarded(this, [this] { hidden(); }));
}

// Gives the panel's place at rest and at either end of the slide. In a view 400 wide with a panel
// of 300, Left goes from x = -300 to 0 and the other side from 400 to 100.
QRect OVRINQuotationChangeViewzqv::panelFrame(bool shown) const {
    const int panelWidth = int(std::lround(m_leftContainerWidth));
    int x = 0;
    if (m_direction == Left)
        x = shown ? 0 : -panelWidth;
    else
        x = shown ? width() - panelWidth : width();
    return QRect(x, 0, panelWidth, height());
}

void OVRINQuotationChangeViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    // Setting the frame during a slide would make the panel jump to its end position. The pass is
    // skipped instead, and the animation's completion asks for a new one.
    if (!m_leftContainer || platform::Animator::isAnimating(m_leftContainer))
        return;
    m_leftContainer->setFrame(panelFrame(m_panelShown));
    const int panelWidth = m_leftContainer->width();
    // The safe-area adjustment goes to the left inset in landscape and to the top in portrait.
    const int titleLeft = int(m_isLandspace ? ZQHDeviceInfo::safeAreaTopAdapter(switch_m::kInset) : switch_m::kInset);
    const int titleTop = int(m_isLandspace ? switch_m::kTitleTop : ZQHDeviceInfo::safeAreaTopAdapter(switch_m::kTitleTop));
    m_titleLabel->setFrame(QRect(titleLeft, titleTop, panelWidth - titleLeft - switch_m::kInset, switch_m::kTitleHeight));
    const int searchTop = titleTop + switch_m::kTitleHeight + switch_m::kSearchTop;
    m_searchField->setFrame(QRect(titleLeft, searchTop, panelWidth - switch_m::kInset - titleLeft, switch_m::kSearchHeight));
    const int tabsTop = searchTop + switch_m::kSearchHeight + switch_m::kTabsTop;
    // In portrait this is 0 and the tabs span the panel; in landscape it is just what the adapter
    // added to the inset.
    const int tabsLeft = titleLeft - switch_m::kInset;
    m_categoryTitleView->setFrame(QRect(tabsLeft, tabsTop, panelWidth - tabsLeft, switch_m::kTabsHeight));
    // A hairline height such as 0.33 rounds to 0, so the line is held at 1 or more.
    const int line = qMax(1, int(std::lround(OVRINThemeManagerzqv::sharedManager().separatorHeight)));
    m_tabSeparator->setFrame(QRect(0, switch_m::kTabsHeight - line, m_categoryTitleView->width(), line));
    const int listTop = tabsTop + switch_m::kTabsHeight;
    m_symbolTableView->setFrame(QRect(0, listTop, panelWidth, height() - listTop));
    // Starts at the tabs, not below them, since results come from all categories.
    m_resultTableView->setFrame(QRect(0, tabsTop, panelWidth, height() - tabsTop));
}

// Turns a symbol code into a tab and a row by searching the categories; the watch list is not
// searched. If the code is not found, both indexes keep their earlier values.
void OVRINQuotationChangeViewzqv::locateCode(const QString& code) {
    for (qsizetype category = 0; category < m_categories.size(); ++category) {
        const QList<OVRINSymbolModelPtr>& symbols = m_categories.at(category).symbolList;
        for (qsizetype row = 0; row < symbols.size(); ++row)
            if (symbols.at(row) && symbols.at(row)->symbolCode == code) {
                // With the watch list tab shown, category 2 is tab 3; without it, tab 2.
                m_selectCategoryIndex = category + (m_showWatchList ? 1 : 0);
                m_selectSymbolIndex = row;
                break;
            }
    }
}

const QList<OVRINSymbolModelPtr>& OVRINQuotationChangeViewzqv::tabSymbols() const {
    // The method returns a reference, so an index without a category needs a list that outlives
    // the call.
    static const QList<OVRINSymbolModelPtr> kNoSymbols;
    if (m_showWatchList && m_selectCategoryIndex == 0)
        return m_watchList;
    // Undoes the shift made in locateCode: with a watch list, tab 1 is category 0. The range check
    // also covers an empty category list.
    const qint64 category = m_selectCategoryIndex - (m_showWatchList ? 1 : 0);
    if (category < 0 || category >= m_categories.size())
        return kNoSymbols;
    return m_categories.at(category).symbolList;
}

void OVRINQuotationChangeViewzqv::syncLatestPrice() {
    // A code found in two categories is sent twice. Watch list codes are not added, so a watched
    // symbol gets a price from the reply only if its code is also in a category.
    QStringList codes;
    for (const OVRINCategorySymbolModelzqv& category : m_categories)
        for (const OVRINSymbolModelPtr& symbol : category.symbolList)
            if (symbol)
                codes.append(symbol->symbolCode);
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        codes.join(QLatin1Char(',')), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                UIViewHud::showHUDMessage(result.responseMessage);
                return;
            }
            // The pointer leads into the reply's data, so apply is run only inside this callback
            // and must not be kept for later.
            const auto* prices = result.responseDataAs<QList<OVRINSymbolModelzqv>>();
            if (!prices)
                return;
            auto apply = [prices](const OVRINSymbolModelPtr& symbol) {
                if (!symbol)
                    return;
                // The first price with the same code is taken. A symbol that the reply does not
                // name keeps its old values.
                for (const OVRINSymbolModelzqv& price : *prices)
                    if (price.symbolCode == symbol->symbolCode) {
                        symbol->syncAsk(price.ask, price.bid, price.tradeOpen);
                        symbol->yc = price.yc;
                        symbol->priceScale = price.priceScale;
                        return;
                    }
            };
            for (const OVRINCategorySymbolModelzqv& category : m_categories)
                for (const OVRINSymbolModelPtr& symbol : category.symbolList)
                    apply(symbol);
            for (const OVRINSymbolModelPtr& symbol : m_watchList)
                apply(symbol);
            m_symbolTableView->reloadData();
        }));
}

// Matches the text anywhere in a code: with case ignored, "eur" finds both EURUSD and NZDEUR.
// Empty text only hides the result table, which brings the tabs and their list back into view; the
// old results stay until the next search clears them.
void OVRINQuotationChangeViewzqv::search(const QString& text, Qt::CaseSensitivity sensitivity) {
    if (text.isEmpty()) {
        m_resultTableView->setHidden(true);
        return;
    }
    m_resultTableView->setHidden(false);
    m_results.clear();
    for (const OVRINCategorySymbolModelzqv& category : m_categories)
        for (const OVRINSymbolModelPtr& symbol : category.symbolList)
            if (symbol && symbol->symbolCode.contains(text, sensitivity))
                m_results.append(symbol);
    m_resultTableView->reloadData();
}

bool OVRINQuotationChangeViewzqv::shouldReturn(platform::TextField& field) {
    // The search key runs the same search as typing does.
    search(field.text(), Qt::CaseInsensitive);
    return true;
}

// Prepares the panel off screen, then slides it in. A null code skips the positioning, so the
// panel opens on the tab where it was left; otherwise the tab and the row of the code are brought
// into view.
void OVRINQuotationChangeViewzqv::showPanel(const QString& code) {
    setHidden(false);
    raise();
    // The tab bar measures its titles against its final width before it scrolls to one.
    layoutIfNeeded();
    m_categoryTitleView->layoutIfNeeded();
    m_code = code;
    if (!code.isNull()) {
        locateCode(code);
        m_categoryTitleView->selectItemAtIndex(int(m_selectCategoryIndex));
        m_symbolTableView->reloadData();
        // The row index can belong to another tab, as an unknown code or a tab change leaves it
        // alone. Row 7 kept from a longer list must not be scrolled to in a tab of 5.
        if (m_selectSymbolIndex >= 0 && m_selectSymbolIndex < tabSymbols().size())
            m_symbolTableView->scrollToRow(platform::IndexPath(0, int(m_selectSymbolIndex)),
                                           platform::TableView::ScrollPosition::Middle, false);
    }
    // The results are emptied by hand as well, without relying on the field to report this change
    // as an edit.
    m_searchField->setText(QString());
    m_results.clear();
    m_resultTableView->reloadData();
    m_resultTableView->setHidden(true);
    // Runs before m_panelShown turns true, so a closed panel is laid out at its off-screen start.
    // From then on the flag makes later layout passes use the end position.
    layoutIfNeeded();
    m_panelShown = true;
    platform::Animator::with(switch_m::kAnimationMs)
        .frame(m_leftContainer, panelFrame(true))
        .curve(QEasingCurve::Linear)
        .completion(platform::guarded(this, [this](bool) { setNeedsLayout(); }))
        .start();
}

// Closes the keyboard, then slides the panel out while the whole view fades. The view stays
// visible until the animation completes.
void OVRINQuotationChangeViewzqv::hidden() {
    platform::TextInput::endEditing(this);
    m_panelShown = false;
    platform::Animator::with(switch_m::kAnimationMs)
        .frame(m_leftContainer, panelFrame(false))
        .alpha(this, 0)
        .curve(QEasingCurve::Linear)
        .completion(platform::guarded(this, [this](bool) {
            // The alpha returns to 1 only once the view is hidden, so nothing flashes. Without
            // that reset the next showPanel would slide in an invisible panel.
            setHidden(true);
            setAlpha(1);
            setNeedsLayout();
        }))
        .start();
}

// Limits only the backdrop tap; other gestures pass. With Left and a panel of 300, a tap at x =
// 320 may close the panel and one at 200 may not.
bool OVRINQuotationChangeViewzqv::gestureShouldBegin(platform::GestureRecognizer& gesture) {
    if (&gesture != m_backdropTap)
        return true;
    const double x = gesture.locationInView(this).x();
    if (m_direction == Left)
        return x > m_leftContainerWidth;
    if (m_direction == Right)
        return x < qj_shorterSide() - m_leftContainerWidth;
    return false;
}

void OVRINQuotationChangeViewzqv::didSelectedItemAtIndex(CategoryTitleView&, int index) {
    // The index counts the watch list tab, as tabSymbols expects. It has to be stored before the
    // reload, which reads its rows through it.
    m_selectCategoryIndex = index;
    m_symbolTableView->reloadData();
}

int OVRINQuotationChangeViewzqv::numberOfRows(platform::TableView& table, int) {
    // The count must come from the same list that cellForRow and didSelectRow read.
    return int(&table == m_resultTableView ? m_results.size() : tabSymbols().size());
}

platform::TableViewCell* OVRINQuotationChangeViewzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINQuotationChangeCellzqv*>(table.dequeueReusableCell(cellID<OVRINQuotationChangeCellzqv>(), path));
    // value() yields a null pointer for a row out of range, where at() would not allow it;
    // setModel and the mark below both accept null.
    const OVRINSymbolModelPtr symbol = &table == m_resultTableView ? m_results.value(path.row) : tabSymbols().value(path.row);
    cell->setModel(symbol);
    // Set for each row, marked or not, because a reused cell still carries the flag of its former
    // symbol.
    cell->setSelectFlag(symbol && !m_code.isNull() && symbol->symbolCode == m_code);
    return cell;
}

double OVRINQuotationChangeViewzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return OVRINQuotationChangeCellzqv::rowHeight();
}

double OVRINQuotationChangeViewzqv::heightForHeader(platform::TableView&, int) {
    return OVRINQuotationChangeSectionHeaderzqv::viewHeight();
}

QWidget* OVRINQuotationChangeViewzqv::viewForHeader(platform::TableView& table, int) {
    if (&table == m_resultTableView)
        return nullptr;
    return table.dequeueReusableHeaderFooterView(cellID<OVRINQuotationChangeSectionHeaderzqv>());
}

void OVRINQuotationChangeViewzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // Holding its own pointer keeps the symbol alive while the block runs, even if the lists
    // change meanwhile. The block runs before hidden(), so it must not destroy this view. A row
    // without a symbol still closes the panel.
    const OVRINSymbolModelPtr symbol = &table == m_resultTableView ? m_results.value(path.row) : tabSymbols().value(path.row);
    if (m_block && symbol)
        m_block(symbol);
    hidden();
}
