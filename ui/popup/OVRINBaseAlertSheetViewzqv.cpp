/*
 * Shows pop-up views as centred alerts or bottom sheets and queues those that cannot be shown yet.
 * Both show methods store the controller, config and style and pass the view to the group, which
 * tries to present it at once and keeps it in its list either way. When a view has hidden, the
 * group drops it and tries the first one left. The presenter made in presentNow stays linked to
 * the view so that a dismissal can go through it.
 */
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/Window.h"
#include "ui/helpers/CommonKit.h"

#include <algorithm>

namespace {
QSizeF screenSize() { return platform::DeviceProfile::current().screenSize; }
} // namespace

OVRINBaseAlertSheetViewzqv::OVRINBaseAlertSheetViewzqv(QWidget* parent) : platform::View(parent) {
    // Made with no height: the presenter then takes the height from the view's layout.
    setGeometry(0, 0, 0, 0);
    // This call uses the base share even for a subclass that overrides it, so such a subclass
    // calls adaptWidth again from its own constructor or sets its frame.
    adaptWidth();
}

// Narrow screens give up less margin: a side of 375 gives 341 points after rounding, a side of 414
// gives 331.
double OVRINBaseAlertSheetViewzqv::widthAdaptePercent() const { return qj_shorterSide() < 400 ? 0.91 : 0.8; }

// Only the width changes; position and height stay as they were.
void OVRINBaseAlertSheetViewzqv::adaptWidth() {
    const double width = shouldAdapterLandscape() ? screenSize().width() : qj_shorterSide();
    QRect frame = geometry();
    frame.setWidth(int(std::lround(width * widthAdaptePercent())));
    setGeometry(frame);
}

// A view already on screen hands the new block to its presenter too, since that received its
// handler when it was presented.
void OVRINBaseAlertSheetViewzqv::setOnDismissBlock(std::function<void()> block) {
    m_onDismiss = std::move(block);
    if (m_presenter)
        m_presenter->setDismissCompleteHandler(m_onDismiss);
}

void OVRINBaseAlertSheetViewzqv::showAlertViewStyleOnParentController(platform::ViewController* parent,
                                                                      ConfigBlock config) {
    m_controller = parent;
    m_config = std::move(config);
    m_type = Alert;
    OVRINBaseAlertGroupzqv::add(this);
}

void OVRINBaseAlertSheetViewzqv::showSheetViewStyleOnParentController(platform::ViewController* parent,
                                                                      ConfigBlock config) {
    m_controller = parent;
    m_config = std::move(config);
    m_type = Sheet;
    OVRINBaseAlertGroupzqv::add(this);
}

// May return without showing anything, and the group calls it again later, so nothing is changed
// before the checks except filling in a missing controller.
void OVRINBaseAlertSheetViewzqv::presentNow() {
    if (!m_controller)
        m_controller = CommonKit::currentViewController();
    if (!m_controller)
        return;
    // A page that is presenting already refuses; the view waits in the group.
    platform::Window* window = m_controller->window();
    if (m_controller->presentedViewController() || (window && window->isPresentationTransitioning()))
        return;
    // Undoes the disabling done at dismissal, so that a view shown a second time takes taps again.
    setEnabled(true);
    std::shared_ptr<OVRINAlertControllerzqv> presenter;
    if (m_type == Alert) {
        presenter = std::make_shared<OVRINAlertControllerzqv>(this, platform::AlertPresentationController::Style::Alert,
                                                              platform::AlertPresentationController::TransitionStyle::ScaleFade);
    } else {
        layoutIfNeeded();
        presenter = std::make_shared<OVRINAlertControllerzqv>(this, platform::AlertPresentationController::Style::ActionSheet,
                                                              platform::AlertPresentationController::TransitionStyle::Fade);
    }
    QPointer<OVRINBaseAlertSheetViewzqv> self(this);
    // Hiding, however it came about, is what takes the view out of the group and lets the next one
    // in.
    presenter->setViewDidHideHandler([self](QWidget*) {
        if (self)
            OVRINBaseAlertGroupzqv::remove(self);
    });
    presenter->setDismissCompleteHandler(m_onDismiss);
    // Centres the view: an alert 341 wide on a screen 375 wide gets margins of 17. A sheet is
    // measured against the shorter side instead.
    const double screenWidth = m_type == Alert ? screenSize().width() : qj_shorterSide();
    presenter->setHorizontalMargin(int((screenWidth - width()) / 2));
    presenter->setBackgroundTapDismissalEnabled(backgoundTapDismissEnable());
    // The config runs after the defaults are set, so it can override them, and before
    // presentation, so its changes apply from the start.
    if (m_config)
        m_config(presenter.get());
    // Set before presenting, so the view already counts as shown while the presentation runs.
    m_presenter = presenter.get();
    m_controller->presentViewController(presenter, true);
}

