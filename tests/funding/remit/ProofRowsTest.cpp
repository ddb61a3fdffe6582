// The transfer proof card rows of the remittance and USDT pages, shown in a phone window
// offscreen and read back: what filling by code and typing tell the owner, the checks and
// the field they mark, the time picker's bounds and result, and the voucher area.

#include "config/OVRINBundleExzqv.h"
#include "funding/bases/offlineorder/DatePickerSheet.h"
#include "funding/screens/remit/OVRINRemitUserSubmitOptionalCellzqv.h"
#include "funding/bases/offlineorder/OVRINRemitUserSubmitRequiredCellzqv.h"
#include "funding/screens/usdt/OVRINUSDTUserInfoSubmitTableViewCellzqv.h"
#include "funding/screens/usdt/OVRINUSDTUserInfoTableViewCellzqv.h"
#include "platform/ui/controller/ViewController.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/ScreenRender.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/DatePicker.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "support/TestSupport.h"
#include "tests/support/ScreenFixture.h"
#include "ui/helpers/OVRINDatePickerViewzqv.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

#include <QCoreApplication>
#include <QStringList>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Puts proof rows straight onto a bare page, without the list that normally holds them. place()
// builds, sizes and stacks a row; the tests then fill it by code or drive it like a user and
// compare what its callbacks reported.
class ProofRows : public testing_support::ScreenFixture<> {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        page = std::make_shared<platform::ViewController>();
        page->view()->setBackgroundColor(QColor(0xF5, 0xF5, 0xF5));
        showRoot(page);
    }
    void TearDown() override {
        // Sheets are registered in a group that all tests of the process share. One left open by a
        // test, such as a date picker, is deleted here while its window is still up, before the
        // base class tears down.
        for (OVRINBaseAlertSheetViewzqv* view : OVRINBaseAlertGroupzqv::shared().tasks())
            delete view;
        ScreenFixture::TearDown();
        page.reset();
        settle();
    }
    // The row on the page, below the rows placed before it, as wide as the page.
    template <class Row>
    Row* place() {
        Row* row = OVRINBaseTableViewCellzqv::make<Row>();
        // The page's view becomes the parent and owns the row from here on, so tests hold plain
        // pointers and do not delete them.
        row->setParent(page->view());
        // Without a host the row would have no page to open its date picker from; the two tests
        // that tap the time field depend on this.
        row->pickerHost = page.get();
        const int width = window->width();
        // The row's height follows its content, as a self-sizing list row's does.
        const int height = platform::AutoLayout::fittingSize(row->contentView(), width, std::nullopt).height();
        // Catches a layout that collapses. A row squeezed to a few pixels would make the later
        // taps and position checks meaningless.
        EXPECT_GT(height, 150);
        row->setGeometry(0, m_next, width, height);
        row->show();
        // The next row starts where this one ends. The offset grows even if the row is hidden
        // later, so rows placed in a loop do not overlap.
        m_next += height;
        settle();
        return row;
    }
    // A failed check paints the line under the field red, and that colour is the only sign read
    // here; the message text is not looked at.
    static bool marked(OVRINTextFieldAnimationViewzqv* field) {
        return field->bottomLineView()->backgroundColor() == QColor(Qt::red);
    }
    // The date picker sheet the time field opened.
    DatePickerSheet* openedPicker() const { return window->findChild<DatePickerSheet*>(); }

    std::shared_ptr<platform::ViewController> page;
    int m_next = 60;
};

} // namespace

