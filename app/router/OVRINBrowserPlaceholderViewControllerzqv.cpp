#include "app/router/OVRINBrowserPlaceholderViewControllerzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Label.h"

#include <QUrl>

void OVRINBrowserPlaceholderViewControllerzqv::viewDidLoad() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    view()->setBackgroundColor(theme.backgroundColor);
    const QString host = QUrl(url).host();
    setTitle(!pageTitle.isEmpty() ? pageTitle : host);

    m_address = new platform::Label(url);
    m_address->setObjectName(QStringLiteral("browserAddress"));
    m_address->setNumberOfLines(0);
    m_address->setTextAlignment(Qt::AlignCenter);
    m_address->setTextColor(theme.subTitleColor);
    view()->addSubview(m_address);
}

void OVRINBrowserPlaceholderViewControllerzqv::viewDidLayoutSubviews() {
    if (!m_address)
        return;
    const QRect area = view()->bounds().marginsRemoved(safeAreaInsets()).adjusted(16, 0, -16, 0);
    const int height = m_address->heightForWidth(area.width());
    m_address->setGeometry(area.x(), area.y() + (area.height() - height) / 2, area.width(), height);
}
