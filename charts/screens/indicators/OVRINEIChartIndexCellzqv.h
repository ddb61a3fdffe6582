#pragma once

// A row of the landscape indicator list: one indicator name on light grey.

#include "platform/ui/list/TableViewCell.h"

namespace platform {
class Label;
}

class OVRINEIChartIndexCellzqv : public platform::TableViewCell {
    Q_OBJECT
public:
    explicit OVRINEIChartIndexCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    platform::Label* nameLabel();

private:
    platform::Label* m_nameLabel = nullptr;
};
