#include "foundation/util/NSData+JSON.h"

#include <QJsonArray>
#include <QJsonObject>
#include <gtest/gtest.h>

TEST(NSDataJSON, ReadsObjectsArraysAndTopLevelFragments) {
    const auto object = qj_objectFromJSONData(R"({"code":200,"data":{"list":[1,2]}})");
    ASSERT_TRUE(object);
    EXPECT_EQ(object->toObject().value("code").toInt(), 200);
    EXPECT_EQ(object->toObject().value("data").toObject().value("list").toArray().size(), 2);

    const auto array = qj_objectFromJSONData("[\"a\", null]");
    ASSERT_TRUE(array && array->isArray());
    EXPECT_TRUE(array->toArray().at(1).isNull());

    const auto number = qj_objectFromJSONData("42.5");
    ASSERT_TRUE(number);
    EXPECT_EQ(number->toDouble(), 42.5);
    const auto text = qj_objectFromJSONData(" \"hi\" ");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->toString(), "hi");
    const auto yes = qj_objectFromJSONData("true");
    ASSERT_TRUE(yes);
    EXPECT_TRUE(yes->toBool());
    const auto null = qj_objectFromJSONData("null");
    ASSERT_TRUE(null);  // the null value, not "no object"
    EXPECT_TRUE(null->isNull());
}

TEST(NSDataJSON, BrokenInputGivesNoObject) {
    for (const char* bad : {"", "{", "{\"a\":}", "1, 2", "[1] [2]", "1],[2", "nul", "{\"a\":1}x"}) {
        EXPECT_FALSE(qj_objectFromJSONData(bad)) << bad;
    }
}

TEST(NSDataJSON, FragmentsNeedTheOptionAndErrorsReachTheSlot) {
    QJsonParseError error;
    error.error = QJsonParseError::NoError;
    EXPECT_FALSE(qj_objectFromJSONDataWithParseOptions("42", JSONReadingMutableContainers, &error));
    EXPECT_NE(error.error, QJsonParseError::NoError);
    EXPECT_TRUE(qj_objectFromJSONDataWithParseOptions("42", JSONReadingFragmentsAllowed, nullptr));
    EXPECT_TRUE(qj_objectFromJSONDataWithParseOptions("{}", 0, nullptr));

    error.error = QJsonParseError::NoError;
    EXPECT_FALSE(qj_objectFromJSONDataWithParseOptions("{\"a\":", JSONReadingFragmentsAllowed, &error));
    EXPECT_NE(error.error, QJsonParseError::NoError);
    EXPECT_FALSE(qj_objectFromJSONDataWithParseOptions("{\"a\":", 0, nullptr));  // no slot: no crash
}
