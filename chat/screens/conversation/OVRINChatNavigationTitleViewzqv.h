#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class ImageView;
class Label;
}

// The conversation's title in the navigation bar: the name and, on a second line, the
// subtitle, with a mute icon whose place stays reserved when it is hidden.
class OVRINChatNavigationTitleViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatNavigationTitleViewzqv();

    void updateWithTitle(const QString& title, const QString& subtitle, bool mute);
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::ImageView* muteImageView() const { return m_muteImageView; }

protected:
    void layoutSubviews() override;

private:
    platform::Label* m_titleLabel = nullptr;
    platform::ImageView* m_muteImageView = nullptr;
};
