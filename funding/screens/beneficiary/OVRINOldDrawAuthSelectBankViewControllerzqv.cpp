/*
 * Lists banks in two table sections, recent ones and the full or filtered list, and reports the
 * one tapped. A load fills m_banks, from which m_recent is rebuilt out of the stored identifiers
 * and m_shown out of the search text. The table callbacks read those two lists, so a change to
 * them has to be followed by a reload, which ovrin_refilter does. Whether a search is running
 * follows from m_text alone: it hides the recent section and its headers and switches the cells to
 * rich text. Choosing a bank updates the stored identifiers, reports it and then leaves the page.
 */
#include "funding/screens/beneficiary/OVRINOldDrawAuthSelectBankViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/core/withdraw/OVRINDrawNetServicezqv.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QLabel>

namespace {
constexpr int kBankSide = 15, kBankSearch = 40, kBankRow = 50, kBankHeader = 36;
const QString kBankCellId = QStringLiteral("OVRINDrawBankCellzqv");

// The name as rich text in `colour`, the first case-insensitive occurrence of the whole
// search text in `accent` (none when the text does not occur as a whole).
QString bankHighlighted(const QString& name, const QString& search, const QColor& colour, const QColor& accent) {
    // The search text is looked up here as one piece, while the filter matches word by word. So
    // "of bank" lists "Bank of India" but accents nothing in it, and -1 sends the name down the
    // single-colour path.
    const qsizetype at = search.isEmpty() ? -1 : name.indexOf(search, 0, Qt::CaseInsensitive);
    // The name is escaped because it ends up in rich text: a "&" or "<" in it must show as a
    // character and not be read as markup. An empty part gives no span at all.
    const auto span = [](const QString& part, const QColor& c) {
        return part.isEmpty() ? QString() : QStringLiteral("<span style=\"color:%1\">%2</span>").arg(c.name(), part.toHtmlEscaped());
    };
    if (at < 0)
        return span(name, colour);
    // For "Bank of India" and the search "india", at is 8 and the length 5: "Bank of " is plain,
    // "India" accented, and the rest from 13 is empty. The accented part is cut from the name, so
    // it keeps the name's own letter case.
    return span(name.left(at), colour) + span(name.mid(at, search.size()), accent) + span(name.mid(at + search.size()), colour);
}
} // namespace

OVRINOldDrawAuthSelectBankViewControllerzqv::OVRINOldDrawAuthSelectBankViewControllerzqv() = default;

// Builds the search field first, because the table's top is tied to its bottom edge. The load
// comes last: its outcome draws on the table, and a successful one reloads it, which needs the
// registered cell.
void OVRINOldDrawAuthSelectBankViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("WithDraw_Select_Bank")));
    m_search = new platform::TextField;
    m_search->setObjectName(QStringLiteral("searchField"));
    m_search->setPlaceholder(NSLocalizedString(QStringLiteral("WithDraw_Search_Bank")));
    m_search->setBackgroundColor(theme.lightBackgroundColor);
    m_search->setCornerRadius(kBankSearch / 2.0);
    // An empty view that insets the start of the text from the rounded left end of the field.
    auto* pad = new platform::View;
    pad->resize(14, 10);
    m_search->setLeftView(pad);
    m_search->setLeftViewMode(platform::FieldViewMode::Always);
    m_search->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] { ovrin_search(m_search->text()); })));
    ovrin_add(view(), m_search);
    ovrin_makeLayouts(m_search, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kBankSide);
        make.right().equalTo(view()).offset(-kBankSide);
        make.top().equalTo(platform::anchors(view()).safeTop).offset(10);
        make.height().equalTo(kBankSearch);
    });
    platform::TableView* table = tableView();
    ovrin_remakeLayouts(table, [this](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.top().equalTo(platform::anchors(m_search).bottom).offset(10);
    });
    table->setBackgroundColor(theme.backgroundColor);
    table->registerCell(kBankCellId, [] {
        auto* cell = new OVRINBaseTableViewCellzqv(platform::TableViewCell::Style::Default, kBankCellId);
        // The name may be rich text (the search's accent): the tap stays the row's.
        cell->textLabel()->setTextInteractionFlags(Qt::NoTextInteraction);
        return cell;
    });
    ovrin_getBankList();
}

