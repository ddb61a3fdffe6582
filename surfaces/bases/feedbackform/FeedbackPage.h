#pragma once

#include "surfaces/bases/feedbackform/FeedbackForm.h"
#include "surfaces/bases/feedbackform/FeedbackFormData.h"
#include "ui/list/OVRINBaseTableViewControllerzqv.h"

#include <QPointer>

// A feedback page: a table without rows whose header is the form its data describes, so
// that the form scrolls above the keyboard. The navigation bar keeps its shadow line. Each
// page that reports something gives its own data.
class FeedbackPage : public OVRINBaseTableViewControllerzqv {
    Q_OBJECT
public:
    FeedbackForm* feedbackView() const { return m_feedbackView; }

    bool ovrin_qzr_navigationShadowImageHidden() const override { return false; }
    int numberOfRows(platform::TableView& view, int section) override;

protected:
    // What the page's form is; asked once, when the page loads.
    virtual FeedbackFormData formData() const = 0;
    void viewDidLoad() override;

private:
    QPointer<FeedbackForm> m_feedbackView;
};
