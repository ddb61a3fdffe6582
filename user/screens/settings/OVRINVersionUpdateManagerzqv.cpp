/*
 * Fetches the version data, compares it with the installed version and shows an update dialog, a
 * toast or nothing. checkVersionUpdateOnController waits, sends the request and passes a good
 * reply to ovrin_showVersionAlert, which lets outcomeFor decide. A single flag gives the dialog
 * its two forms: forced, with only the update button, and optional, with a second button to close
 * it. The installed version can be overridden for the whole process, and the comparison then uses
 * the override.
 */
#include "user/screens/settings/OVRINVersionUpdateManagerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/network/OVRINCommonNetService.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/ExternalApps.h"
#include "platform/core/Log.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"
#include "user/screens/settings/SettingsPageMetrics.h"

#include <QPointer>
#include <chrono>

using namespace settings_page_metrics;

namespace {

// Returns a reference to a function-local static, created on first use, so the setter writes to
// the same string that the getter reads.
QString& installedOverride() {
    static QString version;
    return version;
}

} // namespace

// An empty override means none is set, so passing an empty string to setInstalledVersion brings
// back the app's own version.
QString OVRINVersionUpdateManagerzqv::installedVersion() {
    return installedOverride().isEmpty() ? ZQHDeviceInfo::appVersion() : installedOverride();
}

void OVRINVersionUpdateManagerzqv::setInstalledVersion(const QString& version) { installedOverride() = version; }

// The minimum is tested first and therefore wins. With minimum 1.3.0 and current 1.5.0, an
// installed 1.2.0 is older than both and gives Forced, while 1.4.0 gives Optional. An empty
// version field skips its test, so a reply with both empty gives None.
OVRINVersionUpdateManagerzqv::Outcome OVRINVersionUpdateManagerzqv::outcomeFor(const OVRINVersionModelzqv& model,
                                                                             const QString& installed) {
    if (!model.minVersion.isEmpty() && ovrin_compareOldVersion(installed, model.minVersion))
        return Outcome::Forced;
    if (!model.currentVersion.isEmpty() && ovrin_compareOldVersion(installed, model.currentVersion))
        return Outcome::Optional;
    return Outcome::None;
}

// The loading sign goes up at once and so covers the delay as well as the request.
void OVRINVersionUpdateManagerzqv::checkVersionUpdateOnController(platform::ViewController* controller, int delaySeconds,
                                                                 bool showLoading,
                                                                 const std::optional<QString>& noneUpdateToast) {
    if (!controller)
        return;
    if (showLoading)
        showHUDLoading(controller->view());
    // The page may be closed during the delay or while the request runs; the QPointer then reads
    // null and the reply is dropped.
    QPointer<platform::ViewController> page(controller);
    platform::MainQueue::after(std::chrono::seconds(delaySeconds), [page, noneUpdateToast] {
        OVRINCommonNetService::checkVersionUpdateWithModelClass(
            OVRINModelClass::of<OVRINVersionModelzqv>(), [page, noneUpdateToast](const OVRINResponseResultzqv& result) {
                if (!page)
                    return;
                // Called whether or not this check put up a loading sign, and before the result is
                // tested, so a failed reply takes it down too.
                dismissHUDLoading(page->view());
                // A failed reply, or one without a version model, ends without alert or toast,
                // even if a toast text was given.
                const auto* model = result.responseDataAs<OVRINVersionModelzqv>();
                if (result.isSuccess() && model)
                    ovrin_showVersionAlert(*model, page, noneUpdateToast);
            });
    });
}

void OVRINVersionUpdateManagerzqv::ovrin_showVersionAlert(const OVRINVersionModelzqv& model,
                                                          platform::ViewController* controller,
                                                          const std::optional<QString>& noneUpdateToast) {
    switch (outcomeFor(model, installedVersion())) {
    case Outcome::Forced:
        OVRINVersionAlertViewzqv::ovrin_showVersionUpdateAlert(controller, model, true, [] {});
        break;
    case Outcome::Optional:
        OVRINVersionAlertViewzqv::ovrin_showVersionUpdateAlert(controller, model, false, [] {});
        break;
    case Outcome::None:
        // The toast is optional: without a text, a check that finds nothing new stays silent.
        if (noneUpdateToast && controller)
            showHUDMessage(controller->view(), *noneUpdateToast);
        break;
    }
}

// The width has to be settled here, because ovrin_setupViews reads width() to wrap the info text.
OVRINVersionAlertViewzqv::OVRINVersionAlertViewzqv() { adaptWidth(); }

// The model must be stored before ovrin_setupViews, which takes the title and info text from it,
// and the flag is kept for the later button handling. Showing comes last, when the content is
// complete.
OVRINVersionAlertViewzqv* OVRINVersionAlertViewzqv::ovrin_showVersionUpdateAlert(platform::ViewController* parent,
                                                                               const OVRINVersionModelzqv& model,
                                                                               bool disableClose,
                                                                               std::function<void()> dismissBlock) {
    auto* alert = new OVRINVersionAlertViewzqv;
    alert->m_disableClose = disableClose;
    alert->m_versionModel = model;
    alert->setOnDismissBlock(std::move(dismissBlock));
    alert->ovrin_setupViews(disableClose);
    alert->showAlertViewStyleOnParentController(parent);
    return alert;
}