// Covers the table with the loading view until the answer comes. An override for another channel
// can request its own list and pass the outcome to ovrin_handleBanks, which removes that view
// again.
void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_getBankList() {
    ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::loadingConfig());
    OVRINDrawNetServicezqv::ovrin_getDrawBankListWithClassModel(
        OVRINModelClass::of<OVRINBankListModelzqv>(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            ovrin_handleBanks(result, result.responseDataAs<QList<OVRINBankListModelzqv>>());
        }));
}

// Accepts a list just when the response succeeded and also carries one; a null pointer counts as a
// failure. After a failure m_loaded keeps its value, so on a first load typing in the search field
// leaves the failed page in place.
void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_handleBanks(const OVRINResponseResultzqv& result,
                                                                    const QList<OVRINBankListModelzqv>* banks) {
    ovrin_dismissLoadingView(tableView());
    if (!result.isSuccess() || !banks) {
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::failedConfig());
        showHUDMessage(view(), result.responseMessage);
        return;
    }
    // The order matters: the recent banks are looked up in m_banks, and ovrin_refilter leaves the
    // loading views alone until m_loaded is true. The list is copied because the pointer leads
    // into the response.
    m_banks = *banks;
    m_loaded = true;
    ovrin_filterLocalCacheBank();
    ovrin_refilter();
}

QString OVRINOldDrawAuthSelectBankViewControllerzqv::recentKey() {
    return OVRINUserManagerzqv::sharedManager().keyOfSignedInUser(QStringLiteral("kOldBankCommonSelectIdCache"));
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_filterLocalCacheBank() {
    // The stored identifiers in their order, each the first bank of the list with it, at
    // most three; identifiers the list no longer has are left out.
    m_recent.clear();
    // Splitting an empty string still gives one empty entry, which simply finds no bank unless one
    // has an empty identifier.
    const QStringList stored = platform::UserDefaults::standard().string(recentStoreKey()).split(QLatin1Char(','));
    for (const QString& id : stored)
        for (const OVRINBankListModelzqv& bank : std::as_const(m_banks))
            if (bank.bankId == id) {
                // The limit counts banks found, not identifiers read. With "7,3,9,4" stored and
                // bank 3 gone from the list, the result is 7, 9 and 4.
                if (m_recent.size() < kRecentLimit)
                    m_recent.append(bank);
                break;
            }
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_report(const OVRINBankListModelzqv& bank) {
    if (selectBlock)
        selectBlock(bank);
}

// The text is kept exactly as typed. Spaces alone therefore count as searching: the recent banks
// and headers disappear, yet the filter finds no words and lists every bank.
void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_search(const QString& text) {
    m_text = text;
    ovrin_refilter();
}

QList<OVRINBankListModelzqv> OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_filterWithSearch(const QString& text) const {
    // Every word of the text (split at each space, the ends trimmed of spaces and tabs)
    // in the name, in any letter case; no words match every bank.
    qsizetype from = 0, to = text.size();
    while (from < to && (text.at(from) == QLatin1Char(' ') || text.at(from) == QLatin1Char('\t')))
        ++from;
    while (to > from && (text.at(to - 1) == QLatin1Char(' ') || text.at(to - 1) == QLatin1Char('\t')))
        --to;
    const QString trimmed = text.mid(from, to - from);
    // Two spaces in a row inside the text give an empty word, which every name contains, so it
    // narrows nothing. "india  bank" becomes "india", "" and "bank" and still finds "Bank of
    // India".
    const QStringList words = trimmed.isEmpty() ? QStringList() : trimmed.split(QLatin1Char(' '));
    QList<OVRINBankListModelzqv> found;
    for (const OVRINBankListModelzqv& bank : std::as_const(m_banks)) {
        bool all = true;
        for (const QString& word : words)
            all = all && bank.bankName.contains(word, Qt::CaseInsensitive);
        if (all)
            found.append(bank);
    }
    return found;
}

// Rebuilds m_shown before reloading, since the row callbacks read it. Until a load has succeeded
// it stops after the reload, so that typing early does not remove the loading or failed page.
void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_refilter() {
    m_shown = isSearching() ? ovrin_filterWithSearch(m_text) : m_banks;
    tableView()->reloadData();
    if (!m_loaded)
        return;
    // Both outcomes are handled, so an empty page put up by one search text goes away as soon as
    // the next one finds a bank or the field is cleared.
    if (isSearching() && m_shown.isEmpty())
        ovrin_displayPageLoading(tableView(), OVRINPageLoadConfigzqv::emptyConfig());
    else
        ovrin_dismissLoadingView(tableView());
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::ovrin_choose(const OVRINBankListModelzqv& bank) {
    // A bank new to the recent ones goes first and the recent ones are stored; one already
    // there keeps its place.
    bool known = false;
    // Checks m_recent and not recentBanks(), which is empty during a search; otherwise a bank
    // picked from search results would look new even when it is already remembered.
    for (const OVRINBankListModelzqv& recent : std::as_const(m_recent))
        known = known || recent.bankId == bank.bankId;
    if (!known) {
        // The list is not cut here. With 7, 9 and 4 remembered, choosing 5 stores "5,7,9,4", and
        // the next load keeps the first three found: 5, 7 and 9.
        m_recent.prepend(bank);
        QStringList ids;
        for (const OVRINBankListModelzqv& recent : std::as_const(m_recent))
            ids.append(recent.bankId);
        platform::UserDefaults::standard().set(recentStoreKey(), ids.join(QLatin1Char(',')));
    }
    // Reported before the pop, so the opener already has the bank when its page comes back.
    ovrin_report(bank);
    if (platform::NavigationController* nav = navigationController())
        nav->popViewController(true);
}

// The count stays at two even without recent banks; section 0 then has no rows and no header, and
// the full list keeps index 1 in all the callbacks.
int OVRINOldDrawAuthSelectBankViewControllerzqv::numberOfSections(platform::TableView&) { return 2; }

int OVRINOldDrawAuthSelectBankViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return int(section == 0 ? recentBanks().size() : m_shown.size());
}

platform::TableViewCell* OVRINOldDrawAuthSelectBankViewControllerzqv::cellForRow(platform::TableView& table,
                                                                                 const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kBankCellId, path);
    // Picks the list by the same test as numberOfRows, so the row index fits. A recent bank
    // appears in section 0 and again in the full list.
    const OVRINBankListModelzqv bank = (path.section == 0 ? recentBanks() : m_shown).at(path.row);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QLabel* name = cell->textLabel();
    // Cells are reused, so both branches set format, font and text anew. The rich text carries its
    // colours in its spans; the plain name takes its colour from the palette.
    if (isSearching() && !m_text.isEmpty()) {
        name->setTextFormat(Qt::RichText);
        name->setFont(platform::Fonts::system(funding_beneficiary_metrics::kOldDrawAuthSelectBankPageCellFont,
                                              platform::FontWeight::Medium));
        name->setText(bankHighlighted(bank.bankName, m_text, theme.subTitleColor, theme.themeAuxiliaryColor));
    } else {
        // Plain format is set explicitly, so that a name resembling markup is shown literally.
        name->setTextFormat(Qt::PlainText);
        name->setFont(platform::Fonts::system(funding_beneficiary_metrics::kOldDrawAuthSelectBankPageCellFont));
        name->setText(bank.bankName);
        QPalette palette = name->palette();
        palette.setColor(QPalette::WindowText, theme.subTitleColor);
        name->setPalette(palette);
    }
    return cell;
}

double OVRINOldDrawAuthSelectBankViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kBankRow;
}

double OVRINOldDrawAuthSelectBankViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    // Headers only above the two sections of a list with recent banks, not while searching.
    return recentBanks().isEmpty() || (section == 1 && m_shown.isEmpty()) ? 0 : kBankHeader;
}

// Asks heightForHeader whether there is a header, so the view and its height cannot disagree.
QWidget* OVRINOldDrawAuthSelectBankViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    if (heightForHeader(*tableView(), section) == 0)
        return nullptr;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.lightBackgroundColor);
    auto* label = ovrin_createLabelWithText(
        NSLocalizedString(section == 0 ? QStringLiteral("WithDraw_Recent_Banks") : QStringLiteral("WithDraw_All_Banks")),
        platform::Fonts::system(funding_beneficiary_metrics::kOldDrawAuthSelectBankPageLabelFont), theme.subTitleColor, Qt::AlignLeft);
    ovrin_add(header, label);
    ovrin_makeLayouts(label, [header](platform::ConstraintMaker& make) {
        make.left().equalTo(header).offset(kBankSide);
        make.centerY().equalTo(header);
    });
    return header;
}

void OVRINOldDrawAuthSelectBankViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    // The local list keeps the bank alive while ovrin_choose works on a reference to it:
    // recentBanks() returns a new list by value.
    const QList<OVRINBankListModelzqv> list = path.section == 0 ? recentBanks() : m_shown;
    if (path.row >= 0 && path.row < list.size())
        ovrin_choose(list.at(path.row));
}
