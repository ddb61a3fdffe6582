/*
 * Funnels the app's return to the front and the user topic's funding messages into
 * `serverChanged`, which counts the change and signals it to the screens.
 */
#include "funding/core/payment/FundingOrderStatuses.h"

#include "market/core/usertopic/UserTopic.h"
#include "platform/core/AppState.h"
#include "platform/core/NotificationCenter.h"

FundingOrderStatuses& FundingOrderStatuses::shared() {
    static FundingOrderStatuses* statuses = new FundingOrderStatuses;
    return *statuses;
}

FundingOrderStatuses::FundingOrderStatuses() {
    platform::NotificationCenter::defaultCenter().addObserver(
        this, platform::kAppDidBecomeActiveNotification,
        [this](const platform::Notification&) { serverChanged(QString()); });
}

void FundingOrderStatuses::serverChanged(const QString& orderNo) {
    // Moved before the signal, so a screen that reads the revision in its slot already sees the
    // new one.
    ++m_revision;
    emit changed(orderNo);
}

void ovrin_installFundingOrderHooks() {
    FundingOrderStatuses::shared();
    UserTopic::shared().handlers().fundingChanged = [](const user_topic::FundingChanged& changed) {
        FundingOrderStatuses::shared().serverChanged(changed.orderNo);
    };
}
