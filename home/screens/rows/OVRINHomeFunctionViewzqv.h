#pragma once

#include "platform/ui/view/View.h"

#include <functional>

namespace platform {
class ImageView;
class Label;
}

// One entry of the home function grid: its icon over its name; a tap runs the block.
class OVRINHomeFunctionViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINHomeFunctionViewzqv(QWidget* parent = nullptr);

    void setImageUrl(const QString& imageUrl, const QString& text);
    platform::ImageView* imageV() const { return m_imageV; }
    platform::Label* titleL() const { return m_titleL; }

    std::function<void()> block;

private:
    platform::ImageView* m_imageV = nullptr;
    platform::Label* m_titleL = nullptr;
};
