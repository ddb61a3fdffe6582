#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Label;
class TextField;
} // namespace platform

// The card at the top of the new-group page: the name field and the add-chats line.
class OVRINMessageAddGroupTopViewzqv : public platform::View {
    Q_OBJECT
public:
    static constexpr int kHeight = 110;
    explicit OVRINMessageAddGroupTopViewzqv(QWidget* parent = nullptr);

    platform::TextField* field() const { return m_field; }
    platform::Label* addSessionLabel() const { return m_addSessionLabel; }
    std::function<void()> addBlock;

private:
    platform::View* m_container = nullptr;
    platform::TextField* m_field = nullptr;
    platform::View* m_seperator = nullptr;
    platform::Label* m_addSessionLabel = nullptr;
};
