#pragma once

#include <QList>
#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

// The symbol a trading row (a position or a pending order) shows: its code, description
// and direction ("BUY" or "SELL").
struct TradeRowSymbol {
    QString code;
    QString desc;
    QString direction;
};

// A long press on pressArea trades the row's symbol on the row's side; a tap on any of
// openers opens the symbol's page. `current` answers the row's symbol, none while the row
// shows none.
void ovrin_addTradeRowGestures(QWidget* pressArea, const QList<QWidget*>& openers,
                               std::function<std::optional<TradeRowSymbol>()> current);
