#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class Button;
}
class OVRINNewbieGuideTextLabelzqv;

// The base of a guide page's cover: a clear view the size of the screen carrying text
// bubbles and buttons at design positions scaled to the screen, with an underlined Skip
// button in the navigation-bar band at the top left.
class OVRINNewbieGuideBaseCoverViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINNewbieGuideBaseCoverViewzqv(const QRect& frame, QWidget* parent = nullptr);

    platform::Button* skipButton() const { return m_skipButton; }
    platform::View* skipLine() const { return m_skipLine; }
    std::function<void()> skipBlock;

    // The status bar's height the covers measure from.
    static double statusBarHeight();
    // Moves Skip to the top right corner.
    void moveSkipToRight();
    void hideSkip();

protected:
    // A bubble of the localised text, fitted to it or wrapped to a column width.
    OVRINNewbieGuideTextLabelzqv* addBubble(const QString& key);
    // A button of the guide's filled style (I know) or its light style (See again).
    platform::Button* addButton(const QString& key, bool filled, std::function<void()> action);

private:
    double skipTop() const;

    platform::Button* m_skipButton = nullptr;
    platform::View* m_skipLine = nullptr;
};
