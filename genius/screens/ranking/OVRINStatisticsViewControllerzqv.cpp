/*
 * Shows the trading statistics as one header view on a table without rows. Loading styles the
 * table, installs the view and only then sends two requests, so there is a view to fill when they
 * answer. A shared countdown joins the answers, and the last one hands the model and the records
 * to the view in a single call.
 */
#include "genius/screens/ranking/OVRINStatisticsViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "genius/core/rankdata/OVRINStatisticsNetServicezqv.h"
#include "genius/screens/ranking/OVRINStatisticsViewzqv.h"
#include "genius/core/service/OVRINGeniusNetServicezqv.h"
#include "ui/state/UIView+PageLoad.h"

#include <QJsonArray>
#include <memory>

OVRINStatisticsViewControllerzqv::OVRINStatisticsViewControllerzqv() { setHidesBottomBarWhenPushed(true); }

void OVRINStatisticsViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

void OVRINStatisticsViewControllerzqv::ovrin_setupViews() {
    const QColor background = OVRINThemeManagerzqv::sharedManager().backgroundColor;
    view()->setBackgroundColor(background);
    tableView()->setBackgroundColor(background);
    tableView()->setObjectName(QStringLiteral("statisticsTable"));
    tableView()->setShowsVerticalScrollIndicator(false);
    ovrin_setupNavigation();
    ovrin_setupHeader();
    ovrin_request();
}

void OVRINStatisticsViewControllerzqv::ovrin_setupNavigation() {
    setTitle(NSLocalizedString(QStringLiteral("Transcation_Statistics")));
}

void OVRINStatisticsViewControllerzqv::ovrin_setupHeader() {
    m_statisticsView = new OVRINStatisticsViewzqv;
    m_statisticsView->setObjectName(QStringLiteral("statisticsView"));
    // The table reports no sections, so this view is the whole content and the table only provides
    // the scrolling.
    tableView()->setTableHeaderView(m_statisticsView);
}

void OVRINStatisticsViewControllerzqv::ovrin_request() {
    ovrin_displayLoadingView(view());
    // Both parts answer before the view is filled.
    auto pending = std::make_shared<int>(2);
    QPointer<OVRINStatisticsViewControllerzqv> self(this);
    // Each request has to call this exactly once, on success and on failure, or the loading view
    // would stay. The count goes from 2 to 1 to 0 and only the second call gets past the test.
    // Both callbacks hold copies of this lambda, which is why the count is shared.
    const auto leave = [self, pending] {
        if (--*pending > 0 || !self)
            return;
        ovrin_dismissLoadingView(self->view());
        // Says that both requests are over, not that there is data: it is set even if both failed.
        self->m_answered = true;
        if (self->m_statisticsView)
            self->m_statisticsView->handle(self->m_model, self->m_records);
    };
    OVRINStatisticsNetServicezqv::ovrin_getStatisticsWithModelClass(
        OVRINModelClass::of<OVRINStatisticsModelzqv>(), [self, leave](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess())
                if (const auto* model = result.responseDataAs<OVRINStatisticsModelzqv>())
                    self->m_model = *model;
            leave();
        });
    OVRINGeniusNetServicezqv::ovrin_geniusAlternativeProgressWithModelClass(
        OVRINModelClass(), [self, leave](const OVRINResponseResultzqv& result) {
            if (self && result.isSuccess()) {
                QList<QVariantMap> records;
                // An answer that is no array leaves the list empty.
                for (const QJsonValue& entry : result.responseJson().toArray())
                    records.append(entry.toObject().toVariantMap());
                self->m_records = records;
            }
            leave();
        });
}
