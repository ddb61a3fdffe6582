#include "trade/screens/position/TradeRowGestures.h"

#include "market/core/util/OVRINQuotationUtilzqv.h"
#include "ui/helpers/UIGestureRecognizer+Extension.h"
#include "ui/helpers/UIView+Common.h"

void ovrin_addTradeRowGestures(QWidget* pressArea, const QList<QWidget*>& openers,
                               std::function<std::optional<TradeRowSymbol>()> current) {
    ovrin_addLongPressToShowQuickTranscationWithBlock(pressArea, [current]() -> std::optional<OVRINSymbolSideModelzqv> {
        const std::optional<TradeRowSymbol> row = current();
        if (!row)
            return std::nullopt;
        return OVRINSymbolSideModelzqv::modelWithSymbol(row->code, order_side::fromText(row->direction));
    });
    const auto openSymbol = [current] {
        if (const std::optional<TradeRowSymbol> row = current())
            OVRINQuotationUtilzqv::ovrin_pushQuotationDetailWithParams(
                {{QStringLiteral("symbolCode"), row->code}, {QStringLiteral("desc"), row->desc}});
    };
    for (QWidget* opener : openers)
        ::addAction(opener, openSymbol);
}
