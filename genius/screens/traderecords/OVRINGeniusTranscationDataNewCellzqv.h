#pragma once

// A user's progress towards genius status in one period: four rows (closed trades, lots,
// profit, profit rate), each with what was reached and either what is still missing or
// "complete".

#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "genius/screens/traderecords/OVRINGeniusTranscationDataNewCellViewzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QPointer>
#include <optional>


class OVRINGeniusTranscationDataNewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINGeniusTranscationDataNewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    // Fills the rows from the record (none changes nothing); both periods show the same.
    void handleModel(const std::optional<OVRINGeniusRecordModelzqv>& model, bool isMonth);
    const std::optional<OVRINGeniusRecordModelzqv>& model() const { return m_model; }
    bool isMonth() const { return m_isMonth; }

    OVRINGeniusTranscationDataNewCellViewzqv* closeCountView() const { return m_closeCountView; }
    OVRINGeniusTranscationDataNewCellViewzqv* lotsView() const { return m_lotsView; }
    OVRINGeniusTranscationDataNewCellViewzqv* profitView() const { return m_profitView; }
    OVRINGeniusTranscationDataNewCellViewzqv* rateView() const { return m_rateView; }

protected:
    void ovrin_onInitViews() override;

private:
    std::optional<OVRINGeniusRecordModelzqv> m_model;
    bool m_isMonth = false;
    QPointer<OVRINGeniusTranscationDataNewCellViewzqv> m_closeCountView;
    QPointer<OVRINGeniusTranscationDataNewCellViewzqv> m_lotsView;
    QPointer<OVRINGeniusTranscationDataNewCellViewzqv> m_profitView;
    QPointer<OVRINGeniusTranscationDataNewCellViewzqv> m_rateView;
};
