/*
 * Declares a table section header that is told what to show through setModel and keeps its own
 * copy of the record.
 */
#pragma once

#include "genius/core/model/OVRINGeniusPerformanceModels.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

#include <QPointer>
#include <optional>


// The head of one past period: the title, the period's days and the final place.
class OVRINGeniusRecordListHeaderViewzqv : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    explicit OVRINGeniusRecordListHeaderViewzqv(const QString& reuseIdentifier = QString());

    // A fixed height: the offsets and heights set in ovrin_setupViews have to fit within 58.
    static constexpr double viewHeight() { return 58; }

    void setModel(const std::optional<OVRINGeniusRecordModelzqv>& model);

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* timeL() const { return m_timeL; }
    platform::Label* rankL() const { return m_rankL; }

protected:
    void ovrin_setupViews() override;

private:
    std::optional<OVRINGeniusRecordModelzqv> m_model;
    // QPointer does not own the label and turns null once it is destroyed. Until ovrin_setupViews
    // has run, titleL() and the other two accessors return null.
    QPointer<platform::Label> m_titleL;
    QPointer<platform::Label> m_timeL;
    QPointer<platform::Label> m_rankL;
};
