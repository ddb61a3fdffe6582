#pragma once

#include "platform/ui/image/ImageView.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

#include <functional>

// A title and value row with an optional small image after the title and another after
// the value (an information icon, say), each running its callback when tapped. An image
// takes no room until its size is set.
class OVRINTitleValueImageViewzqv : public OVRINTitleValueNewViewzqv {
    Q_OBJECT
public:
    using ImageBlock = std::function<void()>;

    explicit OVRINTitleValueImageViewzqv(QWidget* parent = nullptr);
    OVRINTitleValueImageViewzqv(const QRect& frame, int direction);
    OVRINTitleValueImageViewzqv(const QRect& frame, int direction, OVRINTitleValueViewConfigzqv::Ptr config);
    OVRINTitleValueImageViewzqv(Unbuilt, const QRect& frame, int direction,
                                OVRINTitleValueViewConfigzqv::Ptr config);

    static OVRINTitleValueImageViewzqv* withDirection(int direction, const QString& title, const QFont& titleFont,
                                                      const QColor& titleColor, Qt::Alignment titleAlign,
                                                      const QString& value, const QFont& valueFont,
                                                      const QColor& valueColor, Qt::Alignment valueAlign);

    platform::ImageView* titleImageView() const { return m_titleImageView; }
    platform::ImageView* valueImageView() const { return m_valueImageView; }
    ImageBlock titleImageBlock() const { return m_titleImageBlock; }
    ImageBlock valueImageBlock() const { return m_valueImageBlock; }

    // Sets the image, keeps the callback (an empty one removes the earlier), sizes the
    // image and puts it padding points after its label.
    void setTitleImage(const QImage& image, const QSize& size, double padding, ImageBlock block);
    void setValueImage(const QImage& image, const QSize& size, double padding, ImageBlock block);

    // Stacked rows given their own width (a column): the title with its image and the
    // value each take their place across the whole row by their text alignments, so a
    // value wider than the title stays inside the row, and a title wider than the row
    // shrinks to fit it (then ends in an ellipsis). Call after setTitleImage.
    void alignAcrossRow();

protected:
    void setupViews() override;

private:
    platform::ImageView* m_titleImageView = nullptr;
    platform::ImageView* m_valueImageView = nullptr;
    ImageBlock m_titleImageBlock;
    ImageBlock m_valueImageBlock;
    double m_titleImageRoom = 0;   // the title image's width and padding
};
