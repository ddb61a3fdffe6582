#pragma once

#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "platform/ui/view/View.h"

#include <QPointer>

namespace platform {
class Button;
class ViewController;
} // namespace platform

namespace kit {
class PictureGrid;
}

// The app feedback form: a required description of at most 800 characters, up to three
// pictures in the order chosen, an optional contact, and submit. Submit uploads the
// pictures together and sends the description, the contact and the addresses in the
// pictures' order. A picture that fails to upload is reported and nothing is sent; a
// failed request leaves the form as it is. On success the page shows so and closes half
// a second later.
class OVRINFeedbackViewzqv : public platform::View, public platform::TextViewDelegate {
    Q_OBJECT
public:
    OVRINFeedbackViewzqv();

    // The page that shows the form: HUDs go on its view, the picker opens from it, it is
    // closed after success. May be gone.
    QPointer<platform::ViewController> weakParentViewController;

    // The picture slots (at most three pictures).
    kit::PictureGrid* pictureGrid() const { return m_pictureGrid; }
    platform::TextView* textView() const { return m_textView; }
    platform::TextField* contactTextField() const { return m_contactTextField; }
    platform::Button* confirmB() const { return m_confirmB; }

    void p_confirmAction();

    void didChange(platform::TextView& view) override;

private:
    void p_setupViews();
    QWidget* hudView();
    void sendFeedback(const QStringList& addresses);

    kit::PictureGrid* m_pictureGrid = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::TextField* m_contactTextField = nullptr;
    platform::Button* m_confirmB = nullptr;
    bool m_sending = false;
};
