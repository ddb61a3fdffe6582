#pragma once

#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"

#include <functional>

// The bar under the watch list with its two buttons: Add (the add-to-watch-list screen)
// and Edit (the list's edit mode). A button whose block is unset does nothing.
class OVRINWatchListFooterViewzqv : public platform::View {
    Q_OBJECT
public:
    // As wide as the screen's shorter side and 66 high.
    OVRINWatchListFooterViewzqv();

    std::function<void()> addBlock;
    std::function<void()> editBlock;

    platform::View* container() const { return m_container; }
    platform::Button* addButton() const { return m_addButton; }
    platform::Button* editButton() const { return m_editButton; }

private:
    platform::View* m_container = nullptr;
    platform::View* m_centerLine = nullptr;
    platform::Button* m_addButton = nullptr;
    platform::Button* m_editButton = nullptr;
};
