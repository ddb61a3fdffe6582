#pragma once

#include "platform/ui/view/TextView.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <QStringList>

namespace platform {
class Button;
class ViewController;
} // namespace platform

namespace kit {
class PictureGrid;
}

// The form of the payment problem page: up to three pictures, a required description of
// at most 800 characters, and submit. Submit uploads the pictures together, then sends
// the description and the addresses that came back to the feedback endpoint with the
// type "DEPOSIT". When a picture fails to upload nothing is sent and the form says so; a
// failed request shows its failure too; either way the form stays as it is. On success
// the page shows so and closes half a second later.
class OVRINPaymentProblemFeedbackView : public platform::View, public platform::TextViewDelegate {
    Q_OBJECT
public:
    OVRINPaymentProblemFeedbackView();

    QPointer<platform::ViewController> weakParentViewController;

    // The picture slots (at most three pictures).
    kit::PictureGrid* pictureGrid() const { return m_pictureGrid; }
    platform::TextView* textView() const { return m_textView; }
    platform::Button* confirmB() const { return m_confirmB; }

    void p_confirmAction();

    void didChange(platform::TextView& view) override;

private:
    void p_setupViews();
    void sendFeedback(const QStringList& addresses, int failedUploads);

    kit::PictureGrid* m_pictureGrid = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::Button* m_confirmB = nullptr;
    bool m_sending = false;
};
