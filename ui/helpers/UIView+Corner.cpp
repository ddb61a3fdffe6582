#include "ui/helpers/UIView+Corner.h"

void setCorner(platform::View* view, double cornerRadius) {
    if (!view)
        return;
    view->setCornerRadius(cornerRadius);
    view->setClipsToBounds(true);
}

void makeBorder(platform::View* view, const QColor& borderColor, double borderWidth, double cornerRadius) {
    if (!view)
        return;
    view->setBorder(borderWidth, borderColor);
    setCorner(view, cornerRadius);
}
