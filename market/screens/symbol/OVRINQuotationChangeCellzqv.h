#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

// One symbol row of the symbol switcher: a watch star, the code, the live bid coloured
// by its last move and the day change. The row follows the ticks of its symbol for as
// long as it lives, writing them into the shared symbol model.
class OVRINQuotationChangeCellzqv : public OVRINBaseTableViewCellzqv, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    ~OVRINQuotationChangeCellzqv() override;

    static int rowHeight();

    // Fills the row; none changes nothing.
    void setModel(const OVRINSymbolModelPtr& model);
    const OVRINSymbolModelPtr& model() const { return m_model; }
    // The marked row (the symbol the host shows) takes the light background.
    void setSelectFlag(bool selectFlag);
    bool selectFlag() const { return m_selectFlag; }
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

    platform::Button* watchButton() const { return m_watchButton; }
    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Label* priceLabel() const { return m_priceLabel; }
    platform::Label* chgLabel() const { return m_chgLabel; }

protected:
    void ovrin_onInitViews() override;
    void layoutSubviews() override;

private:
    void watchTapped();

    OVRINSymbolModelPtr m_model;
    bool m_selectFlag = false;
    platform::Button* m_watchButton = nullptr;
    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_priceLabel = nullptr;
    platform::Label* m_chgLabel = nullptr;
};
