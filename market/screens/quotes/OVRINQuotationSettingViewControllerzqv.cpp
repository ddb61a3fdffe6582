/*
 * Shows a three-section settings table over a private copy of the quote settings, so trying out
 * switches and rows changes nothing outside the page. The constructor fills the copy from the
 * shared manager and the theme. The table callbacks draw from it, and taps come back through
 * setDisplay, chooseListStyle and chooseRiseFallIndex, which change it and reload the table.
 * save() writes the copy back, closes the page and, if the colour scheme differs, applies and
 * announces it.
 */
#include "market/screens/quotes/OVRINQuotationSettingViewControllerzqv.h"

#include "config/OVRINAnalyticszqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/model/MarketStyle.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"
#include "ui/base/UIViewController+Common.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"

#include <QLabel>

namespace {

using Section = OVRINQuotationSettingViewControllerzqv::Section;
using DisplayRow = OVRINQuotationSettingViewControllerzqv::DisplayRow;

// Reuse identifiers. The two kinds of cell must stay apart, because cellForRow casts whatever
// comes back under kSwitchCell to the switch cell class.
const QString kSwitchCell = QStringLiteral("OVRINItemSwitchTableViewCellzqv");
const QString kChoiceCell = QStringLiteral("quoteSettingChoice");
constexpr int kMarketsTab = 1;

// The table row is the index into this list, so moving an entry moves its row and the row count
// follows by itself. The list is built on the first call and then shared.
const QList<std::pair<DisplayRow, const char*>>& displayRows() {
    static const QList<std::pair<DisplayRow, const char*>> rows{
        {DisplayRow::Spread, "Quotation_Setting_Spread"},       {DisplayRow::Colour, "Quotation_Setting_Color"},
        {DisplayRow::Price, "Quotation_Setting_Price"},         {DisplayRow::Description, "Quotation_Setting_Desc"},
        {DisplayRow::UpdateTime, "Quotation_Setting_UpdateTime"}, {DisplayRow::Shining, "Quotation_Setting_Shining"},
        {DisplayRow::Positions, "Quotation_Setting_Position"},
    };
    return rows;
}

const QList<std::pair<QuoteListStyle, const char*>>& styleRows() {
    static const QList<std::pair<QuoteListStyle, const char*>> rows{
        {QuoteListStyle::Rows, "Quotation_Setting_Style_Rows"},
        {QuoteListStyle::Change, "Quotation_Setting_Style_Change"},
        {QuoteListStyle::Grid, "Quotation_Setting_Style_Grid"},
        {QuoteListStyle::Trends, "Quotation_Setting_Style_Trends"},
    };
    return rows;
}

// Turns a row into a pointer to the bool it switches, so reading and writing share one mapping:
// for DisplayRow::Price, m_draft.*memberOf(row) is m_draft.showPrice. A new DisplayRow value needs
// a case here and an entry in displayRows().
bool OVRINQuotationSettingManagerzqv::*memberOf(DisplayRow row) {
    switch (row) {
    case DisplayRow::Spread: return &OVRINQuotationSettingManagerzqv::showSpread;
    case DisplayRow::Colour: return &OVRINQuotationSettingManagerzqv::showColor;
    case DisplayRow::Price: return &OVRINQuotationSettingManagerzqv::showPrice;
    case DisplayRow::Description: return &OVRINQuotationSettingManagerzqv::showDesc;
    case DisplayRow::UpdateTime: return &OVRINQuotationSettingManagerzqv::showUpdateTime;
    case DisplayRow::Shining: return &OVRINQuotationSettingManagerzqv::shining;
    case DisplayRow::Positions: return &OVRINQuotationSettingManagerzqv::showPosition;
    }
    return &OVRINQuotationSettingManagerzqv::showSpread;
}

// "▲ Rise  ▼ Fall" in a scheme's colours.
QString schemeText(const QVariantMap& scheme) {
    const auto colour = [&](const char* key) {
        return hexStringFromColor(scheme.value(QLatin1String(key)).value<QColor>());
    };
    // The four values go in with one arg() call, so a percent sign in a translated word is not
    // taken for a placeholder. The escaping keeps such a word from being read as markup.
    return QStringLiteral("<span style=\"color:%1\">&#9650; %2</span>&nbsp;&nbsp;&nbsp;"
                          "<span style=\"color:%3\">&#9660; %4</span>")
        .arg(colour("increasePriceColor"), NSLocalizedString(QStringLiteral("Quotation_Setting_Rise")).toHtmlEscaped(),
             colour("decreasePriceColor"), NSLocalizedString(QStringLiteral("Quotation_Setting_Fall")).toHtmlEscaped());
}

} // namespace

