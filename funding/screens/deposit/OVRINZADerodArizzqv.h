#pragma once

#include "platform/ui/view/View.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// A small alert card: a title and a message over a row of action buttons, the cancel-style
// ones first. It closes nothing itself; whoever hosts it removes it. Its height follows
// its content at the width it is given.
class OVRINZADerodArizzqv : public platform::View {
    Q_OBJECT
public:
    enum class ActionStyle { Default, Cancel };

    OVRINZADerodArizzqv(const QString& title, const QString& message, QWidget* parent = nullptr);

    void addAction(const QString& title, ActionStyle style, std::function<void()> handler);
    void setButtonFont(const QFont& font) { m_buttonFont = font; }
    void setButtonHeight(int height) { m_buttonHeight = height; }
    void setCancelButtonBackground(const QColor& color) { m_cancelBackground = color; }
    void setDefaultButtonBackground(const QColor& color) { m_defaultBackground = color; }

    platform::Label* messageLabel() const { return m_messageLabel; }
    QList<platform::Button*> buttons() const { return m_buttons; }
    // The height the card needs at the width.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

protected:
    void layoutSubviews() override;

private:
    struct Action {
        QString title;
        ActionStyle style;
        std::function<void()> handler;
    };
    void rebuildButtons();

    platform::Label* m_titleLabel = nullptr;
    platform::Label* m_messageLabel = nullptr;
    QList<Action> m_actions;
    QList<platform::Button*> m_buttons;
    QFont m_buttonFont;
    int m_buttonHeight = 36;
    QColor m_cancelBackground;
    QColor m_defaultBackground;
};
