#pragma once

#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {
class Button;
class ScrollView;
}
class OVRINChatEmotionMenuButtonzqv;

// The emoji panel's bottom bar: one tab per emotion set (acting on touch-down) and Send.
class OVRINChatBoxMenuViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kEmojiTag = 100;
    static constexpr int kCustomTag = 101;
    static constexpr int kGifTag = 102;

    OVRINChatBoxMenuViewzqv();

    // Told the tag of a chosen tab; setting it chooses the emoji tab as a tap would.
    void setDidSelect(std::function<void(int tag)> didSelect);
    void setSendAction(std::function<void()> send) { m_send = std::move(send); }

    // Makes the tab: the title "Custom" shows the first custom expression's picture.
    void setupBtn(const QString& title, int tag);
    void btnClicked(OVRINChatEmotionMenuButtonzqv* button);

    QList<OVRINChatEmotionMenuButtonzqv*> tabs() const { return m_tabs; }
    OVRINChatEmotionMenuButtonzqv* selectedBtn() const { return m_selectedBtn; }
    platform::Button* sendBtn() const { return m_sendBtn; }

protected:
    void layoutSubviews() override;

private:
    platform::ScrollView* m_scrollView = nullptr;
    platform::Button* m_sendBtn = nullptr;
    QList<OVRINChatEmotionMenuButtonzqv*> m_tabs;
    OVRINChatEmotionMenuButtonzqv* m_selectedBtn = nullptr;
    std::function<void(int)> m_didSelect;
    std::function<void()> m_send;
};
