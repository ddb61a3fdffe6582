/*
 * Builds and lays out a conversation screen and answers its table, input area, sockets and
 * chat-info notification. Loading runs once, in order: views are created first, then rows are
 * requested, then the listeners are attached that touch those views. The table reads m_rows
 * through the data source methods, so whatever changes m_rows must also refresh the table.
 * m_inputHeight is the shared measure from which table, input area and quote bar are placed.
 * tearDown undoes the registrations and hands control back through the block set by the opener.
 */
#include "chat/screens/conversation/OVRINChatViewControllerzqv.h"

#include "chat/screens/cells/OVRINICChatMessageBaseCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageFileCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageImageCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageQuoteCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageShareCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageTextCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageVideoCellzqv.h"
#include "chat/screens/cells/OVRINICChatMessageVoiceCellzqv.h"
#include "chat/screens/cells/OVRINICChatSystemCellzqv.h"
#include "chat/screens/conversation/ChatConversationMetrics.h"
#include "chat/screens/conversation/OVRINChatNavigationTitleViewzqv.h"
#include "chat/core/emoji/UIResponder+chat.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/screens/video/ChatVideoMetrics.h"
#include "chat/core/layout/OVRINMessageFramezqv.h"
#include "chat/core/media/OVRINVideoManagerzqv.h"
#include "chat/core/model/OVRINChatGroupSetInfoModelzqv.h"
#include "chat/core/service/OVRINChatNetServicezqv.h"
#include "chat/core/socket/OVRINChatReadAckSocketzqv.h"
#include "chat/core/socket/OVRINChatSocketzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ModelJson.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/overlay/Keyboard.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QJsonDocument>
#include <QPointer>
#include <QTimer>
#include <QJsonObject>

using namespace chat_conversation_metrics;
using chat_video_metrics::kVideoPreviewLoadingMs;

namespace {

// These texts are looked up in the type registry at run time, so they must match the registered
// names exactly. A mismatch gives no build error: setupTitleView just hides the settings button
// and openSettings returns without pushing.
const QString kGroupSettingsScreen = QStringLiteral("OVRINChatGroupSettingViewControllerzqv");
const QString kPrivateSettingsScreen = QStringLiteral("OVRINChatSettingViewControllerzqv");

// A screen that shows one conversation's settings, made by name when that screen is part
// of the app.
double chatTopBarHeight() { return ZQHDeviceInfo::safeAreaTopAdapter(kTopBarBase); }

} // namespace

// The read-ack timer fires once per start, one second later. Its timeout asks for a receipt only
// while m_readAckPending is set, so a quiet second ends without a request.
OVRINChatViewControllerzqv::OVRINChatViewControllerzqv() {
    setObjectName(kChatConversationScreenName);
    m_readAckTimer.setSingleShot(true);
    m_readAckTimer.setInterval(1000);
    connect(&m_readAckTimer, &QTimer::timeout, this, [this] {
        if (m_readAckPending)
            ovrin_readAckRequest();
    });
}

OVRINChatViewControllerzqv::~OVRINChatViewControllerzqv() { tearDown(); }

// Text that is missing, malformed or not a JSON object (an array, say) leaves the chat at its
// defaults, and a screen is still returned. The caller therefore can't tell from the result
// whether a chat was mapped.
std::unique_ptr<OVRINChatViewControllerzqv> OVRINChatViewControllerzqv::instanceWithParms(const QVariantMap& parms) {
    auto screen = std::make_unique<OVRINChatViewControllerzqv>();
    const QJsonDocument json = QJsonDocument::fromJson(parms.value(QStringLiteral("jsonParam")).toString().toUtf8());
    if (json.isObject())
        screen->setChatListModel(platform::modelFromJson<OVRINChatListModelzqv>(json.object()));
    return screen;
}

void OVRINChatViewControllerzqv::setChatListModel(const OVRINChatListModelzqv& conversation) { m_chat = conversation; }

QString OVRINChatViewControllerzqv::chatIdText() const { return QString::number(m_chat.chatId); }

