#pragma once

// The notification card that drops in below the status bar, stays two seconds and slides
// away: a style icon, a bold title, an optional grey subtitle area and a close button.
// A tap dismisses it and runs the tap block; the close button and swipes only dismiss.
// It lives on the key window and is not queued: a second toast lands over the first.

#include "foundation/util/NoticePresenter.h"
#include "platform/ui/view/View.h"

#include <chrono>
#include <functional>

namespace platform {
class Button;
class ImageView;
class Label;
} // namespace platform

// The styles (ToastStyle) are declared with the notices the cores ask for.
class OVRINCommonToastViewzqv : public platform::View {
    Q_OBJECT
public:
    // Time on screen after landing.
    static constexpr std::chrono::milliseconds kStay{2000};

    OVRINCommonToastViewzqv(ToastStyle style, const QString& title, const QString& subtitle,
                            std::function<void()> tapBlock);
    static OVRINCommonToastViewzqv* viewWithStyle(ToastStyle style, const QString& title, const QString& subtitle,
                                                  std::function<void()> tapBlock = {});

    // The style's icon; none for a value outside the styles.
    QImage imageForStyle() const;

    // Drops the toast in on the key window's overlay layer, which owns it from then on;
    // it deletes itself once it has slid out. Without a key window the caller keeps it.
    void showToast();
    void dismiss();
    void dismissToLeft();
    void dismissToRight();

    ToastStyle style() const { return m_style; }
    QString title() const { return m_title; }
    QString subtitle() const { return m_subtitle; }
    platform::View* container() const { return m_container; }
    platform::View* titleContainer() const { return m_titleContainer; }
    platform::View* subtitleContainer() const { return m_subtitleContainer; }
    platform::ImageView* imageView() const { return m_imageView; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* subtitleLabel() const { return m_subtitleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    bool isDismissing() const { return m_dismissing; }

protected:
    void layoutSubviews() override;

private:
    void ovrin_setupViews();
    void slideOut(const QRect& to);

    ToastStyle m_style;
    QString m_title;
    QString m_subtitle;
    std::function<void()> m_block;
    platform::View* m_container = nullptr;
    platform::View* m_titleContainer = nullptr;
    platform::View* m_subtitleContainer = nullptr;
    platform::ImageView* m_imageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_subtitleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    bool m_dismissing = false;
};
