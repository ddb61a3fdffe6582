#pragma once

// The circled points of a line chart, drawn from one prepared picture: the disc (with a
// hole of its own colour when asked) is drawn once into an image at the device's scale for
// each quarter-pixel offset it meets, and each point takes a copy of it. A painter that
// turns, shears, fades or stretches one axis more than the other gets the discs drawn
// one by one.

#include <QColor>
#include <QImage>
#include <QList>
#include <QPointF>
#include <array>

class QPainter;

namespace genius_charts {

class ChartDotStamp {
public:
    struct Look {
        QColor color;
        QColor holeColor;
        double radius = 0;
        double holeRadius = 0;
        bool hole = false;
        bool operator==(const Look&) const = default;
    };

    // Draws a disc of the look centred on each point, in order, in the painter's coordinates.
    void draw(QPainter& painter, const QList<QPointF>& centres, const Look& look);

    // Draws one disc of the look as a painter draws ellipses.
    static void drawDirectly(QPainter& painter, const QPointF& centre, const Look& look);

private:
    static constexpr int kSteps = 4;   // offsets a pixel is divided into, each way

    const QImage& picture(int stepX, int stepY);

    Look m_look;
    double m_scale = 0;
    int m_margin = 0;   // device pixels from a picture's corner to the pixel holding the centre
    std::array<QImage, kSteps * kSteps> m_pictures;
};

} // namespace genius_charts
