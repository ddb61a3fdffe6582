#pragma once

// A row of the published-order feed and of the user's copied orders: the genius's avatar,
// nickname and weekly rate, the copier count, the symbol and lots with the side tag, the
// profit (live while the order is open), the open price and time, and the Copy button.
// The row only shows and forwards taps; its list decides what they do.

#include "genius/screens/cells/GeniusLiveOrder.h"
#include "genius/core/model/OVRINGeniusFollowListModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <functional>

class OVRINLabelzqv;
namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform

class OVRINHomeGeniusFollowTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINHomeGeniusFollowTableViewCellzqv(Style style = Style::Default,
                                                   const QString& reuseIdentifier = QString());

    static constexpr double rowHeight() { return 154; }

    const OVRINGeniusFollowListModelPtr& model() const { return m_live->order(); }
    // Fills the row; none keeps what it shows. Copy is hidden on the user's own orders and
    // in the copied-order list.
    void setModel(const OVRINGeniusFollowListModelPtr& model);
    bool isFollowed() const { return m_isFollowed; }
    // The row belongs to the user's copied orders: hides Copy (a later false does not show
    // it again; the next setModel decides).
    void setIsFollowed(bool isFollowed);

    std::function<void()> detailBlock; // avatar or nickname tapped
    std::function<void()> followBlock; // Copy tapped

    void infoTapAction();

    platform::ImageView* avatar() const { return m_avatar; }
    platform::Label* nicknameLabel() const { return m_nickname; }
    platform::Label* recentProfitLabel() const { return m_recentProfit; }
    platform::Button* followersButton() const { return m_followers; }
    platform::Label* symbolLabel() const { return m_symbol; }
    OVRINLabelzqv* typeLabel() const { return m_type; }
    platform::Label* profitLabel() const { return m_profit; }
    platform::Label* openPriceLabel() const { return m_openPrice; }
    platform::Label* openTimeLabel() const { return m_openTime; }
    platform::Button* copyButton() const { return m_copy; }
    // "Closed", on a copy of the user's the genius (or the user) has closed.
    platform::Label* closedTag() const { return m_closedTag; }

protected:
    void ovrin_onInitViews() override;

private:
    void showProfit();

    GeniusLiveOrder* m_live = nullptr;
    bool m_isFollowed = false;
    platform::ImageView* m_avatar = nullptr;
    platform::Label* m_nickname = nullptr;
    platform::Label* m_recentProfit = nullptr;
    platform::View* m_bar = nullptr;
    platform::Button* m_followers = nullptr;
    platform::View* m_line = nullptr;
    platform::Label* m_symbol = nullptr;
    OVRINLabelzqv* m_type = nullptr;
    platform::Label* m_profit = nullptr;
    platform::Label* m_openPrice = nullptr;
    platform::Label* m_openTime = nullptr;
    platform::Button* m_copy = nullptr;
    platform::Label* m_closedTag = nullptr;
};
