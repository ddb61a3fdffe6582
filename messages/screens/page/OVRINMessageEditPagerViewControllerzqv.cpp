/*
 * Runs the chat-list edit mode: it builds one page in edit mode for each category handed in, and
 * the starting index picks the page whose marked chats the screen acts on. A page's selection
 * callback makes the screen gather the marked ids from that shown page and give their number to
 * the operation bar, and the confirm dialogs read the number back for their wording. Deleting and
 * removing are then carried out by the page, while adding to categories goes through a sheet. The
 * groups and the starting index must be set before the view loads, because the tabs and the
 * operation bar are built from them then.
 */
#include "messages/screens/page/OVRINMessageEditPagerViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "messages/screens/groups/AddToGroupFlow.h"
#include "messages/screens/groups/OVRINMessageAddToGroupSheetViewzqv.h"
#include "messages/screens/groups/OVRINMessageEditOperationViewzqv.h"
#include "messages/screens/page/MessageMetrics.h"
#include "messages/screens/page/OVRINMessageCategoryTitleViewzqv.h"
#include "messages/screens/page/OVRINMessageChildViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Font.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/pager/CategoryIndicatorLineView.h"
#include "ui/pager/CategoryTitleView.h"
#include "ui/pager/PagerView.h"
#include "ui/popup/OVRINAlertViewzqv.h"

namespace {
// Fills the count into a localized text whichever of the two placeholders the translation uses:
// with a count of 3, both %@ and %ld turn into 3. A text with neither placeholder comes back
// unchanged.
QString editPagerCount(const QString& key, qint64 count) {
    QString text = NSLocalizedString(key);
    return text.replace(QStringLiteral("%@"), QString::number(count)).replace(QStringLiteral("%ld"), QString::number(count));
}
} // namespace

OVRINMessageEditPagerViewControllerzqv::OVRINMessageEditPagerViewControllerzqv() = default;

// Titles and pages are appended in the order of the groups, so one index finds the group, its
// title and its page. shownPage and the tab bar rely on that.
void OVRINMessageEditPagerViewControllerzqv::handlePagerDatas() {
    OVRINCommonPagerViewControllerzqv::handlePagerDatas();
    for (const OVRINChatCategoryInfoModelzqv& group : std::as_const(groups)) {
        titleArray.append(group.name);
        auto page = std::make_shared<OVRINMessageChildViewControllerzqv>();
        page->groupModel = group;
        page->isEdit = true;
        // Whichever page calls this, the recount reads the shown page, so a call from another tab
        // cannot put that tab's count on the bar.
        page->selectionBlock = platform::guarded(this, [this] { updateSelection(); });
        childArray.append(page);
    }
}

void OVRINMessageEditPagerViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(QStringLiteral("Message_Title")));
    navigationItem()->setLeftBarButtonItem(new platform::BarButtonItem(platform::Images::named(QStringLiteral("ovrin_image_close_black")),
                                                                       platform::guarded(this, [this] { close(); })));
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(
        NSLocalizedString(QStringLiteral("Message_Select_All")), platform::guarded(this, [this] { selectAll(); })));
    // The range is checked before the group is read. An index outside the list counts as a
    // category tab, so the bar then gets true, just as it does for a real category, and false is
    // kept for the all-chats tab.
    const bool onAll = defaultSelectIndex >= 0 && defaultSelectIndex < groups.size() && groups.at(defaultSelectIndex).u_isAll;
    m_operationView = new OVRINMessageEditOperationViewzqv(!onAll);
    m_operationView->deleteBlock = platform::guarded(this, [this] { deleteAction(); });
    m_operationView->removeBlock = platform::guarded(this, [this] { removeAction(); });
    m_operationView->addtoBlock = platform::guarded(this, [this] { ovrin_showAddToSheetView(); });
    ovrin_add(view(), m_operationView);
    // One height serves twice below: as the bar's own height and as the distance by which the
    // pager's bottom edge is raised. The list therefore ends where the bar begins, and the last
    // rows are not covered.
    const int barHeight = m_operationView->height();
    ovrin_makeLayouts(m_operationView, [this, barHeight](platform::ConstraintMaker& make) {
        make.left().right().bottom().equalTo(view());
        make.height().equalTo(barHeight);
    });
    if (PagerView* container = pager()) {
        ovrin_remakeLayouts(container, [this, barHeight](platform::ConstraintMaker& make) {
            make.top().equalTo(platform::anchors(view()).safeTop);
            make.left().right().equalTo(view());
            make.bottom().equalTo(view()).offset(-barHeight);
        });
        // The edit mode stays on its tab: no swiping between pages, no tab taps.
        if (platform::ScrollView* list = container->listContainerScrollView())
            list->setScrollEnabled(false);
    }
    // The chat-category tabs take the base bar's place.
    if (CategoryTitleView* base = categoryView()) {
        // The base bar is unlinked from the page container as well as hidden, since the container
        // is handed to the category bar that is set up next.
        base->setListContainer(nullptr);
        base->setUserInteractionEnabled(false);
        base->hide();
    }
    ovrin_setupCategoryView();
    selectTab(defaultSelectIndex);
}

