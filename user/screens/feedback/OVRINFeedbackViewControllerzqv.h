#pragma once

#include "surfaces/bases/feedbackform/FeedbackPage.h"

// The app feedback page: a description, pictures, a contact and the closing tip on how
// feedback is taken up.
class OVRINFeedbackViewControllerzqv : public FeedbackPage {
    Q_OBJECT

protected:
    FeedbackFormData formData() const override;
};
