#pragma once

// The small white box of the crosshair that lists the rows of the touched item: titles on
// the left, values on the right, in the item's colours. Row labels are made once per tag
// and reused for every later item.

#include "charts/core/model/QueryViewAbstract.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

#include <QHash>
#include <memory>

class OVRINQueryViewzqv : public platform::View {
    Q_OBJECT
public:
    explicit OVRINQueryViewzqv(QWidget* parent = nullptr);

    QFont textFont() const { return m_textFont; }
    void setTextFont(const QFont& font) { m_textFont = font; }
    double interval() const { return m_interval; }
    void setInterval(double interval) { m_interval = interval; }
    double boxWidth() const { return m_width; }
    void setBoxWidth(double width) { m_width = width; }
    // The box's size for the current rows: `boxWidth` wide, the rows and their gaps high.
    QSizeF size() const { return m_size; }

    std::shared_ptr<const QueryViewAbstract> queryData() const { return m_queryData; }
    // Stores the item (or none), computes the size and lays the rows out; the box's frame
    // is left as it is.
    void setQueryData(std::shared_ptr<const QueryViewAbstract> item);

    // The label kept under the tag, made on first use. Row i uses tags 2i and 2i + 1.
    platform::Label* getLableWithTag(qint64 tag);
    const QHash<QString, platform::Label*>& dicLable() const { return m_labels; }

private:
    QFont m_textFont;
    double m_interval = 3;
    double m_width = 120;
    std::shared_ptr<const QueryViewAbstract> m_queryData;
    QHash<QString, platform::Label*> m_labels;
    QSizeF m_size;
};
