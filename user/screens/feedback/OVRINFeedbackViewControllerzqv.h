#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"
#include "user/screens/feedback/OVRINFeedbackViewzqv.h"

#include <QPointer>

// The feedback page: a table without rows whose header is the feedback form, so that the
// form scrolls above the keyboard.
class OVRINFeedbackViewControllerzqv : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINFeedbackViewzqv* feedbackView() const { return m_feedbackView; }

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }
    int numberOfRows(platform::TableView& view, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    QPointer<OVRINFeedbackViewzqv> m_feedbackView;
};
