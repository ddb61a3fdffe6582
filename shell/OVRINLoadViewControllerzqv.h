#pragma once

#include "platform/ui/controller/ViewController.h"

#include <QImage>
#include <QVariantMap>
#include <functional>

// The window's first root. Once its view is loaded, and while it is still the window's
// root, it hands over to the root tab bar at once, lays the advertisement cached at the
// previous launch over it, and fetches the "START" banner to cache for the next launch.
class OVRINLoadViewControllerzqv : public platform::ViewController {
    Q_OBJECT
public:
    using CompleteBlock = std::function<void(const QVariantMap& launchOptions)>;

    static std::shared_ptr<OVRINLoadViewControllerzqv> loadViewControllerWithLanuchOptions(const QVariantMap& options,
                                                                                       CompleteBlock block);

    QVariantMap launchOptions;
    CompleteBlock completeDidplayBlock;

    void ovrin_onLoadConfigFinshed();
    void ovrin_showMainTab();
    void ovrin_showAdPage();
    static void ovrin_requestLatestPage();

protected:
    void viewDidLoad() override;

private:
    // The advertisement's picture for this screen, read as the view loaded; null when the
    // picture decodes instead.
    QImage m_screenImage;
};
