#pragma once

// The symbol switcher as other areas' screens open it by name ("OVRINRoomQuotationChangeViewzqv",
// a platform::View of the type registry): no symbol marked, portrait, along the right
// edge, the watch list shown, and a chosen symbol opens its page. Showing the view
// (QWidget::show) opens the panel; the panel hides itself when it closes.

#include "market/screens/symbol/OVRINQuotationChangeViewzqv.h"

class OVRINRoomQuotationChangeViewzqv : public OVRINQuotationChangeViewzqv {
    Q_OBJECT
public:
    static inline const QString kRegisteredName = QStringLiteral("OVRINRoomQuotationChangeViewzqv");

    OVRINRoomQuotationChangeViewzqv();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool m_opening = false;
};
