#pragma once

// The card of one tradable symbol in a live room's market list: the code, the live bid
// and ask with their captions, the spread in ticks and the pending, buy and sell buttons.
// It loads the symbol's latest price when given the symbol and then follows the market
// socket's ticks of that symbol; a button tap hands its index to the owner.

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "ui/list/OVRINBaseCollectionViewCellzqv.h"

#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform
class OVRINLabelzqv;
class OVRINTTitleValueViewzqv;

// What a button of the card asks for.
enum class LivingQuoteAction : unsigned { Pending = 0, Buy = 1, Sell = 2 };

class OVRINLivingQuotationCollectionViewCellzqv : public OVRINBaseCollectionViewCellzqv,
                                                  public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    explicit OVRINLivingQuotationCollectionViewCellzqv(QWidget* parent = nullptr);

    // The screen's shorter side less 30, by 125.
    static QSize itemSize();

    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }
    // Shows the code at once and asks for the symbol's latest price.
    void setSymbolModel(const OVRINSymbolModelPtr& symbol);
    std::function<void(LivingQuoteAction action)> actionBlock;

    // The latest price of the symbol alone; the block runs after the reply was handled.
    void ovrin_getMTLatestPriceOnCompletionBlock(std::function<void()> block = {});
    // Prices and spread into the views.
    void ovrin_handle();
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    // Opens order entry for the symbol: buy or sell at market, or a pending buy, 0.01 lots.
    static void startOrder(const QString& symbolCode, LivingQuoteAction action);

    platform::Label* symbolLabel() const { return m_symbolL; }
    OVRINTTitleValueViewzqv* bidView() const { return m_bidView; }
    OVRINTTitleValueViewzqv* askView() const { return m_askView; }
    OVRINLabelzqv* spreadLabel() const { return m_spreadL; }
    platform::Button* pendingButton() const { return m_pendingB; }
    platform::Button* buyButton() const { return m_buyB; }
    platform::Button* sellButton() const { return m_sellB; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    platform::Button* actionButton(const QString& titleKey, const QColor& colour, LivingQuoteAction action);

    OVRINSymbolModelPtr m_symbolModel;
    platform::View* m_container = nullptr;
    platform::Label* m_symbolL = nullptr;
    OVRINTTitleValueViewzqv* m_bidView = nullptr;
    OVRINTTitleValueViewzqv* m_askView = nullptr;
    OVRINLabelzqv* m_spreadL = nullptr;
    platform::View* m_separator = nullptr;
    platform::Button* m_pendingB = nullptr;
    platform::Button* m_buyB = nullptr;
    platform::Button* m_sellB = nullptr;
};