void OVRINMessageEditPagerViewControllerzqv::ovrin_setupCategoryView() {
    namespace tabs = message_metrics::tabs;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* bar = new OVRINMessageCategoryTitleViewzqv;
    bar->setObjectName(QStringLiteral("messageCategoryView"));
    // The view may have no width yet while it loads. The shorter side of the screen then stands
    // in, so the tabs are not laid out in a bar of width 0.
    bar->setFrame(QRect(0, 0, view()->width() > 0 ? view()->width() : int(qj_shorterSide()), tabs::kHeight));
    bar->setTitles(titleArray);
    bar->setAverageCellSpacingEnabled(false);
    bar->setTitleColor(QColor(tabs::kTitleColor));
    bar->setTitleSelectedColor(theme.themeAuxiliaryColor);
    bar->setTitleFont(platform::Fonts::system(tabs::kTitleFont, platform::FontWeight::Medium));
    bar->setTitleSelectedFont(platform::Fonts::system(tabs::kTitleFont, platform::FontWeight::Semibold));
    auto* indicator = new CategoryIndicatorLineView;
    indicator->setIndicatorColor(theme.themeAuxiliaryColor);
    indicator->setIndicatorWidth(tabs::kIndicatorWidth);
    indicator->setIndicatorHeight(tabs::kIndicatorHeight);
    bar->setIndicators({indicator});
    // One count per group, in the same order as the titles, with the all-chats entry included.
    // Skipping a group here would move the counts after it to the wrong tabs.
    QList<qint64> counts;
    for (const OVRINChatCategoryInfoModelzqv& group : std::as_const(groups))
        counts.append(group.unReadChatCount);
    bar->setupChatCategoryTabs(counts);
    setOvrin_background(bar, theme.lightBackgroundColor);
    setOvrin_background(bar->collectionView(), theme.backgroundColor);
    bar->collectionView()->setCornerRadius(tabs::kCornerRadius);
    bar->collectionView()->setRoundedCorners(platform::Corner::Top);
    // The mode stays on its tab: the tabs take no touches.
    bar->setUserInteractionEnabled(false);
    // Stored before the pager reloads further down: the two pinned-header methods answer from this
    // pointer, and while it is null they give no view and a height of 0.
    m_categoryBar = bar;
    bar->reloadData();
    // Selected once the bar has its size, so that the tab scrolls into sight from there.
    bar->layoutIfNeeded();
    bar->selectItemAtIndex(defaultSelectIndex);
    bar->setListContainer(pager());
    if (pager())
        pager()->reloadData();
}

QWidget* OVRINMessageEditPagerViewControllerzqv::viewForPinSectionHeaderInPagerView(PagerView&) { return m_categoryBar; }

// The height depends on the same pointer as the view, so the pager is not asked to reserve room
// for a bar that does not exist.
double OVRINMessageEditPagerViewControllerzqv::heightForPinSectionHeaderInPagerView(PagerView&) {
    return m_categoryBar ? message_metrics::tabs::kHeight : 0;
}

// Gives null when the index lies outside the built pages or the page there is of another type, so
// callers check the result before using it.
OVRINMessageChildViewControllerzqv* OVRINMessageEditPagerViewControllerzqv::shownPage() const {
    if (defaultSelectIndex < 0 || defaultSelectIndex >= childArray.size())
        return nullptr;
    return dynamic_cast<OVRINMessageChildViewControllerzqv*>(childArray.at(defaultSelectIndex).get());
}

