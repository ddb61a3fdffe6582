#pragma once

#include "platform/ui/view/View.h"

#include <QImage>

namespace platform {

// A row of rating icons (stars, flames) filled by a share of the whole: 0.5 of three
// stars draws one and a half full stars over empty ones. Unlit icons draw the empty image
// (nothing when it has none). The icons are spread evenly over the view's width, each
// `starSize` points square and centred vertically.
class StarRatingView : public View {
    Q_OBJECT
public:
    explicit StarRatingView(QWidget* parent = nullptr);

    void setImages(const QImage& empty, const QImage& full);
    int numberOfStars() const { return m_count; }
    void setNumberOfStars(int count);
    double starSize() const { return m_starSize; }
    void setStarSize(double size);
    // The filled share, limited to 0 ... 1.
    double score() const { return m_score; }
    void setScore(double score);
    // How many icons are lit, a fraction for a partly lit one.
    double litStars() const { return m_score * m_count; }

protected:
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }

private:
    QImage m_empty;
    QImage m_full;
    int m_count = 5;
    double m_starSize = 14;
    double m_score = 0;
};

} // namespace platform
