#pragma once

#include "platform/ui/image/AnimatedImage.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/view/View.h"

#include <QElapsedTimer>
#include <QImage>
#include <QTimer>
#include <QUrl>

namespace platform {

// How a picture fills the view.
enum class ContentMode {
    ScaleToFill,
    ScaleAspectFit,
    ScaleAspectFill,
    Center,
    Top,
    Bottom,
    Left,
    Right,
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
};

// Shows a picture, still or animated, placed by the content mode; with a tint colour a
// picture is drawn as a template (its shape in that colour). Animated pictures play
// while the view is shown. A picture given by address shows the placeholder until it
// has loaded; a newer picture or address replaces a load in progress. The intrinsic size
// is the picture's size in points.
class ImageView : public View {
    Q_OBJECT
public:
    using LoadCompletion = std::function<void(const ImageLoadResult& result)>;

    explicit ImageView(QWidget* parent = nullptr);
    explicit ImageView(const QImage& image, QWidget* parent = nullptr);
    ~ImageView() override;

    QImage image() const;
    void setImage(const QImage& image);
    const AnimatedImage& animatedImage() const { return m_image; }
    void setAnimatedImage(const AnimatedImage& image);
    // Loads the picture at the address; the completion runs once it is shown or failed
    // (not when replaced first). An empty address shows the placeholder.
    void setImageUrl(const QUrl& url, const QImage& placeholder = QImage(), LoadCompletion completion = {});
    QUrl imageUrl() const { return m_url; }
    void cancelImageLoad();

    ContentMode contentMode() const { return m_mode; }
    void setContentMode(ContentMode mode);
    QColor tintColor() const { return m_tint; }
    // An invalid colour draws the picture as it is.
    void setTintColor(const QColor& color);

    bool isAnimating() const { return m_timer.isActive(); }
    void startAnimating();
    void stopAnimating();
    int currentFrameIndex() const { return m_frame; }

    // Where the picture is drawn for the current bounds.
    QRectF imageRect() const;
    QSize intrinsicContentSize() const override;

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return !m_image.isNull(); }
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void display(const AnimatedImage& image);
    void nextFrame();

    AnimatedImage m_image;
    ContentMode m_mode = ContentMode::ScaleToFill;
    QColor m_tint;
    QImage m_tintedFrame;
    int m_tintedIndex = -1;
    int m_frame = 0;
    QTimer m_timer;
    QElapsedTimer m_clock;
    bool m_animate = true;
    QUrl m_url;
    quint64 m_load = 0;
};

} // namespace platform
