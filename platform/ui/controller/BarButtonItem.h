#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

class QWidget;

namespace platform {

// One item of a navigation bar: a text or an image the bar draws as a button, or a
// custom view shown as it is. An item belongs to the navigation item it is set on.
class BarButtonItem : public QObject {
    Q_OBJECT
public:
    enum class SystemItem { Done, Cancel, Close, Add };

    BarButtonItem(const QString& title, std::function<void()> action = {});
    BarButtonItem(const QImage& image, std::function<void()> action = {});
    explicit BarButtonItem(QWidget* customView);
    explicit BarButtonItem(SystemItem item, std::function<void()> action = {});
    // An item without title, image or action, as a back item that shows only the arrow.
    BarButtonItem();
    ~BarButtonItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QImage image() const { return m_image; }
    void setImage(const QImage& image);
    // A custom view is shown instead of the title and image; it stays owned by the item.
    QWidget* customView() const { return m_customView; }
    void setCustomView(QWidget* view);
    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled);
    // Colour of the title and of template images; invalid uses the bar's tint.
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);
    // Bold title (a Done item).
    bool isProminent() const { return m_prominent; }
    void setProminent(bool prominent);
    void setAction(std::function<void()> action) { m_action = std::move(action); }
    void trigger();

    // The title look of every item that sets none of its own.
    static QFont defaultTitleFont();
    static void setDefaultTitleFont(const QFont& font);
    static QColor defaultTitleColor();
    static void setDefaultTitleColor(const QColor& color);

signals:
    void changed();

private:
    QString m_title;
    QImage m_image;
    QPointer<QWidget> m_customView;
    bool m_enabled = true;
    QColor m_tint;
    bool m_prominent = false;
    std::function<void()> m_action;
};

} // namespace platform
