#include "funding/core/payment/FundingOrderStatuses.h"

#include "market/core/model/OVRINMarketHooks.h"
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
    ++m_revision;
    emit changed(orderNo);
}

void ovrin_installFundingOrderHooks() {
    FundingOrderStatuses::shared();
    OVRINMarketHooks::shared().fundingChanged = [](const QString& orderNo) {
        FundingOrderStatuses::shared().serverChanged(orderNo);
    };
}
