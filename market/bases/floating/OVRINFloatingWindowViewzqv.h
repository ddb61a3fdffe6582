#pragma once

#include "market/bases/floating/OVRINFloatingWindowModelzqv.h"
#include "market/core/model/OVRINSymbolModelzqv.h"
#include "market/core/socket/OVRINQuotationWebSocketDelegate.h"
#include "platform/ui/view/View.h"

#include <QRectF>

namespace platform {
class Label;
class PanGestureRecognizer;
} // namespace platform

// One floating price window: a small square docked to the left or right screen edge,
// its corners towards the middle rounded, showing a symbol's code and latest bid on a
// badge coloured by rise or fall. It follows the market's ticks, opens (or re-opens) its
// symbol's page when tapped, and can be dragged: released over the delete target it goes,
// released elsewhere it snaps to the nearer edge. Main thread only.
class OVRINFloatingWindowViewzqv : public platform::View, public OVRINQuotationWebSocketDelegate {
    Q_OBJECT
public:
    explicit OVRINFloatingWindowViewzqv(OVRINFloatingWindowModelzqv::Ptr model, QWidget* parent = nullptr);

    QString symbolCode() const { return m_symbolCode; }
    OVRINFloatingWindowModelzqv::Ptr viewModel() const { return m_viewModel; }
    OVRINSymbolModelPtr symbolModel() const { return m_symbolModel; }
    platform::Label* contentL() const { return m_contentL; }
    // Where the window rests: its place when made, then where it last snapped.
    QRectF originFrame() const { return m_originFrame; }

    // Moves the window and its model to the frame.
    void setWindowFrame(const QRectF& frame);
    // Takes the model's price and reference price.
    void update(OVRINFloatingWindowModelzqv::Ptr model);
    void ovrin_handleData();

    void ovrin_socket_onReceivedLatestQuotation(const OVRINLatestQuotationModelzqv& quotation) override;
    void ovrin_onTapAction();
    void ovrin_handlePan(platform::PanGestureRecognizer& pan);

    // The corners facing the middle of the screen rounded (all four while dragged).
    void roundCornersBySide();

private:
    void ovrin_setupViews();
    void ovrin_setupGesture();

    QString m_symbolCode;
    OVRINFloatingWindowModelzqv::Ptr m_viewModel;
    OVRINSymbolModelPtr m_symbolModel;
    platform::Label* m_contentL = nullptr;
    QRectF m_originFrame;
};
