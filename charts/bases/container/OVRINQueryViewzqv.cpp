/*
 * Fills the box from an item's rows: each setQueryData call measures one row height, sets the size
 * from the row count and places a title and a value label per row. Font, width and interval are
 * read only during that call, so set them before it.
 */
#include "charts/bases/container/OVRINQueryViewzqv.h"

#include "charts/bases/container/ContainerMetrics.h"
#include "foundation/util/NSString+TextSize.h"
#include "platform/ui/view/Font.h"

OVRINQueryViewzqv::OVRINQueryViewzqv(QWidget* parent) : platform::View(parent) {
    m_textFont = platform::Fonts::system(charts_container_metrics::kQueryViewTextFont);
}

// A new label is a child of the box, which therefore destroys it; the hash only finds it again.
platform::Label* OVRINQueryViewzqv::getLableWithTag(qint64 tag) {
    const QString key = QString::number(tag);
    platform::Label* label = m_labels.value(key);
    if (!label) {
        label = new platform::Label(this);
        m_labels.insert(key, label);
    }
    return label;
}

void OVRINQueryViewzqv::setQueryData(std::shared_ptr<const QueryViewAbstract> item) {
    m_queryData = std::move(item);
    const QList<QueryViewAbstract::Row> rows = m_queryData ? m_queryData->valueForKeyArray() : QList<QueryViewAbstract::Row>();
    const QHash<QString, QColor> keyColors = m_queryData ? m_queryData->queryKeyForColor() : QHash<QString, QColor>();
    const QHash<QString, QColor> valueColors = m_queryData ? m_queryData->queryValueForColor() : QHash<QString, QColor>();
    const double h = qj_sizeWithFont(QStringLiteral("1"), m_textFont).height();
    const qint64 n = rows.size();
    // Three rows 12 high with gaps of 3 give 3 * 12 + 3 * 5 = 51: rows start at 3, 18 and 33,
    // leaving two gaps below the last. No item gives just two gaps.
    m_size = QSizeF(m_width, double(n) * h + m_interval * double(n + 2));
    for (qint64 i = 0; i < n; ++i) {
        const double y = m_interval * double(i + 1) + h * double(i);
        const auto& [title, value] = rows[i];
        platform::Label* titleLabel = getLableWithTag(2 * i);
        titleLabel->setFont(m_textFont);
        titleLabel->setGeometry(QRectF(0, y, m_width, h).toRect());
        titleLabel->setText(QStringLiteral(" %1").arg(title));
        titleLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        titleLabel->setTextColor(keyColors.value(title, Qt::black));
        addSubview(titleLabel);
        platform::Label* valueLabel = getLableWithTag(2 * i + 1);
        valueLabel->setFont(m_textFont);
        valueLabel->setGeometry(QRectF(0, y, m_width - 5, h).toRect());
        valueLabel->setText(value);
        valueLabel->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Colours are looked up by the value's text, so rows with equal values share one; a text
        // without an entry is black.
        valueLabel->setTextColor(valueColors.value(value, Qt::black));
        addSubview(valueLabel);
    }
}
