#pragma once

// The gift banners of the real-time room: up to two at a time (the lower slot fills
// first), the rest of the gifts waiting in one queue. The same sender's same gift counts
// up on its banner while that banner is entering or shown; otherwise every GIFT message
// becomes a banner of its own. A burst of gifts costs one queue entry each and no views.
// Main thread only.

#include "live/screens/gift/OVRINZegoLiveGiftDisplayItemView.h"
#include "platform/ui/view/View.h"

#include <QList>

class OVRINZegoLiveGiftDisplayView : public platform::View {
    Q_OBJECT
public:
    using Entry = OVRINZegoLiveGiftDisplayItemView::Entry;

    OVRINZegoLiveGiftDisplayView();

    // Takes one GIFT message; other types are ignored.
    void onReceivedChatMessage(const OVRINChatModelzqv& message);
    // Fills idle slots from the queue.
    void handle();

    // The banner queue: entries on screen and waiting, oldest first.
    const QList<Entry>& getAllObjects() const { return m_giftsStack; }
    OVRINZegoLiveGiftDisplayItemView* item1() const { return m_item1; }
    OVRINZegoLiveGiftDisplayItemView* item2() const { return m_item2; }

private:
    void fill(OVRINZegoLiveGiftDisplayItemView* item, OVRINZegoLiveGiftDisplayItemView* other);
    void removeObject(const Entry& entry) { m_giftsStack.removeOne(entry); }

    OVRINZegoLiveGiftDisplayItemView* m_item1 = nullptr;
    OVRINZegoLiveGiftDisplayItemView* m_item2 = nullptr;
    QList<Entry> m_giftsStack;
};
