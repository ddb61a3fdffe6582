#include "foundation/util/NSObject+JSON.h"
#include "foundation/util/NSString+JSON.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonObject>
#include <QPointF>
#include <gtest/gtest.h>
#include <limits>

TEST(ObjectJson, CompactJsonOfMapsAndLists) {
    const QVariantMap map{{"a", 1}, {"b", "x"}, {"c", QVariantList{true, QVariant(), 2.5}}};
    EXPECT_EQ(qj_JSONString(map), R"({"a":1,"b":"x","c":[true,null,2.5]})");
    EXPECT_EQ(qj_JSONData(QVariantList{"a", QVariantMap{{"k", "v"}}}), QByteArray(R"(["a",{"k":"v"}])"));
    EXPECT_EQ(qj_JSONString(QJsonValue(QJsonObject{{"n", 3}})), R"({"n":3})");
    EXPECT_EQ(qj_JSONString(QVariantMap{}), "{}");
}

TEST(ObjectJson, NotJsonGivesNone) {
    const QVariant notJson[] = {
        QVariant("text"),                                     // a bare leaf is no JSON object
        QVariant(12),
        QVariant(),
        QVariantMap{{"when", QDateTime::currentDateTime()}},  // a leaf JSON has no form for
        QVariantList{QByteArray("raw")},
        QVariantList{std::numeric_limits<double>::quiet_NaN()},
        QVariantMap{{"deep", QVariantList{QVariantMap{{"x", QVariant::fromValue(QPointF(1, 2))}}}}},
    };
    for (const QVariant& value : notJson) {
        SCOPED_TRACE(value.typeName() ? value.typeName() : "invalid");
        EXPECT_TRUE(qj_JSONData(value).isNull());
        EXPECT_TRUE(qj_JSONString(value).isNull());
    }
    EXPECT_TRUE(qj_JSONString(QJsonValue("text")).isNull());
}

TEST(ObjectJson, SlashesStayUnescaped) {
    const QVariantMap map{{"path", "/front/common/start"}, {"url", "https://a.example/x/y"}};
    const QString text = qj_JSONStringFilteringSlashEscape(map);
    EXPECT_EQ(text, R"({"path":"/front/common/start","url":"https://a.example/x/y"})");
    // A backslash before a slash inside a value survives as the escaped backslash it is.
    const QString withBackslash = qj_JSONStringFilteringSlashEscape(QVariantMap{{"p", "a\\/b"}});
    EXPECT_EQ(withBackslash, R"({"p":"a\\/b"})");
    EXPECT_EQ(qj_objectFromJSONString(withBackslash)->toObject().value("p").toString(), "a\\/b");
}

TEST(StringJson, ParsesObjectsAndFragments) {
    EXPECT_EQ(qj_objectFromJSONString(R"({"code":200})")->toObject().value("code").toInt(), 200);
    EXPECT_EQ(qj_objectFromJSONString("[1,2]")->toArray().size(), 2);
    EXPECT_EQ(qj_objectFromJSONString("42")->toDouble(), 42);
    EXPECT_EQ(qj_objectFromJSONString(R"("hi")")->toString(), "hi");
    EXPECT_TRUE(qj_objectFromJSONString("null")->isNull());
    EXPECT_EQ(qj_objectFromJSONString(QString::fromUtf8(R"({"n":"中"})"))->toObject().value("n").toString(),
              QString::fromUtf8("中"));
    EXPECT_FALSE(qj_objectFromJSONString(""));
    EXPECT_FALSE(qj_objectFromJSONString(QString()));
    EXPECT_FALSE(qj_objectFromJSONString("{bad"));

    QJsonParseError error;
    error.error = QJsonParseError::NoError;
    EXPECT_FALSE(qj_objectFromJSONStringWithParseOptions("42", 0, &error));   // fragments not allowed
    EXPECT_NE(error.error, QJsonParseError::NoError);
    EXPECT_EQ(qj_objectFromJSONStringWithParseOptions("42", JSONReadingFragmentsAllowed, nullptr)->toInt(), 42);
}
