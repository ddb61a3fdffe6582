#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

// Tells the user that a feature unlocks with a live trading account, with a button that
// starts opening one. The blurred panel stands as the header of a list a demo account
// cannot use; the white variant with a small icon is for pages that place it with a
// height of their own. Both size themselves when built.
class OVRINDemoAccountLockedView : public platform::View {
    Q_OBJECT
public:
    explicit OVRINDemoAccountLockedView(QWidget* parent = nullptr);

    platform::View* effectView() const { return m_effectView; }
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* actionButton() const { return m_actionButton; }

protected:
    // Builds the common content; `blurred` adds the blur and ties the button to the bottom.
    OVRINDemoAccountLockedView(bool blurred, QWidget* parent);

private:
    void setupViews(bool blurred);

    platform::View* m_effectView = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_actionButton = nullptr;
};

class OVRINDemoAccountLockedViewOnLive : public OVRINDemoAccountLockedView {
    Q_OBJECT
public:
    explicit OVRINDemoAccountLockedViewOnLive(QWidget* parent = nullptr);
};