// The order of the setup calls matters. setupQuoteView measures itself against the table made by
// setupUI, and the cell kinds must be registered before rows are loaded, because cellForRow
// dequeues by those identifiers.
void OVRINChatViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().lightBackgroundColor);
    // The screen moves its list and input area itself when the keyboard comes.
    platform::Keyboard::shared().excludeFromAvoidance(view());
    setupUI();
    setupTitleView();
    setupQuoteView();
    registerCell();
    // The file and card rows ask the screen to open what they hold.
    ovrin_setRouterEventHandler(view(), [this](const QString& name, const QVariantMap& info) { ovrin_routerEvent(name, info); });
    ovrin_handleDataSourceAndRefresh();
    ovrin_getBannedStatus();
    // From here on, pushes, receipts and notifications can reach the screen. Their handlers use
    // the title view and the table, so the registration comes after the setup. Each of these three
    // registrations has its counterpart in tearDown; add a new one in both places.
    OVRINChatSocketzqv::sharedInstance().addDelegate(this);
    OVRINChatReadAckSocketzqv::sharedInstance().addDelegate(this);
    followOutbox();
    followCatchUp();
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kMessageChatInfoChangedNotification,
        [this](const platform::Notification& note) { ovrin_chatInfoChanged(note.userInfo); });
}

// Disappearing alone is not the end: when the settings page is pushed on top, this screen still
// has its navigation controller and keeps listening. Only without one is it torn down.
void OVRINChatViewControllerzqv::viewDidDisappear(bool animated) {
    OVRINBaseViewControllerzqv::viewDidDisappear(animated);
    // Gone for good once it has left the navigation stack.
    if (!navigationController())
        tearDown();
}

// Reached from viewDidDisappear and again from the destructor, whichever comes first. The flag
// makes the second call a no-op, and it is set before the block runs so that a block leading back
// here does not repeat the work.
void OVRINChatViewControllerzqv::tearDown() {
    if (m_tornDown)
        return;
    m_tornDown = true;
    OVRINChatSocketzqv::sharedInstance().removeDelegate(this);
    OVRINChatReadAckSocketzqv::sharedInstance().removeDelegate(this);
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    // The block is moved into a local first, so it runs at most once and whatever it captured is
    // released when this statement ends.
    if (auto block = std::move(m_clearAndReload))
        block();
}

// First estimate of the list height, used before the real view size is known. With a longer side
// of 800, a top bar of 90 and an input height of 60, the list gets 800 - 90 - 60 = 650. The layout
// callback later replaces it with the actual height of the root view.
double OVRINChatViewControllerzqv::tableHeightFor(double inputHeight) const {
    return qj_longerSide() - chatTopBarHeight() - inputHeight;
}

void OVRINChatViewControllerzqv::setupUI() {
    const double box = OVRINChatBoxzqv::boxHeight();
    m_inputHeight = box;
    m_chatBoxVC = std::make_shared<OVRINChatBoxViewControllerzqv>();
    m_chatBoxVC->setDelegate(this);
    addChildViewController(m_chatBoxVC);
    platform::View* boxView = m_chatBoxVC->view();
    // The input view is as tall as the whole screen and mostly hangs below the lower edge. Showing
    // more of it is then only a matter of moving it up; its size need not change.
    boxView->setGeometry(0, int(tableHeightFor(box)), int(qj_shorterSide()), int(qj_longerSide()));
    view()->addSubview(boxView);

    m_tableView = new platform::TableView;
    m_tableView->setGeometry(0, 0, int(qj_shorterSide()), int(tableHeightFor(box)));
    m_tableView->setBackgroundColor(Qt::white);
    m_tableView->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    m_tableView->setShowsVerticalScrollIndicator(false);
    m_tableView->setContentInset(QMarginsF(0, kTableTopInset, 0, 0));
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    view()->addSubview(m_tableView);
    // A header handed over before the view loaded was only remembered by setGroupSendHeaderView,
    // as there was no table yet. It is installed here.
    if (m_groupSendHeader)
        m_tableView->setTableHeaderView(m_groupSendHeader);
    // The table sizes with the screen; the input area sits under it. A list shown at its
    // newest row stays there (the first layout included: the rows were placed before it).
    view()->setLayoutCallback([this](platform::View* root) {
        // Asked before the geometry changes, so the answer describes the list as the user last saw
        // it. After the resize the same scroll offset can stand at a different distance from the
        // end.
        const bool atBottom = ovrin_shouldScrollToBottom();
        // For a root height of 700 and an input height of 60 the table covers 0 to 640 and the
        // input view starts at 640. The lower limit of 0 keeps the height from going negative when
        // the input area is taller than the root view.
        m_tableView->setGeometry(0, 0, root->width(), std::max(0, root->height() - int(m_inputHeight)));
        if (atBottom)
            scrollToBottom();
        m_chatBoxVC->view()->setGeometry(0, root->height() - int(m_inputHeight), root->width(), int(qj_longerSide()));
        // The quote bar is created after this callback is installed, so a layout pass in between
        // finds it null. QRect::bottom() is one less than the real edge: a table 640 high reports
        // 639, and the added 1 makes the bar end exactly at 640.
        if (m_quoteView)
            m_quoteView->move(int(kQuoteBarSide), m_tableView->geometry().bottom() + 1 - int(kQuoteBarHeight));
    });
}

