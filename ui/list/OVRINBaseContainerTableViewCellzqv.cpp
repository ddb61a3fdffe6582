#include "ui/list/OVRINBaseContainerTableViewCellzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIView+ZOZezu.h"
#include "platform/core/DeviceProfile.h"
#include "ui/helpers/UIView+Common.h"

#include <algorithm>

void OVRINBaseContainerTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseTableViewCellzqv::ovrin_onInitViews();
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(contentView(), theme.backgroundColor);
    const QSizeF screen = platform::DeviceProfile::current().screenSize;
    const double width = std::min(screen.width(), screen.height()) - 24;
    container = new platform::View;
    container->setGeometry(12, 0, int(width), int(rowHeight()));
    setOvrin_background(container, theme.backgroundColor);
    ovrin_add(this, container);
}

void OVRINBaseContainerTableViewCellzqv::setRectCorner(unsigned corners) {
    m_rectCorner = corners;
    ovrin_build();
    qj_addRoundedCorners(container, platform::Corner(corners & 15u), QSizeF(6, 6));
}
