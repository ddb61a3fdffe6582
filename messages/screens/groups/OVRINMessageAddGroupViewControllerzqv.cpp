/*
 * Runs the page that makes a new group out of a typed name and a list of picked chats. chatList is
 * the shared state: the grid reads it as its data source, openAddSessions() hands it to the
 * picking page, and that page's callback replaces it through setPickedChats(). ovrin_confirm()
 * sends the name and the chat ids, then posts a notification and leaves the page. Its reply may
 * arrive after the page is gone, so the handler separates what needs the page from what doesn't.
 */
#include "messages/screens/groups/OVRINMessageAddGroupViewControllerzqv.h"

#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINBaseNetServicezqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "messages/screens/groups/GroupMetrics.h"
#include "messages/screens/groups/OVRINMessageAddGroupCellzqv.h"
#include "messages/screens/groups/OVRINMessageAddGroupTopViewzqv.h"
#include "messages/screens/groups/OVRINMessageGroupAddSessionViewControllerzqv.h"
#include "messages/screens/settings/OVRINMessageSettingViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/MainQueue.h"
#include "platform/core/NotificationCenter.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/list/CollectionFlowLayout.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QPointer>
#include <chrono>

namespace {
constexpr int kGridGap = 12;
constexpr int kGridSideInset = 20;
constexpr int kCountHeight = 44;
// The translated text marks the number with "%@", which QString::arg() doesn't recognise, so it is
// replaced by hand. A text such as "%@ people" with a count of 3 becomes "3 people".
QString peopleCount(qsizetype count) {
    QString text = NSLocalizedString(QStringLiteral("Message_Group_People"));
    return text.replace(QStringLiteral("%@"), QString::number(count));
}
} // namespace

OVRINMessageAddGroupViewControllerzqv::OVRINMessageAddGroupViewControllerzqv() = default;

// This style goes together with the colour override below, which gives the bar the same colour as
// the page background.
unsigned OVRINMessageAddGroupViewControllerzqv::ovrin_qzr_navigationBarStyle() const {
    return group_metrics::kCustomColorNavigationStyle;
}

QColor OVRINMessageAddGroupViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return QColor(group_metrics::kPageColor);
}

void OVRINMessageAddGroupViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINMessageAddGroupViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int width = int(qj_shorterSide());
    setTitle(NSLocalizedString(QStringLiteral("Message_New_Group")));
    setOvrin_background(view(), QColor(group_metrics::kPageColor));

    m_topView = new OVRINMessageAddGroupTopViewzqv;
    m_topView->addBlock = platform::guarded(this, [this] { openAddSessions(); });
    ovrin_add(view(), m_topView);

    m_bottomView = new platform::View;
    m_bottomView->setObjectName(QStringLiteral("newGroupBottom"));
    setOvrin_background(m_bottomView, theme.backgroundColor);
    // The button takes y 10 to 54 of the bar. That leaves 34 under it on devices with a safe area
    // (88) and 10 on the others (64).
    const int barHeight = ZQHDeviceInfo::hasSafeArea() ? 88 : 64;
    auto* line = new platform::View(m_bottomView);
    setOvrin_background(line, OVRINThemeManagerzqv::sharedManager().messages.hairline);
    line->setFrame(QRect(0, 0, width, 1));
    m_confirmButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setObjectName(QStringLiteral("newGroupConfirm"));
    m_confirmButton->setParent(m_bottomView);
    m_confirmButton->setFrame(QRect(25, 10, width - 50, 44));
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside, std::function<void()>(platform::guarded(this, [this] { ovrin_confirm(); })));
    ovrin_add(view(), m_bottomView);

    // The rounded card that holds both the count line and the collection. It is no member, so the
    // layout callback below captures the pointer to place it.
    auto* grid = new platform::View;
    grid->setObjectName(QStringLiteral("pickedGrid"));
    setOvrin_background(grid, theme.backgroundColor);
    grid->setCornerRadius(group_metrics::kCardRadius);
    grid->setClipsToBounds(true);
    m_selectedLabel = ovrin_createLabelWithText(peopleCount(0), platform::Fonts::system(group_metrics::kMessageAddGroupPageSelectedLabelFont), OVRINThemeManagerzqv::sharedManager().messages.addGroupCount, Qt::AlignLeft);
    m_selectedLabel->setObjectName(QStringLiteral("pickedCount"));
    m_selectedLabel->setParent(grid);
    auto* layout = new platform::CollectionFlowLayout;
    layout->setItemSize(OVRINMessageAddGroupCellzqv::itemSize());
    layout->setMinimumLineSpacing(14);
    // Shares out the space for five cells in a row, with four gaps. The 64 is both sides of
    // kGridGap and kGridSideInset: 2 * (12 + 20). With a width of 390 and a cell 50 wide, the gap
    // is (390 - 64 - 250) / 4 - 1 = 18, and the row takes 322 of 326. The 1 taken off keeps
    // rounding from pushing the fifth cell to the next line.
    layout->setMinimumInteritemSpacing(double(width - 64 - 5 * OVRINMessageAddGroupCellzqv::itemSize().width()) / 4 - 1);
    m_collection = new platform::CollectionView(layout, grid);
    m_collection->setObjectName(QStringLiteral("pickedCollection"));
    m_collection->setBackgroundColor(theme.backgroundColor);
    // Each new cell is built before it is handed out, and cellForItem() casts to this class, so
    // the class made here and the cast there have to change together.
    m_collection->registerCell(OVRINMessageAddGroupCellzqv::cellID, [] {
        auto* cell = new OVRINMessageAddGroupCellzqv;
        cell->ovrin_build();
        return cell;
    });
    m_collection->setDataSource(this);
    m_collection->setDelegate(this);
    ovrin_add(view(), grid);

    // Places everything that depends on the size of the root view: card on top, bar at the bottom,
    // grid in between.
    view()->setLayoutCallback([this, grid, barHeight](platform::View* root) {
        const int w = root->width();
        // Below the navigation bar, whether or not the view reaches under it.
        const int safeTop = root->safeAreaInsets().top();
        m_topView->setFrame(QRect(0, safeTop, w, OVRINMessageAddGroupTopViewzqv::kHeight));
        m_bottomView->setFrame(QRect(0, root->height() - barHeight, w, barHeight));
        const int top = safeTop + OVRINMessageAddGroupTopViewzqv::kHeight + kGridGap;
        // The grid takes what is left between the card and the bar, with kGridGap on every side.
        // For a height of 844, a safe top of 90 and a bar of 88, top is 90 + 110 + 12 = 212 and
        // the grid is 844 - 88 - 12 - 212 = 532 high. The qMax keeps the height from going
        // negative in a very short view.
        grid->setFrame(QRect(kGridGap, top, w - 2 * kGridGap, qMax(0, root->height() - barHeight - kGridGap - top)));
        m_selectedLabel->setFrame(QRect(kGridSideInset, 0, grid->width() - 2 * kGridSideInset, kCountHeight));
        m_collection->setFrame(QRect(kGridSideInset, kCountHeight, grid->width() - 2 * kGridSideInset, grid->height() - kCountHeight));
    });
}

