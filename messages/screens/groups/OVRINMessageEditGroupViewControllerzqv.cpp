/*
 * Keeps one list of loaded chats, m_chats, and shows a filtered view of it through m_shown, a list
 * of indexes. Marks live in each chat's u_selectFlag, so the operation bar's count and the id
 * lists sent to the server are both worked out from m_chats and not from the table. A load
 * replaces m_chats, then rebuilds m_shown, then recounts the marks, and that order has to hold.
 * Changes go out as service calls, and a successful one leads back to ovrin_request, either
 * directly or through the category notification that viewDidLoad subscribes to.
 */
#include "messages/screens/groups/OVRINMessageEditGroupViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/AddToGroupFlow.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/OVRINMessageAddGroupSelectCellzqv.h"
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"
#include "messages/screens/groups/OVRINMessageEditOperationViewzqv.h"
#include "messages/screens/groups/OVRINMessageGroupAddSessionViewControllerzqv.h"
#include "messages/bases/centre/MessageCells.h"
#include "messages/bases/centre/OVRINMessageSearchViewzqv.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/popup/OVRINTextFieldAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>

namespace ed = group_metrics::edit;

namespace {
// Prefers the server's own message and falls back to the general network error text when the
// response carries none, so the user is not shown an empty message.
QString editFailure(const OVRINResponseResultzqv& result) {
    return result.responseMessage.isEmpty() ? NSLocalizedString(QStringLiteral("Net_Error")) : result.responseMessage;
}
// Fills the count into a localized text that may use either placeholder, "%@" or "%ld". With a
// count of 3, "Remove %ld chats?" becomes "Remove 3 chats?". Every occurrence is replaced, and a
// text with neither placeholder comes back unchanged.
QString withCount(const QString& key, qint64 count) {
    QString text = NSLocalizedString(key);
    return text.replace(QStringLiteral("%@"), QString::number(count)).replace(QStringLiteral("%ld"), QString::number(count));
}
} // namespace

OVRINMessageEditGroupViewControllerzqv::OVRINMessageEditGroupViewControllerzqv() = default;

OVRINMessageEditGroupViewControllerzqv::~OVRINMessageEditGroupViewControllerzqv() {
    // Pairs with the addObserver call in viewDidLoad, which registers this page as the observer.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
}

unsigned OVRINMessageEditGroupViewControllerzqv::ovrin_qzr_navigationBarStyle() const {
    return group_metrics::kCustomColorNavigationStyle;
}

QColor OVRINMessageEditGroupViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return QColor(group_metrics::kPageColor);
}

