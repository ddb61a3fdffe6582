#pragma once

// The bar along the bottom of the real-time room: a dark field inviting the viewer to say
// something, then the positions (with their number), guests and gift buttons. Taps go to
// the room's callbacks; the positions caption follows the current account's positions.

#include "platform/ui/view/View.h"
#include "trade/core/account/OVRINAccountManagerProtocol.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINZegoLiveToolBarView : public platform::View, public OVRINAccountManagerProtocol {
    Q_OBJECT
public:
    OVRINZegoLiveToolBarView();
    ~OVRINZegoLiveToolBarView() override;

    std::function<void()> inputBlock;
    std::function<void()> positionBlock;
    std::function<void()> guestsBlock;
    std::function<void()> giftBlock;

    // "Positions", or "Positions(n)" with n open positions.
    static QString positionButtonTitle();
    static platform::Button* createButtonWithTitle(const QString& title, const QImage& image);

    void ovrin_onMTAccountManagerPositionListChanged(const QList<OVRINTradePositionModelPtr>& positions) override;

    platform::View* inputTapperView() const { return m_inputTapperView; }
    platform::Label* inputTipTextLabel() const { return m_inputTipTextLabel; }
    platform::Button* positionButton() const { return m_positionButton; }
    platform::Button* guestsButton() const { return m_guestsButton; }
    platform::Button* giftButton() const { return m_giftButton; }

protected:
    void layoutSubviews() override;

private:
    void setupViews();

    platform::View* m_inputTapperView = nullptr;
    platform::Label* m_inputTipTextLabel = nullptr;
    platform::Button* m_positionButton = nullptr;
    platform::Button* m_guestsButton = nullptr;
    platform::Button* m_giftButton = nullptr;
};
