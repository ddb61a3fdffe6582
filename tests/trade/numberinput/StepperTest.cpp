/*
 * Checks the steppers that edit a lot size or a price: where plus, minus, a held plus and typing
 * take the field, what valueChangeBlock reports, and which texts count as legal. The lots stepper
 * steps between a minimum and a maximum, while the pending one has a band around the latest price
 * in which no value is legal. Most tests send the reports to one shared list, which is cleared
 * before the action under test. A case usually writes its starting text by code, acts, then
 * compares the field and the list.
 */
#include "platform/ui/gesture/GestureRecognizer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "support/TestSupport.h"
#include "tests/trade/numberinput/InputScreenFixture.h"
#include "trade/bases/numberinput/OVRINDigitalRightStyleEditView.h"
#include "trade/bases/numberinput/OVRINPendingDigitalEditViewzqv.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"

#include <QLineEdit>
#include <iostream>

class Stepper : public inputtest::InputScreen {
protected:
    // The lots stepper as the lots row makes it.
    OVRINDigitalRightStyleEditView* lotsStepper() {
        auto* stepper = place(new OVRINDigitalRightStyleEditView, QRect(20, 200, 160, 30));
        // The step of 0.1 is coarser than the two decimals allow, so a text such as "0.15" can be
        // well written and still lie off the grid.
        stepper->updateDefault(QStringLiteral("0.01"), QStringLiteral("0.1"), 2, QStringLiteral("0.01"),
                               QStringLiteral("40"));
        stepper->valueChangeBlock = [this](const QString& value) { reported.append(value); };
        return stepper;
    }
    OVRINPendingDigitalEditViewzqv* pendingStepper() {
        auto* stepper = place(new OVRINPendingDigitalEditViewzqv, QRect(0, 200, 390, 46));
        // Latest price, tick, distance and digits. The band runs from 1.2345 - 0.0010 = 1.2335 to
        // 1.2345 + 0.0010 = 1.2355.
        stepper->updateLatest(QStringLiteral("1.2345"), QStringLiteral("0.0001"), QStringLiteral("0.0010"), 4);
        stepper->valueChangeBlock = [this](const QString& value) { reported.append(value); };
        return stepper;
    }
    QStringList reported;
};

TEST_F(Stepper, TheLotsStepperStepsWithinItsBoundsAndDropsStepsBeyondThem) {
    OVRINDigitalRightStyleEditView* stepper = lotsStepper();
    // A step that would leave the range is dropped whole, not cut to the limit: 39.95 stays
    // although 40 is nearer than a full step. Landing on the maximum is allowed, 39.9 + 0.1 =
    // 40.00. A step that is taken rewrites the text with two decimals, and one that is dropped
    // leaves it as it was.
    const struct {
        const char* shown;
        bool plus;
        const char* after;      // the field after the step
        bool reports;
    } cases[] = {
        {"", true, "0.11", true},        // from the default value
        {"39.95", true, "39.95", false}, // 40.05 lies above the maximum
        {"39.9", true, "40.00", true},
        {"0.05", false, "0.05", false},  // below the minimum
        {"0.5", false, "0.40", true},
        {"45", false, "0.01", true},     // above the maximum: the default value
    };
    for (const auto& c : cases) {
        // updateTextFiled() below reports nothing: the list is cleared before it, and the dropped
        // steps still expect an empty list.
        reported.clear();
        stepper->updateTextFiled(QString::fromLatin1(c.shown));
        c.plus ? stepper->ovrin_onAddAction() : stepper->ovrin_onMinusAction();
        EXPECT_EQ(stepper->textField()->text(), QString::fromLatin1(c.after)) << c.shown;
        EXPECT_EQ(reported, c.reports ? QStringList{QString::fromLatin1(c.after)} : QStringList{}) << c.shown;
    }
    // Taps on the buttons step too.
    stepper->updateTextFiled(QStringLiteral("1"));
    driver->tap(stepper->addButton());
    settle();
    EXPECT_EQ(stepper->textField()->text(), "1.10");
}

