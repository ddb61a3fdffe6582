#pragma once

// The ranking card at the head of the Community tab's copy-trading page: the entry card to
// the user's own copy trading (watched geniuses, records, copied orders), then the title, a
// week/month choice, a link to all rankings and three cards of the first places. A card
// with an entry opens that genius's profile.

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINCommunityRankViewzqv;
class OVRINCommunityTranscationDataViewzqv;

class OVRINCommunityRankHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINCommunityRankHeaderViewzqv();

    bool isMonth() const { return m_month; }
    const std::optional<OVRINGeniusRankModelzqv>& model() const { return m_model; }
    // Gives the cards the entries 0, 1 and 2 (none for a missing one).
    void setModel(const std::optional<OVRINGeniusRankModelzqv>& model);
    // Reports a changed period (true: the month).
    std::function<void(bool month)> periodBlock;

    OVRINCommunityRankViewzqv* card(int index) const;
    platform::Button* weekButton() const { return m_week; }
    platform::Button* monthButton() const { return m_month_; }
    platform::Button* allButton() const { return m_all; }
    platform::Label* titleLabel() const { return m_title; }
    OVRINCommunityTranscationDataViewzqv* dataView() const { return m_dataView; }

private:
    void choose(bool month);
    void cardTapped(int index);

    bool m_month = false;
    std::optional<OVRINGeniusRankModelzqv> m_model;
    platform::Button* m_week = nullptr;
    platform::Button* m_month_ = nullptr;
    platform::Button* m_all = nullptr;
    platform::Label* m_title = nullptr;
    OVRINCommunityTranscationDataViewzqv* m_dataView = nullptr;
    QList<OVRINCommunityRankViewzqv*> m_cards;
};
