#pragma once

#include "platform/ui/view/View.h"

#include <QList>
#include <QString>
#include <functional>

class QAbstractButton;
class QLabel;

namespace platform {

class TextField;

// The stock pop-up: a rounded white box with a title, a message and its buttons (two
// side by side, one or three and more stacked), shown through an
// AlertPresentationController. A button dismisses the presenter first and runs its
// handler once the pop-up has gone.
class AlertView : public View {
    Q_OBJECT
public:
    enum class ActionStyle { Default, Cancel, Destructive };

    AlertView(const QString& title, const QString& message, QWidget* parent = nullptr);

    void addAction(const QString& title, ActionStyle style, std::function<void()> handler = {});
    // A one-line field below the message, as the stock prompt has; one at most (a second
    // call answers the same field).
    TextField* addTextField();
    TextField* textField() const { return m_textField; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QList<QAbstractButton*> buttons() const { return m_buttons; }
    // Taps the first Cancel-style button, as the phone's back does; false when there is none.
    bool tapCancel();

    // Width when the frame gives none.
    static constexpr int kDefaultWidth = 270;

    QSize sizeThatFits(const QSize& size) const override;
    QSize intrinsicContentSize() const override;

protected:
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }

private:
    struct Metrics {
        int textHeight = 0;    // padding, title, message
        int buttonsTop = 0;
        int total = 0;
        bool stacked = false;
    };
    Metrics metricsFor(int width) const;
    void tapped(int index);

    QString m_title;
    QString m_message;
    QLabel* m_titleLabel = nullptr;
    QLabel* m_messageLabel = nullptr;
    TextField* m_textField = nullptr;
    QList<QAbstractButton*> m_buttons;
    QList<ActionStyle> m_styles;
    QList<std::function<void()>> m_handlers;
};

} // namespace platform
