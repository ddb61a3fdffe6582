/*
 * Keeps two lists in step, the models with symbol, price and frame and the views that draw them,
 * and pairs them by symbol code, not by index. A change of user clears both and rebuilds them from
 * the list stored for that user; adding, deleting and a price reply change the models and store
 * the list again. A new window gets its place from the frames already in use, and a dragged one is
 * tested against the delete target and the other windows. For page transitions the current window
 * has to be set first, as the animators are built around it.
 */
#include "market/bases/floating/OVRINFloatingWindowManagerzqv.h"

#include "market/bases/floating/FloatingWindowMetrics.h"
#include "market/bases/floating/OVRINFloatingWindowDeleteViewzqv.h"
#include "market/bases/floating/OVRINFloatingWindowTransitionzqv.h"
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"
#include "services/router/OVRINRouterzqv.h"
#include "config/ConfigHooks.h"
#include "config/OVRINBundleExzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "market/core/manager/OVRINQuotationNetService.h"
#include "platform/core/Guarded.h"
#include "platform/core/NotificationCenter.h"
#include "platform/core/UserDefaults.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/overlay/OverlayLayer.h"
#include "platform/ui/view/Animator.h"
#include "ui/input/NSString+Common.h"
#include "ui/state/UIView+Hud.h"
#include "user/core/session/OVRINUserManagerzqv.h"

#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

const QString kFloatingWindowCacheKey = QStringLiteral("kFloatingWindowCacheKey");

std::unique_ptr<OVRINFloatingWindowManagerzqv>& sharedFloatingManagerRef() {
    static std::unique_ptr<OVRINFloatingWindowManagerzqv> manager;
    return manager;
}

// An empty result means nobody is signed in, whatever id the configuration still holds; the login
// handling tests for exactly that.
QString floatingSignedInUserId() { return ConfigHooks::currentIsLogin() ? ConfigHooks::currentUserId() : QString(); }

// The models of one column (left: x = 0), top first when there are two or more.
QList<OVRINFloatingWindowModelzqv::Ptr> floatingColumn(const QList<OVRINFloatingWindowModelzqv::Ptr>& models, bool left) {
    // Only an x of exactly 0, as snapping and the left default give it, counts as left; any other
    // x counts as right. The list holds shared pointers, so sorting it leaves the manager's own
    // order alone.
    QList<OVRINFloatingWindowModelzqv::Ptr> column;
    for (const auto& model : models)
        if ((model->frame.x() == 0) == left)
            column.append(model);
    if (column.size() >= 2)
        std::stable_sort(column.begin(), column.end(), [](const auto& a, const auto& b) { return a->frame.y() < b->frame.y(); });
    return column;
}

// The first gap between neighbours of the column roomy enough for a window.
std::optional<QRectF> floatingGapIn(const QList<OVRINFloatingWindowModelzqv::Ptr>& column) {
    // Measured from bottom edge to bottom edge, so the distance has to hold the new window, the
    // lower neighbour itself and one margin. Were the width 60 and the margin 10, the limit would
    // be 130: bottoms at 160 and 300 are 140 apart, the new window spans 170 to 230 and the lower
    // one starts at 240.
    constexpr double kRoom = 2 * floating_metrics::kWidth + floating_metrics::kMargin;
    for (int i = 0; i + 1 < column.size(); ++i) {
        const QRectF above = column.at(i)->frame;
        const QRectF below = column.at(i + 1)->frame;
        if (below.bottom() - above.bottom() > kRoom)
            return QRectF(above.x(), above.bottom() + floating_metrics::kMargin, floating_metrics::kWidth,
                          floating_metrics::kWidth);
    }
    return std::nullopt;
}

QRectF floatingBelow(const QRectF& frame) {
    return QRectF(frame.x(), frame.bottom() + floating_metrics::kMargin, floating_metrics::kWidth, floating_metrics::kWidth);
}

// The place below the column's lowest window, when the column has the room the placement
// asks for (more than `room` points under it) and the window fits above the screen's
// bottom edge.
std::optional<QRectF> floatingBelowIfRoom(const QRectF& lowest, double longer, double room) {
    const QRectF below = floatingBelow(lowest);
    // Both tests are needed, as `room` may be less than a window's height. With 30 points free, a
    // limit of 20 and a window 60 high, the first test passes and the second turns the place down.
    if (longer - lowest.bottom() > room && below.bottom() <= longer)
        return below;
    return std::nullopt;
}

