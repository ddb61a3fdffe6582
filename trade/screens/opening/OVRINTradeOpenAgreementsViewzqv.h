#pragma once

#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>
#include <QPair>
#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// The agreements card: the eight trading documents (a tap closes the card and hands the
// document's address to the item block), Cancel, and Accept, which remembers on this
// device that the user accepted, closes the card and runs the accept block.
class OVRINTradeOpenAgreementsViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    explicit OVRINTradeOpenAgreementsViewzqv(QWidget* parent = nullptr);

    // Whether the card is still to be shown on this device (not accepted yet).
    static bool ovrin_shouldShowAgreementView();
    // Shows a card (whether or not it was accepted before) and answers it.
    static OVRINTradeOpenAgreementsViewzqv* ovrin_showOpenAgreementOnController(platform::ViewController* controller,
                                                                               std::function<void(const QString&)> onClickItem,
                                                                               std::function<void()> onCompletion);

    double widthAdaptePercent() const override;
    static constexpr double rowHeight() { return 30; }

    std::function<void()> onAcceptBlock;
    std::function<void(const QString& address)> onItemClickBlock;
    const QList<QPair<QString, QString>>& dataSourceArray() const { return m_dataSourceArray; }
    QList<platform::Button*> documentRows() const { return m_rows; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* acceptButton() const { return m_acceptButton; }

    void ovrin_onCancelButtonAction();
    void ovrin_onAcceptButtonAction();

private:
    void setupView();

    QList<QPair<QString, QString>> m_dataSourceArray;
    QList<platform::Button*> m_rows;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_acceptButton = nullptr;
};