TEST_F(ProofRows, TheRequiredRowTellsItsOwnerOnlyWhatTheUserDoes) {
    auto* row = place<OVRINRemitUserSubmitRequiredCellzqv>();
    QList<QStringList> told;
    // The callback hands over all four texts on each change, not just the one that changed, in the
    // order name, amount, account, time. That order differs from updateAmount, which takes amount,
    // currency, account, name, time.
    row->valueChangeBlock = [&told](const QString& name, const QString& amount, const QString& account, const QString& time) {
        told.append({name, amount, account, time});
    };
    row->updateAmount(QStringLiteral("250.00"), QStringLiteral("USD"), QStringLiteral("12345678"), QString(), QString(),
                      QString());
    EXPECT_TRUE(told.isEmpty()) << "filling by code tells nobody";
    EXPECT_EQ(row->amountView()->textField()->text(), "250.00");
    EXPECT_EQ(row->currencyLabel()->text(), "USD");
    EXPECT_EQ(row->amountView()->textField()->keyboardType(), platform::KeyboardType::DecimalPad);
    EXPECT_EQ(row->accountView()->textField()->keyboardType(), platform::KeyboardType::AsciiCapableNumberPad);
    EXPECT_FALSE(row->timeView()->textField()->isEnabled()) << "the time is picked, not typed";

    // Typing may report several times on the way to "Ann", so the last report is compared and the
    // number of reports is left open.
    driver->type(row->nameView()->textField(), QStringLiteral("Ann"));
    settle();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), (QStringList{"Ann", "250.00", "12345678", ""}));

    // The time: picked on the sheet from 1 January 2021, as "yyyy-MM-dd HH:mm", reporting
    // all four texts.
    told.clear();
    // The time field is disabled for typing, so the tap goes to the view around it, and that is
    // what opens the sheet.
    driver->tap(row->timeView());
    settle();
    DatePickerSheet* sheet = openedPicker();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->picker()->minimumDate().date(), QDate(2021, 1, 1));
    // The absence of an upper bound is tested by distance: a maximum more than ten years ahead
    // counts as none.
    EXPECT_GT(sheet->picker()->maximumDate(), QDateTime::currentDateTime().addYears(10)) << "no latest time";
    // The date is set on the picker by code and report() is then called to hand the choice to the
    // row, in place of a user turning the wheels.
    sheet->picker()->setDate(QDateTime(QDate(2026, 3, 4), QTime(9, 30)));
    sheet->report();
    settle();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), (QStringList{"Ann", "250.00", "12345678", "2026-03-04 09:30"}));
    EXPECT_EQ(row->timeView()->textField()->text(), "2026-03-04 09:30");
    // Writes a picture for a person to look at. The check covers that the file could be saved, not
    // what it shows.
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("proof-row-required-picker.png")));
}

TEST_F(ProofRows, TheChecksMarkTheFirstFieldThatFailsInTheirOrder) {
    // Each case fills a row and names the one field that must turn red. The second case shows that
    // a single character is enough for a name: the check moves on and stops at the amount.
    struct Case {
        const char* what;
        const char* name;
        const char* amount; // nullptr: never given
        const char* account;
        const char* time;
        int marked; // 0 name, 1 amount, 2 account, 3 time, -1 none
    } cases[] = {
        {"no name, nothing else either", "", nullptr, nullptr, nullptr, 0},
        {"a name of one character, no amount", "A", nullptr, "1", "2026-01-01 10:00", 1},
        {"no account", "Ann", "5", nullptr, "2026-01-01 10:00", 2},
        {"no time", "Ann", "5", "1", nullptr, 3},
        {"everything", "Ann", "5", "1", "2026-01-01 10:00", -1},
    };
    for (const Case& c : cases) {
        auto* row = place<OVRINRemitUserSubmitRequiredCellzqv>();
        // A nullptr becomes a null text, which leaves an untouched field untouched, so the amount,
        // account and time then count as not given at all.
        row->updateAmount(c.amount ? QString::fromLatin1(c.amount) : QString(), QStringLiteral("USD"),
                          c.account ? QString::fromLatin1(c.account) : QString(), QString::fromLatin1(c.name),
                          c.time ? QString::fromLatin1(c.time) : QString(), QString());
        // The check stops at its first failure. In the first case all four values are missing, yet
        // just the name may be marked; marking the rest as well would fail the loop below.
        const bool valid = row->ovrin_checkInputIsValid();
        EXPECT_EQ(valid, c.marked < 0) << c.what;
        // This order has to match the numbers in the table's "marked" column, since the loop
        // compares the list index with it. With -1, no index matches and no field may be red.
        const QList<OVRINTextFieldAnimationViewzqv*> fields{row->nameView(), row->amountView(), row->accountView(),
                                                            row->timeView()};
        for (int i = 0; i < fields.size(); ++i)
            EXPECT_EQ(marked(fields.at(i)), i == c.marked) << c.what << ", field " << i;
        // Hidden so that finished rows do not stay on view while the following ones are placed
        // below them.
        row->hide();
    }
}