// The y turns negative when the frame is closer to the top than a window and a margin, so the
// caller passes the result through keptOnScreen().
QRectF floatingAbove(const QRectF& frame) {
    return QRectF(frame.x(), frame.top() - floating_metrics::kMargin - floating_metrics::kWidth, floating_metrics::kWidth,
                  floating_metrics::kWidth);
}

} // namespace

OVRINFloatingWindowManagerzqv& OVRINFloatingWindowManagerzqv::sharedManager() {
    auto& manager = sharedFloatingManagerRef();
    // The pointer is set only once the constructor has returned. Code that runs during
    // construction must not call sharedManager(), or it would find no manager and start making
    // another.
    if (!manager)
        manager.reset(new OVRINFloatingWindowManagerzqv);
    return *manager;
}

OVRINFloatingWindowManagerzqv* OVRINFloatingWindowManagerzqv::sharedManagerIfMade() { return sharedFloatingManagerRef().get(); }

// reset() empties the pointer before it destroys the manager, so sharedManagerIfMade() already
// gives null while the destructor runs. The next sharedManager() call builds the new one.
void OVRINFloatingWindowManagerzqv::replaceSharedManager() { sharedFloatingManagerRef().reset(); }

OVRINFloatingWindowManagerzqv::OVRINFloatingWindowManagerzqv() {
    m_window = platform::Window::keyWindow();
    // Places are worked out with the shorter side as the width and the longer one as the height,
    // whichever way the screen is turned.
    const double shorter = qj_shorterSide();
    const double top = ZQHDeviceInfo::safeAreaTopAdapter(floating_metrics::kTopReference) + floating_metrics::kMargin;
    m_defaultRight = QRectF(shorter - floating_metrics::kWidth, top, floating_metrics::kWidth, floating_metrics::kWidth);
    m_defaultLeft = QRectF(0, top, floating_metrics::kWidth, floating_metrics::kWidth);

    // Without a key window there is no delete target, and the methods that use it return early.
    if (m_window) {
        m_floatingWindowDeleteView = new OVRINFloatingWindowDeleteViewzqv(m_window->overlayLayer());
        // It starts just under the bottom edge, so it can be shown from the outset and the later
        // slides need only change its frame.
        m_floatingWindowDeleteView->setGeometry(deleteViewFrame(false));
        m_floatingWindowDeleteView->show();
    }
    platform::NotificationCenter::defaultCenter().addObserver(
        this, kUserInfoChangeNotification, [this](const platform::Notification&) { ovrin_hanleLoginStatusChanged(); });
    // The observer hears only of later changes, so a user who is already signed in is handled
    // here.
    if (!floatingSignedInUserId().isEmpty())
        ovrin_hanleLoginStatusChanged();
}

OVRINFloatingWindowManagerzqv::~OVRINFloatingWindowManagerzqv() {
    // Unregistered first, so that no notification reaches a manager that is being taken apart. The
    // windows go without a call to persistence(), which leaves the stored list for the next
    // manager.
    platform::NotificationCenter::defaultCenter().removeObserver(this);
    clearWindows();
    // The guarded pointer is null when the overlay has already destroyed its child, and deleting
    // null does nothing.
    delete m_floatingWindowDeleteView.data();
}

QString OVRINFloatingWindowManagerzqv::storageKey() { return appendUserID(kFloatingWindowCacheKey); }

QList<OVRINFloatingWindowViewzqv*> OVRINFloatingWindowManagerzqv::floatingWindowViews() const {
    QList<OVRINFloatingWindowViewzqv*> views;
    // An entry turns null when its widget is destroyed elsewhere, for instance along with its
    // parent. Such entries are left out here, so callers can use each result without a check.
    for (const auto& view : m_floatingWindowViews)
        if (view)
            views.append(view);
    return views;
}

bool OVRINFloatingWindowManagerzqv::ovrin_judgeHasSymbolWithCode(const QString& symbolCode) const {
    return std::any_of(m_floatingWindowModels.cbegin(), m_floatingWindowModels.cend(),
                       [&](const auto& model) { return model->symbolCode == symbolCode; });
}

// ---- adding and deleting ----------------------------------------------------------------------

