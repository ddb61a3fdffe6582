#pragma once

#include "funding/core/payment/OVRINActivityDepositInfoModelzqv.h"
#include "platform/core/Timer.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <memory>

namespace platform {
class ImageView;
class Label;
} // namespace platform
class OVRINFirstDepositCustomAmountViewzqv;
class OVRINFirstDepositStarterCreditViewzqv;

// The header of the activity deposit page: the picture, a safety tip that opens the
// product announcements, the activity's logo, its title with the bonus cap, a two-column
// grid of the bonus tiers whose next cell holds the custom amount, and a hidden
// information line whose countdowns still run and report their end. Tier tile i carries
// the tag 1000 + i. It reports a tier selection (its index) and the end of a countdown.
class OVRINFirstDepositHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kTileTagBase = 1000;

    // A finished header, sized to fit.
    static OVRINFirstDepositHeaderViewzqv* ovrin_viewWithInfoModel(const OVRINActivityDepositInfoModelPtr& info);
    ~OVRINFirstDepositHeaderViewzqv() override;

    std::function<void(qint64 index)> selectBlock;
    std::function<void()> countDownEndBlock;

    OVRINActivityDepositInfoModelPtr infoModel() const { return m_infoModel; }
    OVRINFirstDepositCustomAmountViewzqv* customAmountView() const { return m_customAmountView; }
    QList<OVRINFirstDepositStarterCreditViewzqv*> tiles() const;
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* bottomTextLabel() const { return m_bottomTextLabel; }

    // Selects the tile whose money equals the amount (the first such), else tile 0.
    void selectAmount(const QString& amount);
    void unselectAll();
    void ovrin_handleItemViews(qint64 index);

    double expiredTime() const { return m_expiredTime; }
    void setExpiredTime(double seconds);
    // "HH:MM:SS" of the time left.
    QString timeString() const;
    // One second of each countdown.
    void ovrin_countdownTick();
    void ovrin_transferTick();
    void handleBototmInfoLabelText();
    bool countdownRunning() const { return m_timer && !m_timer->isPaused() && m_timerStarted; }
    bool transferRunning() const { return m_transferTimer && !m_transferTimer->isPaused() && m_transferStarted; }

    // The bonus cap and the title as the header shows them.
    static QString bonusCapText(const OVRINActivityDepositInfoModelzqv& info);
    static QString titleText(const OVRINActivityDepositInfoModelzqv& info);

private:
    explicit OVRINFirstDepositHeaderViewzqv(const OVRINActivityDepositInfoModelPtr& info);
    void ovrin_setupViews();
    void buildGrid();
    void buildInformationLine();
    platform::Timer& timer();
    platform::Timer& transferTimer();
    void startCountdown();
    void startTransferCountdown();

    OVRINActivityDepositInfoModelPtr m_infoModel;
    QList<OVRINFirstDepositNoviceRechargeModelPtr> m_models;
    QList<OVRINFirstDepositHistoryModelzqv> m_historyModel;
    double m_expiredTime = 0;
    int m_timeStart = -1;
    int m_timeLength = 0;
    std::unique_ptr<platform::Timer> m_timer;
    std::unique_ptr<platform::Timer> m_transferTimer;
    bool m_timerStarted = false;
    bool m_transferStarted = false;
    platform::View* m_contentView = nullptr;
    OVRINFirstDepositCustomAmountViewzqv* m_customAmountView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_bottomTextLabel = nullptr;
    platform::ImageView* m_bottomImageView = nullptr;
};