// Builds the page from top to bottom and then starts the first load. The model has to be set
// before this runs, because m_isAll, the name label and the shape of the card are all taken from
// it here.
void OVRINMessageEditGroupViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    // Copied before the card and the bar are built, since both choose their layout from it. It is
    // not read from the model again, so a later setModel would not switch the page between the two
    // modes.
    m_isAll = m_model.u_isAll;
    setTitle(NSLocalizedString(QStringLiteral("Message_Edit_Group")));
    setOvrin_background(view(), QColor(group_metrics::kPageColor));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        NSLocalizedString(QStringLiteral("Message_Select_All")), platform::guarded(this, [this] { selectAll(); })));
    setupHeaderCard();

    // The all-chats entry has no group to remove chats from, so its bar is built without the
    // remove action.
    m_operationView = new OVRINMessageEditOperationViewzqv(!m_isAll);
    m_operationView->deleteBlock = platform::guarded(this, [this] { deleteSelection(); });
    m_operationView->removeBlock = platform::guarded(this, [this] { removeSelection(); });
    m_operationView->addtoBlock = platform::guarded(this, [this] { ovrin_showAddToSheetView(); });
    ovrin_add(view(), m_operationView);
    // The bar sets its own height in its constructor, bottom safe area included. The value is read
    // once and used for both the bar's height and the table's bottom offset, so the table ends
    // exactly where the bar starts.
    const int barHeight = m_operationView->height();
    placeHeaderCard();
    ovrin_makeLayouts(m_operationView, [this, barHeight](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.height().equalTo(barHeight);
    });

    platform::TableView* table = tableView();
    table->setObjectName(QStringLiteral("editGroupTable"));
    setOvrin_background(table, theme.backgroundColor);
    table->setCornerRadius(group_metrics::kListRadius);
    table->setContentInset(QMarginsF(0, 0, 0, group_metrics::kListBottomInset));
    table->setSeparatorColor(OVRINThemeManagerzqv::sharedManager().messages.hairline);
    table->setShowsVerticalScrollIndicator(false);
    table->setRowHeight(OVRINMessageAddGroupSelectCellzqv::rowHeight());
    ovrin_registeCellWithClass<OVRINMessageAddGroupSelectCellzqv>(table);
    // The table hangs from the bottom of the card, so m_topView must already exist and be in the
    // view. When the card moves for a new safe area, the table follows through this constraint.
    ovrin_remakeLayouts(table, [this, barHeight](platform::ConstraintMaker& make) {
        make.left().right().equalTo(view());
        make.top().equalTo(platform::anchors(m_topView).bottom).offset(group_metrics::kCardInset);
        make.bottom().equalTo(view()).offset(-barHeight);
    });
    // Created before the first load, because the table asks viewForHeader for it and gets this
    // pointer.
    m_searchView = new OVRINMessageSearchViewzqv;
    setOvrin_background(m_searchView->field(), QColor(group_metrics::kPageColor));
    m_searchView->block = platform::guarded(this, [this](const QString& text) { ovrin_search(text); });

    // Comes after the views are built: the answer reloads the table through ovrin_search and sets
    // the count on m_operationView.
    ovrin_request();
    // A rename on this page and a save on the add-sessions page both post this notification, so
    // the chats are loaded again after either of them without the pages knowing each other.
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kMessageChatCategoryInfoUpdateNotification, platform::guarded(this, [this](const platform::Notification&) { ovrin_request(); }));
}

void OVRINMessageEditGroupViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseTableViewControllerzqv::viewDidLayoutSubviews();
    // Layout passes are frequent, so the card's constraints are remade only when the top inset
    // differs from the one last used. The inset read in viewDidLoad may still change once the view
    // is in place.
    if (view()->safeAreaInsets().top() != m_cardTop)
        placeHeaderCard();
}

// The card sits below the navigation bar, whether or not the view reaches under it.
void OVRINMessageEditGroupViewControllerzqv::placeHeaderCard() {
    // Remembers the inset this placement is based on, which viewDidLayoutSubviews compares
    // against. With an inset of 88 the card's top lands at 88 + 6 = 94.
    m_cardTop = view()->safeAreaInsets().top();
    const int cardHeight = m_isAll ? ed::kAllCardHeight : ed::kGroupCardHeight;
    // Remakes the constraints instead of adding to them, because this runs again on each inset
    // change and an older top offset would conflict with the new one.
    ovrin_remakeLayouts(m_topView, [this, cardHeight](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(group_metrics::kCardInset);
        make.right().equalTo(view()).offset(-group_metrics::kCardInset);
        make.top().equalTo(view()).offset(m_cardTop + 6);
        make.height().equalTo(cardHeight);
    });
}

