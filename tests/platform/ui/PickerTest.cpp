#include "platform/ui/view/DatePicker.h"
#include "platform/ui/view/WheelPicker.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace platform;
using testing_support::spinUntil;

namespace {

// A finger on the picker: events carry their own times, so a quick flick takes no time.
struct Finger {
    QWidget* w;
    quint64 time = 1000;
    void send(QEvent::Type type, const QPointF& at) {
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent e(type, at, w->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
        e.setTimestamp(time);
        QApplication::sendEvent(w, &e);
    }
    void drag(const QPointF& from, const QPointF& to, int ms, int holdMs = 0) {
        send(QEvent::MouseButtonPress, from);
        const int steps = 6;
        for (int i = 1; i <= steps; ++i) {
            time += ms / steps;
            send(QEvent::MouseMove, from + (to - from) * (double(i) / steps));
        }
        time += holdMs + 8;
        send(QEvent::MouseButtonRelease, to);
    }
};

QStringList numbers(int n) {
    QStringList rows;
    for (int i = 0; i < n; ++i)
        rows.append(QString::number(i));
    return rows;
}

struct Wheels {
    WheelPicker picker;
    QSignalSpy selected{&picker, &WheelPicker::rowSelected};
    Wheels() {
        picker.resize(300, 216);
        picker.setColumns({numbers(50), numbers(10)});
        picker.show();
    }
    bool settled(int column) const { return picker.position(column) == picker.selectedRow(column); }
};

} // namespace

TEST(WheelPicker, ASlowDragTurnsTheColumnByTheRowsDragged) {
    Wheels w;
    Finger f{&w.picker};
    // Up by three rows of 36 points in the left column, held still before lifting.
    f.drag(QPointF(75, 150), QPointF(75, 150 - 3 * 36), 300, 200);
    ASSERT_TRUE(spinUntil([&] { return w.selected.count() == 1; }, 2000));
    EXPECT_EQ(w.picker.selectedRow(0), 3);
    EXPECT_EQ(w.selected.first().at(0).toInt(), 3);
    EXPECT_EQ(w.selected.first().at(1).toInt(), 0);
    EXPECT_EQ(w.picker.selectedRow(1), 0);
}

TEST(WheelPicker, AFlickCarriesOnAndStopsAtTheEnds) {
    Wheels w;
    Finger f{&w.picker};
    f.drag(QPointF(75, 180), QPointF(75, 120), 40);
    ASSERT_TRUE(spinUntil([&] { return w.selected.count() == 1 && w.settled(0); }, 3000));
    EXPECT_GT(w.picker.selectedRow(0), 2);  // further than the two rows dragged

    // Flung hard past the end of the right column, it rests on the last row.
    f.drag(QPointF(225, 200), QPointF(225, 20), 30);
    ASSERT_TRUE(spinUntil([&] { return w.selected.count() == 2 && w.settled(1); }, 3000));
    EXPECT_EQ(w.picker.selectedRow(1), 9);
}

TEST(WheelPicker, ATapBringsTheRowUnderItToTheBand) {
    Wheels w;
    w.picker.selectRow(5, 0);
    Finger f{&w.picker};
    f.send(QEvent::MouseButtonPress, QPointF(75, 108 + 36));
    f.send(QEvent::MouseButtonRelease, QPointF(75, 108 + 36));
    ASSERT_TRUE(spinUntil([&] { return w.selected.count() == 1; }, 2000));
    EXPECT_EQ(w.picker.selectedRow(0), 6);
}

TEST(WheelPicker, WheelNotchesMoveOneRowEach) {
    Wheels w;
    w.picker.selectRow(5, 1);
    QWheelEvent down(QPointF(225, 100), w.picker.mapToGlobal(QPointF(225, 100)), QPoint(), QPoint(0, -240),
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&w.picker, &down);
    ASSERT_TRUE(spinUntil([&] { return w.selected.count() == 1; }, 2000));
    EXPECT_EQ(w.picker.selectedRow(1), 7);
}

TEST(WheelPicker, SelectingByCodeSignalsNothingAndRowsKeepTheSelection) {
    Wheels w;
    w.picker.selectRow(40, 0, true);
    w.picker.selectRow(99, 1);
    EXPECT_EQ(w.picker.selectedRow(1), 9);
    ASSERT_TRUE(spinUntil([&] { return w.settled(0); }, 2000));
    EXPECT_EQ(w.picker.selectedRow(0), 40);
    w.picker.setRows(0, numbers(20));
    EXPECT_EQ(w.picker.selectedRow(0), 19);
    w.picker.setRows(0, {});
    EXPECT_EQ(w.picker.selectedRow(0), -1);
    EXPECT_EQ(w.selected.count(), 0);
}

TEST(DatePicker, ShowsTheWheelsOfItsMode) {
    DatePicker picker;
    picker.setDate(QDateTime(QDate(2024, 2, 10), QTime(9, 30)));
    const struct {
        DatePicker::Mode mode;
        QStringList selected;
    } cases[] = {
        {DatePicker::Mode::Date, {"2024", "02", "10"}},
        {DatePicker::Mode::DateAndTime, {"2024", "02", "10", "09", "30"}},
        {DatePicker::Mode::YearMonth, {"2024", "02"}},
        {DatePicker::Mode::Time, {"09", "30"}},
    };
    for (const auto& c : cases) {
        picker.setMode(c.mode);
        QStringList shown;
        for (int i = 0; i < picker.wheels()->numberOfColumns(); ++i)
            shown.append(picker.wheels()->rows(i).value(picker.wheels()->selectedRow(i)));
        EXPECT_EQ(shown, c.selected);
    }
}

TEST(DatePicker, WheelsOfferOnlyDatesBetweenTheBounds) {
    DatePicker picker;
    picker.setMinimumDate(QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
    picker.setMaximumDate(QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    picker.setDate(QDateTime(QDate(2024, 6, 10), QTime(8, 0)));
    WheelPicker* wheels = picker.wheels();
    EXPECT_EQ(wheels->rows(0), (QStringList{"2021", "2022", "2023", "2024"}));
    EXPECT_EQ(wheels->numberOfRows(1), 6);   // January to June of the last year
    EXPECT_EQ(wheels->numberOfRows(2), 15);  // up to the 15th

    // Outside the bounds a date is brought back to them.
    picker.setDate(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
    EXPECT_EQ(picker.date(), QDateTime(QDate(2024, 6, 15), QTime(12, 0)));
    picker.setDate(QDateTime(QDate(1999, 1, 1), QTime(0, 0)));
    EXPECT_EQ(picker.date(), QDateTime(QDate(2021, 1, 1), QTime(0, 0)));
}

TEST(DatePicker, TurningAWheelSendsTheNewDateAndKeepsTheDayInItsMonth) {
    DatePicker picker;
    picker.resize(390, 216);
    picker.show();
    picker.setDate(QDateTime(QDate(2024, 1, 31), QTime(0, 0)));
    int changes = 0;
    picker.addAction(ControlEvent::ValueChanged, [&] { ++changes; });
    WheelPicker* wheels = picker.wheels();
    // One row down on the month wheel: February has no 31st.
    const QPointF month = wheels->columnRect(1).center();
    Finger f{wheels};
    f.send(QEvent::MouseButtonPress, month + QPointF(0, 36));
    f.send(QEvent::MouseButtonRelease, month + QPointF(0, 36));
    ASSERT_TRUE(spinUntil([&] { return changes == 1; }, 2000));
    EXPECT_EQ(picker.date().date(), QDate(2024, 2, 29));
    EXPECT_EQ(wheels->numberOfRows(2), 29);
    EXPECT_EQ(wheels->rows(2).value(wheels->selectedRow(2)), QStringLiteral("29"));
}

TEST(DatePicker, MinutesFollowTheInterval) {
    DatePicker picker;
    picker.setMode(DatePicker::Mode::Time);
    picker.setMinuteInterval(15);
    picker.setDate(QDateTime(QDate(2024, 1, 1), QTime(10, 44)));
    EXPECT_EQ(picker.date().time(), QTime(10, 30));
    EXPECT_EQ(picker.wheels()->rows(1), (QStringList{"00", "15", "30", "45"}));
    picker.setMinuteInterval(7);  // not a divisor of 60: back to every minute
    EXPECT_EQ(picker.wheels()->numberOfRows(1), 60);
}

namespace {

// Whether the image holds a pixel of about the colour inside the rectangle.
bool pickerHasColour(const QImage& image, const QRectF& area, const QColor& colour) {
    const QRect box = area.toAlignedRect().intersected(image.rect());
    for (int y = box.top(); y <= box.bottom(); ++y)
        for (int x = box.left(); x <= box.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) < 40 && std::abs(pixel.green() - colour.green()) < 40
                && std::abs(pixel.blue() - colour.blue()) < 40)
                return true;
        }
    return false;
}

} // namespace

TEST(WheelPicker, TheRowOnTheBandTakesItsOwnStyleAndTheBandItsShape) {
    WheelPicker picker;
    picker.resize(240, 108);
    picker.setRowHeight(36);
    picker.setColumns({{"MMMM", "MMMM", "MMMM", "MMMM"}});
    picker.setTextColor(Qt::black);
    picker.setBandColor(QColor(0, 200, 0));
    picker.setBandShape(0, 0);
    picker.setSelectedRowStyle(QColor(230, 0, 0), QFont(picker.font().family(), 20));
    picker.show();
    QApplication::processEvents();

    const QRectF band = picker.bandRect();
    QImage shot = picker.grab().toImage().scaled(picker.size());
    EXPECT_TRUE(pickerHasColour(shot, band, QColor(230, 0, 0))) << "the row on the band in its own colour";
    EXPECT_FALSE(pickerHasColour(shot, QRectF(0, band.bottom() + 2, picker.width(), picker.height() - band.bottom() - 2),
                                 QColor(230, 0, 0)))
        << "the other rows keep the text colour";
    EXPECT_EQ(shot.pixelColor(QPoint(1, int(band.center().y()))), QColor(0, 200, 0)) << "no inset: the band reaches the side";

    picker.selectRow(2, 0, false);
    QApplication::processEvents();
    shot = picker.grab().toImage().scaled(picker.size());
    EXPECT_TRUE(pickerHasColour(shot, band, QColor(230, 0, 0))) << "the style follows the selection";
    EXPECT_FALSE(pickerHasColour(shot, QRectF(0, 0, picker.width(), band.top() - 2), QColor(230, 0, 0)));
}
