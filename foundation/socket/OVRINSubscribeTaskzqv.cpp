#include "foundation/socket/OVRINSubscribeTaskzqv.h"

OVRINSubscribeTaskzqv::OVRINSubscribeTaskzqv(const QString& topic, const platform::StompSubscription& stopSub)
    : topic(topic), taskIdentifer(stopSub.identifier()), stompSubTask(stopSub) {}

bool OVRINSubscribeTaskzqv::holds(const QString& identifier) const {
    for (const Subscriber& s : subscribers)
        if (s.identifier == identifier)
            return true;
    return false;
}

bool OVRINSubscribeTaskzqv::removeSubscriber(const QString& identifier) {
    for (qsizetype i = 0; i < subscribers.size(); ++i) {
        if (subscribers[i].identifier == identifier) {
            subscribers.removeAt(i);
            return true;
        }
    }
    return false;
}
