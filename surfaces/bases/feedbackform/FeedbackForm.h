#pragma once

#include "surfaces/bases/feedbackform/FeedbackFormData.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "platform/ui/view/View.h"

#include <QPointer>
#include <QStringList>

namespace platform {
class Button;
class Label;
class ViewController;
} // namespace platform

namespace kit {
class PictureGrid;
}

// A feedback form, laid out as its data says: a required description of at most 800
// characters, up to three pictures in the order chosen, an optional contact where the
// data has one, a closing tip, and submit. Submit uploads the pictures together and sends
// the description, the contact, the data's extra parameters and the addresses in the
// pictures' order to the feedback endpoint. A picture that fails to upload is reported and
// nothing is sent; a failed request shows its message (or that it failed) and the form stays
// as it is. On success the page shows so and closes half a second later.
class FeedbackForm : public platform::View, public platform::TextViewDelegate {
    Q_OBJECT
public:
    explicit FeedbackForm(FeedbackFormData data);

    // The page that shows the form: HUDs go on its view, the picker opens from it, it is
    // closed after success. May be gone.
    QPointer<platform::ViewController> weakParentViewController;

    const FeedbackFormData& data() const { return m_data; }
    // The picture slots (at most three pictures).
    kit::PictureGrid* pictureGrid() const { return m_pictureGrid; }
    platform::TextView* textView() const { return m_textView; }
    // "used/800" below the description, red at the limit.
    platform::Label* countLabel() const { return m_countLabel; }
    // None when the form has no contact section.
    platform::TextField* contactTextField() const { return m_contactTextField; }
    platform::Button* confirmB() const { return m_confirmB; }

    void p_confirmAction();

    void didChange(platform::TextView& view) override;

private:
    void p_setupViews();
    void updateCount();
    QWidget* hudView();
    void sendFeedback(const QStringList& addresses);

    FeedbackFormData m_data;
    kit::PictureGrid* m_pictureGrid = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::Label* m_countLabel = nullptr;
    platform::TextField* m_contactTextField = nullptr;
    platform::Button* m_confirmB = nullptr;
    bool m_sending = false;
};
