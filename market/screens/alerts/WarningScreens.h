#pragma once

#include "market/core/warnings/OVRINQuotationWarningModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"

#include <QObject>
#include <functional>

namespace platform {
class ViewController;
}
class OVRINQuotationWarningTipViewzqv;

// What the price-alert screens share.
namespace warning_screens {

// Asks whether notifications are denied and continues on the main thread with the
// answer, while the context lives.
void whenNotificationsKnown(QObject* context, std::function<void(bool denied)> next);
// Shows the tip bar (its viewHeight) when notifications are denied, else collapses it,
// sliding over the alerts' slide time.
void refreshTip(OVRINQuotationWarningTipViewzqv* tipView);
// Pushes the add or change screen for the symbol, animated.
void pushForm(platform::ViewController* from, const OVRINSymbolModelPtr& symbol,
              const OVRINQuotationWarningModelPtr& alert, bool isChange);
// The symbol of the market's category lists with that code, else a new one of that code.
OVRINSymbolModelPtr symbolWithCode(const QString& symbolCode);

} // namespace warning_screens
