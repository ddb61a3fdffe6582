#include "live/playback/OVRINLivingChatViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/chatroom/OVRINChatroomSocketzqv.h"
#include "live/playback/OVRINLivingAnswerUnfoldViewzqv.h"
#include "live/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/view/Font.h"

#include <QLabel>

namespace {

constexpr double kPlaybackChatRowHeight = 36;
constexpr int kPlaybackPanelTop = 8;
const QString kPlaybackChatCell = QStringLiteral("OVRINLivingChatTextCell");

} // namespace

OVRINLivingChatViewControllerzqv::OVRINLivingChatViewControllerzqv() = default;

OVRINLivingChatViewControllerzqv::~OVRINLivingChatViewControllerzqv() = default;

void OVRINLivingChatViewControllerzqv::viewDidLoad() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLoad();
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell(kPlaybackChatCell, [] {
        return new platform::TableViewCell(platform::TableViewCell::Style::Default, kPlaybackChatCell);
    });
    unfoldView()->setParent(view());
    foldView()->setParent(view());
    applyPanels();
    if (m_model)
        requestHistory();
}

OVRINLivingAnswerUnfoldViewzqv* OVRINLivingChatViewControllerzqv::unfoldView() {
    if (!m_unfold) {
        m_unfold = new OVRINLivingAnswerUnfoldViewzqv;
        m_unfold->setHidden(true);
        m_unfold->foldBlock = platform::guarded(this, [this] {
            m_unfold->setHidden(true);
            m_fold->setHidden(false);
            m_fold->raise();
        });
    }
    return m_unfold;
}

OVRINLivingAnswerFoldViewzqv* OVRINLivingChatViewControllerzqv::foldView() {
    if (!m_fold) {
        m_fold = new OVRINLivingAnswerFoldViewzqv;
        m_fold->setHidden(true);
        m_fold->foldBlock = platform::guarded(this, [this] {
            m_fold->setHidden(true);
            m_unfold->setHidden(false);
            m_unfold->raise();
        });
    }
    return m_fold;
}

void OVRINLivingChatViewControllerzqv::update(const std::optional<OVRINLivingRewardProgressModelzqv>& progress,
                                              const OVRINLivingPlaybackModelPtr& model) {
    m_progress = progress;
    m_model = model;
    if (isViewLoaded()) {
        applyPanels();
        if (!m_historyAsked && m_model)
            requestHistory();
    }
}

void OVRINLivingChatViewControllerzqv::applyPanels() {
    OVRINLivingAnswerUnfoldViewzqv* strip = unfoldView();
    OVRINLivingAnswerFoldViewzqv* badge = foldView();
    if (!m_model || m_model->u_status() != 1) {
        strip->setHidden(true);
        badge->setHidden(true);
        return;
    }
    if (!m_progress)
        return;
    if (strip->isHidden() && badge->isHidden())
        strip->setHidden(false);
    strip->updateStrip(*m_progress, m_model->answerTime.toDouble());
    layoutPanels();
    strip->raise();
    badge->raise();
}

void OVRINLivingChatViewControllerzqv::viewDidLayoutSubviews() {
    OVRINCommonPagerChildViewControllerzqv::viewDidLayoutSubviews();
    layoutPanels();
}

void OVRINLivingChatViewControllerzqv::layoutPanels() {
    if (m_unfold)
        m_unfold->setGeometry(0, kPlaybackPanelTop, int(qj_shorterSide()), OVRINLivingAnswerUnfoldViewzqv::kHeight);
    if (m_fold)
        m_fold->move(int(qj_shorterSide()) - m_fold->width() - 15, kPlaybackPanelTop + 20);
}

void OVRINLivingChatViewControllerzqv::requestHistory() {
    m_historyAsked = true;
    m_roomId = QString::number(m_model->id);
    OVRINLivingNetServicezqv::ovrin_lastChatListWithModelClass<OVRINChatModelzqv>(
        m_roomId, QStringLiteral("100"), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (result.isSuccess())
                if (const auto* list = result.responseDataAs<QList<OVRINChatModelzqv>>()) {
                    QList<OVRINChatModelzqv> history = *list;
                    history.append(m_messages);
                    m_messages = history;
                }
            tableView()->reloadData();
            followRoom();
        }));
}

void OVRINLivingChatViewControllerzqv::followRoom() {
    OVRINChatroomSocketzqv& socket = OVRINChatroomSocketzqv::sharedInstance();
    socket.newMessageBlock = platform::guarded(this, [this](const OVRINChatModelzqv& message) {
        if (message.roomId != m_roomId)
            return;
        m_messages.append(message);
        tableView()->reloadData();
    });
    socket.connect(m_roomId);
}

int OVRINLivingChatViewControllerzqv::numberOfSections(platform::TableView&) { return 1; }

int OVRINLivingChatViewControllerzqv::numberOfRows(platform::TableView&, int) { return int(m_messages.size()); }

double OVRINLivingChatViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return kPlaybackChatRowHeight;
}

platform::TableViewCell* OVRINLivingChatViewControllerzqv::cellForRow(platform::TableView& table,
                                                                      const platform::IndexPath& path) {
    platform::TableViewCell* cell = table.dequeueReusableCell(kPlaybackChatCell, path);
    if (!cell || path.row >= m_messages.size())
        return cell;
    const OVRINChatModelzqv& message = m_messages.at(path.row);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    QLabel* label = cell->textLabel();
    label->setFont(platform::Fonts::system(14));
    label->setText(QStringLiteral("<span style=\"color:%1\">%2:</span> <span style=\"color:%3\">%4</span>")
                       .arg(theme.subTitleColor.name(), message.nickname.toHtmlEscaped(), theme.titleColor.name(),
                            message.content.toHtmlEscaped()));
    label->setTextFormat(Qt::RichText);
    return cell;
}
