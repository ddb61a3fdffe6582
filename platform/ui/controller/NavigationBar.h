#pragma once

#include "platform/ui/controller/NavigationBarAppearance.h"
#include "platform/ui/controller/NavigationItem.h"
#include "platform/ui/view/View.h"

#include <QHash>
#include <QPointer>
#include <optional>

class QAbstractButton;
class QLabel;

namespace platform {

class BarButtonItem;

// The bar at the top of a navigation controller: background under the status bar,
// the top screen's title (or title view) in the middle, its bar items on either side,
// a back button when a screen lies below, and a hairline under it.
class NavigationBar : public View {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);
    ~NavigationBar() override;

    // Height of the bar's own area, below the status bar.
    static constexpr int kHeight = 44;

    // The bar's look; the top item's own appearance, when it has one, wins.
    NavigationBarAppearance standardAppearance() const { return m_appearance; }
    void setStandardAppearance(const NavigationBarAppearance& appearance);
    // The look while the screen's content is at its top edge. Screens here are taken to
    // be at their top edge, so when set it is the look of the bar; none falls back to
    // the standard appearance.
    const std::optional<NavigationBarAppearance>& scrollEdgeAppearance() const { return m_scrollEdge; }
    void setScrollEdgeAppearance(const std::optional<NavigationBarAppearance>& appearance);
    NavigationBarAppearance effectiveAppearance() const;
    // Colour of the back arrow and of bar items that set none of their own.
    QColor tintColor() const { return m_tint; }
    void setTintColor(const QColor& color);
    // The back arrow; a null image draws the standard chevron. Drawn in the tint colour.
    QImage backIndicatorImage() const { return m_backIndicator; }
    void setBackIndicatorImage(const QImage& image);
    // A translucent bar lets the screen's view run underneath it; an opaque one places
    // the view below it.
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);

    // What every new bar starts with (the app's theme sets them at start-up).
    static NavigationBarAppearance defaultAppearance();
    static void setDefaultAppearance(const NavigationBarAppearance& appearance);
    static QColor defaultTintColor();
    static void setDefaultTintColor(const QColor& color);
    static bool defaultTranslucent();
    static void setDefaultTranslucent(bool translucent);

    // The items shown: the top screen's, and the one below it (none on the root screen).
    void setItems(NavigationItem* top, NavigationItem* below);
    NavigationItem* topItem() const { return m_top; }
    NavigationItem* backItem() const { return m_below; }
    // Space left for the status bar above the bar's own area.
    void setTopInset(int inset);
    int topInset() const { return m_topInset; }

    QAbstractButton* backButton() const;
    QLabel* titleLabel() const { return m_titleLabel; }
    // The widgets shown for the items, left to right (custom views or item buttons).
    QList<QWidget*> itemWidgets() const;

signals:
    void backButtonTapped();

protected:
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void rebuild();
    void place();
    void borrow(QWidget* widget);
    QSize preferredSize(QWidget* widget) const;
    void releaseBorrowed();
    QWidget* widgetFor(BarButtonItem* item);
    void applyAppearance();

    NavigationBarAppearance m_appearance;
    std::optional<NavigationBarAppearance> m_scrollEdge;
    QColor m_tint;
    QImage m_backIndicator;
    bool m_translucent = true;
    int m_topInset = 0;
    QPointer<NavigationItem> m_top;
    QPointer<NavigationItem> m_below;
    QLabel* m_titleLabel = nullptr;
    QAbstractButton* m_back = nullptr;
    QList<QPointer<QWidget>> m_left;
    QList<QPointer<QWidget>> m_right;   // from the right edge inwards
    QPointer<QWidget> m_titleView;
    QList<QPointer<QWidget>> m_borrowed;   // custom views and title views shown here
    QHash<QWidget*, QSize> m_ownSizes;
    bool m_placing = false;
};

} // namespace platform
