/*
 * Moves a row's like button once the server has agreed, working out the new count from the number
 * in the button's own title.
 */
#include "discover/screens/news/NewsLikes.h"

#include "foundation/util/UIButton+OCNEdgeInset.h"
#include "platform/ui/view/Button.h"

namespace news_likes {

void flipLikeButton(platform::Button* button, double spacing) {
    button->setSelected(!button->isSelected());
    // The state is already flipped here, so a title of 12 becomes 13 on a like and 11 when it is
    // taken back; no title counts as 0.
    const qint64 count = button->title(platform::ControlState::Normal).value_or(QStringLiteral("0")).toLongLong()
                         + (button->isSelected() ? 1 : -1);
    button->setTitle(QString::number(count));
    button->setTitle(QString::number(count), platform::ControlState::Selected);
    qj_horizontalCenterImageAndTitle(button, spacing);
}

void askRowLike(QWidget* row, const RowLikeBlock& block, std::function<bool()> stillShown, platform::Button* button,
                double spacing) {
    if (!block)
        return;
    block([row = QPointer<QWidget>(row), stillShown = std::move(stillShown), button = QPointer<platform::Button>(button),
           spacing](bool taken) {
        // The weak pointers are tested first, so stillShown is not called once the row or button
        // is deleted.
        if (taken && row && button && stillShown())
            flipLikeButton(button, spacing);
    });
}

} // namespace news_likes
