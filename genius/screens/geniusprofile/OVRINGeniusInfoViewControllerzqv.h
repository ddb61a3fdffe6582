#pragma once

// A genius's profile: the header with the genius's identity, counts and watch button; a
// bar of its own (back, small avatar and watch once scrolled, share); below them the tabs
// trading performance (for a genius who shows his trading data), latest orders and order
// history. Opened with the genius's user id ("geniusId"); loads again when the user signs
// in or out. Of overlapping profile requests only the newest answer is shown. A watch
// change shows at once on both watch buttons and stays, whatever the server answers; a
// refusal shows the server's message.
//
// The share button loads the user's invitation link and offers the genius's share card
// with a QR code of it.

#include "services/router/OVRINRouteParameters.h"
#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoHeaderViewzqv.h"
#include "genius/screens/geniusprofile/OVRINGeniusInfoNavigationView.h"
#include "platform/core/LatestRequest.h"
#include "ui/pager/OVRINNestPagerListRefreshViewControllerzqv.h"

#include <QPointer>
#include <memory>

class OVRINGeniusTradingPerformanceController;
class OVRINGeniusTranscationViewControllerzqv;
class OVRINGeniusHistoryViewControllerzqv;

class OVRINGeniusInfoViewControllerzqv : public OVRINNestPagerListRefreshViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusInfoViewControllerzqv();
    ~OVRINGeniusInfoViewControllerzqv() override;

    QString geniusId;
    // The period sent with the profile request: none at first, then the one chosen on the
    // performance tab.
    QString masterType;

    OVRIN_ROUTE_PARAMETERS(OVRINGeniusInfoViewControllerzqv, OVRIN_FIELD(geniusId))

    const OVRINGeniusInfoModelPtr& model() const { return m_model; }
    void setModel(const OVRINGeniusInfoModelPtr& model);

    OVRINGeniusInfoHeaderViewzqv* headerView();
    OVRINGeniusInfoNavigationView* navigationView() const { return m_navigationView; }
    OVRINGeniusTradingPerformanceController* performance();
    OVRINGeniusTranscationViewControllerzqv* latest();
    OVRINGeniusHistoryViewControllerzqv* history();

    // The full load, with the loading overlay.
    void ovrin_request();
    // The load for a newly chosen period, without it.
    void switchRequest();
    void shareAction();
    // The watch button of the header (or the bar) was tapped.
    void watchTapped(bool fromBar);

    void handlePagerDatas() override;
    void setupHeader() override;
    QWidget* viewForPinSectionHeaderInPagerView(PagerView& pager) override;
    double heightForPinSectionHeaderInPagerView(PagerView& pager) override;
    bool ovrin_qzr_navigationBarHidden() const override { return true; }
    // The bar and the header are dark: the status bar's text is light.
    platform::StatusBarStyle preferredStatusBarStyle() const override { return platform::StatusBarStyle::LightContent; }

signals:
    // A profile answer was taken (or refused).
    void profileAnswered(bool success);

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void ovrin_setupNavigationView();
    void ovrin_reload();
    // full: with the loading overlay, the tabs built anew; quiet: a failure leaves the
    // profile shown as it is.
    void requestProfile(bool full, bool quiet = false);
    void showNetError();
    void setWatchState(bool watching);

    OVRINGeniusInfoModelPtr m_model;
    QPointer<OVRINGeniusInfoHeaderViewzqv> m_headerView;
    QPointer<OVRINGeniusInfoNavigationView> m_navigationView;
    QPointer<platform::View> m_pinned;
    std::shared_ptr<OVRINGeniusTradingPerformanceController> m_performance;
    std::shared_ptr<OVRINGeniusTranscationViewControllerzqv> m_latest;
    std::shared_ptr<OVRINGeniusHistoryViewControllerzqv> m_history;
    platform::LatestRequest m_profileRequest;
};