// Builds one of two cards. The all-chats card holds only a centred name; a group's card adds the
// rename button, a dividing line and the add-sessions label. In the first case m_renameButton and
// m_addLabel stay null, so users of their getters have to allow for that.
void OVRINMessageEditGroupViewControllerzqv::setupHeaderCard() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_topView = new platform::View;
    m_topView->setObjectName(QStringLiteral("editGroupCard"));
    setOvrin_background(m_topView, theme.backgroundColor);
    m_topView->setCornerRadius(group_metrics::kCardRadius);
    ovrin_add(view(), m_topView);
    m_nameLabel = ovrin_createLabelWithText(m_model.name, platform::Fonts::system(ed::kNameFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignLeft);
    m_nameLabel->setObjectName(QStringLiteral("editGroupName"));
    ovrin_add(m_topView, m_nameLabel);
    if (m_isAll) {
        ovrin_makeLayouts(m_nameLabel, [](platform::ConstraintMaker& make) {
            make.left().equalTo(15);
            make.right().lessThanOrEqualTo(-15);
            make.centerY().equalTo(0);
        });
        return;
    }
    // The name may grow until it is 55 from the card's right edge. The rename button follows 20
    // after the name, so with the longest name it starts 35 from the edge, which leaves its icon
    // and a margin inside the card.
    ovrin_makeLayouts(m_nameLabel, [](platform::ConstraintMaker& make) {
        make.left().equalTo(15);
        make.top().equalTo(18);
        make.right().lessThanOrEqualTo(-55);
    });
    m_renameButton = new platform::Button;
    m_renameButton->setObjectName(QStringLiteral("renameButton"));
    m_renameButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_edit_gray")));
    ovrin_add(m_topView, m_renameButton);
    ovrin_makeLayouts(m_renameButton, [this](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(ed::kRenameIcon, ed::kRenameIcon));
        make.left().equalTo(platform::anchors(m_nameLabel).right).offset(20);
        make.centerY().equalTo(m_nameLabel);
    });
    m_renameButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] { showRenameAlert(); })));
    auto* line = new platform::View;
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    ovrin_add(m_topView, line);
    // The line sits at the card's vertical centre and splits it into a name half and an
    // add-sessions half. The label below is placed from this line, not from the card's top.
    ovrin_makeLayouts(line, [](platform::ConstraintMaker& make) {
        make.left().right().equalTo(0);
        make.height().equalTo(1);
        make.centerY().equalTo(0);
    });
    m_addLabel = ovrin_createLabelWithText(QStringLiteral("+") + NSLocalizedString(QStringLiteral("Message_Add_Sessions")),
                                           platform::Fonts::system(ed::kAddLineFont), theme.themeAuxiliaryColor, Qt::AlignLeft);
    m_addLabel->setObjectName(QStringLiteral("editAddSessions"));
    // The tap recognizer is attached to the label itself, so the label has to accept touches.
    m_addLabel->setUserInteractionEnabled(true);
    ovrin_add(m_topView, m_addLabel);
    ovrin_makeLayouts(m_addLabel, [line](platform::ConstraintMaker& make) {
        make.left().equalTo(15);
        make.top().equalTo(platform::anchors(line).bottom).offset(12);
    });
    auto* tap = new platform::TapGestureRecognizer(m_addLabel);
    connect(tap, &platform::GestureRecognizer::action, this, platform::guarded(this, [this] { openAddSessions(); }));
}

// ---- lists ----------------------------------------------------------------------------------

void OVRINMessageEditGroupViewControllerzqv::ovrin_request() {
    const QString category = m_isAll ? QString() : QString::number(m_model.chatCategoryId);
    OVRINChatNetServicezqv::ovrin_getChatListWithModelClass(
        OVRINModelClass::of<OVRINChatListModelzqv>(), category, OVRINUserManagerzqv::sharedManager().imUserId(),
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess()) {
                // A failed load leaves m_chats and m_shown as they were, so the two still match,
                // and offers a retry that calls this method again.
                ovrin_displayPageLoading(tableView(),
                                         OVRINPageLoadConfigzqv::netErrorConfig(platform::guarded(this, [this] { ovrin_request(); })));
                return;
            }
            const auto* list = result.responseDataAs<QList<OVRINChatListModelzqv>>();
            // Data of an unexpected type yields a null pointer and is treated as an empty list.
            // The new list also replaces the flags, so marks set by hand before the reload are not
            // carried over.
            m_chats = list ? *list : QList<OVRINChatListModelzqv>{};
            // m_shown still holds indexes into the old list at this point and could run past the
            // end of a shorter one. Running the last search again rebuilds it, keeps the user's
            // filter and reloads the table; the marks are counted after that.
            ovrin_search(m_searchText);
            ovrin_selection();
        }));
}

QList<OVRINChatListModelzqv> OVRINMessageEditGroupViewControllerzqv::shownChats() const {
    QList<OVRINChatListModelzqv> shown;
    for (int index : m_shown)
        shown.append(m_chats.at(index));
    return shown;
}

