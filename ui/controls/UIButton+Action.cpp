#include "ui/controls/UIButton+Action.h"

namespace {
const char* const kBlockName = "UIBUTTON_KEY";

// The callback a button carries and the events already wired to it.
class BlockHolder : public QObject {
public:
    explicit BlockHolder(platform::Button* button) : QObject(button) { setObjectName(QLatin1String(kBlockName)); }
    ButtonBlock block;
    platform::ControlEvents wired;
};

BlockHolder* holderOf(const platform::Button* button) {
    return button ? button->findChild<BlockHolder*>(QLatin1String(kBlockName), Qt::FindDirectChildrenOnly) : nullptr;
}
} // namespace

void addEvents(platform::Button* button, platform::ControlEvents events, ButtonBlock block) {
    if (!button)
        return;
    BlockHolder* holder = holderOf(button);
    if (!holder)
        holder = new BlockHolder(button);
    holder->block = std::move(block);
    // Each event is wired once, however often it is added.
    const platform::ControlEvents fresh(events.toInt() & ~holder->wired.toInt());
    if (fresh.toInt() == 0)
        return;
    holder->wired |= fresh;
    button->addAction(fresh, [button](platform::Control* sender) {
        invoke(button, qobject_cast<platform::Button*>(sender));
    });
}

void invoke(platform::Button* button, platform::Button* sender) {
    // A copy: the callback may replace itself while it runs.
    const ButtonBlock block = btn_block(button);
    if (block)
        block(sender);
}

ButtonBlock btn_block(const platform::Button* button) {
    const BlockHolder* holder = holderOf(button);
    return holder ? holder->block : ButtonBlock();
}
