#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "ui/helpers/UIView+Common.h"

#include <QLabel>

OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv(Style style, const QString& reuseIdentifier)
    : platform::TableViewCell(style, reuseIdentifier) {
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    setOvrin_background(this, background);
    setOvrin_background(contentView(), background);
    setSelectionStyle(SelectionStyle::None);
}

void OVRINBaseTableViewCellzqv::ovrin_build() {
    if (m_built)
        return;
    m_built = true;
    ovrin_onInitViews();
    ovrin_pqd_onLayoutSuviews();
}

void OVRINBaseTableViewCellzqv::layoutSubviews() {
    ovrin_build();
    platform::TableViewCell::layoutSubviews();
    QLabel* text = textLabelIfMade();
    QLabel* detail = detailTextLabelIfMade();
    if (text && detail) {
        QRect frame = detail->geometry();
        frame.moveCenter(QPoint(frame.center().x(), text->geometry().center().y()));
        detail->setGeometry(frame);
    }
}