TEST_F(Stepper, TypingAboveTheMaximumStaysAsTypedAndIsNoLegalValueAndEditingStartsFromTheDefault) {
    OVRINDigitalRightStyleEditView* stepper = lotsStepper();
    driver->tap(stepper->textField());
    settle();
    EXPECT_EQ(stepper->textField()->text(), "0.01") << "an empty field starts from the default value";
    // The default value put in when editing starts is reported, unlike text written with
    // updateTextFiled(), so the listener hears a value before the user has typed one.
    EXPECT_EQ(reported, QStringList({"0.01"}));
    // Cleared while editing, then 5 and 0 typed.
    stepper->updateTextFiled(QString());
    // Forgets the report of the default value, so that what follows comes from the typing.
    reported.clear();
    driver->type(stepper->textField()->lineEdit(), QStringLiteral("50"));
    settle();
    EXPECT_EQ(stepper->textField()->text(), "50") << "never changed behind the user's back";
    // The report goes out although 50 is over the maximum, so a listener has to ask isLegalValue()
    // before it uses a value.
    EXPECT_EQ(reported.last(), "50");
    EXPECT_FALSE(stepper->isLegalValue()) << "above the maximum of 40";
    // Editing has to end here, because the replacement checked next happens when editing starts.
    stepper->textField()->resignFirstResponder();
    settle();

    // "0" is replaced by the default value when editing starts; "0.0" is left alone.
    for (const auto& [shown, after] : {std::pair{"0", "0.01"}, std::pair{"0.0", "0.0"}}) {
        // The choice goes by the text and not by the number: both entries are zero, yet only "0"
        // gives way to the default.
        stepper->updateTextFiled(QString::fromLatin1(shown));
        ASSERT_TRUE(stepper->textField()->becomeFirstResponder());
        EXPECT_EQ(stepper->textField()->text(), QString::fromLatin1(after)) << shown;
        stepper->textField()->resignFirstResponder();
    }
}

TEST_F(Stepper, SixDecimalPlacesAreWrittenOutAndLegalValuesLieOnTheGridWithinTheBounds) {
    // updateDefault() is not called, so this shows what a fresh stepper brings along: a step of
    // 0.1 and six decimals, 1 + 0.1 = "1.100000".
    auto* plain = place(new OVRINDigitalEditViewzqv, QRect(20, 300, 200, 30));
    plain->setDefaultValue(QStringLiteral("1"));
    plain->ovrin_onAddAction();
    EXPECT_EQ(plain->textField()->text(), "1.100000");

    OVRINDigitalRightStyleEditView* stepper = lotsStepper();
    stepper->setStep(QStringLiteral("0.1"));
    // The grid counts from zero and not from the minimum of 0.01: 0.1 is one whole step and legal,
    // while 0.15 falls between two steps. The maximum itself is legal; 40.1 is on the grid but
    // above it.
    const struct {
        const char* text;
        bool legal;
    } cases[] = {{"0.15", false}, {"40", true}, {"", false}, {"0.1", true}, {"40.1", false}, {"0", false}};
    for (const auto& c : cases) {
        stepper->updateTextFiled(QString::fromLatin1(c.text));
        EXPECT_EQ(stepper->isLegalValue(), c.legal) << c.text;
    }
}