// The title is set at once from the known chat and refined later for a group, when the member
// count arrives. The group-send title comes after both branches because it has to overwrite what
// they wrote.
void OVRINChatViewControllerzqv::setupTitleView() {
    m_titleView = new OVRINChatNavigationTitleViewzqv;
    navigationItem()->setTitleView(m_titleView);
    m_titleView->updateWithTitle(m_chat.name, QString(), m_chat.mute);
    if (m_chat.u_isGroup()) {
        m_titleView->updateWithTitle(m_chat.name, QStringLiteral(" "), m_chat.mute);
        // The reply can arrive after the screen has been destroyed, so the callback holds a
        // guarded pointer, which turns null then, and checks it before touching a member. The
        // m_isGroupSend check stops a late reply from replacing the group-send title.
        QPointer<OVRINChatViewControllerzqv> self(this);
        OVRINChatNetServicezqv::ovrin_getGroupSetInfoWithModelClass(
            OVRINModelClass::of<OVRINChatGroupSetInfoModelzqv>(), QString::number(m_chat.groupId),
            OVRINUserManagerzqv::sharedManager().imUserId(), [self](const OVRINResponseResultzqv& result) {
                if (!self || !result.isSuccess() || self->m_isGroupSend)
                    return; // the title keeps the group's name
                const auto* info = result.responseDataAs<OVRINChatGroupSetInfoModelzqv>();
                if (!info)
                    return;
                QString count = NSLocalizedString(QStringLiteral("Chat_Group_Members_Count"));
                // The localized text carries the placeholder %@, which QString::arg does not know,
                // so it is replaced by hand. A text like "%@ members" with a total of 12 becomes
                // "12 members".
                count.replace(QStringLiteral("%@"), QString::number(info->totalCount));
                self->m_titleView->updateWithTitle(self->m_chat.name, count, self->m_chat.mute);
            });
    } else {
        m_titleView->updateWithTitle(m_chat.name, QStringLiteral("IM User ID: %1").arg(m_chat.imUserIdTo), m_chat.mute);
    }

    m_settingsContainer = new platform::View;
    m_settingsContainer->resize(int(kSettingsWidth), int(kSettingsButton));
    m_settingsButton = new platform::Button;
    m_settingsButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_more")));
    m_settingsButton->setGeometry(int(kSettingsWidth - kSettingsButton), 0, int(kSettingsButton), int(kSettingsButton));
    m_settingsButton->addAction(platform::ControlEvent::TouchUpInside, [this] { openSettings(); });
    m_settingsContainer->addSubview(m_settingsButton);
    navigationItem()->setRightBarButtonItem(new platform::BarButtonItem(m_settingsContainer));

    if (m_isGroupSend) {
        m_titleView->updateWithTitle(NSLocalizedString(QStringLiteral("Message_Group_Send")), QString(), false);
        m_settingsContainer->hide();
    }
    // The settings pages belong to the chat's group and settings screens; the button shows
    // only where they are part of the app.
    const QString settings = m_chat.u_isGroup() ? kGroupSettingsScreen : kPrivateSettingsScreen;
    // Tests the same name that openSettings will create, chosen by the same group or private rule.
    // Keep the two choices alike, or the button may show for a page that cannot be opened.
    if (!platform::TypeRegistry::shared().contains(settings))
        m_settingsContainer->hide();
}

// Works before and after the view loads: the header is kept in either case, and given to the table
// only if that exists already. It is held through a guarded pointer, so a header destroyed
// elsewhere reads as null here.
void OVRINChatViewControllerzqv::setGroupSendHeaderView(QWidget* header) {
    m_groupSendHeader = header;
    if (m_tableView && header)
        m_tableView->setTableHeaderView(header);
}

