#pragma once

#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"
#include "platform/ui/view/View.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
}

// The columns the history list shares with its header: the release time, then the actual,
// forecast and previous figures in equal columns. Sizes scale down on screens narrower
// than 375 points.
namespace calendar_history_columns {
double scaled(double size);
// Left edge and width of the column (0 time, 1 actual, 2 forecast, 3 previous) from the
// page's left edge.
QRectF column(int index, double height);
} // namespace calendar_history_columns

// The title of the history list and its four column titles.
class OVRINFinancialCalendarDetailSectionHeaderzqv : public platform::View {
    Q_OBJECT
public:
    OVRINFinancialCalendarDetailSectionHeaderzqv();
    static constexpr double viewHeight() { return 64; }

    platform::Label* titleLabel() const { return m_titleLabel; }
    QList<platform::Label*> columnLabels() const { return {m_timeLabel, m_actualLabel, m_forecastLabel, m_previousLabel}; }

private:
    void ovrin_setupViews();

    platform::ImageView* m_arrowImageView = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_actualLabel = nullptr;
    platform::Label* m_forecastLabel = nullptr;
    platform::Label* m_previousLabel = nullptr;
};

// One past release in the history list, on zebra stripes: its time and three figures, the
// actual one coloured against the previous.
class OVRINFinancialCalendarHistoryCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    static constexpr double rowHeight() { return 36; }

    void setIndex(qint64 index);
    qint64 index() const { return m_index; }
    void setModel(const OVRINFinancialCalendarListModelPtr& model);

    platform::View* container() const { return m_container; }
    platform::Label* timeLabel() const { return m_timeLabel; }
    platform::Label* actualLabel() const { return m_actualLabel; }
    platform::Label* forecastLabel() const { return m_forecastLabel; }
    platform::Label* previousLabel() const { return m_previousLabel; }

protected:
    void ovrin_onInitViews() override;

private:
    qint64 m_index = 0;
    OVRINFinancialCalendarListModelPtr m_model;
    platform::View* m_container = nullptr;
    platform::Label* m_timeLabel = nullptr;
    platform::Label* m_actualLabel = nullptr;
    platform::Label* m_forecastLabel = nullptr;
    platform::Label* m_previousLabel = nullptr;
};