OVRINQuotationSettingViewControllerzqv::OVRINQuotationSettingViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped),
      m_draft(OVRINQuotationSettingManagerzqv::shared()),
      m_riseFallIndex(OVRINThemeManagerzqv::sharedManager().selectIndex) {}

void OVRINQuotationSettingViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Setting_Quotation")));
    addNormalRightButtonWithText(this, NSLocalizedString(QStringLiteral("Btn_Save")), [this] { save(); });
    tableView()->reloadData();
}

bool OVRINQuotationSettingViewControllerzqv::displayValue(DisplayRow row) const { return m_draft.*memberOf(row); }

// After either of the two linked rows is switched, exactly one of them is on: Description on sets
// showDesc true and showUpdateTime false, Description off gives the reverse. The other rows change
// just their own flag.
void OVRINQuotationSettingViewControllerzqv::setDisplay(DisplayRow row, bool on) {
    m_draft.*memberOf(row) = on;
    // The description and the update time share one place under the code.
    if (row == DisplayRow::Description)
        m_draft.showUpdateTime = !on;
    else if (row == DisplayRow::UpdateTime)
        m_draft.showDesc = !on;
    // The reload redraws the partner switch as well. Before the view is loaded the draft alone
    // changes, and viewDidLoad shows it later.
    if (isViewLoaded())
        tableView()->reloadData();
}

void OVRINQuotationSettingViewControllerzqv::chooseListStyle(QuoteListStyle style) {
    m_draft.listStyle = style;
    if (isViewLoaded())
        tableView()->reloadData();
}

// Accepts positions 0 to size - 1 of riseFallArray(): with four schemes, 4 is ignored and the
// earlier choice stays. The index is unsigned, so one test covers the range.
void OVRINQuotationSettingViewControllerzqv::chooseRiseFallIndex(quint64 index) {
    if (index >= quint64(OVRINThemeManagerzqv::sharedManager().riseFallArray().size()))
        return;
    m_riseFallIndex = index;
    if (isViewLoaded())
        tableView()->reloadData();
}

void OVRINQuotationSettingViewControllerzqv::save() {
    OVRINQuotationSettingManagerzqv& settings = OVRINQuotationSettingManagerzqv::shared();
    settings = m_draft;
    settings.save();
    OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // This and fromMarkets are worked out while the page is still on the navigation stack and the
    // theme still holds the old index. After the pop the page might no longer reach its tab bar
    // controller.
    const bool newScheme = m_riseFallIndex != theme.selectIndex;
    const platform::TabBarController* tabs = tabBarController();
    const bool fromMarkets = tabs && tabs->selectedIndex() == kMarketsTab;
    if (platform::NavigationController* navigation = navigationController())
        navigation->popViewController(true);
    if (!newScheme)
        return;
    // The theme takes the new index before the notification goes out, so a listener that rebuilds
    // its views already reads the new colours.
    theme.ovrin_updateAndSaveRiseFallSelectIndex(m_riseFallIndex);
    platform::NotificationCenter::defaultCenter().post(kQuotationRiseFallColorChangedNotification, nullptr,
                                                       {{QStringLiteral("fromMarkets"), fromMarkets}});
    OVRINAnalyticszqv::logEvent(QStringLiteral("switch_rise_fall_color"),
                                {{QStringLiteral("index"), qint64(m_riseFallIndex)}});
}

