#pragma once

// The base of every pop-up, centred alert or bottom sheet. It fixes the view's width,
// presents it over the current page through the app-wide alert group, and dismisses it
// with a callback that runs once the dismissal has completed. Subclasses build their
// views in their constructors, after adaptWidth() has fixed the width for their hook.

#include "platform/ui/view/View.h"
#include "ui/popup/OVRINAlertControllerzqv.h"

#include <QPointer>
#include <functional>

class OVRINBaseAlertSheetViewzqv : public platform::View, public platform::BackCancellable {
    Q_OBJECT
public:
    using ConfigBlock = std::function<void(OVRINAlertControllerzqv* presenter)>;
    enum Type : unsigned { Alert = 0, Sheet = 1 };

    explicit OVRINBaseAlertSheetViewzqv(QWidget* parent = nullptr);

    // Whether a tap on the dimmed backdrop dismisses (on by default).
    virtual bool backgoundTapDismissEnable() const { return m_tapDismiss; }
    void setBackgoundTapDismissEnable(bool enable) { m_tapDismiss = enable; }
    std::function<void()> onDismissBlock() const { return m_onDismiss; }
    // Also becomes the dismiss callback of the presenter showing the view, if any.
    void setOnDismissBlock(std::function<void()> block);
    ConfigBlock config() const { return m_config; }
    platform::ViewController* controller() const { return m_controller; }
    unsigned type() const { return m_type; }
    OVRINAlertControllerzqv* presenter() const { return m_presenter; }

    // Share of the screen's shorter side the view is wide.
    virtual double widthAdaptePercent() const;
    virtual bool shouldAdapterLandscape() const { return false; }

    // Listed in the app-wide group and presented centred / as a bottom sheet, from the
    // page given or else the top-most page.
    void showAlertViewStyleOnParentController(platform::ViewController* parent, ConfigBlock config = {});
    void showSheetViewStyleOnParentController(platform::ViewController* parent, ConfigBlock config = {});

    // Presents the view now over its page; the group calls it. The presenting alert
    // controller holds the view from then on.
    void presentNow();
    void doDismissAlertAndSheetView();
    // Replaces onDismissBlock with the block, then dismisses.
    void doDismissAlertAndSheetView(std::function<void()> block);

    // The phone's back: closes the view as a tap on the backdrop would, where that tap
    // closes it. A view with a cancel or close button of its own does what that button does.
    void cancelOnBack() override;

protected:
    // Sets the frame's width from the width hooks, keeping origin and height.
    void adaptWidth();

private:
    bool m_tapDismiss = true;
    std::function<void()> m_onDismiss;
    ConfigBlock m_config;
    QPointer<platform::ViewController> m_controller;
    unsigned m_type = Alert;
    QPointer<OVRINAlertControllerzqv> m_presenter;
};

// Every pop-up asked to show, in order, until it has hidden; a pop-up whose presentation
// was refused is shown once it becomes the first waiting one.
class OVRINBaseAlertGroupzqv {
public:
    static OVRINBaseAlertGroupzqv& shared();
    static void add(OVRINBaseAlertSheetViewzqv* view);
    static void remove(OVRINBaseAlertSheetViewzqv* view);

    QList<OVRINBaseAlertSheetViewzqv*> tasks() const;
    // The pop-up of the kind waiting or shown over the page, if any: a confirmation that a
    // double tap asks for twice is shown, and answered, once.
    template <class Kind>
    static Kind* listedFor(const platform::ViewController* page) {
        for (OVRINBaseAlertSheetViewzqv* view : shared().tasks())
            if (auto* listed = dynamic_cast<Kind*>(view); listed && view->controller() == page)
                return listed;
        return nullptr;
    }

private:
    QList<QPointer<OVRINBaseAlertSheetViewzqv>> m_tasks;
};
