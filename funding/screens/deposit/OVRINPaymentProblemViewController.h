#pragma once

#include "ui/list/OVRINBaseTableViewControllerzqv.h"

class OVRINPaymentProblemFeedbackView;

// The payment problem page: the feedback form as the header of an empty list. Reached
// only through its route; it takes no route data.
class OVRINPaymentProblemViewController : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    OVRINPaymentProblemFeedbackView* feedbackView() const { return m_feedbackView; }
    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }

    int numberOfRows(platform::TableView& table, int section) override;

protected:
    void viewDidLoad() override;

private:
    void ovrin_setupViews();

    OVRINPaymentProblemFeedbackView* m_feedbackView = nullptr;
};