void OVRINChatViewControllerzqv::groupSendHeaderDidResize() {
    // The table measures its header when it is set, so the resized view is set again.
    if (m_tableView && m_groupSendHeader)
        m_tableView->setTableHeaderView(m_groupSendHeader);
}

// The page is made by name, so its class need not be known here. If it also implements the
// conversation interface it gets a chat model before being pushed, so that its loading can rely on
// it. On the early return the unique_ptr destroys a page that was made but has nowhere to go.
void OVRINChatViewControllerzqv::openSettings() {
    const QString name = m_chat.u_isGroup() ? kGroupSettingsScreen : kPrivateSettingsScreen;
    std::unique_ptr<platform::ViewController> made = platform::TypeRegistry::shared().create<platform::ViewController>(name);
    if (!made || !navigationController())
        return;
    if (auto* settings = dynamic_cast<OVRINChatConversationScreen*>(made.get()))
        settings->setChatListModel(m_chat);
    navigationController()->pushViewController(platform::ViewController::Ptr(made.release()), true);
}

// The bar lies over the lowest strip of the table and starts hidden. It is added after the table
// so that it is stacked above it, and it takes its position from the table's geometry, which must
// be set by then.
void OVRINChatViewControllerzqv::setupQuoteView() {
    const double w = qj_shorterSide();
    m_quoteView = new platform::View;
    m_quoteView->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    m_quoteView->setCornerRadius(kQuoteBarRadius);
    m_quoteView->setRoundedCorners(platform::Corner::TopLeft | platform::Corner::TopRight);
    m_quoteView->setGeometry(int(kQuoteBarSide), m_tableView->geometry().bottom() + 1 - int(kQuoteBarHeight),
                             int(w - 2 * kQuoteBarSide), int(kQuoteBarHeight));
    m_quoteView->hide();
    view()->addSubview(m_quoteView);

    m_quoteLabel = new platform::Label;
    m_quoteLabel->setEdgeInsets(QMarginsF(kQuoteLabelPadding, 0, kQuoteLabelPadding, 0));
    m_quoteLabel->setTextColor(kQuoteText);
    m_quoteLabel->setFont(platform::Fonts::system(chat_conversation_metrics::kChatPageQuoteLabelFont));
    m_quoteLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_quoteLabel->setBackgroundColor(kQuoteLabelBackground);
    m_quoteLabel->setCornerRadius(kQuoteLabelRadius);
    // The label leaves room at the right for the close button, which is then centred on the
    // label's height. Change the label's geometry first when adjusting this row, since the button
    // is derived from it.
    m_quoteLabel->setGeometry(int(kQuoteLabelInset), int(kQuoteLabelInset),
                              int(m_quoteView->width() - kQuoteLabelInset - kQuoteLabelRight), int(kQuoteLabelHeight));
    m_quoteView->addSubview(m_quoteLabel);

    m_quoteCloseButton = new platform::Button;
    m_quoteCloseButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_chat_close")));
    const int close = int(kQuoteClose);
    m_quoteCloseButton->setGeometry(m_quoteView->width() - int(kQuoteCloseRight) - close,
                                    m_quoteLabel->geometry().center().y() - close / 2, close, close);
    m_quoteCloseButton->addAction(platform::ControlEvent::TouchUpInside, [this] { endQuoteBar(); });
    m_quoteView->addSubview(m_quoteCloseButton);
}

// The order of the tests decides the cell. Group notices and dates come first and keep their own
// kind even with a quote attached; next, a quote wins over the content, so a picture row with a
// quoteMessage gives TypeQuote. An empty or unknown fileType ends as TypeText.
QString OVRINChatViewControllerzqv::reuseIdentifierFor(const OVRINChatMessageDataModelzqv& row) {
    const QString kind = row.fileType.isEmpty() ? TypeText : row.fileType;
    if (kind == TypeGroupCreate || kind == TypeGroupInvite || kind == TypeDate)
        return kind;
    if (!row.quoteMessage.isEmpty())
        return TypeQuote;
    if (kind == TypePic || kind == TypeVoice || kind == TypeVideoMessage || kind == TypeFileMessage ||
        kind == TypeShareMessage)
        return kind;
    // Any other kind shows as its text.
    return TypeText;
}

