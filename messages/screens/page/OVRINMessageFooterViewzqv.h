#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
} // namespace platform

// The bar closing the card of message-type rows, which folds the card.
class OVRINMessageFooterViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINMessageFooterViewzqv(QWidget* parent = nullptr);

    platform::View* container() const { return m_container; }
    platform::Button* button() const { return m_button; }
    std::function<void()> block;

protected:
    // The folded variant's look.
    OVRINMessageFooterViewzqv(bool folded, QWidget* parent);

private:
    platform::View* m_container = nullptr;
    platform::Button* m_button = nullptr;
};

// The bar standing for the folded card: unfolds it and shows a dot while any type row has
// unread messages.
class OVRINMessageFoldFooterViewzqv : public OVRINMessageFooterViewzqv {
    Q_OBJECT
public:
    explicit OVRINMessageFoldFooterViewzqv(QWidget* parent = nullptr);

    platform::View* badgeView() const { return m_badgeView; }

private:
    platform::View* m_badgeView = nullptr;
};
