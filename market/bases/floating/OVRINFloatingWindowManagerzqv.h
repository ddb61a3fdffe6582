#pragma once

#include "market/bases/floating/OVRINFloatingWindowModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationControllerDelegate.h"
#include "platform/ui/controller/Window.h"
#include "market/bases/floating/OVRINFloatingWindowDeleteViewzqv.h"
#include "market/bases/floating/OVRINFloatingWindowViewzqv.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>
#include <memory>

// The floating price windows of the signed-in user: at most five, one per symbol, each a
// small window over every screen showing its symbol's bid; a symbol's page can be parked
// in one and grows out of it again. The manager places new windows, keeps them per user
// (stored after every change, restored at the user's next sign-in), refreshes their
// prices, owns the delete target and, as a navigation controller's delegate, hands out
// the grow and shrink transitions. Main thread only.
class OVRINFloatingWindowManagerzqv : public QObject, public platform::NavigationControllerDelegate {
    Q_OBJECT
public:
    // Made on first use on the key window; the start-up hand-over makes it.
    static OVRINFloatingWindowManagerzqv& sharedManager();
    // The shared manager when it has been made; none before (and while the app closes).
    static OVRINFloatingWindowManagerzqv* sharedManagerIfMade();
    // A fresh manager in place of the shared one, as after a restart (tests).
    static void replaceSharedManager();
    ~OVRINFloatingWindowManagerzqv() override;

    // The user-defaults key of the signed-in user's windows ("kFloatingWindowCacheKey_<id>",
    // "..._UNLOGIN" for nobody).
    static QString storageKey();

    bool ovrin_judgeHasSymbolWithCode(const QString& symbolCode) const;
    // Adds a window for the symbol (with the page parked in it, when given). A sixth window
    // is refused with a message; a symbol that has one already is ignored.
    void ovrin_addFloatingWindow(const OVRINSymbolModelzqv& symbol, const platform::ViewController::Ptr& targetVC = {});
    OVRINFloatingWindowViewzqv* ovrin_floatingWindowViewWithSymbolCode(const QString& symbolCode) const;
    void ovrin_deleteFloatingWindow(const QString& symbolCode);

    OVRINFloatingWindowViewzqv* currentFloatingWindowView() const { return m_currentFloatingWindowView; }
    void setCurrentFloatingWindowView(OVRINFloatingWindowViewzqv* view) { m_currentFloatingWindowView = view; }
    // Shows again the windows a grown page left invisible, but that of the visible page.
    void ovrin_showAllHiddenFloatingWindowViews();

    // The delete target slides in and out; a frame over it lights it.
    void ovrin_popFloatingWindowDeleteView();
    void ovrin_dismissFloatingWindowDeleteView();
    bool ovrin_handlePaningFloatingWindowViewFrame(const QRectF& frame);
    // Where a dragged window snaps: the nearer edge, or back where the drag began when
    // that place is taken.
    QRectF ovrin_calculateFinalFrame(const OVRINFloatingWindowViewzqv& view) const;
    bool ovrin_judgeHasConflict(const OVRINFloatingWindowViewzqv& view, const QRectF& frame) const;

    void persistence();
    void getLocalData();
    void ovrin_getLatestPriceData();
    void ovrin_setupFloatingWindowModels();
    void ovrin_hanleLoginStatusChanged();

    // Pops, or pushes, the page with the shrink or grow transition of the current window.
    void popAnimation(platform::NavigationController& navigation);
    void pushAnimation(platform::NavigationController& navigation, const platform::ViewController::Ptr& targetVC);
    std::shared_ptr<platform::TransitionAnimator> animatorForOperation(platform::NavigationController& navigation,
                                                                       platform::NavigationOperation operation,
                                                                       platform::ViewController* from,
                                                                       platform::ViewController* to) override;

    QList<OVRINFloatingWindowViewzqv*> floatingWindowViews() const;
    QList<OVRINFloatingWindowModelzqv::Ptr> floatingWindowModels() const { return m_floatingWindowModels; }
    platform::Window* window() const { return m_window; }
    OVRINFloatingWindowDeleteViewzqv* floatingWindowDeleteView() const { return m_floatingWindowDeleteView; }
    QRectF defaultRightFloatingWindowFrame() const { return m_defaultRight; }
    QRectF defaultLeftFloatingWindowFrame() const { return m_defaultLeft; }

private:
    OVRINFloatingWindowManagerzqv();
    // Where a new window goes: down the right column, then the left, then above the
    // higher top window; always inside the screen.
    QRectF placeForNewWindow() const;
    // The frame moved inside the screen, at a window's size.
    static QRectF keptOnScreen(const QRectF& frame);
    // Where the delete target rests: shown, or just below the screen.
    QRect deleteViewFrame(bool shown) const;
    void clearWindows();

    QList<QPointer<OVRINFloatingWindowViewzqv>> m_floatingWindowViews;
    QList<OVRINFloatingWindowModelzqv::Ptr> m_floatingWindowModels;
    QPointer<platform::Window> m_window;
    QPointer<OVRINFloatingWindowViewzqv> m_currentFloatingWindowView;
    QPointer<OVRINFloatingWindowDeleteViewzqv> m_floatingWindowDeleteView;
    QRectF m_defaultRight;
    QRectF m_defaultLeft;
    // The user whose windows are shown ("" for nobody).
    QString m_windowsUserId;
};
