#pragma once

#include "platform/ui/controller/NavigationBarAppearance.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

class QWidget;

namespace platform {

class BarButtonItem;

// What a navigation bar shows while a screen is on top: its title or title view, the
// items on the left and the right, and the back item that the next screen shows. Items
// and title views set here belong to it (also after being replaced) and die with it.
class NavigationItem : public QObject {
    Q_OBJECT
public:
    explicit NavigationItem(QObject* parent = nullptr);
    ~NavigationItem() override;

    QString title() const { return m_title; }
    void setTitle(const QString& title);
    QWidget* titleView() const { return m_titleView; }
    void setTitleView(QWidget* view);

    QList<BarButtonItem*> leftBarButtonItems() const;
    BarButtonItem* leftBarButtonItem() const;
    void setLeftBarButtonItems(const QList<BarButtonItem*>& items);
    void setLeftBarButtonItem(BarButtonItem* item);
    // Right items, from the right edge inwards.
    QList<BarButtonItem*> rightBarButtonItems() const;
    BarButtonItem* rightBarButtonItem() const;
    void setRightBarButtonItems(const QList<BarButtonItem*>& items);
    void setRightBarButtonItem(BarButtonItem* item);

    // The back item the screen pushed above this one shows (its title, or none for the
    // arrow alone). Without one, the back button shows this item's title.
    BarButtonItem* backBarButtonItem() const;
    void setBackBarButtonItem(BarButtonItem* item);
    bool hidesBackButton() const { return m_hidesBack; }
    void setHidesBackButton(bool hides);
    // Left items normally replace the back button; with this they stand beside it.
    bool leftItemsSupplementBackButton() const { return m_supplementBack; }
    void setLeftItemsSupplementBackButton(bool supplement);

    // The bar's look while this item is on top; none keeps the bar's own.
    const std::optional<NavigationBarAppearance>& standardAppearance() const { return m_appearance; }
    void setStandardAppearance(const std::optional<NavigationBarAppearance>& appearance);

signals:
    void titleChanged(const QString& title);
    // Anything the bar shows has changed.
    void changed();

private:
    void adopt(BarButtonItem* item);

    QString m_title;
    QPointer<QWidget> m_titleView;
    QList<QPointer<QWidget>> m_ownedViews;
    QList<QPointer<BarButtonItem>> m_left;
    QList<QPointer<BarButtonItem>> m_right;
    QPointer<BarButtonItem> m_backItem;
    bool m_hidesBack = false;
    bool m_supplementBack = false;
    std::optional<NavigationBarAppearance> m_appearance;
};

} // namespace platform
