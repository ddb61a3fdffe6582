#pragma once

#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/View.h"

#include <QPointer>

// The round avatar frame of a message row: the inner picture fills the circle, or leaves a
// ring of the frame's grey when `bordering` is set.
class OVRINChatHeadImageViewzqv : public platform::View {
    Q_OBJECT
public:
    OVRINChatHeadImageViewzqv();

    platform::ImageView* imageView() const { return m_imageView; }
    double bordering() const { return m_bordering; }
    void setBordering(double bordering);

protected:
    void layoutSubviews() override;

private:
    QPointer<platform::ImageView> m_imageView;
    double m_bordering = 0;
};
