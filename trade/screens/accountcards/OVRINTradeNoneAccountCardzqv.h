#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "trade/screens/accountcards/OVRINTradeBaseAccountCardzqv.h"

#include <functional>

// The Me page's card while the user has no trading account: an illustration with a
// button to open a live account and a text button to open a demo account. The card only
// reports the taps; its host decides what they do.
class OVRINTradeNoneAccountCardzqv : public OVRINTradeBaseAccountCardzqv {
    Q_OBJECT
public:
    explicit OVRINTradeNoneAccountCardzqv(QWidget* parent = nullptr);

    void setOnLiveTapBlock(std::function<void()> block) { m_onLiveTapBlock = std::move(block); }
    void setOnDemoTapBlock(std::function<void()> block) { m_onDemoTapBlock = std::move(block); }
    platform::Button* liveButton() const { return m_liveButton; }
    platform::Button* demoButton() const { return m_demoButton; }

protected:
    void onInitView() override;

private:
    std::function<void()> m_onLiveTapBlock;
    std::function<void()> m_onDemoTapBlock;
    platform::ImageView* m_imageView = nullptr;
    platform::Button* m_liveButton = nullptr;
    platform::Button* m_demoButton = nullptr;
};
