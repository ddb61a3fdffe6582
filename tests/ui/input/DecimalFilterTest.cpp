#include "platform/ui/view/TextField.h"
#include "ui/KitScreenFixture.h"
#include "ui/input/OVRINActionDisabledTextFieldzqv.h"
#include "ui/input/OVRINTextFieldCheckToolzqv.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <gtest/gtest.h>

namespace {

// An amount field of a screen: every edit goes through the decimal filter.
class AmountFieldDelegate : public QObject, public platform::TextFieldDelegate {
public:
    qint64 decimals = 2;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override {
        return OVRINTextFieldCheckToolzqv::isValidAboutInputText(&field, change, decimals);
    }
};

// One row: the decimals allowed, the text set by code, where the caret is put (-1: at
// the end), the keys typed ("<" is the delete key) and the text that results.
struct Typed {
    qint64 decimals;
    QString initial;
    int caret;
    QString keys;
    QString expected;
};

class DecimalFilter : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        KitScreenFixture::SetUp();
        field = new OVRINActionDisabledTextFieldzqv;
        screen->view()->addSubview(field);
        field->setGeometry(20, 120, 300, 44);
        field->setDelegate(&delegate);
        field->addAction(platform::ControlEvent::EditingChanged, [this] { ++changes; });
        settle();
    }
    QString typeInto(const Typed& row) {
        delegate.decimals = row.decimals;
        field->setText(row.initial);
        field->becomeFirstResponder();
        field->setCursorPosition(row.caret < 0 ? int(row.initial.size()) : row.caret);
        for (QChar key : row.keys) {
            if (key == QLatin1Char('<'))
                driver->key(field->lineEdit(), Qt::Key_Backspace);
            else
                driver->type(field->lineEdit(), QString(key));
        }
        return field->text();
    }

    AmountFieldDelegate delegate;
    OVRINActionDisabledTextFieldzqv* field = nullptr;
    int changes = 0;
};

TEST_F(DecimalFilter, TypedSequences) {
    const Typed rows[] = {
        // Two decimals.
        {2, "", -1, ".", ""},
        {2, "", -1, "5", "5"},
        {2, "0", -1, "5", "5"},          // a lone zero is replaced by the digit
        {2, "0", -1, "0", "0"},          // never two leading zeros
        {2, "0", -1, ".", "0."},
        {2, "0.", -1, "5", "0.5"},
        {2, "1.2", -1, "3", "1.23"},
        {2, "1.23", -1, "4", "1.23"},    // the decimals are full
        {2, "1.23", -1, "<", "1.2"},
        {2, "1.2", -1, ".", "1.2"},      // no second point
        {2, "12", -1, "a", "12"},
        {2, "", -1, "0.05", "0.05"},
        {2, "", -1, "12.345", "12.34"},
        {2, "", -1, "007", "7"},
        // The caret's real place decides: the integer part stays editable once the
        // decimals are full, a digit inside full decimals is refused.
        {2, "1.23", 0, "5", "51.23"},
        {2, "1.23", 1, "9", "19.23"},
        {2, "1.23", 3, "7", "1.23"},
        {2, "12.3", 1, "<", "2.3"},
        // A point typed into the middle may not leave too many decimals behind it.
        {2, "1234", 1, ".", "1234"},
        {2, "1234", 2, ".", "12.34"},
        // No decimals.
        {0, "", -1, "12.5", "125"},
        {0, "7", 0, ".", "7"},
        {0, "7", -1, ".", "7"},
        // Text set by code with too many decimals: deletions pass, anything else waits.
        {2, "1.2345", -1, "<", "1.234"},
        {2, "1.2345", -1, "<<", "1.23"},
        {2, "1.2345", -1, "<<9", "1.23"},
        {2, "1.2345", 0, "5", "1.2345"},
        // No point first, wherever the caret is: "0" with the caret before it stays "0".
        {2, "0", 0, ".", "0"},
        {2, "5", 0, ".", "5"},
        // A text that starts with the point is not held to the decimals.
        {2, "0.25", 1, "<", ".25"},
        {2, ".25", -1, "9", ".259"},
    };
    for (const Typed& row : rows) {
        EXPECT_EQ(typeInto(row), row.expected)
            << "D=" << row.decimals << " text \"" << row.initial.toStdString() << "\" caret " << row.caret
            << " keys \"" << row.keys.toStdString() << "\"";
    }
}

TEST_F(DecimalFilter, ReplacingTheLoneZeroCountsAsAnEdit) {
    field->setText(QStringLiteral("0"));
    field->becomeFirstResponder();
    field->setCursorPosition(1);
    changes = 0;
    driver->type(field->lineEdit(), QStringLiteral("5"));
    EXPECT_EQ(field->text(), QStringLiteral("5"));
    EXPECT_EQ(changes, 1);
    // A letter after the lone zero is refused like any other letter.
    field->setText(QStringLiteral("0"));
    field->setCursorPosition(1);
    driver->type(field->lineEdit(), QStringLiteral("x"));
    EXPECT_EQ(field->text(), QStringLiteral("0"));
}

TEST_F(DecimalFilter, ReplacementsOfSeveralCharacters) {
    const struct {
        QString text;
        int start;
        int length;
        QString replacement;
        bool accepted;
    } cases[] = {
        {"12", 2, 0, "5a", true},     // begins with a digit
        {"12", 2, 0, "a5", false},
        {"12", 2, 0, " 5", true},     // white space at the start is skipped
        {"1.2", 0, 3, "3.4", true},   // the point lies in the replaced stretch
        {"1.23", 2, 2, "", true},
        {"1.23", 1, 1, "45", true},   // "14523" has no point left
        {"1.2", 3, 0, "34", false},   // "1.234"
    };
    for (const auto& c : cases) {
        field->setText(c.text);
        const platform::TextChange change{c.start, c.length, c.replacement};
        EXPECT_EQ(OVRINTextFieldCheckToolzqv::isValidAboutInputText(field, change, 2), c.accepted)
            << c.text.toStdString() << " + " << c.replacement.toStdString();
    }
}

TEST_F(DecimalFilter, RestrictedFieldOffersNoEditMenuAndTakesNoPaste) {
    EXPECT_FALSE(field->canPerformAction(QStringLiteral("paste:"), nullptr));
    EXPECT_FALSE(field->canPerformAction(QStringLiteral("copy:"), nullptr));
    EXPECT_EQ(field->lineEdit()->contextMenuPolicy(), Qt::NoContextMenu);

    QGuiApplication::clipboard()->setText(QStringLiteral("99"));
    field->setText(QStringLiteral("1"));
    field->becomeFirstResponder();
    field->setCursorPosition(1);
    driver->key(field->lineEdit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("1"));
    driver->type(field->lineEdit(), QStringLiteral("2"));
    EXPECT_EQ(field->text(), QStringLiteral("12"));
}

} // namespace
