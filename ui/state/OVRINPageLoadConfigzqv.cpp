#include "ui/state/OVRINPageLoadConfigzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"

namespace {

platform::AttributedString themedText(const QString& key) {
    platform::TextAttributes attributes;
    attributes.foregroundColor = OVRINThemeManagerzqv::sharedManager().titleColor;
    return platform::AttributedString(NSLocalizedString(key), attributes);
}

OVRINPageLoadConfigzqv::Ptr preset(const QString& textKey, const QString& image, const QString& buttonKey,
                                   OVRINPageLoadConfigzqv::Action callback) {
    return OVRINPageLoadConfigzqv::config(false, themedText(textKey), image,
                                          buttonKey.isEmpty() ? QString() : NSLocalizedString(buttonKey),
                                          std::move(callback));
}

} // namespace

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::config(bool isLoading,
                                                           const std::optional<platform::AttributedString>& titleAttr,
                                                           const QString& imageName, const QString& buttonTitle,
                                                           Action buttonAction) {
    auto config = std::make_shared<OVRINPageLoadConfigzqv>();
    config->isLoading = isLoading;
    config->titleAttr = titleAttr;
    config->imageName = imageName;
    config->buttonTitle = buttonTitle;
    config->buttonActionBlock = std::move(buttonAction);
    return config;
}

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::loadingConfig() {
    return config(true, themedText(QStringLiteral("Load_Loading")), QString(), QString(), {});
}

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::emptyConfig(Action callback) {
    return preset(QStringLiteral("Load_Tip_Empty"), QStringLiteral("qzr_load_nodata"), QString(), std::move(callback));
}

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::failedConfig(Action callback) {
    return preset(QStringLiteral("Load_Tip_Failed"), QStringLiteral("qzr_load_nosignal"),
                  QStringLiteral("Load_Btn_Retry"), std::move(callback));
}

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::netErrorConfig(Action callback) {
    return preset(QStringLiteral("Load_Tip_NetError"), QStringLiteral("qzr_load_nosignal"),
                  QStringLiteral("Load_Btn_Retry"), std::move(callback));
}

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::noMessageConfig(Action callback) {
    return preset(QStringLiteral("Load_Tip_Empty"), QStringLiteral("qzr_load_message_nodata"), QString(),
                  std::move(callback));
}

OVRINPageLoadConfigzqv::Ptr OVRINPageLoadConfigzqv::ovrin_noPositionConfig(Action callback) {
    return preset(QStringLiteral("Load_Tip_Empty"), QStringLiteral("qzr_load_trade_nodata"), QString(),
                  std::move(callback));
}
