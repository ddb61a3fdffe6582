#include "platform/core/DeviceProfile.h"
#include "platform/core/Resources.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

// The chart's watermark names the app the window's title names.
TEST(ChartWatermark, NamesTheAppAsTheWindowDoes) {
    QFile file(testing_support::sourceDir() + QStringLiteral("/resources/images/charts/ovrin_image_watermark.svg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString svg = QString::fromUtf8(file.readAll());
    static const QRegularExpression texts(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    QStringList words;
    for (auto it = texts.globalMatch(svg); it.hasNext();)
        words << it.next().captured(1).trimmed();
    ASSERT_FALSE(words.isEmpty()) << svg.toStdString();
    EXPECT_EQ(words.join(QLatin1Char(' ')).toLower(), platform::DeviceProfile::current().appName.toLower());
}
