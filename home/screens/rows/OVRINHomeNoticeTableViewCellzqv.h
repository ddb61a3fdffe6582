#pragma once

#include "home/core/service/OVRINHomeNoticeModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QList>

class HomeTickerView;

// The home page's notice line: a bell and the notices' titles rolling up one after
// another every 5 s; a tap opens the link of the notice shown.
class OVRINHomeNoticeTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 36; }
    void setNotices(const QList<OVRINHomeNoticeModelzqv>& notices);
    const QList<OVRINHomeNoticeModelzqv>& notices() const { return m_notices; }
    void ovrin_adjustWhenControllerViewWillAppera();
    HomeTickerView* noticeView() const { return m_noticeView; }
    // Opens the link of the notice at the index, if it has one.
    void selectNoticeAt(int index);

protected:
    void ovrin_onInitViews() override;

private:
    QList<OVRINHomeNoticeModelzqv> m_notices;
    HomeTickerView* m_noticeView = nullptr;
};