TEST_F(Stepper, ThePendingStepperJumpsOutOfTheBandAndStepsFreelyOutsideIt) {
    OVRINPendingDigitalEditViewzqv* stepper = pendingStepper();
    EXPECT_EQ(stepper->minValue(), "1.2335");
    EXPECT_EQ(stepper->maxValue(), "1.2355");
    EXPECT_EQ(stepper->infoLabel()->text(), "Price(<=1.2335 or >=1.2355)");
    // From an empty field or from inside the band, plus goes straight to the upper edge 1.2355 and
    // minus to the lower edge 1.2335. From an edge the step is one tick of 0.0001, whichever way
    // it leads. So plus on 1.2335 gives 1.2336, which is not a legal price, and the next plus
    // jumps to 1.2355.
    const struct {
        const char* shown;
        bool plus;
        const char* after;
    } cases[] = {
        {"", true, "1.2355"},       {"1.2355", true, "1.2356"}, {"1.2340", true, "1.2355"},
        {"1.2335", false, "1.2334"}, {"", false, "1.2335"},      {"1.2340", false, "1.2335"},
        {"1.2335", true, "1.2336"},  // from the lower edge into the band
        {"1.2336", true, "1.2355"},
    };
    for (const auto& c : cases) {
        reported.clear();
        stepper->textField()->setText(QString::fromLatin1(c.shown));
        c.plus ? stepper->ovrin_onAddAction() : stepper->ovrin_onMinusAction();
        EXPECT_EQ(stepper->textField()->text(), QString::fromLatin1(c.after)) << c.shown;
        EXPECT_EQ(reported, QStringList{QString::fromLatin1(c.after)}) << "every step reports";
    }
    stepper->textField()->setText(QStringLiteral("1.2336"));
    EXPECT_FALSE(stepper->isLegalValue());
    // Both edges count as legal, as the "<=" and ">=" of the info line say.
    for (const char* legal : {"1.2335", "1.2355", "1.2400", "1.2000"}) {
        stepper->textField()->setText(QString::fromLatin1(legal));
        EXPECT_TRUE(stepper->isLegalValue()) << legal;
    }
    // This lies above the upper edge, so the band does not rule it out. It falls half way between
    // the ticks 1.2355 and 1.2356.
    stepper->textField()->setText(QStringLiteral("1.23555"));
    EXPECT_FALSE(stepper->isLegalValue()) << "off the tick grid";

    // A new latest price moves the band and its line.
    stepper->setLatestPrice(QStringLiteral("1.3000"));
    // The distance and digits from updateLatest() stay in force: 1.3000 - 0.0010 and 1.3000 +
    // 0.0010, with the last zero kept.
    EXPECT_EQ(stepper->infoLabel()->text(), "Price(<=1.2990 or >=1.3010)") << "the edges at the symbol's digits";
}

TEST_F(Stepper, AnUnconfiguredPendingStepperRefusesThePoint) {
    auto* stepper = place(new OVRINPendingDigitalEditViewzqv, QRect(0, 200, 390, 46));
    stepper->textField()->setText(QStringLiteral("1"));
    // Asks the stepper directly, in its role as the keypad's delegate, about a point typed behind
    // the "1". updateLatest() has not run, so the stepper has been given no digits.
    EXPECT_FALSE(stepper->numberKeyBoard(*stepper->keyBoard(), platform::TextChange{1, 0, QStringLiteral(".")}));
}

TEST_F(Stepper, HoldingPlusStepsUntilTheMaximumAndStopsWhenTheFingerLifts) {
    OVRINDigitalRightStyleEditView* stepper = lotsStepper();
    // Five steps below the maximum: 39.60, 39.70, 39.80, 39.90 and 40.00. At ten a second they
    // take well under a second once the hold is recognised, far less than the wait below allows.
    stepper->updateTextFiled(QStringLiteral("39.5"));
    driver->press(driver->centerOf(stepper->addButton()));
    // The hold is recognised after half a second: one step at once, then ten a second
    // until the next step would pass the maximum.
    ASSERT_TRUE(testing_support::spinUntil([&] { return stepper->textField()->text() == "40.00"; }, 5000));
    // The finger is still down: reaching the maximum ends the steps but not the hold.
    EXPECT_TRUE(stepper->isLongTapAdd());
    // The timer is used after the release, so a missing one has to stop the test here.
    ASSERT_TRUE(stepper->timer());
    EXPECT_EQ(reported.first(), "39.60");
    EXPECT_EQ(reported.last(), "40.00");
    driver->release();
    settle();
    EXPECT_TRUE(stepper->timer()->isPaused());
    const qsizetype steps = reported.size();
    // Back to a value with plenty of room above it. At 40.00 a timer that was still running would
    // have no step to take and would go unnoticed.
    stepper->updateTextFiled(QStringLiteral("1"));
    testing_support::spinFor(300); // several of the stepper's periods: the time is the subject
    EXPECT_EQ(stepper->textField()->text(), "1") << "no steps after the finger lifted";
    EXPECT_EQ(reported.size(), steps);
}

