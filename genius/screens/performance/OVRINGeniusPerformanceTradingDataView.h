#pragma once

// The trading figures of a genius for the chosen period, the first section of the
// performance tab: profit rate and amount, the win rate with the counts of profitable and
// losing trades and a bar of their proportion, then five rows: number of trades, total
// volume, trading cycle, current copiers and trading preference.

#include "genius/core/model/OVRINGeniusInfoModelzqv.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "ui/controls/OVRINTitleValueNewViewzqv.h"

#include <QPointer>


class OVRINGeniusPerformanceTradingDataView : public platform::View {
    Q_OBJECT
public:
    explicit OVRINGeniusPerformanceTradingDataView(QWidget* parent = nullptr);

    // Writes every figure of the profile; none keeps the texts as they are.
    void setInfoModel(const OVRINGeniusInfoModelPtr& infoModel);
    const OVRINGeniusInfoModelPtr& infoModel() const { return m_infoModel; }

    OVRINTitleValueNewViewzqv* profitRateView() const { return m_profitRateView; }
    OVRINTitleValueNewViewzqv* profitAmountView() const { return m_profitAmountView; }
    platform::Label* winRateLabel() const { return m_winRateLabel; }
    platform::Label* winCountLabel() const { return m_winCountLabel; }
    platform::Label* loseCountLabel() const { return m_loseCountLabel; }
    platform::View* winView() const { return m_winView; }
    platform::View* loseView() const { return m_loseView; }
    OVRINTitleValueNewViewzqv* totalCountView() const { return m_totalCountView; }
    OVRINTitleValueNewViewzqv* totalVolumeView() const { return m_totalVolumeView; }
    OVRINTitleValueNewViewzqv* tradeCycleView() const { return m_tradeCycleView; }
    OVRINTitleValueNewViewzqv* currentFollowersCountView() const { return m_currentFollowersCountView; }
    OVRINTitleValueNewViewzqv* tradePreferenceView() const { return m_tradePreferenceView; }

    // The width of the whole proportion bar (both parts and the gap between them).
    static double barSpan();

private:
    void setupViews();
    OVRINTitleValueNewViewzqv* addRow(const QString& titleKey, QWidget* above, double top);

    OVRINGeniusInfoModelPtr m_infoModel;
    QPointer<OVRINTitleValueNewViewzqv> m_profitRateView;
    QPointer<OVRINTitleValueNewViewzqv> m_profitAmountView;
    QPointer<platform::View> m_seperator;
    QPointer<platform::Label> m_winRateLabel;
    QPointer<platform::Label> m_winCountLabel;
    QPointer<platform::Label> m_loseCountLabel;
    QPointer<platform::View> m_winView;
    QPointer<platform::View> m_loseView;
    QPointer<platform::View> m_seperator1;
    QPointer<OVRINTitleValueNewViewzqv> m_totalCountView;
    QPointer<OVRINTitleValueNewViewzqv> m_totalVolumeView;
    QPointer<OVRINTitleValueNewViewzqv> m_tradeCycleView;
    QPointer<OVRINTitleValueNewViewzqv> m_currentFollowersCountView;
    QPointer<OVRINTitleValueNewViewzqv> m_tradePreferenceView;
};