QRectF OVRINFloatingWindowManagerzqv::placeForNewWindow() const {
    // The first place that passes wins. Gaps are tried before the space below, so a hole left by a
    // deleted window is filled first; the space above a column's top window is not a gap.
    const double longer = std::max(qj_width(), qj_height());
    const auto right = floatingColumn(m_floatingWindowModels, false);
    const auto left = floatingColumn(m_floatingWindowModels, true);
    if (right.isEmpty())
        return m_defaultRight;
    if (const auto gap = floatingGapIn(right))
        return *gap;
    if (const auto below = floatingBelowIfRoom(right.last()->frame, longer, 2 * floating_metrics::kMargin))
        return *below;
    if (left.isEmpty())
        return m_defaultLeft;
    if (const auto gap = floatingGapIn(left))
        return *gap;
    if (const auto below = floatingBelowIfRoom(left.last()->frame, longer, floating_metrics::kMargin))
        return *below;
    // Both columns have a window by now, which makes first() valid on each. The space above the
    // higher of the two may be too small, so the frame is clamped.
    return keptOnScreen(left.first()->frame.y() < right.first()->frame.y() ? floatingAbove(left.first()->frame)
                                                                            : floatingAbove(right.first()->frame));
}

QRectF OVRINFloatingWindowManagerzqv::keptOnScreen(const QRectF& frame) {
    const double shorter = qj_shorterSide();
    const double longer = std::max(qj_width(), qj_height());
    const double side = floating_metrics::kWidth;
    // The inner max keeps the upper limit from falling below 0 on a screen smaller than a window,
    // since std::clamp is undefined when its limits are reversed. The size is replaced too, so a
    // stored frame of another size comes back at a window's size.
    return QRectF(std::clamp(frame.x(), 0.0, std::max(0.0, shorter - side)),
                  std::clamp(frame.y(), 0.0, std::max(0.0, longer - side)), side, side);
}

void OVRINFloatingWindowManagerzqv::ovrin_addFloatingWindow(const OVRINSymbolModelzqv& symbol,
                                                           const platform::ViewController::Ptr& targetVC) {
    // The count is checked before the symbol, so with the list full the message appears for a
    // symbol that has a window as well.
    if (m_floatingWindowModels.size() >= floating_metrics::kMaxWindows) {
        UIViewHud::showHUDMessage(NSLocalizedString(QStringLiteral("Float_Window_Max_Tip")));
        return;
    }
    if (ovrin_judgeHasSymbolWithCode(symbol.symbolCode))
        return;
    auto model = std::make_shared<OVRINFloatingWindowModelzqv>();
    model->price = symbol.bid;
    model->symbolCode = symbol.symbolCode;
    // Worked out before the model joins the list; otherwise its own unset frame, with x at 0,
    // would count as a window of the left column.
    model->frame = placeForNewWindow();
    model->yc = symbol.yc;
    model->targetViewController = targetVC;
    auto* view = new OVRINFloatingWindowViewzqv(model, m_window ? m_window->overlayLayer() : nullptr);
    view->show();
    m_floatingWindowViews.append(view);
    m_floatingWindowModels.append(model);
    persistence();
}

OVRINFloatingWindowViewzqv* OVRINFloatingWindowManagerzqv::ovrin_floatingWindowViewWithSymbolCode(const QString& symbolCode) const {
    for (const auto& view : m_floatingWindowViews)
        if (view && view->symbolCode() == symbolCode)
            return view;
    return nullptr;
}

void OVRINFloatingWindowManagerzqv::ovrin_deleteFloatingWindow(const QString& symbolCode) {
    // View and model are looked up separately, because the view may be gone while its model is
    // still listed.
    const auto view = std::find_if(m_floatingWindowViews.begin(), m_floatingWindowViews.end(),
                                   [&](const auto& v) { return v && v->symbolCode() == symbolCode; });
    if (view != m_floatingWindowViews.end()) {
        // deleteLater() waits for the event loop, so a window that asks for its own deletion can
        // finish handling the event; hide() takes it out of sight at once.
        if (*view) {
            (*view)->hide();
            (*view)->deleteLater();
        }
        m_floatingWindowViews.erase(view);
    }
    const auto model = std::find_if(m_floatingWindowModels.begin(), m_floatingWindowModels.end(),
                                    [&](const auto& m) { return m->symbolCode == symbolCode; });
    if (model != m_floatingWindowModels.end())
        m_floatingWindowModels.erase(model);
    persistence();
}

void OVRINFloatingWindowManagerzqv::ovrin_showAllHiddenFloatingWindowViews() {
    platform::ViewController* visible = OVRINRouterzqv::currentViewController();
    for (OVRINFloatingWindowViewzqv* view : floatingWindowViews()) {
        // Alpha 0 is what the grow transition leaves on a window whose page has opened. The window
        // of the page now on screen stays hidden, and when no page is current all hidden windows
        // return.
        if (view->alpha() != 0)
            continue;
        if (visible && view->viewModel()->targetViewController.get() == visible)
            continue;
        view->setAlpha(1);
    }
}

