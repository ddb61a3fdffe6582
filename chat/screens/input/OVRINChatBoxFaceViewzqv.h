#pragma once

#include "chat/screens/input/ChatEmotionActions.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <memory>

class OVRINChatBoxMenuViewzqv;
class OVRINChatEmotionListViewzqv;

// The emoji panel below the input bar: one emotion set at a time in pages, a tab per set
// and Send. Its keys act on the actions it is given (its own conversation's input bar).
class OVRINChatBoxFaceViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINChatBoxFaceViewzqv(const QRect& frame);

    ChatEmotionActions& actions() { return *m_actions; }
    void emotionMenu_didSelectButton(int tag);

    OVRINChatBoxMenuViewzqv* menuView() const { return m_menuView; }
    OVRINChatEmotionListViewzqv* emojiListView() const { return m_emojiListView; }
    OVRINChatEmotionListViewzqv* custumListView() const { return m_custumListView; }
    OVRINChatEmotionListViewzqv* showingListView() const { return m_showingListView; }

protected:
    void layoutSubviews() override;

private:
    OVRINChatEmotionListViewzqv* listForTag(int tag);

    std::shared_ptr<ChatEmotionActions> m_actions;
    OVRINChatBoxMenuViewzqv* m_menuView = nullptr;
    OVRINChatEmotionListViewzqv* m_emojiListView = nullptr;
    OVRINChatEmotionListViewzqv* m_custumListView = nullptr;
    OVRINChatEmotionListViewzqv* m_gifListView = nullptr;
    QPointer<OVRINChatEmotionListViewzqv> m_showingListView;
};
