#pragma once

// The head of the genius ranking: the ranking period with the week/month switch, the first
// three places on a podium and the caption of the rate column. Sized to its content, so
// that a list uses it as its table header. The week starts selected; the selection
// changes only by taps, and every tap reports (YES for the week).

#include "genius/core/rankdata/OVRINGeniusRankModelzqv.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
class ViewController;
} // namespace platform
class OVRINGeniusRankHeaderInfoViewzqv;

class OVRINGeniusRankHeaderViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINGeniusRankHeaderViewzqv();

    platform::Button* weekButton() const { return m_weekButton; }
    platform::Button* monthButton() const { return m_monthButton; }
    platform::Label* timeL() const { return m_timeL; }
    platform::Label* descL() const { return m_descL; }
    OVRINGeniusRankHeaderInfoViewzqv* goldInfoView() const { return m_gold; }
    OVRINGeniusRankHeaderInfoViewzqv* sliverInfoView() const { return m_sliver; }
    OVRINGeniusRankHeaderInfoViewzqv* copperInfoView() const { return m_copper; }

    const std::optional<OVRINGeniusRankModelzqv>& model() const { return m_model; }
    // Fills the podium (placeholders where the ranking has fewer than three) and the
    // period; none changes nothing on screen.
    void setModel(const std::optional<OVRINGeniusRankModelzqv>& model);
    // Pushes the genius's profile page.
    void gotoGeniusInfo(const QString& userId);

    QPointer<platform::ViewController> weakSuperVC;
    std::function<void(bool week)> selectBlock;

private:
    void ovrin_setupViews();
    void podiumTapped(int index);
    void choose(bool week);

    std::optional<OVRINGeniusRankModelzqv> m_model;
    platform::Button* m_weekButton = nullptr;
    platform::Button* m_monthButton = nullptr;
    platform::Label* m_timeL = nullptr;
    platform::Label* m_descL = nullptr;
    OVRINGeniusRankHeaderInfoViewzqv* m_gold = nullptr;
    OVRINGeniusRankHeaderInfoViewzqv* m_sliver = nullptr;
    OVRINGeniusRankHeaderInfoViewzqv* m_copper = nullptr;
};