// ---- the delete target and dragging -------------------------------------------------------------

QRect OVRINFloatingWindowManagerzqv::deleteViewFrame(bool shown) const {
    // The overlay is measured at each call, so a slide ends in the right place after a resize. On
    // an overlay 800 high, a target 100 high would rest at y 700 when shown and 800 when hidden.
    const QWidget* host = m_window ? static_cast<QWidget*>(m_window->overlayLayer()) : nullptr;
    const int hostWidth = host ? host->width() : int(qj_width());
    const int hostHeight = host ? host->height() : int(qj_height());
    const int y = hostHeight - (shown ? floating_metrics::kDeleteHeight : 0);
    return QRect((hostWidth - floating_metrics::kDeleteWidth) / 2, y, floating_metrics::kDeleteWidth,
                 floating_metrics::kDeleteHeight);
}

void OVRINFloatingWindowManagerzqv::ovrin_popFloatingWindowDeleteView() {
    if (!m_floatingWindowDeleteView)
        return;
    // Under the windows, so the dragged one stays in sight over it.
    m_floatingWindowDeleteView->lower();
    platform::Animator::with(int(floating_metrics::kSlide.count())).frame(m_floatingWindowDeleteView, deleteViewFrame(true)).start();
}

void OVRINFloatingWindowManagerzqv::ovrin_dismissFloatingWindowDeleteView() {
    if (!m_floatingWindowDeleteView)
        return;
    platform::Animator::with(int(floating_metrics::kSlide.count())).frame(m_floatingWindowDeleteView, deleteViewFrame(false)).start();
}

bool OVRINFloatingWindowManagerzqv::ovrin_handlePaningFloatingWindowViewFrame(const QRectF& frame) {
    if (!m_floatingWindowDeleteView)
        return false;
    // geometry() is relative to the overlay, so the frame has to be in overlay coordinates too.
    // Edges that merely touch do not count as a hit.
    const bool hit = frame.intersects(QRectF(m_floatingWindowDeleteView->geometry()));
    m_floatingWindowDeleteView->setHighlighted(hit);
    return hit;
}

QRectF OVRINFloatingWindowManagerzqv::ovrin_calculateFinalFrame(const OVRINFloatingWindowViewzqv& view) const {
    const QRectF frame = view.viewModel()->frame;
    const double shorter = qj_shorterSide();
    // This compares the window's centre with the middle of the screen. At a screen width of 400
    // and a window width of 60 the limit is 170: x 169 goes to 0, x 170 goes to 340. The y is kept
    // as dragged.
    const QRectF candidate = frame.x() < shorter / 2 - frame.width() / 2
                                 ? QRectF(0, frame.y(), frame.width(), frame.height())
                                 : QRectF(shorter - frame.width(), frame.y(), frame.width(), frame.height());
    return ovrin_judgeHasConflict(view, candidate) ? view.originFrame() : candidate;
}

bool OVRINFloatingWindowManagerzqv::ovrin_judgeHasConflict(const OVRINFloatingWindowViewzqv& view, const QRectF& frame) const {
    // The window itself is skipped by address, since its own frame would nearly always overlap the
    // place it is tested for.
    for (const OVRINFloatingWindowViewzqv* other : floatingWindowViews())
        if (other != &view && other->viewModel()->frame.intersects(frame))
            return true;
    return false;
}

// ---- storing and loading ------------------------------------------------------------------------

void OVRINFloatingWindowManagerzqv::persistence() {
    auto& defaults = platform::UserDefaults::standard();
    // The key is built from the user signed in at the moment of the call, so the models must
    // belong to that user whenever this runs.
    defaults.set(storageKey(), OVRINFloatingWindowModelzqv::archivedData(m_floatingWindowModels));
    defaults.synchronize();
}

void OVRINFloatingWindowManagerzqv::getLocalData() {
    // This replaces the models but not the views, so on its own it would leave the two lists out
    // of step; ovrin_setupFloatingWindowModels() makes the matching views.
    m_floatingWindowModels = OVRINFloatingWindowModelzqv::unarchived(platform::UserDefaults::standard().data(storageKey()));
    // A stored list is never longer than a user can make it, and its windows come back on
    // this screen even when they were stored on a larger one.
    if (m_floatingWindowModels.size() > floating_metrics::kMaxWindows)
        m_floatingWindowModels = m_floatingWindowModels.mid(0, floating_metrics::kMaxWindows);
    for (const auto& model : m_floatingWindowModels)
        model->frame = keptOnScreen(model->frame);
}

