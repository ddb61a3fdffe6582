#pragma once

#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "ui/popup/OVRINAlertActionzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QList>

// The cash-bonus alert: a title, a small disclosure button that opens and closes an
// explanation, and one button per action, side by side for two short titles, stacked
// otherwise. A button closes the alert and then runs its action. It is 70 points
// narrower than the screen's shorter side; the caller shows it.
class OVRINDrawRewardDeductAlertzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINDrawRewardDeductAlertzqv* viewWithTitle(const QString& title, const QString& content,
                                                        const QString& buttonTitle, QList<OVRINAlertActionzqv> actions);
    OVRINDrawRewardDeductAlertzqv(const QString& title, const QString& content, const QString& buttonTitle,
                                  QList<OVRINAlertActionzqv> actions);

    double widthAdaptePercent() const override;

    bool isOpen() const { return m_open; }
    double contentViewHeight() const { return m_contentViewHeight; }
    platform::Label* titleLabel() const { return m_titleL; }
    platform::Button* reasonButton() const { return m_reasonB; }
    platform::View* contentView() const { return m_contentView; }
    QList<platform::Button*> actionButtons() const { return m_buttons; }
    // Opens or closes the explanation.
    void toggleReason();

private:
    void ovrin_setupViews();
    // Stacks the buttons under the line, a hairline between two.
    void layoutButtons(const QList<platform::Button*>& buttons);
    void fitHeight();

    QString m_title;
    QString m_content;
    QString m_buttonTitle;
    QList<OVRINAlertActionzqv> m_actions;
    bool m_open = false;
    double m_contentViewHeight = 0;
    platform::Label* m_titleL = nullptr;
    platform::Button* m_reasonB = nullptr;
    platform::View* m_contentView = nullptr;
    platform::Label* m_contentL = nullptr;
    platform::View* m_line = nullptr;
    QList<platform::Button*> m_buttons;
};