// The marks are kept in the page's chats and not here, so the ids are gathered anew on each call,
// in list order. Without a shown page the list is empty.
QStringList OVRINMessageEditPagerViewControllerzqv::markedChatIds() const {
    QStringList ids;
    if (OVRINMessageChildViewControllerzqv* page = shownPage())
        for (const OVRINChatListModelzqv& chat : page->chats())
            if (chat.u_selectFlag)
                ids.append(QString::number(chat.chatId));
    return ids;
}

// A page can call back before viewDidLoad has made the operation bar. The call is then dropped.
void OVRINMessageEditPagerViewControllerzqv::updateSelection() {
    if (m_operationView)
        m_operationView->setSelectionCount(markedChatIds().size());
}

// Selecting is passed on just when the page's view is loaded; before that the tap has no effect.
void OVRINMessageEditPagerViewControllerzqv::selectAll() {
    if (OVRINMessageChildViewControllerzqv* page = shownPage(); page && page->isViewLoaded())
        page->selectAll();
}

// Needs the operation bar, so it can run only once the view has loaded. The wording follows the
// count the bar holds when the dialog opens: 1 gives the single-chat text, 3 gives the text with
// the number filled in.
void OVRINMessageEditPagerViewControllerzqv::deleteAction() {
    const qint64 count = m_operationView->selectionCount();
    const QString content = count < 2 ? NSLocalizedString(QStringLiteral("Chat_Delete_Single_Session_Confirm"))
                                      : editPagerCount(QStringLiteral("Chat_Delete_Session_Confirm"), count);
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Chat_Delete_Session")), content,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Delete")), 1, platform::guarded(this, [this] {
                                                  // The page is looked up when the user confirms, not
                                                  // when the dialog opens, and it works from its own
                                                  // selection. The count in the dialog is for the text
                                                  // alone.
                                                  if (OVRINMessageChildViewControllerzqv* page = shownPage())
                                                      page->deleteSelection();
                                              }))});
    alert->setObjectName(QStringLiteral("editPagerAlert"));
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINMessageEditPagerViewControllerzqv::removeAction() {
    const qint64 count = m_operationView->selectionCount();
    // The brackets around the choice matter: + binds tighter than ?:, so without them the closing
    // tip would be added to the text for several chats and be missing from the one for a single
    // chat.
    const QString content = (count < 2 ? NSLocalizedString(QStringLiteral("Message_Remove_From_Group_Single_Confirm"))
                                       : editPagerCount(QStringLiteral("Message_Remove_From_Group_Confirm"), count)) +
                            NSLocalizedString(QStringLiteral("Chat_Delete_Clear_Tip"));
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        NSLocalizedString(QStringLiteral("Message_Remove_From_Group")), content,
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Cancel")), 0),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Confirm")), 1, platform::guarded(this, [this] {
                                                  if (OVRINMessageChildViewControllerzqv* page = shownPage())
                                                      page->removeSelection();
                                              }))});
    alert->setObjectName(QStringLiteral("editPagerAlert"));
    alert->showAlertViewStyleOnParentController(this);
}

void OVRINMessageEditPagerViewControllerzqv::ovrin_showAddToSheetView() {
    // The marked ids are taken once, when the sheet is offered. The sheet is stored in a QPointer,
    // so addToSheet gives null after it is destroyed.
    add_to_group::offerSheet(*this, markedChatIds(), [this](OVRINMessageAddToGroupSheetViewzqv* sheet) { m_sheet = sheet; });
}

// The parameter hides the member of the same name: these are the categories chosen to receive the
// chats, not the tabs of this screen.
void OVRINMessageEditPagerViewControllerzqv::ovrin_addToRequest(const QList<OVRINChatCategoryInfoModelzqv>& groups,
                                                                const QStringList& chatIds) {
    add_to_group::addChats(*this, groups, chatIds);
}

// Leaves the mode through the navigation controller that holds this screen. Without one nothing
// happens.
void OVRINMessageEditPagerViewControllerzqv::close() {
    if (platform::NavigationController* navigation = navigationController())
        navigation->dismissViewController(false);
}
