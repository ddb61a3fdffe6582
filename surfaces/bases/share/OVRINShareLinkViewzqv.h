#pragma once

#include "platform/ui/view/View.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// The card of the link share page: the title and the link under it, and a copy icon that
// puts both on the pasteboard. Its height follows from the two texts at its width.
class OVRINShareLinkViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINShareLinkViewzqv(QWidget* parent = nullptr);

    void updateTitle(const QString& title, const QString& link);
    // Copies "title\nlink" and says so over the visible page.
    void copyToPasteboard();

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* linkLabel() const { return m_linkLabel; }
    platform::ImageView* imageView() const { return m_imageView; }

    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();

    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_linkLabel = nullptr;
    platform::ImageView* m_imageView = nullptr;
};
