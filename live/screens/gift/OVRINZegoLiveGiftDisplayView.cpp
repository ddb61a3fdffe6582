/*
 * Queues incoming gift messages and shares them between two banner views. A message either counts
 * up a matching banner or joins m_giftsStack, after which handle() offers the queue to both slots.
 * An entry stays in the queue while its banner runs; the banner's end callback removes it and
 * calls handle() again, which keeps the queue moving.
 */
#include "live/screens/gift/OVRINZegoLiveGiftDisplayView.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/chatlist/LiveChatMetrics.h"

using namespace live_chat_m;

OVRINZegoLiveGiftDisplayView::OVRINZegoLiveGiftDisplayView() {
    setBackgroundColor(Qt::transparent);
    // Banners rest and start at negative x, so clipping is what hides them there.
    setClipsToBounds(true);
    setUserInteractionEnabled(false);
    resize(int(qj_shorterSide() * kGiftViewWidthShare), kGiftViewHeight);
    m_item1 = new OVRINZegoLiveGiftDisplayItemView;
    m_item1->move(-m_item1->width(), kGiftLowerSlotTop);
    addSubview(m_item1);
    m_item2 = new OVRINZegoLiveGiftDisplayItemView;
    m_item2->move(-m_item2->width(), 0);
    addSubview(m_item2);
}

void OVRINZegoLiveGiftDisplayView::onReceivedChatMessage(const OVRINChatModelzqv& message) {
    if (message.messageType != chat_message_type::kGift)
        return;
    const QString type = message.u_giftType();
    for (const Entry& entry : std::as_const(m_giftsStack)) {
        if (entry->userId != message.userId || entry->u_giftType() != type)
            continue;
        // Only a banner on screen (not leaving) counts up; a waiting entry does not.
        for (OVRINZegoLiveGiftDisplayItemView* item : {m_item1, m_item2}) {
            // Compares pointers, not contents: queue and banner share one entry object. That is
            // also why append() must come first, as handleAppend() reads the new count from it.
            if (item->model() == entry && item->state() != GiftBannerState::Leaving
                && item->state() != GiftBannerState::Idle) {
                entry->append(message);
                item->handleAppend();
                return;
            }
        }
    }
    m_giftsStack.append(std::make_shared<OVRINChatModelzqv>(message));
    handle();
}

void OVRINZegoLiveGiftDisplayView::handle() {
    fill(m_item1, m_item2);
    fill(m_item2, m_item1);
}

void OVRINZegoLiveGiftDisplayView::fill(OVRINZegoLiveGiftDisplayItemView* item, OVRINZegoLiveGiftDisplayItemView* other) {
    if (item->state() != GiftBannerState::Idle || m_giftsStack.isEmpty())
        return;
    // The first waiting entry the other slot does not show.
    Entry candidate;
    for (const Entry& entry : std::as_const(m_giftsStack)) {
        // With A, B and C queued, item1 takes A and item2 skips A and takes B. When A ends, item1
        // skips B and takes C.
        const bool onOther = other->model() == entry && other->state() != GiftBannerState::Idle;
        if (!onOther) {
            candidate = entry;
            break;
        }
    }
    if (!candidate)
        return;
    // Set before setModel() so that the callback belongs to this candidate however its banner
    // ends.
    item->animationEndedBlock = [this, candidate] {
        removeObject(candidate);
        handle();
    };
    item->setModel(candidate);
}