// Must equal the number of Section values, as section numbers are cast straight to that enum.
int OVRINQuotationSettingViewControllerzqv::numberOfSections(platform::TableView&) { return 3; }

int OVRINQuotationSettingViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    switch (Section(section)) {
    case Section::Display: return int(displayRows().size());
    case Section::ListStyle: return int(styleRows().size());
    case Section::Colours: return int(OVRINThemeManagerzqv::sharedManager().riseFallArray().size());
    }
    return 0;
}

QString OVRINQuotationSettingViewControllerzqv::titleForHeader(platform::TableView&, int section) {
    switch (Section(section)) {
    case Section::Display: return NSLocalizedString(QStringLiteral("Quotation_Setting_Display"));
    case Section::ListStyle: return NSLocalizedString(QStringLiteral("Quotation_Setting_ListStyle"));
    case Section::Colours: return NSLocalizedString(QStringLiteral("Quotation_Setting_RiseFall"));
    }
    return QString();
}

platform::TableViewCell* OVRINQuotationSettingViewControllerzqv::cellForRow(platform::TableView& table,
                                                                          const platform::IndexPath& path) {
    if (Section(path.section) == Section::Display) {
        auto* cell = static_cast<OVRINItemSwitchTableViewCellzqv*>(table.dequeueReusableCell(kSwitchCell));
        if (!cell)
            cell = new OVRINItemSwitchTableViewCellzqv(platform::TableViewCell::Style::Default, kSwitchCell);
        const auto& [row, key] = displayRows().at(path.row);
        cell->textLabel()->setText(NSLocalizedString(QLatin1String(key)));
        cell->aSwitch->setOn(displayValue(row));
        // A reused cell still holds the handler of the row it showed before, so the handler is
        // replaced each time. The init capture copies the row, since C++17 does not let a lambda
        // capture a structured binding by name.
        cell->onSwitchValueChangeBlock = [this, row = row](bool on) { setDisplay(row, on); };
        return cell;
    }
    platform::TableViewCell* cell = table.dequeueReusableCell(kChoiceCell);
    if (!cell) {
        cell = new platform::TableViewCell(platform::TableViewCell::Style::Default, kChoiceCell);
        cell->setSelectionStyle(platform::TableViewCell::SelectionStyle::None);
        // As the switch rows; the scheme rows are rich text, and taps still go to the row.
        cell->textLabel()->setFont(platform::Fonts::system(market_style::kSettingRowFont, platform::FontWeight::Medium));
        cell->textLabel()->setTextInteractionFlags(Qt::NoTextInteraction);
    }
    bool chosen = false;
    if (Section(path.section) == Section::ListStyle) {
        const auto& [style, key] = styleRows().at(path.row);
        // List styles and colour schemes share reused cells, so the text format is set on each
        // pass. A cell that last held a scheme would otherwise stay in rich text mode.
        cell->textLabel()->setTextFormat(Qt::PlainText);
        cell->textLabel()->setText(NSLocalizedString(QLatin1String(key)));
        chosen = m_draft.listStyle == style;
    } else {
        cell->textLabel()->setTextFormat(Qt::RichText);
        cell->textLabel()->setText(schemeText(OVRINThemeManagerzqv::sharedManager().riseFallArray().at(path.row)));
        chosen = m_riseFallIndex == quint64(path.row);
    }
    // Setting None explicitly clears the checkmark left on a reused cell.
    cell->setAccessoryType(chosen ? platform::TableViewCell::AccessoryType::Checkmark
                                  : platform::TableViewCell::AccessoryType::None);
    return cell;
}

void OVRINQuotationSettingViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // Taps on switch rows fail both tests and do nothing. The style row is checked against its
    // list before at() is called. For colours just the lower bound is tested here, since
    // chooseRiseFallIndex refuses positions past the end.
    if (Section(path.section) == Section::ListStyle && path.row >= 0 && path.row < styleRows().size())
        chooseListStyle(styleRows().at(path.row).first);
    else if (Section(path.section) == Section::Colours && path.row >= 0)
        chooseRiseFallIndex(quint64(path.row));
}
