#pragma once

#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/CollectionViewDataSource.h"
#include "platform/ui/list/CollectionViewDelegate.h"
#include "platform/ui/view/TextView.h"
#include "platform/ui/view/View.h"

#include <QImage>
#include <QList>
#include <QPointer>

namespace platform {
class Button;
class ViewController;
} // namespace platform

// The form of the payment problem page: up to three pictures, a required description of
// at most 800 characters, and submit. Submit uploads the pictures together, then sends
// the description and the addresses that came back to the feedback endpoint with the
// type "DEPOSIT". When a picture fails to upload nothing is sent and the form says so; a
// failed request shows its failure too; either way the form stays as it is. On success
// the page shows so and closes half a second later.
class OVRINPaymentProblemFeedbackView : public platform::View,
                                        public platform::CollectionViewDataSource,
                                        public platform::CollectionViewDelegate,
                                        public platform::TextViewDelegate {
    Q_OBJECT
public:
    OVRINPaymentProblemFeedbackView();

    QPointer<platform::ViewController> weakParentViewController;

    QList<QImage> images() const { return m_images; }
    // Adds pictures as the picker returns them (at most three in all).
    void addImages(const QList<QImage>& images);
    void removeImage(qsizetype index);
    platform::CollectionView* collection() const { return m_collection; }
    platform::TextView* textView() const { return m_textView; }
    platform::Button* confirmB() const { return m_confirmB; }

    void p_confirmAction();

    int numberOfItems(platform::CollectionView& view, int section) override;
    platform::CollectionViewCell* cellForItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didSelectItem(platform::CollectionView& view, const platform::IndexPath& path) override;
    void didChange(platform::TextView& view) override;

private:
    void p_setupViews();
    void sendFeedback(const QStringList& addresses, int failedUploads);

    QList<QImage> m_images;
    platform::CollectionView* m_collection = nullptr;
    platform::TextView* m_textView = nullptr;
    platform::Button* m_confirmB = nullptr;
    bool m_sending = false;
};
