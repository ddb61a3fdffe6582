#include "ui/base/OVRINBaseViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/UIView+Snapshot.h"
#include "platform/core/DeviceProfile.h"
#include "platform/core/Log.h"
#include "platform/ui/controller/BarButtonItem.h"
#include "platform/ui/controller/NavigationBar.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/controller/TabBarController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/CollectionView.h"
#include "platform/ui/list/TableView.h"
#include "ui/base/OVRINCommonCustomTitleViewzqv.h"
#include "ui/base/UINavigationController+ShouldPopOnBackButton.h"
#include "ui/helpers/SkeletonPlaceholder.h"
#include "ui/state/UIView+PageLoad.h"

#include <algorithm>

namespace {

double shorterScreenSide() {
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    return std::min(screen.width(), screen.height());
}

// A strip of the bar colour whose bottom point is a faint dark line.
QImage hairlineImage(const QColor& color) {
    const int width = int(shorterScreenSide());
    platform::View strip;
    strip.resize(width, 3);
    strip.setBackgroundColor(color);
    auto* top = new platform::View(&strip);
    top->setGeometry(0, 0, width, 2);
    top->setBackgroundColor(color);
    auto* line = new platform::View(&strip);
    line->setGeometry(0, 2, width, 1);
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().separatorColor);
    return qj_snapshot(&strip);
}

} // namespace

// Every screen of the app derives from this one, so the back-button handling of the
// navigation controllers is in place before any back button can be tapped.
OVRINBaseViewControllerzqv::OVRINBaseViewControllerzqv() {
    ovrin_installShouldPopOnBackButton();
}

OVRINBaseViewControllerzqv::~OVRINBaseViewControllerzqv() {
    platform::Log::debug(QStringLiteral("ui"), QStringLiteral("---- %1 is dealloced").arg(metaObject()->className()));
}

QColor OVRINBaseViewControllerzqv::ovrin_qzr_navigationBarBackgroundColor() const {
    return OVRINThemeManagerzqv::sharedManager().backgroundColor;
}

void OVRINBaseViewControllerzqv::viewDidLoad() {
    platform::ViewController::viewDidLoad();
    view()->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().backgroundColor);
    navigationItem()->setBackBarButtonItem(new platform::BarButtonItem(QString()));
    ovrin_setNavigationAndStatusBarStyle();
    if (qzr_titleInLeft())
        ovrin_handleTitleInLeft();
}

void OVRINBaseViewControllerzqv::viewWillAppear(bool animated) {
    platform::ViewController::viewWillAppear(animated);
    if (qzr_titleInLeft())
        ovrin_resetCustomTitleView();

    const unsigned style = ovrin_qzr_navigationBarStyle();
    if (style == 0)
        return;
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    const auto stack = nav->viewControllers();
    if (std::none_of(stack.begin(), stack.end(), [this](const Ptr& screen) { return screen.get() == this; }))
        return;

    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    QColor color = style == 2 ? theme.navigationBackgroundColor_gray : theme.navigationBackgroundColor;
    if (style == 3)
        color = ovrin_qzr_navigationBarBackgroundColor();

    platform::NavigationBar* bar = nav->navigationBar();
    platform::NavigationBarAppearance appearance = bar->standardAppearance();
    appearance.backgroundColor = color;
    appearance.backgroundImage = qj_imageWithPureColor(color);
    appearance.shadowImage =
        ovrin_qzr_navigationShadowImageHidden() ? qj_imageWithPureColor(color) : hairlineImage(color);
    if (ovrin_qzr_navigationShadowImageHidden())
        appearance.shadowColor = Qt::transparent;
    bar->setStandardAppearance(appearance);
    bar->setScrollEdgeAppearance(appearance);
}

void OVRINBaseViewControllerzqv::ovrin_setNavigationAndStatusBarStyle() { setNeedsStatusBarAppearanceUpdate(); }

void OVRINBaseViewControllerzqv::ovrin_handleTitleInLeft() {
    m_customTitleView = new OVRINCommonCustomTitleViewzqv;
    if (!m_observingTitle) {
        m_observingTitle = true;
        connect(navigationItem(), &platform::NavigationItem::titleChanged, this,
                [this](const QString& title) { titleDidChange(title); });
    }
    if (m_viewBehindTitle)
        m_customTitleView->ovrin_addViewBehindTitle(m_viewBehindTitle);
}

void OVRINBaseViewControllerzqv::ovrin_resetCustomTitleView() {
    if (!m_customTitleView)
        return;
    m_customTitleView->setGeometry(0, 0, int(shorterScreenSide()), 44);
    navigationItem()->setTitleView(m_customTitleView);
}

void OVRINBaseViewControllerzqv::titleDidChange(const QString& title) {
    if (m_customTitleView)
        m_customTitleView->setString(title);
}

void OVRINBaseViewControllerzqv::setViewBehindTitle(QWidget* view) {
    m_viewBehindTitle = view;
    if (m_customTitleView && view)
        m_customTitleView->ovrin_addViewBehindTitle(view);
}

QList<platform::ScrollView*> OVRINBaseViewControllerzqv::skeletons() {
    if (!m_skeletons) {
        QList<QPointer<platform::ScrollView>> found;
        if (platform::View* root = viewIfLoaded()) {
            for (QWidget* child : root->subviews()) {
                if (qobject_cast<platform::TableView*>(child) || qobject_cast<platform::CollectionView*>(child))
                    found.append(static_cast<platform::ScrollView*>(child));
            }
        }
        m_skeletons = found;
    }
    QList<platform::ScrollView*> views;
    for (const auto& view : *m_skeletons)
        if (view)
            views.append(view);
    return views;
}

void OVRINBaseViewControllerzqv::setSkeletons(const QList<platform::ScrollView*>& skeletons) {
    QList<QPointer<platform::ScrollView>> kept;
    for (platform::ScrollView* view : skeletons)
        kept.append(view);
    m_skeletons = kept;
}

void OVRINBaseViewControllerzqv::showSkeleton() {
    const QList<platform::ScrollView*> views = skeletons();
    if (views.isEmpty()) {
        ovrin_displayLoadingView(view());
        return;
    }
    for (platform::ScrollView* list : views)
        SkeletonPlaceholder::show(list);
}

void OVRINBaseViewControllerzqv::hiddenSkeleton() {
    ovrin_dismissLoadingView(viewIfLoaded());
    if (!m_skeletons)
        return;
    for (const auto& list : *m_skeletons)
        if (list)
            SkeletonPlaceholder::hide(list);
}

void OVRINBaseViewControllerzqv::ovrin_selectRootTabBarWithItemTag(int tag) {
    platform::TabBarController* tabs = tabBarController();
    platform::Window* window = tabs ? tabs->window() : nullptr;
    if (!tabs || !window || window->rootViewController().get() != tabs)
        return;
    tabs->selectItemWithTag(tag);
}
