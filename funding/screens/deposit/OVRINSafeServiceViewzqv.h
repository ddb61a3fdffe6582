#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The trading-safety strip of the deposit and withdrawal pages: an icon and "checking the
// trading environment", which becomes "safe trading environment >" only when its page says
// so, once the page's checks came back from the server (never on a timer). It sizes itself
// to its content; a tap runs `block`.
class OVRINSafeServiceViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINSafeServiceViewzqv(QWidget* parent = nullptr);

    std::function<void()> block;
    platform::Label* textLabel() const { return m_textLabel; }
    // Whether the checked text shows.
    bool isChecked() const { return m_checked; }
    // Shows the checked text.
    void showChecked();

    QSize intrinsicContentSize() const override;

private:
    void fitSize();

    platform::ImageView* m_iconView = nullptr;
    platform::Label* m_textLabel = nullptr;
    bool m_checked = false;
};
