/*
 * Gives the price-alert screens their common steps: asking for the notification state, moving the
 * tip bar, opening the form and finding a symbol by code. refreshTip builds on
 * whenNotificationsKnown, which brings the worker thread's answer to the main thread.
 */
#include "market/screens/alerts/WarningScreens.h"

#include "market/screens/alerts/OVRINQuotationWarningAddViewControllerzqv.h"
#include "market/screens/alerts/OVRINQuotationWarningTipViewzqv.h"
#include "market/screens/alerts/WarningLayout.h"
#include "market/core/manager/OVRINQuotationManagerzqv.h"
#include "platform/core/MainQueue.h"
#include "platform/ui/controller/NavigationController.h"

#include <QPointer>

namespace warning_screens {

void whenNotificationsKnown(QObject* context, std::function<void(bool denied)> next) {
    QPointer<QObject> alive(context);
    OVRINQuotationWarningTipViewzqv::ovrin_getShouldShowWarningTip([alive, next = std::move(next)](bool denied) {
        // The context is checked after the hop to the main thread, right before next runs, because
        // it may go away while the answer is under way.
        platform::MainQueue::run([alive, next, denied] {
            if (alive && next)
                next(denied);
        });
    });
}

void refreshTip(OVRINQuotationWarningTipViewzqv* tipView) {
    whenNotificationsKnown(tipView, [tipView](bool denied) {
        // Starting from the current height lets a repeated call go on from where the bar stands;
        // an open bar that should stay open does not move.
        warning_layout::animateHeight(tipView, tipView->height(), denied ? tipView->viewHeight() : 0);
    });
}

void pushForm(platform::ViewController* from, const OVRINSymbolModelPtr& symbol,
              const OVRINQuotationWarningModelPtr& alert, bool isChange) {
    platform::NavigationController* navigation = from ? from->navigationController() : nullptr;
    if (!navigation)
        return;
    auto form = std::make_shared<OVRINQuotationWarningAddViewControllerzqv>();
    form->setModel(symbol);
    form->setWarningModel(alert);
    form->setIsChange(isChange);
    navigation->pushViewController(form, true);
}

OVRINSymbolModelPtr symbolWithCode(const QString& symbolCode) {
    for (const OVRINCategorySymbolModelzqv& category : OVRINQuotationManagerzqv::sharedInstance().categorySymbolList())
        for (const OVRINSymbolModelPtr& symbol : category.symbolList)
            if (symbol && symbol->symbolCode == symbolCode)
                return symbol;
    // A symbol made here carries just its code and is not added to the market's lists.
    auto symbol = std::make_shared<OVRINSymbolModelzqv>();
    symbol->symbolCode = symbolCode;
    return symbol;
}

} // namespace warning_screens
