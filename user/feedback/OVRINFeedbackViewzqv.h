#pragma once

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/TextField.h"
#include "platform/ui/view/TextView.h"
#include "platform/ui/view/View.h"

#include <QImage>
#include <QList>
#include <QPointer>

namespace platform {
class Button;
class ViewController;
} // namespace platform

// The app feedback form: a required description of at most 800 characters, up to three
// pictures in the order chosen, an optional contact, and submit. Submit uploads the
// pictures together and sends the description, the contact and the addresses in the
// pictures' order. A picture that fails to upload is reported and nothing is sent; a
// failed request leaves the form as it is. On success the page shows so and closes half
// a second later.
class OVRINFeedbackViewzqv : public platform::View,
                             public platform::CollectionViewDataSource,
                             public platform::CollectionViewDelegate,
                             public platform::TextViewDelegate {
    Q_OBJECT
public:
    OVRINFeedbackViewzqv();

    // The page that shows the form: HUDs go on its view, the picker opens from it, it is
    // closed after success. May be gone.
    QPointer<platform::ViewController> weakParentViewController;

    const QList<QImage>& images() const { return m_images; }
    // Adds pictures as the picker returns them (at most three in all).
    void addImages(const QList<QImage>& images);
    void removeImage(qsizetype index);
    platform::CollectionView* collection() const { return m_collection; }
    platform::TextView* textView() const { return m_textView; }
    platform::TextField* contactTextField() const { return m_contactTextField; }
    platform::Button* confirmB() const { return m_confirmB; }

    void p_confirmAction();

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didChange(platform::TextView& view) override;

private:
    void p_setupViews();
    QWidget* hudView();
    void sendFeedback(const QStringList& addresses);

    QList<QImage> m_images;
    platform::CollectionView* m_collection = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::TextField* m_contactTextField = nullptr;
    platform::Button* m_confirmB = nullptr;
    bool m_sending = false;
};
