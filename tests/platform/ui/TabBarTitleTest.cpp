#include "platform/ui/controller/TabBar.h"
#include "platform/ui/controller/TabBarItem.h"
#include "support/TestSupport.h"

#include <QPainter>
#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr int kTabWidth = 78;   // one of five tabs on a 390-point screen
constexpr int kIcon = 20;       // drawn from y 5 to 25

// Rows and columns of a picture that hold anything but the background.
struct Ink {
    int top = -1, bottom = -1, left = -1, right = -1;
    int rows() const { return top < 0 ? 0 : bottom - top + 1; }
};

Ink inkOf(const QImage& image, QRgb background, int fromRow) {
    Ink ink;
    for (int y = fromRow; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == background)
                continue;
            if (ink.top < 0)
                ink.top = y;
            ink.bottom = y;
            ink.left = ink.left < 0 ? x : std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
        }
    }
    return ink;
}

// One tab with an icon and the title, as the bar draws it.
QImage tabWithTitle(const QString& title, TabBarAppearance* look) {
    QImage icon(kIcon, kIcon, QImage::Format_ARGB32_Premultiplied);
    icon.fill(Qt::black);
    TabBarItem item(title, icon, icon);
    TabBar bar;
    bar.resize(kTabWidth, TabBar::kHeight);
    bar.setItems({&item});
    bar.setSelectedIndex(-1);
    bar.layoutIfNeeded();
    *look = bar.appearance();
    QImage image(bar.size(), QImage::Format_ARGB32_Premultiplied);
    bar.render(&image);
    return image;
}

// The same title drawn freely, with nothing to cut it.
Ink freeInkOf(const QString& title, const TabBarAppearance& look) {
    QImage image(400, 80, QImage::Format_ARGB32_Premultiplied);
    image.fill(look.backgroundColor);
    QPainter p(&image);
    p.setPen(look.titleColor);
    p.setFont(look.titleFont);
    p.drawText(QPointF(20, 50), title);
    p.end();
    return inkOf(image, look.backgroundColor.rgb(), 0);
}

} // namespace

TEST(TabBarTitle, TitlesOfEveryScriptComeOutWhole) {
    // Descenders, Vietnamese stacked marks, Thai and Devanagari marks above and below, kana.
    const QStringList titles = {" Dagangan ", " Community ", " Cộng đồng ", " Thị trường ", " หน้าแรก ",
                                " ชุมชน ",    " समुदाय ",    " マイページ ", " 내 정보 ",      " Märkte "};
    for (const QString& title : titles) {
        SCOPED_TRACE(title.toStdString());
        TabBarAppearance look;
        const QImage tab = tabWithTitle(title, &look);
        const Ink drawn = inkOf(tab, look.backgroundColor.rgb(), 5 + kIcon + 1);
        const Ink free = freeInkOf(title, look);
        ASSERT_GT(free.rows(), 0);
        // Every row of the glyphs is there, and none touches an edge of the tab.
        EXPECT_EQ(drawn.rows(), free.rows());
        EXPECT_EQ(drawn.right - drawn.left, free.right - free.left);
        EXPECT_LT(drawn.bottom, TabBar::kHeight - 1);
        EXPECT_GT(drawn.left, 0);
        EXPECT_LT(drawn.right, kTabWidth - 1);
    }
}

TEST(TabBarTitle, ATitleWiderThanItsTabGetsASmallerFontThenAnEllipsis) {
    const QString title = QStringLiteral(" Comunidade de traders ");
    TabBarAppearance look;
    const QImage tab = tabWithTitle(title, &look);
    const Ink drawn = inkOf(tab, look.backgroundColor.rgb(), 5 + kIcon + 1);
    ASSERT_GT(freeInkOf(title, look).right - freeInkOf(title, look).left, kTabWidth);
    EXPECT_GT(drawn.left, 0);
    EXPECT_LT(drawn.right, kTabWidth - 1);
    EXPECT_LT(drawn.bottom, TabBar::kHeight - 1);
    EXPECT_GT(drawn.rows(), 4);
}
