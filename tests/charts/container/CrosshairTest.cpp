#include "charts/bases/container/OVRINCrissCrossQueryViewzqv.h"
#include "charts/core/model/OVRINKLineDatazqv.h"
#include "ui/KitScreenFixture.h"

#include <gtest/gtest.h>

namespace {

class Crosshair : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        cross = new OVRINCrissCrossQueryViewzqv;
        screen->view()->addSubview(cross);
        cross->setGeometry(0, 100, 375, 300);
        settle();
    }
    OVRINCrissCrossQueryViewzqv* cross = nullptr;
};

TEST_F(Crosshair, LinesAndLabelsFollowThePoint) {
    cross->setXAxisOffsetY(250);
    cross->setRightKLinePadding(50);
    cross->setYString(QStringLiteral("1.2345"), QStringLiteral("10:05"));
    cross->setCenterPoint(QPointF(120, 80));
    EXPECT_EQ(cross->xLine().line(), QLineF(120, 0, 120, 300));
    EXPECT_EQ(cross->yLine().line(), QLineF(0, 80, 325, 80));
    EXPECT_EQ(cross->xLine().dashPattern(), (QList<double>{4, 2}));
    const QRectF price = cross->yAxisLable().boxRect();
    EXPECT_EQ(price.left(), 0);
    EXPECT_DOUBLE_EQ(price.center().y(), 80);
    const QRectF time = cross->xAxisLable().boxRect();
    EXPECT_DOUBLE_EQ(time.top(), 250);
    EXPECT_DOUBLE_EQ(time.center().x(), 120.5);   // on the line, shifted by the line width

    // Beyond the right edge: the vertical line stays on the edge, the time label inside.
    cross->setYString(QString(), QStringLiteral("10:06"));
    cross->setCenterPoint(QPointF(400, 80));
    EXPECT_EQ(cross->xLine().line().x1(), 375);
    EXPECT_LE(cross->xAxisLable().boxRect().right(), 375);
    EXPECT_EQ(cross->yAxisLable().string(), QStringLiteral("1.2345"));   // the empty text kept it
    EXPECT_EQ(cross->xAxisLable().string(), QStringLiteral("10:06"));

    // The ratio label moves only once it has a text, and keeps it.
    cross->setCenterPoint(QPointF(100, 40));
    EXPECT_EQ(cross->yRationLable().point(), QPointF());
    cross->setYString(QString(), QString(), QStringLiteral("+0.5%"));
    cross->setCenterPoint(QPointF(100, 60));
    EXPECT_EQ(cross->yRationLable().point(), QPointF(375 - 33, 60));
    cross->setYString(QString(), QString(), QString());
    cross->setCenterPoint(QPointF(100, 70));
    EXPECT_EQ(cross->yRationLable().string(), QStringLiteral("+0.5%"));
    EXPECT_EQ(cross->yRationLable().point(), QPointF(375 - 33, 70));
}

TEST_F(Crosshair, TheQueryBoxKeepsAwayFromTheFinger) {
    OVRINQueryViewzqv* box = cross->queryView();
    EXPECT_EQ(box->boxWidth(), 120);
    cross->updateQueryLayerWithCenter(QPointF(200, 0));
    EXPECT_EQ(box->geometry().x(), 0);   // the first placement in the middle: the left edge
    cross->updateQueryLayerWithCenter(QPointF(100, 0));
    EXPECT_EQ(box->geometry().x(), 255);
    cross->updateQueryLayerWithCenter(QPointF(200, 0));
    EXPECT_EQ(box->geometry().x(), 255);   // in between: it stays
    cross->updateQueryLayerWithCenter(QPointF(300, 0));
    EXPECT_EQ(box->geometry().x(), 0);
    EXPECT_TRUE(cross->isNeedAnimation());
    cross->hide();
    EXPECT_FALSE(cross->isNeedAnimation());   // the next change of side is not animated
    EXPECT_TRUE(cross->cirssLayer()->renderers().isEmpty());
    cross->show();
    EXPECT_EQ(cross->cirssLayer()->renderers().size(), 4);

    box->setQueryData(nullptr);
    EXPECT_EQ(box->size(), QSizeF(120, 6));
    auto bar = std::make_shared<OVRINKLineDatazqv>();
    bar->openPrice = QStringLiteral("1.5");
    bar->closePrice = QStringLiteral("1.6");
    bar->highestPrice = QStringLiteral("1.7");
    bar->lowestPrice = QStringLiteral("1.4");
    box->setQueryData(bar);
    EXPECT_GT(box->size().height(), 7 * 3.0);
    platform::Label* title = box->getLableWithTag(2);
    platform::Label* value = box->getLableWithTag(3);
    EXPECT_EQ(title->text(), QStringLiteral(" 开盘"));
    EXPECT_EQ(value->text(), QStringLiteral("1.5"));
    EXPECT_EQ(value->textColor(), QColor(0x21, 0xBC, 0x41));
    box->setQueryData(bar);
    EXPECT_EQ(box->dicLable().size(), 14);   // labels are reused by tag
}

} // namespace
