#include "market/core/model/OVRINSymbolModelzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/DecimalOperations.h"
#include "foundation/util/NSString+Decimal.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "market/core/model/DecimalCompare.h"
#include "market/core/model/MarketStyle.h"
#include "market/core/quotesettings/OVRINQuotationSettingManagerzqv.h"
#include "platform/ui/view/Font.h"

#include <cstring>

namespace {

// The rise type after a price moves from `before` to `after`.
qint64 riseTypeAfterMove(const QString& before, const QString& after, qint64 current) {
    if (before.isEmpty() || after.isEmpty())
        return 0;
    const int order = market::compareDecimals(after, before);
    if (order > 0)
        return 1;
    if (order < 0)
        return 2;
    return current;
}

// Stores a new price in texts of the symbol's own: written over the field's characters when
// nobody else holds them and the length stays (a price that moved), else copied. The
// sender's text, which the market socket reads every tick into again, is then left to the
// sender alone and never needs new storage.
void storePrice(QString& field, const QString& price) {
    const qsizetype size = price.size();
    if (size == 0) {
        field = price;
    } else if (size == field.size() && field.isDetached()) {
        QChar* to = field.data();
        const QChar* from = price.constData();
        if (size >= 4 && size <= 8) {
            // Most prices: the first four characters and the last four (overlapping below
            // eight), each moved as one word.
            quint64 front, back;
            std::memcpy(&front, from, sizeof front);
            std::memcpy(&back, from + size - 4, sizeof back);
            std::memcpy(static_cast<void*>(to), &front, sizeof front);
            std::memcpy(static_cast<void*>(to + size - 4), &back, sizeof back);
        } else {
            std::memcpy(to, from, size_t(size) * sizeof(QChar));
        }
    } else {
        field = QString(price.constData(), size);
    }
}

QColor priceColor(qint64 riseType) {
    if (OVRINQuotationSettingManagerzqv::shared().showColor)
        return Qt::white;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    if (riseType == 1)
        return theme.increasePriceColor;
    if (riseType == 2)
        return theme.decreasePriceColor;
    return OVRINThemeManagerzqv::sharedManager().market.unmovedPrice;
}

std::optional<platform::AttributedString> attributedPrice(const QString& price, qint64 riseType) {
    using namespace market_style;
    if (price.isEmpty())
        return std::nullopt;
    platform::TextAttributes base;
    base.withFont(platform::Fonts::bold(kPriceFont)).withColor(priceColor(riseType));
    platform::AttributedString text(price, base);
    const int length = text.length();
    const int point = int(price.indexOf(u'.'));
    const int decimals = point < 0 ? 0 : length - point - 1;
    platform::TextAttributes large;
    large.withFont(platform::Fonts::bold(kPriceLargeFont));
    if (decimals < 3) {
        if (decimals > 0)
            text.addAttributes(large, length - decimals, decimals);
        return text;
    }
    text.addAttributes(large, length - 3, 2);
    platform::TextAttributes small;
    small.withFont(platform::Fonts::bold(kPriceSmallFont));
    small.baselineOffset = kPriceSmallLift;
    text.addAttributes(small, length - 1, 1);
    return text;
}

} // namespace

void OVRINSymbolModelzqv::didReadJson(const QJsonObject& object) {
    if (desc.isNull())
        platform::readJsonValue(desc, object.value(QStringLiteral("description")));
}

void OVRINSymbolModelzqv::syncAsk(const QString& newAsk, const QString& newBid, bool open) {
    if (!newBid.isEmpty()) {
        if (u_max.isEmpty() || market::compareDecimals(newBid, u_max) > 0)
            storePrice(u_max, newBid);
        if (u_min.isEmpty() || market::compareDecimals(newBid, u_min) < 0)
            storePrice(u_min, newBid);
    }
    tradeOpen = open;
    askRiseType = riseTypeAfterMove(ask, newAsk, askRiseType);
    bidRiseType = riseTypeAfterMove(bid, newBid, bidRiseType);
    storePrice(ask, newAsk);
    storePrice(bid, newBid);
    m_askAttr.built = false;
    m_bidAttr.built = false;
}

void OVRINSymbolModelzqv::syncAsk(const QString& newAsk, const QString& newBid) { syncAsk(newAsk, newBid, tradeOpen); }

void OVRINSymbolModelzqv::syncSymbol(const OVRINSymbolModelzqv& other) {
    if (other.symbolCode != symbolCode)
        return;
    desc = other.desc;
    ask = other.ask;
    askRiseType = other.askRiseType;
    bid = other.bid;
    bidRiseType = other.bidRiseType;
    m_askAttr = other.m_askAttr;
    m_bidAttr = other.m_bidAttr;
}

QString OVRINSymbolModelzqv::u_spread() const {
    if (tickSize.isEmpty())
        return QStringLiteral("");
    QString difference = decimal::subtract(ask, bid);
    if (difference.startsWith(u'-'))
        difference.remove(0, 1);
    return decimal::divide(difference, tickSize);
}

QString OVRINSymbolModelzqv::u_amplitude() const {
    // Without a previous close, or without a price yet, there is no change to show (a
    // missing price is no fall of 100%).
    if (market::isZeroOrEmptyDecimal(yc) || market::isZeroOrEmptyDecimal(bid))
        return QStringLiteral("");
    const QString change = decimal::subtract(bid, yc, priceScale);
    const QString ratio = decimal::divide(change, yc, 4, DecimalNumber::Up, QString());
    // Percentages always show two decimals.
    return decimal::multiply(ratio, QStringLiteral("100"), 2) + u'%';
}

std::optional<platform::AttributedString> OVRINSymbolModelzqv::askAttr() const {
    if (!m_askAttr.built)
        m_askAttr = {true, attributedPrice(ask, askRiseType)};
    return m_askAttr.text;
}

std::optional<platform::AttributedString> OVRINSymbolModelzqv::bidAttr() const {
    if (!m_bidAttr.built)
        m_bidAttr = {true, attributedPrice(bid, bidRiseType)};
    return m_bidAttr.text;
}
