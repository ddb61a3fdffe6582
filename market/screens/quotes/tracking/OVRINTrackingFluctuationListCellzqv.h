#pragma once

#include "market/core/aitracking/OVRINTrackingListModelzqv.h"
#include "market/screens/quotes/tracking/TrackingMetrics.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "market/core/aitracking/OVRINTrackingManagerzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"


// One event of the market-fluctuation timeline: its time left of a dot on the timeline,
// the symbol with a bell, "rapid rise" or "rapid fall" and the size of the move, in the
// colour of the move. The bell subscribes the signed-in user to the symbol's fluctuation
// alerts (offering to turn on the app-wide fluctuation push when it is off); a refused
// change shows the server's message and puts the bell back; signed out, the bell stays and
// the sign-in page opens. Every row of a symbol follows a change made elsewhere. A long
// press opens the quick order, buying on a rise and selling on a fall.
class OVRINTrackingFluctuationListCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINTrackingFluctuationListCellzqv() override;

    static constexpr double rowHeight() { return tracking_metrics::fluctuation_row::kHeight; }
    // The app-wide switch of fluctuation pushes.
    static constexpr quint64 kFluctuationPushSwitch = 201;

    void setModel(const OVRINTrackingListModelPtr& model);
    const OVRINTrackingListModelPtr& model() const { return m_model; }
    // The timeline above and below the dot.
    void handleTopLine(bool shown);
    void ovrin_handleBottomLine(bool shown);

    // Sends the bell's state for the row's symbol.
    void ovrin_updateSymbolSubscribeStatus();
    // Turns the app-wide fluctuation push on.
    static void ovrin_openSystemFulctuation();

    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Label* symbolLabel() const { return m_symbolLabel; }
    platform::Label* contentLabel() const { return m_contentLabel; }
    platform::Label* chgLabel() const { return m_chgLabel; }
    platform::Button* subscribeButton() const { return m_subscribeButton; }
    platform::View* line() const { return m_line; }
    platform::View* bottomLine() const { return m_bottomLine; }
    platform::View* cycleInView() const { return m_cycleInView; }

protected:
    void ovrin_onInitViews() override;

private:
    void onBellTapped();
    void showBell(bool subscribed);

    OVRINTrackingListModelPtr m_model;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_symbolLabel = nullptr;
    platform::Label* m_contentLabel = nullptr;
    platform::Label* m_chgLabel = nullptr;
    platform::Button* m_subscribeButton = nullptr;
    platform::View* m_line = nullptr;
    platform::View* m_bottomLine = nullptr;
    platform::View* m_cycleOutView = nullptr;
    platform::View* m_cycleInView = nullptr;
};
