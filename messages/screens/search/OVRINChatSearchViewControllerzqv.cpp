/*
 * Runs one keyword through three server searches and shows the hits as three table sections, under
 * a history strip that covers the table until a search ends. The return key and the chips lead to
 * ovrin_searchRequest, which records the keyword, sends the requests and counts their answers in
 * m_pending; the last answer hides the history and reloads the table. Section numbers 0, 1 and 2
 * pick the hit list, the titles and the type given to the results page, so all of these must keep
 * one order. Chats are opened through the chat_search_open functions.
 */
#include "messages/screens/search/OVRINChatSearchViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/bases/centre/MessageChatOpener.h"
#include "messages/screens/search/ChatSearchHistory.h"
#include "messages/screens/search/OVRINChatSearchResultCellzqv.h"
#include "messages/screens/search/OVRINChatSearchResultViewControllerzqv.h"
#include "messages/bases/centre/SearchMetrics.h"
#include "messages/bases/centre/MessageCells.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/list/UITableView+Register.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QFontMetricsF>

using namespace search_metrics;

namespace chat_search_bar {
// Returns a field with no parent and no delegate; the caller places it and sets the delegate that
// handles the return key or the start of editing.
platform::TextField* makeField() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* field = new platform::TextField;
    field->setObjectName(QStringLiteral("chatSearchField"));
    field->setFrame(QRect(0, 0, int(qj_shorterSide()), kFieldHeight));
    field->setCornerRadius(kFieldHeight / 2.0);
    field->setBackgroundColor(theme.backgroundColor);
    field->setFont(platform::Fonts::system(kFieldFont));
    field->setTextColor(theme.titleColor);
    field->setAttributedPlaceholder(placeholderText());
    field->setReturnKeyType(platform::ReturnKeyType::Search);
    auto* left = new platform::View;
    left->setFrame(QRect(0, 0, kIconBox, kFieldHeight));
    left->setBackgroundColor(theme.backgroundColor);
    auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_search_1")), left);
    // Half of the height left over goes above the icon, which centres it: a 20 high icon in a 36
    // high field would start at 8.
    icon->setFrame(QRect(kIconLeft, (kFieldHeight - kIcon) / 2, kIcon, kIcon));
    field->setLeftView(left);
    field->setLeftViewMode(platform::FieldViewMode::Always);
    auto* right = new platform::View;
    right->setFrame(QRect(0, 0, kRightBox, kFieldHeight));
    auto* clear = new platform::Button(right);
    clear->setObjectName(QStringLiteral("chatSearchClear"));
    clear->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_textfield_close")));
    clear->setFrame(QRect(0, 0, kClearWidth, kFieldHeight));
    // The button's action holds the field weakly, so a tap handled after the field is gone finds
    // null and does nothing.
    QPointer<platform::TextField> kept(field);
    clear->addAction(platform::ControlEvent::TouchUpInside, [kept] {
        if (kept)
            kept->setText(QString());
    });
    field->setRightView(right);
    field->setRightViewMode(platform::FieldViewMode::WhileEditing);
    return field;
}
} // namespace chat_search_bar

OVRINChatSearchViewControllerzqv::OVRINChatSearchViewControllerzqv() = default;

unsigned OVRINChatSearchViewControllerzqv::ovrin_qzr_navigationBarStyle() const { return kSearchNavigationStyle; }

QColor OVRINChatSearchViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const { return QColor(kPageColor); }

// The owner and its history are read before the views are built, because ovrin_setupViews ends by
// making the chips from m_history. The owner is read once here, and later records and clears go to
// that same owner for as long as the page lives.
void OVRINChatSearchViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    m_owner = chat_search_history::currentOwner();
    m_history = chat_search_history::load(m_owner);
    ovrin_setupNavigationViews();
    ovrin_setupViews();
}

