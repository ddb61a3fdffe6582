#pragma once

// A navigation bar a screen places inside its own view: a back button at the left edge,
// a centred title and one or several buttons at the right. The bar never pops a screen
// itself: its back button runs onBackActionBlock and the screen decides.

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <QPointer>
#include <functional>

class OVRINRMNavigationBarzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINRMNavigationBarzqv(QWidget* parent = nullptr);

    // Centred, bold 16, in the theme's title colour.
    platform::Label* titleLabel();
    // The "ovrin_image_back" arrow, aligned left; a tap runs ovrin_onBackButtonAction.
    platform::Button* backButton();

    platform::Button* rightButton() const { return m_rightButton; }
    // Shows the button 13 points inside the right edge, centred vertically, 40 x 40; a
    // button set before is taken away.
    void setRightButton(platform::Button* button);
    QList<platform::Button*> rightButtons() const;
    // Takes the single right button and the buttons of an earlier call away, then spreads
    // these along the bar, 30 x 30 each: 5 points from the left edge to the first, 13
    // from the last to the right edge, equal gaps between. Their vertical place is left
    // to the screen.
    void setRightButtons(const QList<platform::Button*>& buttons);

    // Run when the back button is tapped.
    std::function<void()> onBackActionBlock;

    // Flips the button's selected state; screens may attach it to their right buttons.
    void rightBtnClick(platform::Button* button);
    void ovrin_onBackButtonAction(platform::Button* sender);

protected:
    void setupView();

private:
    // Takes the button out of the bar and deletes it, unless it is one of those kept.
    void discard(platform::Button* button, const QList<platform::Button*>& kept);

    QPointer<platform::Label> m_titleLabel;
    QPointer<platform::Button> m_backButton;
    QPointer<platform::Button> m_rightButton;
    QList<QPointer<platform::Button>> m_rightButtons;
};