void OVRINBaseAlertSheetViewzqv::doDismissAlertAndSheetView() {
    // A pop-up on its way out takes no more taps: a double tap's second press, handled after
    // a fast answer dismissed it, confirms nothing twice.
    setEnabled(false);
    if (m_presenter) {
        QPointer<OVRINBaseAlertSheetViewzqv> self(this);
        OVRINAlertControllerzqv* presenter = m_presenter;
        // The link to the presenter is cleared before the block runs, so a block that shows this
        // view again starts with no old presenter.
        presenter->setDismissCompleteHandler([self] {
            if (!self)
                return;
            self->m_presenter = nullptr;
            if (self->m_onDismiss)
                self->m_onDismiss();
        });
        presenter->dismiss(true);
        return;
    }
    // Without a presenter of its own the view may still sit inside another alert presentation,
    // which is then dismissed instead.
    if (platform::AlertPresentationController* containing = platform::AlertPresentationController::containing(this))
        containing->dismiss(true);
}

// The block replaces any set earlier, and is stored first because the dismissal reads it when it
// completes.
void OVRINBaseAlertSheetViewzqv::doDismissAlertAndSheetView(std::function<void()> block) {
    m_onDismiss = std::move(block);
    doDismissAlertAndSheetView();
}

void OVRINBaseAlertSheetViewzqv::cancelOnBack() {
    if (backgoundTapDismissEnable())
        doDismissAlertAndSheetView();
}

// ---- group -------------------------------------------------------------------------

OVRINBaseAlertGroupzqv& OVRINBaseAlertGroupzqv::shared() {
    static OVRINBaseAlertGroupzqv group;
    return group;
}

// The view is listed even if it could not be presented; that entry is what lets it be tried again
// later.
void OVRINBaseAlertGroupzqv::add(OVRINBaseAlertSheetViewzqv* view) {
    if (!view)
        return;
    view->presentNow();
    shared().m_tasks.append(view);
}

void OVRINBaseAlertGroupzqv::remove(OVRINBaseAlertSheetViewzqv* view) {
    auto& tasks = shared().m_tasks;
    // Entries whose view has been destroyed are swept out along with the hidden one, so the first
    // one left is a live view.
    tasks.removeIf([view](const QPointer<OVRINBaseAlertSheetViewzqv>& entry) { return !entry || entry == view; });
    if (tasks.isEmpty())
        return;
    // The page that showed the hidden view is free once this turn's dismissal has ended.
    QPointer<OVRINBaseAlertSheetViewzqv> first = tasks.first();
    platform::MainQueue::async([first] {
        // Things may change before this runs, so the view is shown only if it still exists, has no
        // presenter yet and is still in the group.
        if (first && !first->presenter() && shared().m_tasks.contains(first))
            first->presentNow();
    });
}

// Lists the live views in the order they were added, both shown and waiting.
QList<OVRINBaseAlertSheetViewzqv*> OVRINBaseAlertGroupzqv::tasks() const {
    QList<OVRINBaseAlertSheetViewzqv*> views;
    for (const auto& entry : m_tasks)
        if (entry)
            views.append(entry);
    return views;
}
