#pragma once

// The boxed grid of six figures of a published order: two rows of three columns, a title
// over each value, on the light background. Each column is (shorter side - 90) / 3 wide;
// the left one starts 15 points in, the middle one is centred, the right one ends 15 points
// before the box's edge. The box is as tall as its content.

#include "platform/ui/view/View.h"

#include <QString>
#include <QStringList>
#include <array>

namespace platform {
class Label;
}

class GeniusFiguresGrid : public platform::View {
    Q_OBJECT
public:
    // The six title keys, row by row.
    explicit GeniusFiguresGrid(const QStringList& titleKeys, QWidget* parent = nullptr);

    // The value under the title at index 0 to 5.
    platform::Label* valueLabel(int index) const { return m_values.at(size_t(index)); }
    void setValue(int index, const QString& text);

private:
    std::array<platform::Label*, 6> m_values{};
};