void OVRINChatSearchViewControllerzqv::ovrin_setupNavigationViews() {
    m_field = chat_search_bar::makeField();
    m_field->setDelegate(this);
    // Emptying the field brings the history back over the results. The hit lists stay as they are
    // beneath it, and other edits change nothing until a search is started.
    m_field->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] {
                           if (m_field->text().isEmpty())
                               setHistoryShown(true);
                       })));
    navigationItem()->setTitleView(m_field);
    navigationItem()->setRightBarButtonItem(
        new platform::BarButtonItem(NSLocalizedString(QStringLiteral("Btn_Cancel")), platform::guarded(this, [this] {
                                        // Editing ends before the page is popped, so the field
                                        // gives up the input focus while the page is still in
                                        // place.
                                        platform::TextInput::endEditing(view());
                                        if (navigationController())
                                            navigationController()->popViewController(true);
                                    })));
}

// Sets up the table first and adds the history strip to the same parent view after it, so the
// strip starts on top. Its parts are placed by hand: the title and delete button in a header of
// kHistoryHeaderHeight, the chips below that.
void OVRINChatSearchViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::TableView* table = tableView();
    ovrin_registeCellWithClass<OVRINChatSearchResultCellzqv>(table);
    table->setObjectName(QStringLiteral("searchResults"));
    setOvrin_background(view(), QColor(kPageColor));
    setOvrin_background(table, QColor(kPageColor));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    table->setSeparatorInset(QMargins(kSeparatorLeft, 0, kSeparatorRight, 0));
    table->setRowHeight(OVRINChatSearchResultCellzqv::rowHeight());

    m_collection = new platform::View;
    m_collection->setObjectName(QStringLiteral("searchHistory"));
    setOvrin_background(m_collection, QColor(kPageColor));
    ovrin_add(view(), m_collection);
    // Gives the strip a size at once; the layout callback repeats the same sum whenever the root
    // view is laid out, so a changed size or safe area is followed.
    m_collection->setGeometry(view()->rect().adjusted(0, view()->safeAreaInsets().top(), 0, 0));
    view()->setLayoutCallback([this](platform::View* root) {
        // The history sits under the navigation bar, over the results.
        m_collection->setGeometry(root->rect().adjusted(0, root->safeAreaInsets().top(), 0, 0));
    });
    const int width = int(qj_shorterSide());
    platform::Label* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Message_Search_History")),
                                                       platform::Fonts::system(kFieldFont, platform::FontWeight::Semibold),
                                                       theme.titleColor, Qt::AlignLeft);
    title->setObjectName(QStringLiteral("searchHistoryTitle"));
    const int titleHeight = int(QFontMetricsF(title->font()).height());
    // Places the title by its lower edge, kHistoryTitleBottom above the end of the header. If the
    // header were 50 high, the gap 10 and the text 20, the title would run from 20 to 40, and a
    // taller font would grow upwards, away from the chips.
    title->setGeometry(QRect(kStripInset, kHistoryHeaderHeight - kHistoryTitleBottom - titleHeight, width / 2, titleHeight));
    ovrin_add(m_collection, title);
    m_deleteButton = new platform::Button;
    m_deleteButton->setObjectName(QStringLiteral("searchHistoryDelete"));
    m_deleteButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_delete_black")));
    // Centres the button on the title's height. The offset is negative when the button is the
    // taller one: 24 against 20 gives -2, so it sticks out equally above and below.
    m_deleteButton->setGeometry(QRect(width - kStripInset - kHistoryDeleteRight - kHistoryDelete,
                                      title->y() + (titleHeight - kHistoryDelete) / 2, kHistoryDelete, kHistoryDelete));
    ovrin_add(m_collection, m_deleteButton);
    m_deleteButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] {
                                  // The stored history and the copy in m_history are both emptied;
                                  // the chips are built from the copy, so clearing the store alone
                                  // would leave them on screen.
                                  chat_search_history::clear(m_owner);
                                  m_history.clear();
                                  reloadHistory();
                              })));
    m_chipsView = new platform::View;
    ovrin_add(m_collection, m_chipsView);
    reloadHistory();
}

// Gathers the buttons from the chip view itself rather than from a separate list, so the result
// matches what reloadHistory last built. Before the views are set up it is empty.
QList<platform::Button*> OVRINChatSearchViewControllerzqv::chips() const {
    QList<platform::Button*> out;
    if (!m_chipsView)
        return out;
    for (QWidget* child : m_chipsView->subviews())
        if (auto* chip = qobject_cast<platform::Button*>(child))
            out.append(chip);
    return out;
}