void OVRINVersionAlertViewzqv::ovrin_setupViews(bool disableClose) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("versionAlert"));
    setBackgroundColor(Qt::white);
    setCornerRadius(kVersionCorner);
    setClipsToBounds(true);
    // Holds for both forms: a tap beside the dialog does not close it, so closing goes through the
    // buttons alone.
    setBackgoundTapDismissEnable(false);

    auto* image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_version_update")));
    auto* title = new platform::Label(QStringLiteral("Version V%1").arg(m_versionModel.currentVersion));
    title->setObjectName(QStringLiteral("versionTitle"));
    title->setFont(platform::Fonts::bold(kVersionTitleFont));
    title->setTextColor(theme.titleColor);
    title->setNumberOfLines(0);
    auto* subtitle = new platform::Label(NSLocalizedString(QStringLiteral("Version_Update_Description")));
    subtitle->setFont(platform::Fonts::system(kVersionSubtitleFont, platform::FontWeight::Semibold));
    subtitle->setTextColor(theme.titleColor);
    auto* content = new platform::Label(m_versionModel.info);
    content->setObjectName(QStringLiteral("versionInfo"));
    content->setFont(platform::Fonts::system(kVersionContentFont));
    content->setTextColor(theme.subTitleColor);
    content->setNumberOfLines(0);
    content->setPreferredMaxLayoutWidth(width() - 2 * kVersionSide);
    m_updateButton = blackNormalStyle(NSLocalizedString(QStringLiteral("Version_UpdateImmediately")));
    m_updateButton->setObjectName(QStringLiteral("updateButton"));
    m_updateButton->setFont(platform::Fonts::system(kVersionSubtitleFont, platform::FontWeight::Medium));
    addEvents(m_updateButton, platform::ControlEvent::TouchUpInside, [this](platform::Button*) { ovrin_updateAction(); });
    for (QWidget* view : {static_cast<QWidget*>(image), static_cast<QWidget*>(title), static_cast<QWidget*>(subtitle),
                          static_cast<QWidget*>(content), static_cast<QWidget*>(m_updateButton)})
        ovrin_add(this, view);

    ovrin_makeLayouts(image, [this](platform::ConstraintMaker& make) {
        make.top().right().equalTo(this);
        make.size().equalTo(QSize(kVersionImageWidth, kVersionImageHeight));
    });
    ovrin_makeLayouts(title, [this, image](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kVersionSide);
        make.centerY().equalTo(image);
        // An upper bound rather than a fixed edge: a short title keeps its natural width, a long
        // one wraps before the margin.
        make.right().lessThanOrEqualTo(this).offset(-kVersionSide);
    });
    ovrin_makeLayouts(subtitle, [this, image](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kVersionSide);
        make.top().equalTo(platform::anchors(image).bottom).offset(kVersionSubtitleGap);
        make.right().lessThanOrEqualTo(this).offset(-kVersionSide);
    });
    ovrin_makeLayouts(content, [this, subtitle](platform::ConstraintMaker& make) {
        make.left().equalTo(this).offset(kVersionSide);
        make.right().equalTo(this).offset(-kVersionSide);
        make.top().equalTo(platform::anchors(subtitle).bottom).offset(kVersionContentGap);
    });
    ovrin_makeLayouts(m_updateButton, [this, content, disableClose](platform::ConstraintMaker& make) {
        make.size().equalTo(QSize(kVersionButtonWidth, kVersionButtonHeight));
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(content).bottom).offset(kVersionButtonGap);
        // The lowest view ties the dialog's bottom edge and so gives it its height. In the forced
        // form that is this button; in the optional form the later button below takes over, and
        // tying both would conflict.
        if (disableClose)
            make.bottom().equalTo(this).offset(-kVersionBottom);
    });
    // The forced form ends here and never gets a later button.
    if (disableClose)
        return;
    m_laterButton = createButtonWithText(NSLocalizedString(QStringLiteral("First_Deposit_Later")), theme.titleColor,
                                         platform::Fonts::system(kVersionSubtitleFont),
                                         [this](platform::Button*) { ovrin_onCloseAction(); });
    m_laterButton->setObjectName(QStringLiteral("laterButton"));
    ovrin_add(this, m_laterButton);
    ovrin_makeLayouts(m_laterButton, [this](platform::ConstraintMaker& make) {
        make.height().equalTo(kVersionLaterHeight);
        make.centerX().equalTo(this);
        make.top().equalTo(platform::anchors(m_updateButton).bottom).offset(kVersionLaterGap);
        make.bottom().equalTo(this).offset(-kVersionBottom);
    });
}

// The dialog closes only in the optional form; the forced one stays up, also after the address was
// opened, so a user who comes back without updating still meets it. With an empty address the
// optional form just closes.
void OVRINVersionAlertViewzqv::ovrin_updateAction() {
    const QUrl url(m_versionModel.url);
    if (m_versionModel.url.isEmpty()) {
        if (!m_disableClose)
            doDismissAlertAndSheetView();
        return;
    }
    // Only a secure web address leaves the app; anything else the server sends is refused.
    if (url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        platform::Log::info(QStringLiteral("version"), QStringLiteral("refused an update address that is not https"));
        return;
    }
    platform::ExternalApps::shared().openURL(url);
    if (!m_disableClose)
        doDismissAlertAndSheetView();
}

void OVRINVersionAlertViewzqv::ovrin_onCloseAction() { doDismissAlertAndSheetView(); }
