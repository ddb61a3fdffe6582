#pragma once

#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/controls/OVRINTitleValueViewConfigzqv.h"

#include <QColor>
#include <QFont>

// One named figure: a caption and its value as two labels, side by side (direction 0,
// the title a fraction of the row wide) or stacked (direction 1, each label half of the
// row's height). The screen fills the texts; the row holds no model.
class OVRINTTitleValueViewzqv : public platform::View {
    Q_OBJECT
public:
    // Marks a row whose subviews are not built yet; the builder of the derived row
    // builds them once the row is whole.
    struct Unbuilt {};

    explicit OVRINTTitleValueViewzqv(QWidget* parent = nullptr);
    OVRINTTitleValueViewzqv(const QRect& frame, int direction);
    // A null configuration is made on first use with the row defaults.
    OVRINTTitleValueViewzqv(const QRect& frame, int direction, OVRINTitleValueViewConfigzqv::Ptr config);
    OVRINTTitleValueViewzqv(Unbuilt, const QRect& frame, int direction, OVRINTitleValueViewConfigzqv::Ptr config);

    // A row with a zero frame: the direction and both alignments first, then the
    // subviews, then texts, fonts and colours.
    static OVRINTTitleValueViewzqv* withDirection(int direction, const QString& title, const QFont& titleFont,
                                                  const QColor& titleColor, Qt::Alignment titleAlign,
                                                  const QString& value, const QFont& valueFont,
                                                  const QColor& valueColor, Qt::Alignment valueAlign);

    // Left-aligned, system 14 in the theme's subtitle colour, shrinking to fit, one line.
    platform::Label* titleLabel();
    // Right-aligned, system 14 in the theme's title colour, shrinking to fit, one line.
    platform::Label* valueLabel();
    int direction() const { return m_direction; }
    const OVRINTitleValueViewConfigzqv::Ptr& config();

    // Sets both texts; a null text clears its label.
    void setTitle(const QString& title, const QString& value);
    double titleLabelWidthPercent();
    // Stores the fraction; a side-by-side row with a fraction of 0 or more re-lays its
    // title at the configured padding with the new width.
    void setTitleLabelWidthPercent(double percent);

protected:
    // Adds and lays out the subviews; each kind of row replaces it.
    virtual void setupViews();
    template <class Row>
    static Row* buildWith(int direction, const QString& title, const QFont& titleFont, const QColor& titleColor,
                          Qt::Alignment titleAlign, const QString& value, const QFont& valueFont,
                          const QColor& valueColor, Qt::Alignment valueAlign) {
        auto* row = new Row(Unbuilt{}, QRect(), direction, nullptr);
        row->titleLabel()->setTextAlignment(titleAlign);
        row->valueLabel()->setTextAlignment(valueAlign);
        static_cast<OVRINTTitleValueViewzqv*>(row)->setupViews();
        row->setTitle(title, value);
        row->titleLabel()->setFont(titleFont);
        row->valueLabel()->setFont(valueFont);
        row->titleLabel()->setTextColor(titleColor);
        row->valueLabel()->setTextColor(valueColor);
        return row;
    }

private:
    int m_direction = 0;
    OVRINTitleValueViewConfigzqv::Ptr m_config;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_valueLabel = nullptr;
};
