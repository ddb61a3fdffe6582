#pragma once

// The entry card to the user's own copy-trading at the top of the Community tab's ranking
// card: a grey band titled "my copy-trading data" with a button to that data, and three
// entries below it, to the watched geniuses, the genius records and the copied orders. It
// shows no data of its own. Each entry pushes its page on the navigation controller shown.

#include "platform/ui/view/View.h"

namespace platform {
class Button;
class Label;
} // namespace platform

class OVRINCommunityTranscationDataViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 140;

    OVRINCommunityTranscationDataViewzqv();

    platform::View* container() const { return m_container; }
    platform::View* topGrayView() const { return m_topGrayView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* checkButton() const { return m_checkButton; }
    platform::Button* followingButton() const { return m_followingButton; }
    platform::Button* recordsButton() const { return m_recordsButton; }
    platform::Button* ordersButton() const { return m_ordersButton; }

protected:
    void layoutSubviews() override;

private:
    void checkTapped();

    platform::View* m_container = nullptr;
    platform::View* m_topGrayView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_checkButton = nullptr;
    platform::Button* m_followingButton = nullptr;
    platform::Button* m_recordsButton = nullptr;
    platform::Button* m_ordersButton = nullptr;
};
