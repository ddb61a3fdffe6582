/*
 * Builds the emoji panel from a tab bar and up to three lists of expressions, of which one shows
 * at a time. A chosen tab arrives as a tag; the list showing is hidden, and the list for the new
 * tag is built if it is needed for the first time and then shown. The Send key and the lists are
 * all given the same shared actions object, which the panel's owner fills in after construction.
 */
#include "chat/screens/input/OVRINChatBoxFaceViewzqv.h"

#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatBoxMenuViewzqv.h"
#include "chat/screens/input/OVRINChatEmotionListViewzqv.h"
#include "foundation/util/ZQHDeviceInfo.h"

using namespace chat_input_metrics;

OVRINChatBoxFaceViewzqv::OVRINChatBoxFaceViewzqv(const QRect& frame) : m_actions(std::make_shared<ChatEmotionActions>()) {
    setGeometry(frame);
    m_menuView = new OVRINChatBoxMenuViewzqv;
    // The key holds the shared actions rather than a copy of send, which is still empty here; it
    // is looked up at each tap.
    m_menuView->setSendAction([actions = m_actions] {
        if (actions->send)
            actions->send();
    });
    m_custumListView = new OVRINChatEmotionListViewzqv(m_actions);
    m_custumListView->setEmotions(OVRINFaceManagerzqv::customEmotion());
    m_custumListView->hide();
    addSubview(m_custumListView);
    // This call selects the emoji tab at once, so emotionMenu_didSelectButton already runs inside
    // the constructor and builds the emoji list.
    m_menuView->setDidSelect([this](int tag) { emotionMenu_didSelectButton(tag); });
    addSubview(m_menuView);
}

OVRINChatEmotionListViewzqv* OVRINChatBoxFaceViewzqv::listForTag(int tag) {
    switch (tag) {
    case OVRINChatBoxMenuViewzqv::kEmojiTag:
        if (!m_emojiListView) {
            m_emojiListView = new OVRINChatEmotionListViewzqv(m_actions);
            m_emojiListView->setEmotions(OVRINFaceManagerzqv::emojiEmotion().value_or(QList<OVRINEmotionzqv>{}));
            addSubview(m_emojiListView);
        }
        return m_emojiListView;
    case OVRINChatBoxMenuViewzqv::kCustomTag:
        return m_custumListView;
    default:
        if (!m_gifListView) {
            m_gifListView = new OVRINChatEmotionListViewzqv(m_actions);
            addSubview(m_gifListView);
        }
        return m_gifListView;
    }
}

void OVRINChatBoxFaceViewzqv::emotionMenu_didSelectButton(int tag) {
    if (m_showingListView)
        m_showingListView->hide();
    m_showingListView = listForTag(tag);
    m_showingListView->show();
    setNeedsLayout();
}

void OVRINChatBoxFaceViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int safe = int(ZQHDeviceInfo::safeAreaBottomAdapter(0));
    // A panel 249 high with a safe area of 34 puts the menu at 249 - 36 - 34 = 179, which is also
    // the height left for the list.
    const int menuTop = height() - int(kMenuHeight) - safe;
    m_menuView->setGeometry(0, menuTop, width(), int(kMenuHeight));
    if (m_showingListView)
        m_showingListView->setGeometry(0, 0, width(), std::max(0, menuTop));
}
