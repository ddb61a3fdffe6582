#pragma once

#include "platform/ui/view/Font.h"
#include "platform/ui/view/View.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPointer>

class QAbstractButton;

namespace platform {

class TabBarItem;

// How a tab bar looks. Images of items are painted in the title colours unless the item
// keeps their own colours.
struct TabBarAppearance {
    QColor backgroundColor = QColor(248, 248, 248);
    QImage backgroundImage;
    QColor shadowColor = QColor(0, 0, 0, 77);   // the hairline along the top edge
    QImage shadowImage;
    QColor titleColor = QColor(153, 153, 153);
    QColor selectedTitleColor = QColor(0, 122, 255);
    QFont titleFont = defaultTitleFont();

    // The system font, as every text of the app has it.
    static QFont defaultTitleFont() { return Fonts::system(10, FontWeight::Medium); }
    bool operator==(const TabBarAppearance&) const = default;
};

// The row of tabs along the bottom edge of a tab bar controller.
class TabBar : public View {
    Q_OBJECT
public:
    explicit TabBar(QWidget* parent = nullptr);

    // Height of the tabs themselves, above the home indicator area.
    static constexpr int kHeight = 49;

    void setItems(const QList<TabBarItem*>& items);
    QList<TabBarItem*> items() const;
    int selectedIndex() const { return m_selected; }
    void setSelectedIndex(int index);
    // The button of the item at the index, for tests and tours.
    QAbstractButton* buttonAt(int index) const;

    TabBarAppearance appearance() const { return m_appearance; }
    void setAppearance(const TabBarAppearance& appearance);
    // A translucent bar lets the selected screen run underneath it.
    bool isTranslucent() const { return m_translucent; }
    void setTranslucent(bool translucent);
    // Space below the tabs for the home indicator.
    void setBottomInset(int inset);
    int bottomInset() const { return m_bottomInset; }

    static TabBarAppearance defaultAppearance();
    static void setDefaultAppearance(const TabBarAppearance& appearance);
    static bool defaultTranslucent();
    static void setDefaultTranslucent(bool translucent);

signals:
    // A tab was tapped (it is not selected yet).
    void tabTapped(int index);

protected:
    void layoutSubviews() override;
    void drawContent(QPainter& painter) override;
    bool hasContent() const override { return true; }

private:
    QList<QPointer<TabBarItem>> m_items;
    QList<QAbstractButton*> m_buttons;
    int m_selected = -1;
    TabBarAppearance m_appearance;
    bool m_translucent = true;
    int m_bottomInset = 0;
};

} // namespace platform
