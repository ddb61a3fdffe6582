#pragma once

// The base of every screen: the order in which a screen sets itself up, its background,
// the look of the navigation bar while it is on top, portrait only, skeleton placeholders and the optional left-aligned title. Subclasses
// change it through the hooks below and call the base first in viewDidLoad and
// viewWillAppear.

#include "platform/ui/view/View.h"
#include "platform/ui/controller/ViewController.h"
#include "ui/base/OVRINCommonCustomTitleViewzqv.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <optional>


namespace platform {
class ScrollView;
}

class OVRINBaseViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    OVRINBaseViewControllerzqv();
    ~OVRINBaseViewControllerzqv() override;

    // The table and collection views that are direct subviews of the view, in subview
    // order, taken on first read; kept until replaced.
    QList<platform::ScrollView*> skeletons();
    void setSkeletons(const QList<platform::ScrollView*>& skeletons);
    // Starts the placeholders of those views, or shows the loading overlay when there are none.
    virtual void showSkeleton();
    // Removes the loading overlay, then ends the placeholders.
    virtual void hiddenSkeleton();

    // Selects the root tab carrying the tag when this screen sits in the app's root tabs.
    void ovrin_selectRootTabBarWithItemTag(int tag);

    OVRINCommonCustomTitleViewzqv* customTitleView() const { return m_customTitleView; }
    QWidget* viewBehindTitle() const { return m_viewBehindTitle; }
    void setViewBehindTitle(QWidget* view);

    // Hooks.
    // 0: the bar is left as it is; 1: the navigation colour; 2: the grey navigation
    // colour; 3: ovrin_qzr_navigationBarBackgroundColor. Others behave like 1.
    virtual unsigned ovrin_qzr_navigationBarStyle() const { return 1; }
    virtual QColor ovrin_qzr_navigationBarBackgroundColor() const;
    virtual bool ovrin_qzr_navigationShadowImageHidden() const { return true; }
    virtual bool ovrin_qzr_navigationBarHidden() const { return false; }
    // Must answer the same for the controller's whole life.
    virtual bool qzr_titleInLeft() const { return false; }

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;

    void ovrin_setNavigationAndStatusBarStyle();
    void ovrin_handleTitleInLeft();
    void ovrin_resetCustomTitleView();

private:
    void titleDidChange(const QString& title);

    std::optional<QList<QPointer<platform::ScrollView>>> m_skeletons;
    QPointer<OVRINCommonCustomTitleViewzqv> m_customTitleView;
    QPointer<QWidget> m_viewBehindTitle;
    bool m_observingTitle = false;
};
