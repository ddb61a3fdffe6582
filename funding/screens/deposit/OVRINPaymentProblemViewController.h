#pragma once

#include "surfaces/bases/feedbackform/FeedbackPage.h"

// The payment problem page: pictures of the payment, a required description and a tip,
// sent as a feedback of the type "DEPOSIT". Reached only through its route; it takes no
// route data.
class OVRINPaymentProblemViewController : public FeedbackPage {
    Q_OBJECT

protected:
    FeedbackFormData formData() const override;
};
