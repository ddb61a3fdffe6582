#pragma once

// The whole content of a published order's detail page: on a dark band the back button
// and the genius (avatar, nickname, weekly rate); below, the order (symbol with the
// Markets button, side tag, lots, profit, the grid of open price, current price, margin,
// open time, stop loss and take profit), the copiers line and the Copy button. The
// current price follows the market, and so does the profit of an open order (a closed
// one keeps its realised profit). The three actions go to the owner's callbacks; only the
// back button acts by itself.

#include "genius/screens/cells/GeniusOrderParts.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "platform/ui/view/View.h"

#include <functional>

class GeniusFiguresGrid;
class GeniusLiveOrder;
namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINGeniusOrderDetailHeaderzqv : public platform::View {
    Q_OBJECT
public:
    // Builds the views with empty texts, sized to fit them, and starts following the
    // market socket (until destroyed).
    OVRINGeniusOrderDetailHeaderzqv();

    const OVRINGeniusFollowListModelPtr& model() const;
    // Fills every view from the order; none keeps what is shown.
    void setModel(const OVRINGeniusFollowListModelPtr& model);
    // The live figures from the order: the current price, and the profit while open.
    void ovrin_handle();

    std::function<void()> infoBlock;      // avatar tapped
    std::function<void()> quotationBlock; // Markets tapped
    std::function<void()> copyBlock;      // Copy tapped

    platform::Button* backButton() const { return m_back; }
    platform::ImageView* avatar() const { return m_avatar; }
    platform::Label* nickNameL() const { return m_nickName; }
    platform::Label* recentProfitRateL() const { return m_recentRate; }
    platform::Button* marketB() const { return m_market; }
    platform::Button* followB() const { return m_follow; }
    const genius_parts::OrderHead& head() const { return m_head; }
    GeniusFiguresGrid* grid() const { return m_grid; }
    platform::Label* followersL() const { return m_copiers.text; }
    platform::Label* currentPriceL() const;

private:
    void ovrin_setupViews();

    GeniusLiveOrder* m_live = nullptr;
    platform::View* m_band = nullptr;
    platform::Button* m_back = nullptr;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_nickName = nullptr;
    platform::Label* m_recentRate = nullptr;
    platform::View* m_container = nullptr;
    platform::Button* m_market = nullptr;
    genius_parts::OrderHead m_head;
    GeniusFiguresGrid* m_grid = nullptr;
    genius_parts::CopiersRow m_copiers;
    platform::Button* m_follow = nullptr;
};
