#include "ui/state/UIView+PageLoad.h"

#include "platform/ui/view/View.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/state/OVRINPageLoadViewzqv.h"

OVRINPageLoadViewzqv* ovrin_attachedPageLoadView(const QWidget* host) {
    if (!host)
        return nullptr;
    return host->findChild<OVRINPageLoadViewzqv*>(QString(), Qt::FindDirectChildrenOnly);
}

OVRINPageLoadViewzqv* t_pageLoadView(QWidget* host) {
    if (!host)
        return nullptr;
    if (OVRINPageLoadViewzqv* attached = ovrin_attachedPageLoadView(host))
        return attached;
    OVRINPageLoadViewzqv* overlay = OVRINPageLoadViewzqv::ovrin_defaultPageLoadView();
    overlay->setHidden(true);
    overlay->setParent(host);
    return overlay;
}

void ovrin_displayPageLoading(QWidget* host, const OVRINPageLoadConfigzqv::Ptr& config) {
    ovrin_displayPageLoading(host, config, {});
}

void ovrin_displayPageLoading(QWidget* host, const OVRINPageLoadConfigzqv::Ptr& config,
                              const std::function<void(OVRINPageLoadViewzqv*)>& callback) {
    OVRINPageLoadViewzqv* overlay = t_pageLoadView(host);
    if (!overlay)
        return;
    const auto* view = qobject_cast<const platform::View*>(host);
    overlay->setBackgroundColor(view ? ovrin_background(view) : QColor(Qt::transparent));
    overlay->showLoadConfig(config, host);
    if (callback)
        callback(overlay);
}

void ovrin_displayLoadingView(QWidget* host) {
    ovrin_displayPageLoading(host, OVRINPageLoadConfigzqv::loadingConfig());
}

void ovrin_dismissLoadingView(QWidget* host) {
    OVRINPageLoadViewzqv* overlay = ovrin_attachedPageLoadView(host);
    if (!overlay)
        return;
    overlay->dismiss();
    overlay->deleteLater();
}
