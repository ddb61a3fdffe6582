#pragma once

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QImage>
#include <functional>

namespace platform {

// The picture under a square frame as wide as the view; a drag moves the picture, which
// always covers the frame. Cut out, the square becomes a profile picture.
class PhotoCropView : public View {
    Q_OBJECT
public:
    explicit PhotoCropView(const QImage& image, QWidget* parent = nullptr);

    // The frame, in the view's coordinates.
    QRectF squareRect() const;
    // The part of the picture under the frame, in the picture's pixels.
    QRect cropRect() const;
    QImage croppedImage() const;
    // Moves the picture as a drag does, no further than the frame stays covered.
    void moveImageBy(const QPointF& delta);

protected:
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }

private:
    double scale() const;
    void clampOrigin();

    QImage m_image;
    QPointF m_origin;   // the picture's top-left corner in the view
    bool m_moved = false;
};

// The photo picker's editor for profile pictures: "Choose" hands back the square under
// the frame, "Cancel" goes back to the grid.
class PhotoCropViewController : public ViewController {
    Q_OBJECT
public:
    using Completion = std::function<void(const QImage& cropped)>;

    PhotoCropViewController(const QImage& image, Completion chosen);

    PhotoCropView* cropView() const { return m_cropView; }
    // Hands back the square, as "Choose" does.
    void choose();

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    QImage m_image;
    Completion m_chosen;
    PhotoCropView* m_cropView = nullptr;
};

} // namespace platform
