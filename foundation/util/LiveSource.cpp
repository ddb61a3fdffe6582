/*
 * Builds a source whose watcher observes one named notification on the default centre, tied to the
 * caller's context and ignoring the notification's content.
 */
#include "foundation/util/LiveSource.h"

#include "platform/core/NotificationCenter.h"

LiveSource LiveSource::posting(const QString& notification, std::function<bool()> live) {
    return {std::move(live), [notification](QObject& context, std::function<void()> changed) {
                platform::NotificationCenter::defaultCenter().addObserver(
                    &context, notification, [changed = std::move(changed)](const platform::Notification&) { changed(); });
            }};
}
