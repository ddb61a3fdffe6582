/*
 * Checks the small underlined field for a price or an amount: what it reports while the user
 * types, how a value is judged against the limits, and how text and looks change when editing
 * starts and ends. Reports go through the callback given at creation into a list, whose last entry
 * the tests read. The limits neither block nor change an entry, so isWithinLimits() is asked
 * separately about the reported text.
 */
#include "tests/trade/numberinput/InputScreenFixture.h"
#include "config/OVRINThemeManagerzqv.h"
#include "trade/bases/numberinput/OVRINSLTPEditField.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QLineEdit>

class StopField : public inputtest::InputScreen {
protected:
    // One flag picks both the title and the kind of field.
    OVRINSLTPEditField* makeField(bool amount) {
        auto* field = place(OVRINSLTPEditField::viewWithTitle(amount ? QStringLiteral("Amount") : QStringLiteral("Price"),
                                                              amount,
                                                              [this](const QString& value) { reported.append(value); }),
                            QRect(15, 300, 165, 25));
        return field;
    }
    QStringList reported;
};

TEST_F(StopField, EveryChangeIsReportedAsTypedWithItsPlacesAndNeverMovedToALimit) {
    OVRINSLTPEditField* field = makeField(false);
    // Maximum first, then the minimum, the decimals and the step.
    field->updateMax(QStringLiteral("1.19880"), QStringLiteral("1.10000"), 5, QStringLiteral("0.00001"));
    const struct {
        const char* typed;
        const char* reported;
        bool within;
    } cases[] = {
        {"1.15", "1.15000", true},   // on the grid, written with the places
        {"1.2", "1.20000", false},   // above the maximum: reported as typed, for the row to refuse
        {"1.05", "1.05000", false},  // below the minimum: likewise
        {"1.1988", "1.19880", true}, // at the maximum
        {"", "", false},             // cleared: nothing, not a made-up price
    };
    for (const auto& c : cases) {
        reported.clear();
        field->field()->setText(QString());
        if (*c.typed) {
            driver->type(field->field()->lineEdit(), QString::fromLatin1(c.typed));
        } else {
            // An empty text can't be typed, so a 1 goes in and Backspace takes it out. The check
            // reads the last report, so what the 1 reports on the way does not matter.
            driver->type(field->field()->lineEdit(), QStringLiteral("1"));
            driver->key(field->field()->lineEdit(), Qt::Key_Backspace);
        }
        settle();
        ASSERT_FALSE(reported.isEmpty()) << c.typed;
        EXPECT_EQ(reported.last(), QString::fromLatin1(c.reported)) << c.typed;
        EXPECT_EQ(field->isWithinLimits(reported.last()), c.within) << c.typed;
        // The added zeros are in the report only: after typing 1.15 the field holds "1.15" while
        // "1.15000" is reported.
        EXPECT_EQ(field->getText(), QString::fromLatin1(c.typed)) << "the typed text stays while editing";
    }
    // Limits that cross hold no value at all.
    field->updateMax(QStringLiteral("1.0"), QStringLiteral("1.2"), 1, QStringLiteral("0.1"));
    reported.clear();
    field->field()->setText(QString());
    driver->type(field->field()->lineEdit(), QStringLiteral("1.1"));
    settle();
    EXPECT_EQ(reported.last(), "1.1");
    // With a maximum of 1.0 and a minimum of 1.2, the value 1.1 is too high and too low at once.
    EXPECT_FALSE(field->isWithinLimits(reported.last()));
}

TEST_F(StopField, AnAmountFieldIsEditedAsThePlainPositiveAmount) {
    OVRINSLTPEditField* field = makeField(true);
    field->setText(QStringLiteral("-$1,234.56"));
    EXPECT_TRUE(reported.isEmpty()) << "text written by code reports nothing";
    ASSERT_TRUE(field->field()->becomeFirstResponder());
    settle();
    // Starting to edit strips the minus, the currency sign and the thousands comma.
    EXPECT_EQ(field->getText(), "1234.56");
    EXPECT_EQ(field->line()->backgroundColor(), OVRINThemeManagerzqv::sharedManager().blueColor);
    EXPECT_FALSE(field->editIcon()->isVisible()) << "the pencil hides while editing";
    ASSERT_TRUE(field->field()->resignFirstResponder());
    settle();
    // Nothing was typed, yet the amount has been reported by the time editing is over. It carries
    // no minus, so a listener can't learn the sign from it.
    EXPECT_EQ(reported.last(), "1234.56");
    EXPECT_EQ(field->line()->backgroundColor(), OVRINThemeManagerzqv::sharedManager().titleColor);
    EXPECT_TRUE(field->editIcon()->isVisible());
    // The underline lies under the text, inside the field.
    EXPECT_TRUE(field->rect().contains(field->line()->geometry()));
    // The amount as the rows write it, with its currency after it.
    field->setText(QStringLiteral("-1,234.50 USD"));
    ASSERT_TRUE(field->field()->becomeFirstResponder());
    settle();
    // The currency code goes as well, and so does the last zero: "1,234.50" is edited as "1234.5".
    EXPECT_EQ(field->getText(), "1234.5");
    ASSERT_TRUE(field->field()->resignFirstResponder());
    settle();
    // QRect::bottom() is the last row inside the text field, so the line may share that row but
    // not start above it.
    EXPECT_GE(field->line()->geometry().top(), field->field()->geometry().bottom());
}