// Every identifier reuseIdentifierFor can return must be registered here, otherwise the table has
// no factory for that row. A new message kind needs an entry in both methods.
void OVRINChatViewControllerzqv::registerCell() {
    m_tableView->registerCell(TypeText, [] { return new OVRINICChatMessageTextCellzqv(TypeText); });
    m_tableView->registerCell(TypePic, [] { return new OVRINICChatMessageImageCellzqv(TypePic); });
    m_tableView->registerCell(TypeVoice, [] { return new OVRINICChatMessageVoiceCellzqv(TypeVoice); });
    m_tableView->registerCell(TypeQuote, [] { return new OVRINICChatMessageQuoteCellzqv(TypeQuote); });
    m_tableView->registerCell(TypeVideoMessage, [] { return new OVRINICChatMessageVideoCellzqv(TypeVideoMessage); });
    m_tableView->registerCell(TypeFileMessage, [] { return new OVRINICChatMessageFileCellzqv(TypeFileMessage); });
    m_tableView->registerCell(TypeShareMessage, [] { return new OVRINICChatMessageShareCellzqv(TypeShareMessage); });
    // The kind is captured by value, because the factory runs long after the loop variable is
    // gone.
    for (const QString& kind : {TypeDate, TypeGroupCreate, TypeGroupInvite})
        m_tableView->registerCell(kind, [kind] { return new OVRINICChatSystemCellzqv(kind); });
}

int OVRINChatViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_rows.size()); }

// A row index outside the list gets height 0 instead of reading past the end of m_rows.
double OVRINChatViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    if (path.row < 0 || path.row >= m_rows.size())
        return 0;
    return m_rows[path.row].messageFrame().cellHight();
}

// A message without a client id, or with one that m_states does not hold, counts as sent. Only
// messages tracked during this visit can therefore show another state.
MessageDeliveryState OVRINChatViewControllerzqv::deliveryStateOf(const OVRINChatMessageDataModelzqv& row) const {
    if (row.clientMsgId.isEmpty())
        return MessageDeliveryState::Sent;
    return m_states.value(row.clientMsgId, MessageDeliveryState::Sent);
}

// Cells are reused, so the content, the delivery state and both back references are set again on
// each call. System rows take only the layout frame and get no long-press delegate, so they offer
// no message actions.
platform::TableViewCell* OVRINChatViewControllerzqv::cellForRow(platform::TableView& table, const platform::IndexPath& path) {
    const OVRINChatMessageDataModelzqv& row = m_rows[path.row];
    const QString identifier = reuseIdentifierFor(row);
    platform::TableViewCell* cell = table.dequeueReusableCell(identifier, path);
    if (auto* system = qobject_cast<OVRINICChatSystemCellzqv*>(cell)) {
        system->setMessageF(row.messageFrame());
    } else if (auto* message = qobject_cast<OVRINICChatMessageBaseCellzqv*>(cell)) {
        message->setLongPressDelegate(this);
        message->setDataModel(row, deliveryStateOf(row));
        message->setWeakChatViewController(this);
    }
    return cell;
}

void OVRINChatViewControllerzqv::didSelectRow(platform::TableView& table, const platform::IndexPath& path) {
    table.deselectRow(path, false);
    m_chatBoxVC->closeInput();
}

void OVRINChatViewControllerzqv::scrollViewWillBeginDragging(platform::ScrollView&) { m_chatBoxVC->closeInput(); }

// Does nothing unless the screen was opened on a found message. The location is cleared before the
// reload so that the reload no longer sees it, and it also lets didSubscribe catch up again.
void OVRINChatViewControllerzqv::jumpToLatest() {
    if (!m_location)
        return;
    m_location.reset();
    ovrin_handleDataSourceAndRefresh();
}

// The height is stored first because later layout passes place everything from m_inputHeight. With
// a view 700 high and a height of 300, the table shrinks to 400 and the input view moves to 400.
// The list scrolls to its end only when the height differs from the resting box height, so closing
// the input leaves the reading position alone.
void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_didChangeChatBoxHeight(OVRINChatBoxViewControllerzqv&,
                                                                                   double height) {
    m_inputHeight = height;
    const int bottom = view()->height();
    m_chatBoxVC->view()->move(0, bottom - int(height));
    m_tableView->setGeometry(0, 0, view()->width(), std::max(0, bottom - int(height)));
    m_quoteView->move(int(kQuoteBarSide), m_tableView->geometry().bottom() + 1 - int(kQuoteBarHeight));
    if (height != OVRINChatBoxzqv::boxHeight())
        scrollToBottom();
}

