#include "app/shell/OVRINShellPlaceholderViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"

OVRINShellPlaceholderViewControllerzqv::OVRINShellPlaceholderViewControllerzqv(const QString& title,
                                                                               const QString& className)
    : m_className(className) {
    setTitle(title);
    setObjectName(className);
}

void OVRINShellPlaceholderViewControllerzqv::viewDidLoad() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    m_label = new platform::Label(title());
    m_label->setObjectName(QStringLiteral("placeholderTitle"));
    m_label->setTextAlignment(Qt::AlignCenter);
    m_label->setTextColor(theme.subTitleColor);
    view()->addSubview(m_label);
}

void OVRINShellPlaceholderViewControllerzqv::viewDidLayoutSubviews() {
    if (m_label)
        m_label->setGeometry(0, 0, view()->width(), view()->height());
}