// Rebuilds all chips from m_history, filling rows from left to right. It must be called after each
// change to m_history, since nothing else updates the chips.
void OVRINChatSearchViewControllerzqv::reloadHistory() {
    if (!m_chipsView)
        return;
    // The old chips go first; otherwise the new ones would be laid over them.
    m_chipsView->removeAllSubviews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    const QFont font = platform::Fonts::system(kChipFont);
    const QFontMetricsF metrics(font);
    int x = kStripInset;
    int y = 0;
    for (const QString& keyword : std::as_const(m_history)) {
        // The text width is capped before the padding is added, so a long keyword cannot make a
        // chip wider than width - kChipWidthMargin + kChipPadding, give or take the rounding.
        // Rounding up keeps a text of 60.3 from being squeezed into 60.
        const int chipWidth =
            int(std::ceil(std::min<double>(metrics.horizontalAdvance(keyword), width - kChipWidthMargin))) + kChipPadding;
        // A chip that would pass the right inset starts a new row. The first test keeps the first
        // chip of a row where it is even if it is too wide, as a wrap would only leave an empty
        // row above it. With a width of 375 and insets of 15, a chip 100 wide at x 270 would end
        // at 370, past 360, and so moves down.
        if (x > kStripInset && x + chipWidth > width - kStripInset) {
            x = kStripInset;
            y += kChipHeight + kChipSpacing;
        }
        auto* chip = new platform::Button;
        chip->setObjectName(QStringLiteral("searchChip"));
        chip->setTitle(keyword);
        chip->setFont(font);
        chip->setTitleColor(theme.titleColor);
        chip->setBackgroundColor(theme.backgroundColor);
        chip->setCornerRadius(kChipHeight / 2.0);
        chip->setGeometry(QRect(x, y, chipWidth, kChipHeight));
        // The action keeps its own copy of the keyword, because a search replaces m_history and
        // the loop's reference would not outlive that.
        chip->addAction(platform::ControlEvent::TouchUpInside,
                        std::function<void()>(platform::guarded(this, [this, keyword] { ovrin_searchRequest(keyword); })));
        ovrin_add(m_chipsView, chip);
        x += chipWidth + kChipSpacing;
    }
    // y is the top of the last row, so one more chip height closes the strip. An empty history
    // leaves y at 0 and the strip one chip high, with nothing in it.
    m_chipsView->setGeometry(QRect(0, kHistoryHeaderHeight, width, y + kChipHeight));
}

// Shows or hides the strip that lies over the table. It is raised when shown so that no sibling
// view covers it.
void OVRINChatSearchViewControllerzqv::setHistoryShown(bool shown) {
    m_collection->setHidden(!shown);
    if (shown)
        m_collection->raise();
}

// Starts the search for the typed text; with an empty field ovrin_searchRequest returns at once
// and the page stays as it is.
bool OVRINChatSearchViewControllerzqv::shouldReturn(platform::TextField& field) {
    ovrin_searchRequest(field.text().isNull() ? QStringLiteral("") : field.text());
    return true;
}

