#pragma once

// The dark bottom sheet of the real-time room's gifts: the catalogue in a grid of four
// columns (the first gift selected), the current trading account's free margin and a
// deposit button. It sends nothing itself: each combo of Send taps goes to the room as a
// "GIFT" message, and the room has it charged. The balance follows every capital change
// while the sheet exists.

#include "live/core/chatroom/OVRINChatModelzqv.h"
#include "live/core/model/OVRINZegoLiveGiftModel.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <functional>

namespace platform {
class Button;
class CollectionView;
class Label;
} // namespace platform

class OVRINZegoLiveGiftSheet : public OVRINBaseAlertSheetViewzqv,
                               public platform::CollectionViewDataSource,
                               public platform::CollectionViewDelegate,
                               public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINZegoLiveGiftSheet();
    ~OVRINZegoLiveGiftSheet() override;

    double widthAdaptePercent() const override { return 1; }

    const QList<OVRINZegoLiveGiftModel>& gifts() const { return m_gifts; }
    // Shows the gifts and selects the first.
    void setGifts(const QList<OVRINZegoLiveGiftModel>& gifts);
    std::function<void(const OVRINChatModelzqv& message)> sendMessageBlock;

    // The balance line from the current account's free margin.
    void balance();
    void ovrin_onMTAccountManagerCapitalChanged(const OVRINTradeCapitalModelPtr& capital) override;

    platform::CollectionView* collection() const { return m_collection; }
    platform::Label* balanceLabel() const { return m_balanceLabel; }
    platform::Button* depositButton() const { return m_depositButton; }

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;

private:
    void setupViews();
    void deposit();

    QList<OVRINZegoLiveGiftModel> m_gifts;
    platform::CollectionView* m_collection = nullptr;
    platform::View* m_seperator = nullptr;
    platform::View* m_bottomContainer = nullptr;
    platform::Label* m_balanceLabel = nullptr;
    platform::Button* m_depositButton = nullptr;
};
