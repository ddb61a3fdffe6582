#pragma once

#include "surfaces/bases/share/OVRINShareViewzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/View.h"

#include <QImage>
#include <QPointer>

// Shares a picture of a view (a position card, a profile card): the view itself above the
// share panel and a save button, on a dimmed page presented over the screen below. Each
// platform tile and the save button take the picture at the tap, with square corners.
class OVRINShareSnapViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    OVRINShareSnapViewControllerzqv();

    // The view shown and pictured; the page takes it into its own view.
    QPointer<platform::View> snapView;
    // Distance of the save button from the right edge; 0 means 27.
    double saveButtonRightMargin = 0;

    OVRINShareViewzqv* shareView() const { return m_shareView; }
    platform::Button* saveButton() const { return m_saveButton; }

    void ovrin_shareAction(unsigned type);
    // Saves the picture to the photo album and says whether it was saved.
    void ovrin_saveAction();
    // The view's picture with square corners (the view keeps its own).
    QImage ovrin_snapshot() const;

protected:
    void viewDidLoad() override;
    void viewDidLayoutSubviews() override;

private:
    void ovrin_setupShareView();

    QPointer<OVRINShareViewzqv> m_shareView;
    QPointer<platform::Button> m_saveButton;
};