TEST_F(ProofRows, AnAmountTypedAndErasedCountsAsGivenAndAnEmptyFillLeavesAnEmptyFieldAlone) {
    auto* row = place<OVRINUSDTUserInfoSubmitTableViewCellzqv>();
    row->updateAmount(QString(), QStringLiteral("USD"), QString(), QStringLiteral("Ann"), QString(), QString());
    // isGiven tells whether a field ever took part in an edit, not whether it holds text. Filling
    // an empty field with an empty text is no edit, so it stays false and the title stays at its
    // large size.
    EXPECT_FALSE(row->isGiven(row->amountView())) << "an empty text into an empty field changes nothing";
    EXPECT_FALSE(row->amountView()->isTitleSmallState());
    // An edit that leaves the account empty (typed, then erased), as the field reports it.
    row->accountView()->textField()->setText(QStringLiteral("9"));
    // The handler is called directly after each setText, in place of the event that real typing
    // would raise.
    row->accountView()->ovrin_textFieldDidTextValueChanged(row->accountView()->textField());
    row->accountView()->textField()->setText(QString());
    row->accountView()->ovrin_textFieldDidTextValueChanged(row->accountView()->textField());
    settle();
    // The account is empty again, but it was edited, so it counts as given. The amount was not
    // edited, and that is what makes the check below fail.
    EXPECT_TRUE(row->isGiven(row->accountView()));
    EXPECT_FALSE(row->ovrin_checkInputIsValid());
    EXPECT_TRUE(marked(row->amountView())) << "the amount fails before the account";
    EXPECT_FALSE(marked(row->accountView()));
}

TEST_F(ProofRows, TheUsdtRowFillsItsFieldsAndTellsAddressAmountAndTxIdInThatOrder) {
    auto* row = place<OVRINUSDTUserInfoTableViewCellzqv>();
    QList<QStringList> told;
    // The callback order is sending address, amount, TxID, while updateAmount takes amount,
    // currency, address, TxID. Swapping two of these texts compiles without complaint, so the
    // distinct values in this test are what would reveal it.
    row->valueChangeBlock = [&told](const QString& from, const QString& amount, const QString& txid) {
        told.append({from, amount, txid});
    };
    row->updateAmount(QStringLiteral("100"), QStringLiteral("USDT"), QStringLiteral("TXfromWallet"), QStringLiteral("0xabc"),
                      QString());
    EXPECT_TRUE(told.isEmpty());
    EXPECT_EQ(row->fromView()->textField()->text(), "TXfromWallet");
    EXPECT_EQ(row->txtView()->textField()->text(), "0xabc");
    EXPECT_EQ(row->currencyLabel()->text(), "USDT");
    // Display order: amount, TxID, sending address.
    EXPECT_LT(row->amountView()->y(), row->txtView()->y());
    // Together with the line above this fixes the order from top to bottom; the upload area must
    // start below the last field and not touch it.
    EXPECT_LT(row->txtView()->y(), row->fromView()->y());
    EXPECT_LT(row->fromView()->geometry().bottom(), row->uploadButton()->y());
    ASSERT_GT(row->bgView->width(), 300);
    // The upload area keeps a fixed proportion of 0.45 to the card's width, within one pixel of
    // rounding. A card 340 wide gives 153. The width check before it rules out a card too narrow
    // for the ratio to mean anything.
    EXPECT_NEAR(row->uploadButton()->height(), 0.45 * row->bgView->width(), 1.0);
    // The typed "d" is added behind the filled "0xabc", which gives "0xabcd"; the address and
    // amount filled by code must come along in the same report.
    driver->type(row->txtView()->textField(), QStringLiteral("d"));
    settle();
    ASSERT_FALSE(told.isEmpty());
    EXPECT_EQ(told.last(), (QStringList{"TXfromWallet", "100", "0xabcd"}));
    EXPECT_TRUE(row->ovrin_checkInputIsValid());

    auto* empty = place<OVRINUSDTUserInfoTableViewCellzqv>();
    empty->updateAmount(QString(), QStringLiteral("USDT"), QString(), QString(), QString());
    EXPECT_FALSE(empty->ovrin_checkInputIsValid());
    // The order of checking is not the order on screen: the amount stands at the top, yet the
    // address is the one marked when everything is empty.
    EXPECT_TRUE(marked(empty->fromView())) << "the sending address is checked first";
    EXPECT_FALSE(marked(empty->amountView()));
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("proof-row-usdt.png")));
}

