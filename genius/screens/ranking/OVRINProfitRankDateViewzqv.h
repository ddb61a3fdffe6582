#pragma once

// The day chooser of the daily profit ranking: a list of the days the server offers, 181
// high with rows of 33 (it scrolls when there are more than fit). A tap reports the day.

#include "genius/core/rankdata/OVRINProfitRankModelzqv.h"
#include "platform/ui/list/TableViewDataSource.h"
#include "platform/ui/list/TableViewDelegate.h"
#include "platform/ui/view/View.h"

#include <QList>
#include <functional>

namespace platform {
class TableView;
}

class OVRINProfitRankDateViewzqv : public platform::View,
                                   public platform::TableViewDataSource,
                                   public platform::TableViewDelegate {
    Q_OBJECT
public:
    static constexpr int kHeight = 181;
    static constexpr int kRowHeight = 33;

    OVRINProfitRankDateViewzqv();

    const QList<OVRINProfitTimeModelzqv>& datas() const { return m_datas; }
    void setDatas(const QList<OVRINProfitTimeModelzqv>& datas);
    platform::TableView* table() const { return m_table; }
    std::function<void(const OVRINProfitTimeModelzqv& day)> block;

    int numberOfSections(platform::TableView&) override { return 1; }
    int numberOfRows(platform::TableView& table, int section) override;
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    void didSelectRow(platform::TableView& table, const platform::IndexPath& path) override;

private:
    QList<OVRINProfitTimeModelzqv> m_datas;
    platform::TableView* m_table = nullptr;
};
