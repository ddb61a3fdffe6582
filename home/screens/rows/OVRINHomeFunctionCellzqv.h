#pragma once

#include "services/menu/OVRINCommonMenuModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QList>

class OVRINHomeFunctionViewzqv;

// The home page's function grid: the server's home menu, four entries a line, each
// opening its link. Before the first entries it holds four rounded blank views, which the
// skeleton placeholders take their shapes from.
class OVRINHomeFunctionCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    // ((n - 1) div 4 + 1) lines of 100 points; no entries still take one line.
    static int ovrin_rowHeightWithItemsCount(qsizetype count);
    void setDatas(const QList<OVRINCommonMenuModelzqv>& datas);
    const QList<OVRINCommonMenuModelzqv>& datas() const { return m_datas; }
    QList<OVRINHomeFunctionViewzqv*> functionViews() const;

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINCommonMenuModelzqv> m_datas;
};
