#include "ui/base/UIViewController+FloatingWindow.h"

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/view/View.h"

#include <QVariant>

namespace {
const char* const kApearFrame = "qzr_apearFrame";
}

void setQzr_apearFrame(platform::ViewController* controller, const QRectF& frame) {
    if (controller)
        controller->setProperty(kApearFrame, frame);
}

QRectF qzr_apearFrame(const platform::ViewController* controller) {
    return controller ? controller->property(kApearFrame).toRectF() : QRectF();
}