// Rebuilds m_shown from scratch for the text and keeps the text for the next load. Names match
// without regard to case, ids match on any run of digits: "12" finds a chat whose id is 3124. An
// empty text shows every chat. Marks are not touched, so a marked chat stays marked while the
// filter hides it.
void OVRINMessageEditGroupViewControllerzqv::ovrin_search(const QString& text) {
    m_searchText = text;
    m_shown.clear();
    const QString lower = text.toLower();
    for (int i = 0; i < m_chats.size(); ++i) {
        const OVRINChatListModelzqv& chat = m_chats.at(i);
        if (text.isEmpty() || chat.name.toLower().contains(lower) || QString::number(chat.chatId).contains(text) ||
            QString::number(chat.imUserIdTo).contains(text) || QString::number(chat.userIdTo).contains(text))
            m_shown.append(i);
    }
    if (platform::TableView* table = tableView())
        table->reloadData();
}

// Counts over the whole of m_chats, hidden chats included, so the number on the bar equals the
// number of ids that markedChatIds returns. Call it after any change to a flag or to the list.
void OVRINMessageEditGroupViewControllerzqv::ovrin_selection() {
    qint64 count = 0;
    for (const OVRINChatListModelzqv& chat : std::as_const(m_chats))
        count += chat.u_selectFlag ? 1 : 0;
    m_operationView->setSelectionCount(count);
}

// The row is a position in the filtered list and has to go through m_shown. With m_shown holding
// 1, 4 and 7, row 1 flips m_chats[4]. A row outside the filtered list is ignored.
void OVRINMessageEditGroupViewControllerzqv::toggleRow(int row) {
    if (row < 0 || row >= m_shown.size())
        return;
    OVRINChatListModelzqv& chat = m_chats[m_shown.at(row)];
    chat.u_selectFlag = !chat.u_selectFlag;
    tableView()->reloadRows({platform::IndexPath(0, row)}, false);
    ovrin_selection();
}

// Marks only the chats the search shows and adds to earlier marks. With two hidden chats marked
// and three others shown, the count becomes five. It does not clear marks when all are set
// already.
void OVRINMessageEditGroupViewControllerzqv::selectAll() {
    for (int index : std::as_const(m_shown))
        m_chats[index].u_selectFlag = true;
    tableView()->reloadData();
    ovrin_selection();
}

// Collects the marked ids in list order, including chats the current search hides, as strings
// because the service calls take them that way.
QStringList OVRINMessageEditGroupViewControllerzqv::markedChatIds() const {
    QStringList ids;
    for (const OVRINChatListModelzqv& chat : m_chats)
        if (chat.u_selectFlag)
            ids.append(QString::number(chat.chatId));
    return ids;
}

// ---- operations -----------------------------------------------------------------------------

void OVRINMessageEditGroupViewControllerzqv::confirmThen(const QString& title, const QString& content, const QString& confirmKey,
                                                          std::function<void()> action) {
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        title, content,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(confirmKey), 1, std::move(action))});
    alert->setObjectName(QStringLiteral("editGroupAlert"));
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINMessageEditGroupViewControllerzqv::removeSelection() {
    if (m_isAll)
        return;
    // The ids are taken before the alert opens and captured by value, so the chats sent are the
    // ones counted in the question, even if the marks change in between.
    const QStringList ids = markedChatIds();
    confirmThen(NSLocalizedString(QStringLiteral("Message_Remove_From_Group")),
                withCount(QStringLiteral("Message_Remove_From_Group_Confirm"), ids.size()), QStringLiteral("Btn_Confirm"),
                platform::guarded(this, [this, ids] {
                    showHUDLoading(view());
                    OVRINChatNetServicezqv::ovrin_deleteChatWithChatCategoryId(
                        QString::number(m_model.chatCategoryId), ids, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
                            dismissHUDLoading(view());
                            if (result.isSuccess())
                                ovrin_request();
                        }));
                }));
}

// Unlike removeSelection this also works for the all-chats entry, since it names the chats alone
// and no category. The ids are fixed before the alert opens here too.
void OVRINMessageEditGroupViewControllerzqv::deleteSelection() {
    const QStringList ids = markedChatIds();
    confirmThen(NSLocalizedString(QStringLiteral("Chat_Delete_Session")), withCount(QStringLiteral("Chat_Delete_Session_Confirm"), ids.size()),
                QStringLiteral("Btn_Delete"), platform::guarded(this, [this, ids] {
                    showHUDLoading(view());
                    OVRINChatNetServicezqv::ovrin_deleteChatWithChatIds(ids, platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
                                                                            dismissHUDLoading(view());
                                                                            if (result.isSuccess())
                                                                                ovrin_request();
                                                                        }));
                }));
}

