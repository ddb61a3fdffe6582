#pragma once

#include "platform/ui/list/TableViewCell.h"

// A symbol row of the older landscape picker: the code over its description. A row that
// becomes selected takes the accent colour on the plain background; losing the
// selection changes nothing.
class OVRINHorizonSymbolCellzqv : public platform::TableViewCell {
    Q_OBJECT
public:
    explicit OVRINHorizonSymbolCellzqv(const QString& reuseIdentifier = QString());

    void setSelected(bool selected, bool animated = false) override;
};