void OVRINChatViewControllerzqv::ovrin_chatBoxViewController_didVideoViewAppeared(OVRINChatBoxViewControllerzqv& controller,
                                                                                 OVRINChatVideoViewzqv& videoView) {
    // The recorder takes the lower part of the screen, the list the rest above it.
    videoView.show();
    videoView.raise();
    ovrin_chatBoxViewController_didChangeChatBoxHeight(controller, videoView.height());
    controller.chatBox()->setStatus(OVRINChatBoxStatus::Video);
    // Without a preview the recorder shows its no-camera state and the loading label's timer is
    // never started.
    if (!OVRINVideoManagerzqv::shareManager().setVideoPreviewLayer(videoView.videoLayerView())) {
        videoView.showNoCamera();
        return;
    }
    // The recorder view may be closed before the delay has passed, so the timer holds a guarded
    // pointer to it. Using the screen as context also drops the call if the screen goes first.
    QPointer<OVRINChatVideoViewzqv> recorder(&videoView);
    QTimer::singleShot(kVideoPreviewLoadingMs, this, [recorder] {
        if (recorder)
            recorder->removeLoadingLabel();
    });
}

// The id is compared by way of text, so a number and a numeric string both match. Name and avatar
// are independent: an empty or absent one keeps the current value. m_chat is updated along with
// the title, because openSettings passes it on.
void OVRINChatViewControllerzqv::ovrin_chatInfoChanged(const QVariantMap& userInfo) {
    if (userInfo.isEmpty() || !userInfo.contains(QStringLiteral("chatId")))
        return;
    if (userInfo.value(QStringLiteral("chatId")).toString().toLongLong() != m_chat.chatId)
        return;
    const QString name = userInfo.value(QStringLiteral("name")).toString();
    if (!name.isEmpty()) {
        m_chat.name = name;
        m_titleView->updateWithTitle(name, QStringLiteral("ID: %1").arg(m_chat.chatId), m_chat.mute);
    }
    const QString avatar = userInfo.value(QStringLiteral("avatar")).toString();
    if (!avatar.isEmpty())
        m_chat.profilePhoto = avatar;
}

// A chatId of 0 is refused on its own, so that a message without a chat never matches a screen
// whose chat is still unset. The message goes through showArrived as a list of one, which keeps a
// repeated push from adding a second row.
void OVRINChatViewControllerzqv::ovrin_socket_onReceiveNewMessage(const std::optional<OVRINChatMessageDataModelzqv>& message) {
    if (!message || message->chatId == 0 || message->chatId != m_chat.chatId || m_isGroupSend)
        return;
    // The catch-up may have shown it already, and an own message of the visit has its row.
    // One the user sent (here or on another device) has no receipt to answer.
    showArrived({*message});
    if (!message->u_isSender())
        ovrin_readAckRequest();
}

void OVRINChatViewControllerzqv::ovrin_socket_didSubscribe() {
    // What was pushed while the socket was down never came: asked of the server.
    if (!m_isGroupSend && !m_location && m_chat.chatId != 0 && isViewLoaded())
        ovrin_handleHistoryCache();
}

// A receipt is matched by chat alone and marks all loaded rows except date rows. Only the visible
// rows are reloaded; the others show the new status when they are scrolled into view and
// cellForRow reads them. A repeated receipt changes nothing and causes no reload.
void OVRINChatViewControllerzqv::ovrin_socket_onReceiveReadAck(const OVRINChatReadAckModelzqv& readAck) {
    if (readAck.chatId != m_chat.chatId)
        return;
    bool changed = false;
    for (OVRINChatMessageDataModelzqv& row : m_rows) {
        if (row.messageAckStatus != QLatin1String("READ") && !chat_rows::isDateRow(row)) {
            row.messageAckStatus = QStringLiteral("READ");
            changed = true;
        }
    }
    if (changed && m_tableView)
        m_tableView->reloadRows(m_tableView->indexPathsForVisibleRows(), false);
}