// Without a navigation controller there is nothing to push onto, so the call does nothing.
void OVRINMessageAddGroupViewControllerzqv::openAddSessions() {
    if (!navigationController())
        return;
    auto page = std::make_shared<OVRINMessageGroupAddSessionViewControllerzqv>();
    // The current picks go along with the new page; what it returns through block replaces them as
    // a whole.
    page->sourceList = chatList;
    page->isCreate = true;
    page->block = platform::guarded(this, [this](const QList<OVRINChatListModelzqv>& chats) { setPickedChats(chats); });
    navigationController()->pushViewController(page, true);
}

// Replaces the list and doesn't merge into it. The list is stored before the reload because the
// collection reads it back through numberOfItems() and cellForItem(). The null checks allow a call
// before the views are built.
void OVRINMessageAddGroupViewControllerzqv::setPickedChats(const QList<OVRINChatListModelzqv>& chats) {
    chatList = chats;
    if (m_collection)
        m_collection->reloadData();
    if (m_selectedLabel)
        m_selectedLabel->setText(peopleCount(chats.size()));
}

// An empty name or an empty list ends the call silently, without a request or a message. It reads
// the field of m_topView, so the views must have been built.
void OVRINMessageAddGroupViewControllerzqv::ovrin_confirm() {
    const QString name = m_topView->field()->text();
    if (name.isEmpty() || chatList.isEmpty())
        return;
    QStringList chatIds;
    // as_const keeps the loop from detaching the shared list, which would copy it.
    for (const OVRINChatListModelzqv& chat : std::as_const(chatList))
        chatIds.append(QString::number(chat.chatId));
    showHUDLoading(view());
    // The request can outlast the page, so the reply holds a QPointer, which turns null when the
    // page is destroyed.
    QPointer<OVRINMessageAddGroupViewControllerzqv> self(this);
    OVRINChatNetServicezqv::ovrin_addChatCategoryWithChatIds(
        chatIds, OVRINUserManagerzqv::sharedManager().imUserId(), name, [self](const OVRINResponseResultzqv& result) {
            // The loading sign is taken down before the result is looked at, so it goes away on
            // failure as well as on success.
            if (self)
                dismissHUDLoading(self->view());
            // A true return means the request failed, and the handler stops there: no notification
            // is posted and the page stays open with its name and picks.
            if (OVRINBaseNetServicezqv::tellIfFailed(result, self ? self->view() : nullptr))
                return;
            // The other category lists learn of the new group even when this page has gone.
            platform::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
            if (!self)
                return;
            showHUDMessage(self->view(), NSLocalizedString(QStringLiteral("Msg_Successful")));
            // Half a second leaves the success message on view before the page closes.
            platform::MainQueue::after(std::chrono::milliseconds(500), [self] {
                // Checked again after the wait: the page may be gone by then, or another may lie
                // on top of it. Popping without the comparison would remove whichever page is on
                // top.
                if (self && self->navigationController() && self->navigationController()->topViewController() == self.data())
                    self->navigationController()->popViewController(true);
            });
        });
}

int OVRINMessageAddGroupViewControllerzqv::numberOfItems(platform::CollectionView&, int) { return int(chatList.size()); }

platform::CollectionViewCell* OVRINMessageAddGroupViewControllerzqv::cellForItem(platform::CollectionView& view,
                                                                                const platform::IndexPath& path) {
    auto* cell = static_cast<OVRINMessageAddGroupCellzqv*>(view.dequeueReusableCell(OVRINMessageAddGroupCellzqv::cellID, path));
    // An index outside the list leaves the dequeued cell as it is, which avoids reading past the
    // end of chatList.
    if (path.item() >= 0 && path.item() < chatList.size())
        cell->setModel(chatList.at(path.item()));
    return cell;
}