// Sends three independent requests for the keyword and refreshes the page once, after the last of
// them has answered. The answers may come in any order, as each one fills only its own list.
void OVRINChatSearchViewControllerzqv::ovrin_searchRequest(const QString& keyword) {
    if (keyword.isEmpty())
        return;
    m_history = chat_search_history::record(m_owner, keyword);
    reloadHistory();
    // Needed for searches started from a chip, where the field may still hold other text.
    m_field->setText(keyword);
    // Kept apart from the field's text, so that the cells, openMore and the opening of a chat go
    // on using the keyword searched for while the user edits the field.
    m_keywords = keyword;
    showHUDLoading(view());
    // All three are counted before the first is sent. An answer that arrived at once would bring
    // the count to 2, not to 0, and so could not end the search early.
    m_pending += 3;
    const QString imUserId = OVRINUserManagerzqv::sharedManager().imUserId();
    // Each of the three answers must call this exactly once, whether it succeeded or not; one
    // missing call would leave the HUD up and isSearching() true. The count goes 3, 2, 1, 0, and
    // only the step to 0 updates the page.
    auto finished = [this] {
        if (--m_pending > 0)
            return;
        dismissHUDLoading(view());
        setHistoryShown(false);
        tableView()->reloadData();
    };
    OVRINChatNetServicezqv::ovrin_searchUserWithModelClass(
        OVRINModelClass::of<OVRINChatSearchListModelzqv>(), keyword, 1, kPageSize,
        platform::guarded(this, [this, finished](const OVRINResponseResultzqv& result) {
            // The list is taken only from a successful answer that holds the expected type.
            // finished() stands outside the test, so a failure of one kind does not hold back the
            // others.
            if (const auto* list = result.responseDataAs<QList<OVRINChatSearchListModelzqv>>(); result.isSuccess() && list)
                m_users = *list;
            finished();
        }));
    OVRINChatNetServicezqv::ovrin_searchGroupsWithKeywords(
        keyword, imUserId, 1, kPageSize, OVRINModelClass::of<OVRINChatSearchGroupListModelzqv>(),
        platform::guarded(this, [this, finished](const OVRINResponseResultzqv& result) {
            if (const auto* list = result.responseDataAs<QList<OVRINChatSearchGroupListModelzqv>>(); result.isSuccess() && list)
                m_groups = *list;
            finished();
        }));
    OVRINChatNetServicezqv::ovrin_searchHistoryWithKeywords(
        keyword, imUserId, OVRINModelClass::of<OVRINChatSearchHistoryListModelzqv>(),
        platform::guarded(this, [this, finished](const OVRINResponseResultzqv& result) {
            if (const auto* list = result.responseDataAs<QList<OVRINChatSearchHistoryListModelzqv>>(); result.isSuccess() && list)
                m_histories = *list;
            finished();
        }));
}

// Number of hits received for a section, not the number of rows shown. The footer and the card
// corners compare it with kShownHits to tell whether there is more than the rows show.
int OVRINChatSearchViewControllerzqv::hitCount(int section) const {
    switch (section) {
    case 0: return int(m_users.size());
    case 1: return int(m_groups.size());
    default: return int(m_histories.size());
    }
}

int OVRINChatSearchViewControllerzqv::numberOfSections(platform::TableView&) { return 3; }

// Caps the rows of a section at kShownHits: five hits give two rows, one hit gives one.
int OVRINChatSearchViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    return std::min(hitCount(section), kShownHits);
}

// Sets the keyword, the model and the corners on every call, since a dequeued cell may carry those
// of another row.
platform::TableViewCell* OVRINChatSearchViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINChatSearchResultCellzqv>(table, path);
    cell->keywords = m_keywords;
    if (path.section == 0)
        cell->setModel(m_users.at(path.row));
    else if (path.section == 1)
        cell->setGroupModel(m_groups.at(path.row));
    else
        cell->setHistoryModel(m_histories.at(path.row));
    // The rows of a section form one card. A single hit is rounded at top and bottom; of two hits
    // the first is rounded at the top and the second at the bottom. With five hits the second row
    // stays square below, because the footer continues the card and has the rounded bottom.
    const bool last = path.row == numberOfRows(table, path.section) - 1 && hitCount(path.section) <= kShownHits;
    unsigned corners = path.row == 0 ? unsigned(platform::Corner::Top) : 0u;
    if (last)
        corners |= unsigned(platform::Corner::Bottom);
    cell->setCardCorners(corners);
    return cell;
}

void OVRINChatSearchViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    // The row is checked against the current list before at(), which requires an index in range.
    if (path.section == 0 && path.row < m_users.size())
        ovrin_startSession(m_users.at(path.row));
    else if (path.section == 2 && path.row < m_histories.size())
        ovrin_historyList(m_histories.at(path.row));
}

// A section without hits takes no header height, so it leaves no gap between its neighbours.
double OVRINChatSearchViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    return hitCount(section) > 0 ? kHeaderHeight : 0;
}

