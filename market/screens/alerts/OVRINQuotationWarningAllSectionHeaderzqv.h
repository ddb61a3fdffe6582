#pragma once

#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"

#include <functional>

namespace platform {
class Button;
class GestureRecognizer;
class Label;
}

// The header of one symbol's group in the all-alerts list: the symbol and its live bid
// and ask, each in the colour of its last move (none shown while a price is missing). It
// follows the market socket from its creation to its end, off screen in the reuse pool
// too, and redraws only on a tick of its own symbol.
class OVRINQuotationWarningAllSectionHeaderzqv : public OVRINBaseTableViewHeaderFooterViewzqv,
                                                 public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    explicit OVRINQuotationWarningAllSectionHeaderzqv(const QString& reuseIdentifier = QString());
    ~OVRINQuotationWarningAllSectionHeaderzqv() override;
    static constexpr double viewHeight() { return 38; }

    OVRINSymbolModelPtr model() const { return m_model; }
    void setModel(const OVRINSymbolModelPtr& model);
    std::function<void()> tapBlock;

    platform::Label* symbolL() const { return m_symbolL; }
    platform::Label* priceL() const { return m_priceL; }

    void ovrin_handlePrice();
    void ovrin_tapAction();
    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;

protected:
    void ovrin_setupViews() override;
    // Where the symbol label starts.
    virtual double symbolLeft() const;

private:
    OVRINSymbolModelPtr m_model;
    platform::Label* m_symbolL = nullptr;
    platform::Label* m_priceL = nullptr;
};

// The group header in edit mode: a mark before the symbol; a tap flips it, which
// chooses or clears the whole group.
class OVRINQuotationWarningAllEditSectionHeaderzqv : public OVRINQuotationWarningAllSectionHeaderzqv {
    Q_OBJECT
public:
    using OVRINQuotationWarningAllSectionHeaderzqv::OVRINQuotationWarningAllSectionHeaderzqv;

    bool selectFlag() const { return m_selectFlag; }
    // Sets the flag and the mark without reporting.
    void setSelectFlag(bool selected);
    std::function<void(bool selected)> block;
    platform::Button* selectedB() const { return m_selectedB; }

    using OVRINQuotationWarningAllSectionHeaderzqv::ovrin_tapAction;
    // The edit tap (the recognizer that fired, none from code): flips the mark and reports.
    void ovrin_tapAction(const platform::GestureRecognizer* gesture);

protected:
    void ovrin_setupViews() override;
    double symbolLeft() const override;

private:
    bool m_selectFlag = false;
    platform::Button* m_selectedB = nullptr;
};
