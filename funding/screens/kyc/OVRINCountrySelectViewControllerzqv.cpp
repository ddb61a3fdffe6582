/*
 * Lets the user choose a region from two tables that share one controller as data source and
 * delegate. The main table shows recent picks in section 0 and the server's regions in section 1;
 * the results table lies over it while the search field has text. ovrin_getRegionList() fills the
 * main table, ovrin_fieldValueChanged() the results, and each table callback asks
 * isResultTableView() which of the two is calling. A tap in either ends in pick(), which reports
 * the region through selectBlock and leaves the page.
 */
#include "funding/screens/kyc/OVRINCountrySelectViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "funding/core/identity/RegionPicks.h"
#include "funding/screens/kyc/KycMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextInput.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QLabel>

using namespace kyc_metrics;

namespace {

// Both tables register their cells under this id, and cellForRow() asks for it whichever table
// calls.
const QString kCountryCellId = QStringLiteral("OVRINCountrySelectCell");

// The text as rich text in `colour`, the first case-insensitive occurrence of `search` in
// the accent colour.
QString countryHighlighted(const QString& text, const QString& search, const QColor& colour) {
    const QString accent = OVRINThemeManagerzqv::sharedManager().themeAuxiliaryColor.name();
    // An empty search would be found at position 0, so it is turned into "not found" and the text
    // stays in one colour.
    const qsizetype at = search.isEmpty() ? -1 : text.indexOf(search, 0, Qt::CaseInsensitive);
    const auto span = [](const QString& part, const QString& c) {
        // Each piece is escaped after the cutting, so the positions found in the plain text stay
        // right and a "&" or "<" in a name shows as itself. An empty piece adds no span.
        return part.isEmpty() ? QString() : QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c, part.toHtmlEscaped());
    };
    if (at < 0)
        return span(text, colour.name());
    // Searching "LAN" in "Finland" finds position 3 and gives "Fin", "lan" in the accent colour
    // and "d". The pieces come from the text, so its own upper and lower case is kept.
    return span(text.left(at), colour.name()) + span(text.mid(at, search.size()), accent)
           + span(text.mid(at + search.size()), colour.name());
}

} // namespace

OVRINCountrySelectViewControllerzqv::OVRINCountrySelectViewControllerzqv() { setRowModel<OVRINRegionModelzqv>(); }

// Copies the rows out as typed models for the region_picks functions. The type must be the one
// given to setRowModel() in the constructor.
QList<OVRINRegionModelzqv> OVRINCountrySelectViewControllerzqv::serverRegions() {
    QList<OVRINRegionModelzqv> regions;
    const qsizetype count = dataSourceArray().size();
    for (qsizetype i = 0; i < count; ++i)
        regions.append(rowAt<OVRINRegionModelzqv>(int(i)));
    return regions;
}

void OVRINCountrySelectViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(Qt::white);
    setTitle(NSLocalizedString(QStringLiteral("Region_Title")));

    auto* searchArea = new platform::View;
    searchArea->setBackgroundColor(theme.lightBackgroundColor);
    auto* field = new platform::TextField;
    field->setObjectName(QStringLiteral("searchField"));
    field->setBackgroundColor(theme.backgroundColor);
    field->setCornerRadius(kSearchRadius);
    field->setBorderWidth(1);
    field->setBorderColor(OVRINThemeManagerzqv::sharedManager().funding.hairline);
    field->setFont(platform::Fonts::system(kSearchFont));
    field->setTextColor(theme.titleColor);
    field->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Region_Title")),
        platform::TextAttributes().withColor(theme.subTitleColor).withFont(platform::Fonts::system(kSearchFont))));
    field->setReturnKeyType(platform::ReturnKeyType::Search);
    auto* left = new platform::View;
    left->setFrame(QRect(0, 0, 28, 34));
    auto* icon = new platform::ImageView(
        platform::Images::tinted(platform::Images::named(QStringLiteral("ovrin_image_search_1")), OVRINThemeManagerzqv::sharedManager().funding.countrySearchIcon));
    icon->setFrame(QRect(10, 10, 14, 14));
    icon->setParent(left);
    ovrin_makeLayouts(left, [](platform::ConstraintMaker& make) {
        make.width().equalTo(28);
        make.height().equalTo(34);
    });
    field->setLeftView(left);
    field->setLeftViewMode(platform::FieldViewMode::Always);
    // Runs at each edit of the field, so the results follow the typing without a search key being
    // pressed.
    field->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] {
                         ovrin_fieldValueChanged(m_searchField->text());
                     })));
    m_searchField = field;
    ovrin_add(searchArea, field);
    ovrin_add(view(), searchArea);
    ovrin_makeLayouts(field, [searchArea](platform::ConstraintMaker& make) {
        make.left().equalTo(searchArea).offset(kSearchInset);
        make.right().equalTo(searchArea).offset(-kSearchInset);
        make.top().equalTo(searchArea).offset(kSearchTop);
        make.bottom().equalTo(searchArea).offset(-kSearchTop);
        make.height().equalTo(kSearchHeight);
    });
    ovrin_makeLayouts(searchArea, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(view());
        make.height().equalTo(kSearchHeight + 2 * kSearchTop);
    });

    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("countryList"));
    // Remade, not added to: the table's earlier constraints give way to ones that start it below
    // the search bar.
    ovrin_remakeLayouts(table, [this, searchArea](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(platform::anchors(searchArea).bottom);
    });
    auto* results = new platform::TableView(platform::TableView::Style::Plain);
    results->setObjectName(QStringLiteral("countryResults"));
    results->setBackgroundColor(theme.backgroundColor);
    // The same object serves both tables, so a callback that forgets to check its table would show
    // the wrong rows.
    results->setDataSource(this);
    results->setDelegate(this);
    ovrin_add(view(), results);
    // Covers the main table exactly. It stays hidden until something is typed, and the main table
    // keeps its place underneath.
    ovrin_makeLayouts(results, [table](platform::ConstraintMaker& make) { make.edges().equalTo(table); });
    results->hide();
    m_resultTableView = results;
    for (platform::TableView* list : {table, results})
        list->registerCell(kCountryCellId, [] {
            auto* cell = new platform::TableViewCell(platform::TableViewCell::Style::Value1, kCountryCellId);
            // The texts are rich text (the search's accent), which a label would take the
            // finger for (its links): the tap is the row's.
            cell->textLabel()->setTextInteractionFlags(Qt::NoTextInteraction);
            cell->detailTextLabel()->setTextInteractionFlags(Qt::NoTextInteraction);
            return cell;
        });
    // Asked for last, when the tables that the answer reloads exist.
    ovrin_getRegionList();
}

void OVRINCountrySelectViewControllerzqv::viewWillDisappear(bool animated) {
    OVRINBaseTableViewControllerzqv::viewWillDisappear(animated);
    // Puts the keyboard away with the page, also when it leaves without a pick.
    platform::TextInput::endEditing(view());
}

void OVRINCountrySelectViewControllerzqv::ovrin_getRegionList() {
    ovrin_displayLoadingView(view());
    // The answer may come after the user has left, so the callback goes through guarded() with
    // this page.
    OVRINUserNetServicezqv::ovrin_getRegionCodeListWithClassModel(
        OVRINModelClass::of<OVRINRegionModelzqv>(), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Taken down before the result is looked at, so a failure doesn't leave the loading
            // view standing.
            ovrin_dismissLoadingView(view());
            if (OVRINBaseNetServicezqv::tellIfFailed(result, view()))
                return;
            // The old rows go once the request has succeeded; a failure returns above and keeps
            // them. An answer without a list of regions leaves the section empty.
            dataSourceArray().clear();
            if (const auto* list = result.responseDataAs<QList<OVRINRegionModelzqv>>())
                for (const OVRINRegionModelzqv& region : *list)
                    dataSourceArray().append(region);
            // Between the two steps on purpose: serverRegions() reads the rows just filled, and
            // the reload asks m_cacheSelectArray for the size of section 0.
            m_cacheSelectArray =
                region_picks::ovrin_filterLocalCacheRegion(serverRegions(), OVRINRunInfozqv::sharedManager().regionModel);
            tableView()->reloadData();
        }));
}

void OVRINCountrySelectViewControllerzqv::ovrin_fieldValueChanged(const QString& text) {
    // Clearing the field just uncovers the main table. The last search text and results stay in
    // memory, and the next edit replaces them.
    if (text.isEmpty()) {
        m_resultTableView->hide();
        return;
    }
    m_resultTableView->show();
    // Brought to the front again, as views added to the page since then would lie above it.
    m_resultTableView->raise();
    // Text and results are both set before the reload, because cellForRow() uses the text to
    // colour the matches.
    m_searchText = text;
    // A filter that returns no value counts as no match.
    m_resultArray = region_picks::ovrin_filterWithString(text, serverRegions()).value_or(QList<OVRINRegionModelzqv>());
    m_resultTableView->reloadData();
    // The empty page is laid over the results table and has to be taken off once a later search
    // finds something, or it would cover the rows.
    if (m_resultArray.isEmpty())
        ovrin_displayPageLoading(m_resultTableView, OVRINPageLoadConfigzqv::emptyConfig());
    else
        ovrin_dismissLoadingView(m_resultTableView);
}

