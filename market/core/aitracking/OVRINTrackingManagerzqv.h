#pragma once

#include "market/core/aitracking/OVRINTrackingListModelzqv.h"
#include "market/core/aitracking/OVRINTrackingTypeModelzqv.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <chrono>

namespace platform {
class Timer;
}

// Posted (no object) when news of a market fluctuation arrives: the quote tab dots its AI
// tracking title until the fluctuation list is asked for again.
inline const QString kMarketFluctuationShowNotification = QStringLiteral("kMarketFluctuationShowNotification");
// Posted by the screens that switch a symbol's fluctuation alerts (the fluctuation rows, the
// symbol page's more sheet) after the back end took the change; user info names the symbol
// and the new state.
inline const QString kMarketFluctuationSubscribeStatedChangedNotification =
    QStringLiteral("kMarketFluctuationSubscribeStatedChangedNotification");

inline const QString kAITrackingKey = QStringLiteral("kAITrackingKey");

// The AI tracking lists' vocabulary (their types, page titles and column titles) and the
// market-fluctuation poll: every five minutes it asks for the newest fluctuation and, when
// it is one not announced before (also across launches), posts
// "kMarketFluctuationShowNotification", which raises the red dot of the quote tab.
class OVRINTrackingManagerzqv : public QObject {
    Q_OBJECT
public:
    // The types in table order: the index is the type's number.
    enum class TrackingType {
        MarketFluctuation,
        RiseTop,
        FallTop,
        VolumeTop,
        ContinueRiseFall,
        RecentHigh,
        RecentLow,
        Unknown,
    };
    static constexpr std::chrono::milliseconds kPollInterval = std::chrono::minutes(5);

    static OVRINTrackingManagerzqv& sharedManager();
    // Ends the shared manager and its poll; the next sharedManager() makes a new one (tests).
    static void resetSharedManager();
    ~OVRINTrackingManagerzqv() override;

    static QStringList typeStrings();
    // The five types that have a page, titled in the current language; the first selected.
    static QList<OVRINTrackingTypeModelzqv> typeModels();
    static TrackingType typeWithString(const QString& type);
    // Always three texts: left, centre and right column title; empty for Unknown.
    static QStringList ovrin_headerTitlesWithType(TrackingType type);

    // Starts the poll, its first step at once. A poll already running goes on as it is.
    void startNotifying();
    bool isNotifying() const;
    // The poll's timer; none before the first start.
    const platform::Timer* timer() const { return m_timer.get(); }
    // One poll step.
    void ovrin_requestMarketFluctuation();

    QString fluctuationHeaderTitle;
    const OVRINTrackingListModelPtr& lastModel() const { return m_lastModel; }
    // Also stores the item's id under kAITrackingKey (removes it for an item without one).
    void setLastModel(const OVRINTrackingListModelPtr& model);

private:
    OVRINTrackingManagerzqv();

    std::unique_ptr<platform::Timer> m_timer;
    OVRINTrackingListModelPtr m_lastModel;
};