QWidget* OVRINChatSearchViewControllerzqv::viewForHeader(platform::TableView&, int section) {
    auto* header = new platform::View;
    setOvrin_background(header, QColor(kPageColor));
    if (hitCount(section) == 0)
        return header;
    // Indexed by section without a check, so it needs one entry for each section that
    // numberOfSections reports, in the order used by hitCount.
    static const char* const kTitles[] = {"Message_Contacts", "Message_Group", "Message_History"};
    platform::Label* label = ovrin_createLabelWithText(NSLocalizedString(QString::fromLatin1(kTitles[section])),
                                                       platform::Fonts::system(kHeaderFont), QColor(kHeaderTextColor), Qt::AlignLeft);
    label->setObjectName(QStringLiteral("searchSectionTitle"));
    label->setGeometry(QRect(kHeaderLabelLeft, kHeaderLabelTop, int(qj_shorterSide()) / 2, kHeaderLabelHeight));
    ovrin_add(header, label);
    return header;
}

// The footer has a height only when hits were left out: two hits give 0, three give kFooterHeight.
double OVRINChatSearchViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    return hitCount(section) > kShownHits ? kFooterHeight : 0;
}

QWidget* OVRINChatSearchViewControllerzqv::viewForFooter(platform::TableView&, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* footer = new platform::View;
    setOvrin_background(footer, QColor(kPageColor));
    if (hitCount(section) <= kShownHits)
        return footer;
    const int width = int(qj_shorterSide());
    // The card is inset equally on both sides and rounded only at the bottom, so that it joins the
    // square lower edge of the last row.
    auto* card = new platform::View(footer);
    card->setGeometry(QRect(kFooterInset, 0, width - 2 * kFooterInset, kFooterHeight));
    card->setBackgroundColor(theme.backgroundColor);
    card->setCornerRadius(kFooterRadius);
    card->setRoundedCorners(platform::Corner::Bottom);
    auto* hairline = new platform::View(card);
    hairline->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    // Converting to int would turn a thickness such as 0.5 into 0 and the line would vanish; the
    // lower bound keeps it at 1.
    hairline->setGeometry(QRect(0, 0, card->width(), std::max(1, int(theme.separatorHeight))));
    static const char* const kMore[] = {"Message_More_Contacts", "Message_More_Group", "Message_More_History"};
    auto* more = new platform::Button(card);
    more->setObjectName(QStringLiteral("searchMore"));
    more->setTitle(NSLocalizedString(QString::fromLatin1(kMore[section])));
    more->setTitleColor(theme.titleColor);
    more->setFont(platform::Fonts::system(kFooterFont));
    more->setGeometry(QRect(0, 0, card->width(), kFooterHeight));
    more->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this, section] { openMore(section); })));
    return footer;
}

// Hands the section number on as the type, and the keyword of the last search rather than the
// field's text. Both are set before the push, because the results page needs them when it loads.
void OVRINChatSearchViewControllerzqv::openMore(int section) {
    auto results = std::make_shared<OVRINChatSearchResultViewControllerzqv>();
    results->keywords = m_keywords;
    results->type = quint64(section);
    if (navigationController())
        navigationController()->pushViewController(results, true);
}

void OVRINChatSearchViewControllerzqv::ovrin_startSession(const OVRINChatSearchListModelzqv& user) {
    chat_search_open::startSession(this, user);
}

// A chat with a single match is opened directly on it, without a list of one row. From two matches
// on, the results page lists the messages of that chat.
void OVRINChatSearchViewControllerzqv::ovrin_historyList(const OVRINChatSearchHistoryListModelzqv& history) {
    if (history.count < 2) {
        ovrin_requestThenLocationToHistory(history.chatId);
        return;
    }
    auto results = std::make_shared<OVRINChatSearchResultViewControllerzqv>();
    // The chat id makes the results page list messages of this chat; openMore leaves it at 0 and
    // so gets the list of chats for the same type 2.
    results->chatId = history.chatId;
    results->keywords = m_keywords;
    results->type = 2;
    if (navigationController())
        navigationController()->pushViewController(results, true);
}

// Searches the chat for the keyword of the last search, the one that produced the hit.
void OVRINChatSearchViewControllerzqv::ovrin_requestThenLocationToHistory(qint64 chatId) {
    chat_search_open::openFirstMatch(this, m_keywords, chatId);
}

void OVRINChatSearchViewControllerzqv::ovrin_locationToHistory(const OVRINChatMessageDataModelzqv& message) {
    chat_search_open::openOnMessage(this, message);
}
