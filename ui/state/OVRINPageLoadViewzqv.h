#pragma once

// The overlay that covers a page while it loads, has nothing to show or failed: the
// animated loading picture, or a picture, a text line and a button. A host view holds at
// most one, from its first display until it is dismissed (UIView+PageLoad.h).

#include "platform/ui/view/View.h"
#include "ui/state/OVRINPageLoadConfigzqv.h"

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

class OVRINPageLoadViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINPageLoadViewzqv(QWidget* parent = nullptr);

    static OVRINPageLoadViewzqv* ovrin_defaultPageLoadView();

    // Shows the configuration on the host (moving the overlay there from another host).
    void showLoadConfig(const OVRINPageLoadConfigzqv::Ptr& config, QWidget* host);
    // Hides the overlay and takes it out of its host.
    void dismiss();

    platform::View* contentView() const { return m_contentView; }
    platform::ImageView* indicatorView() const { return m_indicatorView; }
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* textLable() const { return m_textLable; }
    platform::Button* retryButton() const { return m_retryButton; }
    OVRINPageLoadConfigzqv::Ptr config() const { return m_config; }

protected:
    void layoutSubviews() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void retryTapped();

    platform::View* m_contentView = nullptr;
    platform::ImageView* m_indicatorView = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_textLable = nullptr;
    platform::Button* m_retryButton = nullptr;
    OVRINPageLoadConfigzqv::Ptr m_config;
};
