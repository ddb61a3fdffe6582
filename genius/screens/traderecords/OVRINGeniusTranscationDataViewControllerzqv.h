#pragma once

// The signed-in user's own copy-trading data: the profile card with its shortcuts, then
// the progress towards genius status in the running week and month. The profile and the
// progress load together; when the profile cannot be had, the page shows the
// network-error state whichever of the two answers first.

#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataHeaderViewzqv.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>
#include <optional>

class OVRINDispatchGroupzqv;

class OVRINGeniusTranscationDataViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINGeniusTranscationDataViewControllerzqv();

    OVRINGeniusTranscationDataHeaderViewzqv* header() const { return m_header; }
    std::optional<OVRINGeniusRecordModelzqv> recordAt(int index) const;

    void ovrin_reqeust();

    int numberOfSections(platform::TableView& table) override;
    int numberOfRows(platform::TableView&, int) override { return 1; }
    platform::TableViewCell* cellForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForRow(platform::TableView& table, const platform::IndexPath& path) override;
    double heightForHeader(platform::TableView& table, int section) override;
    QWidget* viewForHeader(platform::TableView& table, int section) override;

signals:
    // Both requests have answered.
    void loaded();

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();
    void ovrin_requestInfo(const std::shared_ptr<OVRINDispatchGroupzqv>& group);
    void ovrin_requestRecord(const std::shared_ptr<OVRINDispatchGroupzqv>& group);

    QPointer<OVRINGeniusTranscationDataHeaderViewzqv> m_header;
    bool m_profileFailed = false;
};
