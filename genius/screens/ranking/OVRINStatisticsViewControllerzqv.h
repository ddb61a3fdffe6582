#pragma once

// The trading statistics page: the statistics of the current trading account and the
// progress towards genius status, asked for side by side once when the page loads, shown
// together once both have answered (a failed part keeps its placeholders).

#include "genius/core/rankdata/OVRINStatisticsModelzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <QVariantMap>
#include <optional>

#include "genius/screens/ranking/OVRINStatisticsViewzqv.h"

class OVRINStatisticsViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINStatisticsViewControllerzqv();

    OVRINStatisticsViewzqv* statisticsView() const { return m_statisticsView; }
    const std::optional<OVRINStatisticsModelzqv>& model() const { return m_model; }
    bool answered() const { return m_answered; }

    int numberOfSections(platform::TableView&) override { return 0; }
    int numberOfRows(platform::TableView&, int) override { return 0; }

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void ovrin_setupNavigation();
    void ovrin_setupHeader();
    void ovrin_request();

    QPointer<OVRINStatisticsViewzqv> m_statisticsView;
    std::optional<OVRINStatisticsModelzqv> m_model;
    QList<QVariantMap> m_records;
    bool m_answered = false;
};
