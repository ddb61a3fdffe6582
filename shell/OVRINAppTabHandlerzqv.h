#pragma once

#include "services/router/QZRRouterOpenInterceptor.h"
#include "ui/base/OVRINSubTabPage.h"

#include <QString>

// Handler of the "/app/main" route: brings the user to a tab of the root tab bar ("tab"),
// then to a sub-tab or panel of the page shown there ("type").
class OVRINAppTabHandlerzqv : public QZRRouterOpenInterceptor {
public:
    bool ovrin_checkHasValidAccessBeforeOpenWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;
    void ovrin_customePageOpenHandleWithURL(const QUrl& url, const OVRINRouterItemzqv& item) override;

    // The tab item tag of a "tab" value; the Markets tag for anything unlisted.
    static int tagForTab(const QString& tab);
    // The sub-tab index of a "type" value for a page class, or -1 when the page has no
    // such sub-tab. For the markets page "share" gives 0 (its share panel).
    static int subTabIndex(const QString& pageClass, const QString& type);
};
