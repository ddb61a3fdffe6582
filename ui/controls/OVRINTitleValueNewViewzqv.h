#pragma once

#include "ui/controls/OVRINTTitleValueViewzqv.h"

// A title and value row with an adjustable gap between the labels. Stacked, its height
// follows the two texts and the gap; side by side, the title takes the width of its text.
class OVRINTitleValueNewViewzqv : public OVRINTTitleValueViewzqv {
    Q_OBJECT
public:
    explicit OVRINTitleValueNewViewzqv(QWidget* parent = nullptr);
    // Built with the gap 0, then the gap set to 5 (which moves only a stacked value).
    OVRINTitleValueNewViewzqv(const QRect& frame, int direction);
    OVRINTitleValueNewViewzqv(const QRect& frame, int direction, OVRINTitleValueViewConfigzqv::Ptr config);
    OVRINTitleValueNewViewzqv(Unbuilt, const QRect& frame, int direction, OVRINTitleValueViewConfigzqv::Ptr config);

    static OVRINTitleValueNewViewzqv* withDirection(int direction, const QString& title, const QFont& titleFont,
                                                    const QColor& titleColor, Qt::Alignment titleAlign,
                                                    const QString& value, const QFont& valueFont,
                                                    const QColor& valueColor, Qt::Alignment valueAlign);

    double spacing() const { return m_spacing; }
    // Stores the gap; a stacked row moves its value to the gap below the title.
    void setSpacing(double spacing);

protected:
    void setupViews() override;

private:
    double m_spacing = 0;
};
