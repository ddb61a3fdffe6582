#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
} // namespace platform

// The bar under a list of marked chats: delete, remove from the current group (left out
// on screens that show all chats) and add to other groups. It shows the number of marked
// chats in its titles and enables its actions only while one or more are marked; each
// action runs its owner's callback.
class OVRINMessageEditOperationViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINMessageEditOperationViewzqv(bool canRemove = true, QWidget* parent = nullptr);

    bool canRemove() const { return m_canRemove; }
    qint64 selectionCount() const { return m_selectionCount; }
    void setSelectionCount(qint64 count);

    platform::Button* deleteButton() const { return m_deleteButton; }
    platform::Button* removeButton() const { return m_removeButton; }
    platform::Button* addToButton() const { return m_addToButton; }

    std::function<void()> deleteBlock;
    std::function<void()> removeBlock;
    std::function<void()> addtoBlock;

private:
    bool m_canRemove = true;
    qint64 m_selectionCount = 0;
    platform::Button* m_deleteButton = nullptr;
    platform::Button* m_removeButton = nullptr;
    platform::Button* m_addToButton = nullptr;
};
