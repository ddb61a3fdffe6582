#pragma once

#include "funding/core/offlineorders/OVRINBaseRemitModelzqv.h"
#include "platform/core/Timer.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <chrono>
#include <functional>
#include <memory>

namespace platform {
class Button;
class Label;
}
class OVRINTTitleValueViewzqv;

// The first row of the offline order pages: the amount to pay in the paying currency (with
// a copy button for it), the time left to pay while the order waits for payment (a count
// of one-second ticks from the order's remaining time, the first at once; hours shown when
// there are any), the order number with its copy button, and the cash bonus, fee, amount
// and rate. When the count runs out the page's action runs.
class OVRINRemitOrderInfoCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINRemitOrderInfoCellzqv() override;

    std::function<void()> onTimerEndBlock;

    // The order is shared with the page (it sets the remaining time to 0 at the end).
    void setInfoModel(const std::shared_ptr<OVRINBaseRemitModelzqv>& order);
    // The row's height for an order: the amount, the countdown while it runs, the five lines.
    static double heightForOrder(const OVRINBaseRemitModelzqv* order);
    void ovrin_startTimer();
    void ovrin_handleTimer();
    void ovrin_destoryTimer();
    bool isCounting() const { return m_timer != nullptr; }

    // "1:15:10" with hours, "29:59" without.
    static QString remainingText(std::chrono::milliseconds left);

    platform::Label* symbolLabel() const { return m_symbolLabel; }
    platform::Label* symbolTipLabel() const { return m_tipLabel; }
    platform::Button* symbolCopyButton() const { return m_symbolCopy; }
    platform::Button* orderNumCopyButton() const { return m_orderCopy; }
    OVRINTTitleValueViewzqv* orderNumberView() const { return m_orderNumber; }
    OVRINTTitleValueViewzqv* cashBonusView() const { return m_cashBonus; }
    OVRINTTitleValueViewzqv* feeView() const { return m_fee; }
    OVRINTTitleValueViewzqv* amountView() const { return m_amount; }
    OVRINTTitleValueViewzqv* rateView() const { return m_rate; }

protected:
    void ovrin_onInitViews() override;

private:
    void copy(const QString& text);
    void placeOrderLine(bool underCountdown);

    std::shared_ptr<OVRINBaseRemitModelzqv> m_order;
    std::unique_ptr<platform::Timer> m_timer;
    qint64 m_totalDuration = 0;
    platform::View* m_container = nullptr;
    platform::Label* m_symbolLabel = nullptr;
    platform::Label* m_tipLabel = nullptr;
    platform::Button* m_symbolCopy = nullptr;
    platform::Button* m_orderCopy = nullptr;
    OVRINTTitleValueViewzqv* m_orderNumber = nullptr;
    OVRINTTitleValueViewzqv* m_cashBonus = nullptr;
    OVRINTTitleValueViewzqv* m_fee = nullptr;
    OVRINTTitleValueViewzqv* m_amount = nullptr;
    OVRINTTitleValueViewzqv* m_rate = nullptr;
};
