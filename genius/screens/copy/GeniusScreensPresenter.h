#pragma once

// What the copy-trading screens show for the copy-trading manager's flows: the closed
// market alert, the one-time explanation of copying, the copy sheet, the publish
// confirmation and the spinner.

#include "genius/core/service/OVRINGeniusManagerzqv.h"

class GeniusScreensPresenter : public OVRINGeniusPresenter {
public:
    void showMarketClosed(qint64 nextOpenTime, platform::ViewController* controller) override;
    bool ovrin_checkAndHandleEnableSubmit(platform::ViewController* controller) override;
    void showFollowExplanation(platform::ViewController* controller, std::function<void()> closed) override;
    void showFollowSheet(platform::ViewController* controller, const GeniusFollowRequest& request) override;
    void showPublishConfirmation(platform::ViewController* controller, std::function<void()> confirmed) override;
    void showBusy(platform::ViewController* controller, bool busy) override;
};