bool OVRINCountrySelectViewControllerzqv::isResultTableView(const platform::TableView& table) const {
    // Compares addresses. Until viewDidLoad() has made the results table the pointer is null, so
    // any table asking before then is treated as the main one.
    return &table == m_resultTableView.data();
}

int OVRINCountrySelectViewControllerzqv::numberOfSections(platform::TableView& table) { return isResultTableView(table) ? 1 : 2; }

int OVRINCountrySelectViewControllerzqv::numberOfRows(platform::TableView& table, int section) {
    if (isResultTableView(table))
        return int(m_resultArray.size());
    // Section 0 holds the recent picks and section 1 the server's list; the header titles,
    // cellForRow() and didSelectRow() rely on the same split.
    return section == 0 ? int(m_cacheSelectArray.size()) : int(dataSourceArray().size());
}

double OVRINCountrySelectViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kRegionRowHeight;
}

double OVRINCountrySelectViewControllerzqv::heightForHeader(platform::TableView& table, int) {
    // Goes with viewForHeader(), which returns no view for the results: their single section has
    // no title.
    return isResultTableView(table) ? 0 : kPickerHeaderHeight;
}

QWidget* OVRINCountrySelectViewControllerzqv::viewForHeader(platform::TableView& table, int section) {
    if (isResultTableView(table))
        return nullptr;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().funding.countrySectionHeader);
    platform::Label* label =
        ovrin_createLabelWithText(NSLocalizedString(section == 0 ? QStringLiteral("Region_Commoniy") : QStringLiteral("Region_Other")),
                                  platform::Fonts::system(kPickerFont), theme.titleColor, Qt::AlignLeft);
    ovrin_add(header, label);
    ovrin_makeLayouts(label, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kSide);
        make.centerY().equalTo(header);
    });
    return header;
}

platform::TableViewCell* OVRINCountrySelectViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const bool results = isResultTableView(table);
    // Chooses the list by the same rules as numberOfRows(), which keeps the row in range. The
    // const reference also keeps a temporary alive to the end of the method, should the choice
    // produce one.
    const OVRINRegionModelzqv& region =
        results ? m_resultArray.at(path.row) : path.section == 0 ? m_cacheSelectArray.at(path.row) : rowAt<OVRINRegionModelzqv>(path.row);
    platform::TableViewCell* cell = table.dequeueReusableCell(kCountryCellId, path);
    // The main table gets an empty search, or the text of an earlier search would still be
    // highlighted there.
    const QString search = results ? m_searchText : QString();
    // The plus is part of the text searched for the highlight: with phoneCode "44", a search for
    // "+4" colours "+4" and leaves the last "4" plain.
    const QString code = QStringLiteral("+") + region.phoneCode;
    QLabel* name = cell->textLabel();
    // countryHighlighted() returns markup, so the label is told to read it as rich text and not to
    // guess.
    name->setTextFormat(Qt::RichText);
    name->setFont(platform::Fonts::system(kPickerFont, results ? platform::FontWeight::Medium : platform::FontWeight::Regular));
    name->setText(countryHighlighted(region.desc, search, theme.subTitleColor));
    QLabel* dial = cell->detailTextLabel();
    dial->setTextFormat(Qt::RichText);
    dial->setFont(platform::Fonts::system(kPickerFont));
    dial->setText(countryHighlighted(code, search, theme.titleColor));
    return cell;
}

// Passes true just for the recent section, whose region is in the list of recent picks already.
void OVRINCountrySelectViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    if (isResultTableView(table))
        pick(m_resultArray.at(path.row), false);
    else if (path.section == 0)
        pick(m_cacheSelectArray.at(path.row), true);
    else
        pick(rowAt<OVRINRegionModelzqv>(path.row), false);
}

void OVRINCountrySelectViewControllerzqv::pick(const OVRINRegionModelzqv& region, bool fromRecent) {
    // A recent pick is not added again. Its `region` may also refer to an element of
    // m_cacheSelectArray, the very list addRecentPick() is given to work on.
    if (!fromRecent)
        region_picks::addRecentPick(m_cacheSelectArray, region);
    // Reported before the page is popped, while the row data behind `region` is still held by this
    // page. Without a navigation controller the choice is still reported and the page stays.
    if (selectBlock)
        selectBlock(region.code, region.desc, region.phoneCode);
    if (platform::NavigationController* nav = navigationController())
        nav->popViewController(true);
}