void OVRINFloatingWindowManagerzqv::ovrin_getLatestPriceData() {
    QStringList codes;
    for (const auto& model : m_floatingWindowModels)
        codes.append(model->symbolCode);
    if (codes.isEmpty())
        return;
    OVRINQuotationNetService::getSymbolsPriceWithSymbolsString<OVRINSymbolModelzqv>(
        codes.join(QLatin1Char(',')), platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            if (!result.isSuccess())
                return; // prices refreshed in the background; the last ones stay
            const auto* symbols = result.responseDataAs<QList<OVRINSymbolModelzqv>>();
            if (!symbols)
                return;
            // The reply is matched against the windows that exist when it arrives: a symbol
            // deleted in the meantime finds no model and is passed over.
            for (const OVRINSymbolModelzqv& symbol : *symbols) {
                for (const auto& model : m_floatingWindowModels) {
                    if (model->symbolCode != symbol.symbolCode)
                        continue;
                    model->price = symbol.bid;
                    model->yc = symbol.yc;
                    // Stored before the view is looked up, so the new price is kept even when the
                    // view is gone.
                    persistence();
                    if (OVRINFloatingWindowViewzqv* view = ovrin_floatingWindowViewWithSymbolCode(model->symbolCode))
                        view->update(model);
                }
            }
        }));
}

void OVRINFloatingWindowManagerzqv::ovrin_setupFloatingWindowModels() {
    getLocalData();
    // This drops the pointers without deleting any widget. The login handling calls clearWindows()
    // beforehand, and another caller has to do the same or the old windows stay on screen.
    m_floatingWindowViews.clear();
    for (const auto& model : m_floatingWindowModels) {
        auto* view = new OVRINFloatingWindowViewzqv(model, m_window ? m_window->overlayLayer() : nullptr);
        view->show();
        m_floatingWindowViews.append(view);
    }
    ovrin_getLatestPriceData();
}

void OVRINFloatingWindowManagerzqv::clearWindows() {
    // The empty list is deliberately not stored: the signed-in user may have changed already, and
    // persistence() would then overwrite the new user's windows with nothing.
    m_floatingWindowModels.clear();
    for (const auto& view : m_floatingWindowViews) {
        if (view) {
            view->hide();
            view->deleteLater();
        }
    }
    m_floatingWindowViews.clear();
}

void OVRINFloatingWindowManagerzqv::ovrin_hanleLoginStatusChanged() {
    // A refresh of the same user's information keeps the windows and their parked pages.
    const QString userId = floatingSignedInUserId();
    // From user A to A nothing happens, from A to nobody the windows go, and from A to B they go
    // and B's are loaded. With nobody signed in the clearing runs again, which does no harm on
    // empty lists.
    if (userId == m_windowsUserId && !userId.isEmpty())
        return;
    clearWindows();
    m_windowsUserId = userId;
    if (!userId.isEmpty())
        ovrin_setupFloatingWindowModels();
}

// ---- transitions --------------------------------------------------------------------------------

void OVRINFloatingWindowManagerzqv::popAnimation(platform::NavigationController& navigation) {
    // The delegate has to be in place before the pop starts, because the animator is asked for
    // through it.
    navigation.setDelegate(this);
    navigation.popViewController(true);
}

void OVRINFloatingWindowManagerzqv::pushAnimation(platform::NavigationController& navigation,
                                                 const platform::ViewController::Ptr& targetVC) {
    navigation.setDelegate(this);
    navigation.pushViewController(targetVC, true);
}

std::shared_ptr<platform::TransitionAnimator> OVRINFloatingWindowManagerzqv::animatorForOperation(
    platform::NavigationController&, platform::NavigationOperation operation, platform::ViewController*,
    platform::ViewController*) {
    // Any operation other than a pop gets the grow transition. The current window may have been
    // destroyed by now, in which case the transition receives null.
    if (operation == platform::NavigationOperation::Pop)
        return OVRINFloatingWindowTransitionzqv::ovrin_shrinkTransitionWithFloatingWindowView(m_currentFloatingWindowView);
    return OVRINFloatingWindowTransitionzqv::ovrin_spreadTransitionWithFloatingWindowView(m_currentFloatingWindowView);
}
