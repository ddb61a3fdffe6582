#pragma once

// What the UI kit asks of the layers above it, which the app installs at start-up: the
// router, the live customer chat, the login page, the two share pages and the quick order
// entry. Until installed, links are refused (logged, answered false), the chat and the
// order entry are only logged and no page is made.

#include "foundation/util/OrderSide.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QImage>
#include <QString>
#include <QVariantMap>
#include <functional>

struct KitHooks {
    // Opens a router link from the controller (none: the top screen) with the parameters
    // as its query; true when a route was found.
    std::function<bool(const QString& url, platform::ViewController* from, const QVariantMap& parms)> openURL;
    // Presents the live customer chat started with the customer-service entry's info.
    std::function<void(const QString& info)> showLiveChat;
    // A new login page that runs the callback when it is destroyed (after it was closed).
    std::function<platform::ViewController::Ptr(std::function<void()> deallocBlock)> makeLoginController;

    // A new link-share page (title, picture or a null image, link) that runs the callback
    // after the user has shared.
    std::function<platform::ViewController::Ptr(const QString& title, const QImage& image, const QString& link,
                                                 std::function<void()> completion)>
        makeShareLinkController;
    // A new snapshot-share page for a picture of the view, its save button this many points
    // from the right edge.
    std::function<platform::ViewController::Ptr(platform::View* snapView, double saveButtonRightMargin)>
        makeShareSnapController;
    // Starts an order on the symbol on that side; empty take-profit or stop-loss
    // texts mean none; version names the page that asks.
    std::function<void(const QString& symbolCode, OrderSide side, const QString& lots, const QString& takeProfit,
                       const QString& stopLoss, bool pending, const QString& version)>
        quickTranscation;

    static KitHooks& shared();

    static bool openURLString(const QString& url, platform::ViewController* from, const QVariantMap& parms = {});
    static void presentLiveChat(const QString& info);
    static platform::ViewController::Ptr loginController(std::function<void()> deallocBlock);
    static platform::ViewController::Ptr shareLinkController(const QString& title, const QImage& image,
                                                             const QString& link, std::function<void()> completion);
    static platform::ViewController::Ptr shareSnapController(platform::View* snapView, double saveButtonRightMargin);
    static void startQuickTranscation(const QString& symbolCode, OrderSide side, const QString& lots,
                                      const QString& takeProfit, const QString& stopLoss, bool pending,
                                      const QString& version);
};