// What the user sees for each kind of entry in a lots field (0.01 to 40 in steps of 0.01,
// as the order and close sheets set it): the text as the keypad's filter takes it (no more
// digits before the point than the maximum has, no more decimals than the step), never
// changed afterwards, and whether the sheet may send it (else it refuses it there, with the
// range).
TEST_F(Stepper, EveryKindOfEntryInALotsFieldIsShownAsTakenAndOnlyALegalOneMayGo) {
    const QString digits2000(2000, QLatin1Char('1'));
    // Characters are refused one at a time and those after them still count. "-0.5" loses its
    // minus and becomes a legal 0.5. The maximum of 40 has two digits before the point, so the
    // long runs stop at "99" and "11", of which only 11 is within the range.
    const struct {
        const char* kind;
        QString typed;
        QString shown;
        bool legal;
    } cases[] = {
        {"letters", QStringLiteral("abc"), QString(), false},
        {"empty", QString(), QString(), false},
        {"zero", QStringLiteral("0"), QStringLiteral("0"), false},
        {"negative", QStringLiteral("-0.5"), QStringLiteral("0.5"), true},
        {"too many decimals", QStringLiteral("0.505"), QStringLiteral("0.50"), true},
        {"too large", QStringLiteral("99999999"), QStringLiteral("99"), false},
        {"above the maximum", QStringLiteral("45"), QStringLiteral("45"), false},
        {"emoji", QString::fromUtf8("\xF0\x9F\x98\x80"), QString(), false},
        {"2,000 characters", digits2000, QStringLiteral("11"), true},
        {"within the range", QStringLiteral("0.5"), QStringLiteral("0.5"), true},
        {"a leading zero replaced", QStringLiteral("05"), QStringLiteral("5"), true},
    };
    auto* stepper = place(new OVRINDigitalRightStyleEditView, QRect(20, 200, 160, 30));
    // The step is 0.01 here, not the 0.1 of lotsStepper(), so a text with two decimals is always
    // on the grid and being legal comes down to the range.
    stepper->updateDefault(QStringLiteral("0.01"), QStringLiteral("0.01"), 2, QStringLiteral("0.01"),
                           QStringLiteral("40"));
    stepper->valueChangeBlock = [this](const QString& value) { reported.append(value); };
    for (const auto& c : cases) {
        ASSERT_TRUE(stepper->textField()->becomeFirstResponder());
        // Must come after editing has started: an empty field or a "0" would have been given the
        // default value at that moment, and the typed keys would land behind it. The list is
        // cleared next because that default is reported too.
        stepper->updateTextFiled(QString());
        reported.clear();
        if (!c.typed.isEmpty())
            driver->type(stepper->textField()->lineEdit(), c.typed);
        settle();
        EXPECT_EQ(stepper->textField()->text(), c.shown) << c.kind;
        // When no character was taken there may be no report at all, and last() must not be called
        // on an empty list.
        if (!c.shown.isEmpty())
            EXPECT_EQ(reported.last(), c.shown) << c.kind << ": the sheet hears what is shown";
        EXPECT_EQ(stepper->isLegalValue(), c.legal) << c.kind;
        // Not the plain opposite of isLegalValue(): an empty field is neither legal nor out of
        // range, while "0", "45" and "99" are out of range.
        EXPECT_EQ(stepper->isOutOfRange(), !c.legal && !c.shown.isEmpty()) << c.kind;
        // Prints a table row for each case; no check depends on it.
        std::cout << "| order / close sheet | lots | " << c.kind << " | \""
                  << (c.shown.size() > 12 ? (c.shown.left(8) + QStringLiteral("…")).toStdString() : c.shown.toStdString())
                  << "\" | " << (c.legal ? "sent" : "refused at the field, which names the range; Confirm shakes it") << " |\n";
        // Ends editing so that the next case starts it again from the beginning.
        stepper->textField()->resignFirstResponder();
        settle();
    }
}
