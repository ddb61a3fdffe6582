#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

// The content of the page shown instead of the Trade tab when the user cannot trade: a
// picture (unless left out), and on a panel over its lower edge a short description with
// two buttons: signed in, open a live and open a demo account; signed out, sign in and
// register. The sign-in state is read once, when the view is built; the view's frame is
// then its fitted size, ready to be a table header.
class OVRINTradeUnloginViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINTradeUnloginViewzqv(bool hiddenBg = false, QWidget* parent = nullptr);

    bool hiddenBg() const { return m_hiddenBg; }
    platform::View* container() const { return m_container; }
    platform::Label* descriptionLabel() const { return m_descriptionLabel; }
    platform::Button* firstButton() const { return m_firstButton; }
    platform::Button* secondButton() const { return m_secondButton; }
    platform::ImageView* backgroundImageView() const { return m_imageView; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void ovrin_setupViews();

    bool m_hiddenBg = false;
    platform::ImageView* m_imageView = nullptr;
    platform::View* m_container = nullptr;
    platform::Label* m_descriptionLabel = nullptr;
    platform::Button* m_firstButton = nullptr;
    platform::Button* m_secondButton = nullptr;
};