void OVRINMessageEditGroupViewControllerzqv::ovrin_showAddToSheetView() {
    // The callback keeps the sheet in m_sheet, a QPointer, which becomes null by itself when the
    // sheet is destroyed.
    add_to_group::offerSheet(*this, markedChatIds(), [this](OVRINMessageAddToGroupSheetViewzqv* sheet) { m_sheet = sheet; });
}

void OVRINMessageEditGroupViewControllerzqv::ovrin_addToRequest(const QList<OVRINChatCategoryInfoModelzqv>& groups,
                                                                const QStringList& chatIds) {
    add_to_group::addChats(*this, groups, chatIds);
}

void OVRINMessageEditGroupViewControllerzqv::showRenameAlert() {
    auto* alert = OVRINTextFieldAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Message_Edit_Group")), m_model.name, NSLocalizedString(QStringLiteral("Message_Input_Group_Name")),
        platform::guarded(this, [this](const QString& text) { renameTo(text); }));
    alert->showAlertViewStyleOnParentController(this);
}

// Shows the new name before the server has answered. An empty text is dropped, so the label and
// the group keep their name.
void OVRINMessageEditGroupViewControllerzqv::renameTo(const QString& text) {
    if (text.isEmpty())
        return;
    m_nameLabel->setText(text);
    ovrin_updateChatCategory(text);
}

void OVRINMessageEditGroupViewControllerzqv::ovrin_updateChatCategory(const QString& name) {
    // An unchanged name needs no call. m_model.name holds the last name the server accepted and
    // changes only on success, which is what lets the failure branch restore the label from it.
    if (name.isEmpty() || name == m_model.name)
        return;
    // A QPointer is used so that the callback still does its work after the page is gone: a
    // successful rename is announced to other observers either way, and only the parts that touch
    // the page are skipped.
    QPointer<OVRINMessageEditGroupViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_updateChatCategoryWithChatCategoryId(
        QString::number(m_model.chatCategoryId), name, [self, name](const OVRINResponseResultzqv& result) {
            if (result.isSuccess()) {
                // The model is updated before the notification goes out, so an observer that reads
                // this page's model finds the new name.
                if (self)
                    self->m_model.name = name;
                platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
                return;
            }
            if (!self)
                return;
            // A refused name is not left on screen: the page says so and shows the group's name.
            self->m_nameLabel->setText(self->m_model.name);
            showHUDMessage(self->view(), editFailure(result));
        });
}

void OVRINMessageEditGroupViewControllerzqv::openAddSessions() {
    if (m_isAll || !navigationController())
        return;
    auto page = std::make_shared<OVRINMessageGroupAddSessionViewControllerzqv>();
    // Hands over every chat of the group, whatever is marked or filtered here. The add page ticks
    // these at the start and saves the full resulting list, so passing a part would make the save
    // leave the others out.
    page->sourceList = m_chats;
    page->chatCategoryId = QString::number(m_model.chatCategoryId);
    navigationController()->pushViewController(page, true);
}

// ---- table ----------------------------------------------------------------------------------

int OVRINMessageEditGroupViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

// Rows follow the filtered list, so cellForRow and toggleRow both translate a row through m_shown
// before they read m_chats.
int OVRINMessageEditGroupViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_shown.size()); }

platform::TableViewCell* OVRINMessageEditGroupViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    auto* cell = message_cells::dequeue<OVRINMessageAddGroupSelectCellzqv>(table, path);
    cell->setModel(m_chats.at(m_shown.at(path.row)));
    return cell;
}

void OVRINMessageEditGroupViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    // The table's own selection is cleared at once, because the mark is drawn from the chat's flag
    // when toggleRow reloads the row.
    table.deselectRow(path, false);
    toggleRow(path.row);
}

double OVRINMessageEditGroupViewControllerzqv::heightForHeader(platform::TableView&, int) { return OVRINMessageSearchViewzqv::kHeight; }

// Returns the same view on each request. ovrin_search reloads the table while the user types, and
// a fresh header would lose the typed text.
QWidget* OVRINMessageEditGroupViewControllerzqv::viewForHeader(platform::TableView&, int) { return m_searchView; }