TEST_F(ProofRows, TheOptionalRowPicksUpToNowAndKeepsItsTimeForAnEmptyText) {
    auto* row = place<OVRINRemitUserSubmitOptionalCellzqv>();
    QStringList times, remarks;
    row->onTimeValueChangeBlock = [&times](const QString& time) { times.append(time); };
    row->onRemarkValueChagneBlock = [&remarks](const QString& remark) { remarks.append(remark); };
    row->setTime(QStringLiteral("2025-12-01 08:00"));
    // An order without a time may arrive after the user has one in the field; the empty text must
    // not wipe it.
    row->setTime(QString());
    EXPECT_EQ(row->time(), "2025-12-01 08:00") << "an empty time changes nothing";
    row->setRemak(QStringLiteral("Salary"));
    EXPECT_EQ(row->remak(), "Salary");
    EXPECT_TRUE(times.isEmpty());
    EXPECT_TRUE(remarks.isEmpty());
    driver->type(row->remarkView()->textField(), QStringLiteral("!"));
    settle();
    // value() returns an empty string for an index outside the list, so a missing report fails
    // this comparison instead of reading out of range.
    EXPECT_EQ(remarks.value(remarks.size() - 1), "Salary!");

    // Taken before the tap, because the sheet fixes its latest time when it opens. The bound must
    // then lie between this moment and the check, with at most five seconds allowed for a slow
    // run.
    const QDateTime before = QDateTime::currentDateTime();
    driver->tap(row->timeView());
    settle();
    DatePickerSheet* sheet = openedPicker();
    ASSERT_TRUE(sheet);
    // The earliest day here is 1 December 2020, one month before the 1 January 2021 of the
    // required row; the two rows have separate bounds.
    EXPECT_EQ(sheet->picker()->minimumDate().date(), QDate(2020, 12, 1));
    ASSERT_TRUE(sheet->picker()->maximumDate().isValid());
    EXPECT_GE(sheet->picker()->maximumDate().secsTo(QDateTime::currentDateTime()), 0);
    EXPECT_LE(before.secsTo(sheet->picker()->maximumDate()), 5) << "the latest time is now";
    sheet->picker()->setDate(QDateTime(QDate(2021, 2, 3), QTime(4, 5)));
    sheet->report();
    settle();
    // Exactly one report: the two setTime calls above were made by code and must not have added
    // any.
    EXPECT_EQ(times, QStringList{"2021-02-03 04:05"});
    EXPECT_EQ(row->time(), "2021-02-03 04:05");
}

TEST_F(ProofRows, TheVoucherAreaShowsALoadedPictureAndItsTitleOtherwise) {
    auto* row = place<OVRINRemitUserSubmitOptionalCellzqv>();
    int taps = 0;
    row->onUploadActionBlock = [&taps] { ++taps; };
    EXPECT_EQ(row->uploadButton()->currentTitle(), NSLocalizedString(QStringLiteral("Remit_UserInfo_UploadCredentials")));
    driver->tap(row->uploadButton());
    settle();
    EXPECT_EQ(taps, 1);

    // A picture the loader holds shows; its title goes.
    QImage picture(40, 30, QImage::Format_ARGB32);
    // The picture is put into the loader's store under its address beforehand, so setCertImageUrl
    // can show it without a server that delivers it.
    picture.fill(Qt::darkCyan);
    const QUrl held(QStringLiteral("http://127.0.0.1:9/voucher-held.png"));
    platform::ImageLoader::shared().store(held, picture);
    row->setCertImageUrl(held.toString());
    // The picture is set asynchronously and the selected state follows it, so the test waits for
    // that state. The title checked next depends on it.
    ASSERT_TRUE(testing_support::spinUntil([&] { return row->uploadButton()->isSelected(); }, 5000));
    EXPECT_EQ(row->uploadButton()->currentTitle(), QString());
    EXPECT_EQ(row->certImageUrl(), held.toString());
    EXPECT_TRUE(platform::ScreenRender::savePng(window.get(), testing_support::renderPath("proof-row-voucher.png")));

    // An address that cannot be loaded leaves the area unselected, with its title.
    row->setCertImageUrl(QStringLiteral("http://127.0.0.1:9/nothing-here.png"));
    // The area is still selected from the first picture, so this really waits for the failed load
    // to reset it. The longer limit leaves time for the connection to fail.
    ASSERT_TRUE(testing_support::spinUntil([&] { return !row->uploadButton()->isSelected(); }, 10000));
    EXPECT_EQ(row->uploadButton()->currentTitle(), NSLocalizedString(QStringLiteral("Remit_UserInfo_UploadCredentials")));
}
