/*
 * Checks a form view made from a width and rows of texts: the sizes it works out, the cells it
 * shows and the grid picture behind them. Some tests only construct the form and read its sizes
 * and picture at once; others go through shown(), which puts it on the fixture's screen and lays
 * it out so that its cells can be looked up. The pixel helpers turn a picture back into positions:
 * inked() judges one pixel, runs() joins inked pixels into lines, and expectNear() compares their
 * centres. Expected places are written in points, while pictures are read in pixels, so the
 * helpers convert by the device scale.
 */
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/NSString+TextSize.h"
#include "foundation/util/UIView+Snapshot.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/list/CollectionViewCell.h"
#include "platform/ui/view/Font.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINFormCellzqv.h"
#include "ui/controls/OVRINFormViewzqv.h"

#include <QImage>
#include <gtest/gtest.h>
#include <memory>

namespace {

using Rows = QList<QStringList>;

// Has to be long enough to wrap inside half of a 345 pt form: the tests need its row to rise above
// 50 pt.
const QString kLongReward =
    QStringLiteral("A trading bonus of 500 USD credited to the account within three working days of the draw");

class FormView : public kittest::KitScreenFixture {
protected:
    static double scale() { return platform::DeviceProfile::current().scale; }
    static QColor background() { return OVRINThemeManagerzqv::sharedManager().backgroundColor; }
    // A pixel carrying line or text colour rather than the background.
    static bool inked(const QImage& image, int x, int y) {
        // The distance is the sum over the three channels, and 60 itself does not count: a pixel
        // 20 off in each channel is still background, one 21 off in each gives 63 and is ink.
        // Faint edge smoothing therefore does not widen a line.
        const QColor c = image.pixelColor(x, y);
        const QColor b = background();
        return std::abs(c.red() - b.red()) + std::abs(c.green() - b.green()) + std::abs(c.blue() - b.blue()) > 60;
    }
    // Centres (in points) of the runs of inked pixels down the column at x points, or
    // across the row at y points.
    static QList<double> linesDown(const QImage& image, double xPoints) {
        // Points become a pixel index by truncation: at scale 2, x = 80 reads pixel column 160.
        // The position must lie inside the picture.
        return runs(image, int(xPoints * scale()), true);
    }
    static QList<double> linesAcross(const QImage& image, double yPoints) {
        return runs(image, int(yPoints * scale()), false);
    }
    static QList<double> runs(const QImage& image, int fixed, bool down) {
        QList<double> centres;
        const int length = down ? image.height() : image.width();
        int start = -1;
        // Goes one step past the last pixel, where ink is false without reading the picture. That
        // step closes a run that touches the edge; without it the bottom or right border would
        // never be added.
        for (int i = 0; i <= length; ++i) {
            const bool ink = i < length && (down ? inked(image, fixed, i) : inked(image, i, fixed));
            if (ink && start < 0)
                start = i;
            if (!ink && start >= 0) {
                // start is the first inked pixel and i the first clear one after it, so their mean
                // is the centre of the run. At scale 2, inked pixels 100 and 101 give start 100
                // and i 102, hence 101 px or 50.5 pt.
                centres.append((start + i) / 2.0 / scale());
                start = -1;
            }
        }
        return centres;
    }
    static void expectNear(const QList<double>& found, const QList<double>& expected, const char* what) {
        // A different count stops here, before the loop could index past the shorter list. ASSERT
        // leaves only this helper; the calling test goes on.
        ASSERT_EQ(found.size(), expected.size()) << what;
        for (int i = 0; i < found.size(); ++i)
            EXPECT_NEAR(found[i], expected[i], 1.0) << what << " line " << i;
    }
    // Whether any pixel of the box (points, less a margin clear of the lines) is inked.
    static bool inkInside(const QImage& image, const QRectF& box) {
        // Takes 3 pt off each side so that the grid lines around a box are not taken for text. The
        // box (0, 50, 120, 50) is searched from (3, 53) to (117, 97), which at scale 2 is pixels
        // (6, 106) to (234, 194).
        const QRect px((box.adjusted(3, 3, -3, -3).topLeft() * scale()).toPoint(),
                       (box.adjusted(3, 3, -3, -3).bottomRight() * scale()).toPoint());
        for (int y = px.top(); y < px.bottom(); ++y)
            for (int x = px.left(); x < px.right(); ++x)
                if (inked(image, x, y))
                    return true;
        return false;
    }
    // The form placed on the screen and laid out, as a user would see it.
    OVRINFormViewzqv* shown(double width, const Rows& rows) {
        // Laid out before it is returned, because the callers go straight on to ask the collection
        // for its cells.
        auto* form = new OVRINFormViewzqv(width, rows);
        screen->view()->addSubview(form);
        form->move(0, 100);
        settle();
        form->layoutIfNeeded();
        settle();
        return form;
    }
    static QRect cellBox(OVRINFormViewzqv* form, int row, int item) {
        // Mapped into the form's coordinates, so the form's own place at (0, 100) does not enter
        // the expected boxes. A cell that is not there gives a null rectangle, which fails the
        // comparison instead of being dereferenced.
        platform::CollectionViewCell* cell = form->collection()->cellForItem(platform::IndexPath(row, item));
        return cell ? QRect(cell->mapTo(form, QPoint(0, 0)), cell->size()) : QRect();
    }
};

TEST_F(FormView, SizesItselfFromItsTexts) {
    const QFont font = platform::Fonts::system(12);
    // Four lines of the 12 pt font plus 17 pt. The check after it makes sure this exceeds the 50
    // pt of a short row; otherwise the four-line case could not show a row growing.
    const double fourLines = qj_heightWithFont(font, 4) + 17;
    ASSERT_GT(fourLines, 50);
    const struct {
        const char* name;
        double width;
        Rows rows;
        // The column count follows the longest row, and the width is shared equally: 345 / 2 =
        // 172.5 and 360 / 3 = 120. Without a column the item width is 0.
        int columns;
        double itemWidth;
        // One height for each row. A row with any text here gets at least 50, while an empty row
        // gets 0 and still keeps its entry in the list.
        QList<double> heights;
    } cases[] = {
        {"two short columns", 345, {{"1", "100 USD"}, {"2", "50 USD"}}, 2, 172.5, {50, 50}},
        {"a four-line entry", 345, {{"1", "100 USD"}, {"2", "Gold\nSilver\nOil\nIndex"}, {"3", "10 USD"}}, 2, 172.5,
         {50, fourLines, 50}},
        {"rows of different lengths", 360, {{"Rank", "Reward", "Note"}, {"1"}, {}}, 3, 120, {50, 50, 0}},
        {"one row", 200, {{"only"}}, 1, 200, {50}},
        {"no rows", 345, {}, 0, 0, {}},
        {"only empty rows", 345, {{}, {}}, 0, 0, {0, 0}},
    };
    for (const auto& c : cases) {
        // Never put on a screen or laid out: all the sizes below must be ready when the
        // constructor returns.
        std::unique_ptr<OVRINFormViewzqv> form(new OVRINFormViewzqv(c.width, c.rows));
        EXPECT_EQ(form->rows(), c.rows.size()) << c.name;
        EXPECT_EQ(form->columns(), c.columns) << c.name;
        EXPECT_DOUBLE_EQ(form->itemWidth(), c.itemWidth) << c.name;
        // Compares doubles exactly, so fourLines has to come from the same arithmetic as the
        // form's own height.
        EXPECT_EQ(form->itemHeights(), c.heights) << c.name;
        double total = 0;
        for (double h : c.heights)
            total += h;
        // The frame holds whole points and drops the fraction: a total of 177.6 would give a
        // height of 177.
        EXPECT_EQ(form->frame(), QRect(0, 0, int(c.width), int(total))) << c.name;
        EXPECT_EQ(form->backgroundColor(), background()) << c.name;
        EXPECT_EQ(form->backgroundImageView()->frame(), form->bounds()) << c.name;
        EXPECT_EQ(form->collection()->frame(), form->bounds()) << c.name;
        // Nothing can be drawn without a column or a height.
        EXPECT_EQ(form->backgroundImageView()->image().isNull(), c.columns == 0) << c.name;
    }
}

TEST_F(FormView, AWrappedEntryRaisesItsWholeRowAndStaysUncut) {
    OVRINFormViewzqv* form = shown(345, {{"1", "100 USD"}, {"2", kLongReward}, {"3", "10 USD"}});
    const QList<double> heights = form->itemHeights();
    ASSERT_EQ(heights.size(), 3);
    EXPECT_EQ(heights[0], 50);
    EXPECT_GT(heights[1], 50);
    EXPECT_EQ(heights[2], 50);
    // Both boxes of the raised row take its height; the long text wraps within its box.
    EXPECT_EQ(cellBox(form, 1, 0), QRect(0, 50, 173, int(heights[1])));
    // The column edge at 172.5 falls between whole points. The left box is 173 wide and this one
    // starts at 173 with 172, so together they fill 345 without a gap or an overlap.
    EXPECT_EQ(cellBox(form, 1, 1), QRect(173, 50, 172, int(heights[1])));
    // The cast is not checked at run time and relies on the collection holding this cell type. A
    // null result stays null through it, so the assertion below still catches a missing cell.
    auto* cell = static_cast<OVRINFormCellzqv*>(form->collection()->cellForItem(platform::IndexPath(1, 1)));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(), kLongReward);
    EXPECT_FALSE(cell->textLabel()->isTruncated());
    // Taller than three times the font size, which a single 12 pt line does not reach: the text
    // really wrapped and did not merely fit.
    EXPECT_GT(cell->textLabel()->textRect().height(), 3 * 12);
}

TEST_F(FormView, EachTextSitsInItsBoxAndShortRowsLeaveTheirEndEmpty) {
    OVRINFormViewzqv* form = shown(360, {{"Rank", "Reward", "Note"}, {"1"}, {"2", "20 USD"}});
    ASSERT_EQ(form->collection()->numberOfSections(), 3);
    // The short row keeps its single item; it is not padded with empty ones up to three columns.
    EXPECT_EQ(form->collection()->numberOfItems(1), 1);
    const struct {
        int row;
        int item;
        QRect box;
        const char* text;
    } boxes[] = {
        {0, 0, QRect(0, 0, 120, 50), "Rank"},   {0, 1, QRect(120, 0, 120, 50), "Reward"},
        {0, 2, QRect(240, 0, 120, 50), "Note"}, {1, 0, QRect(0, 50, 120, 50), "1"},
        {2, 0, QRect(0, 100, 120, 50), "2"},    {2, 1, QRect(120, 100, 120, 50), "20 USD"},
    };
    for (const auto& b : boxes) {
        auto* cell = static_cast<OVRINFormCellzqv*>(form->collection()->cellForItem(platform::IndexPath(b.row, b.item)));
        ASSERT_NE(cell, nullptr) << b.text;
        EXPECT_EQ(cellBox(form, b.row, b.item), b.box) << b.text;
        EXPECT_EQ(cell->textLabel()->text(), QString::fromUtf8(b.text));
        // The label fills the box; its text is centred in it, inside the insets.
        EXPECT_EQ(cell->textLabel()->frame(), QRect(QPoint(), b.box.size())) << b.text;
        // The text rectangle is in the label's own coordinates, so it is compared with half the
        // box size and not with the box's place in the form.
        const QRectF text = cell->textLabel()->textRect();
        EXPECT_NEAR(text.center().x(), b.box.width() / 2.0, 1) << b.text;
        EXPECT_NEAR(text.center().y(), b.box.height() / 2.0, 1) << b.text;
        // The 15 pt inset is allowed 0.01 for floating-point error only.
        EXPECT_GE(text.left(), 15 - 0.01) << b.text;
        // Cells have no look of their own: the grid shows through.
        EXPECT_EQ(cell->contentView()->backgroundColor().alpha(), 0) << b.text;
        EXPECT_EQ(cell->contentView()->borderWidth(), 0) << b.text;
    }
    // The empty end of a short row has no cell at all, rather than a cell without text.
    EXPECT_EQ(form->collection()->cellForItem(platform::IndexPath(1, 1)), nullptr);

    const QImage shot = qj_snapshot(form);
    // The box that does hold a text comes first: it proves that the search finds ink, without
    // which the three negative checks below would mean little.
    EXPECT_TRUE(inkInside(shot, QRectF(0, 50, 120, 50)));
    EXPECT_FALSE(inkInside(shot, QRectF(120, 50, 120, 50)));
    EXPECT_FALSE(inkInside(shot, QRectF(240, 50, 120, 50)));
    EXPECT_FALSE(inkInside(shot, QRectF(240, 100, 120, 50)));
}

TEST_F(FormView, DrawsTheGridOnceIntoItsBackgroundPicture) {
    // Only the background picture is read here, and it holds lines without texts, so scans through
    // the middle of a box meet nothing but the grid.
    OVRINFormViewzqv form(345, {{"1", "100 USD"}, {"2", "Gold\nSilver\nOil\nIndex"}, {"3", "10 USD"}});
    const double h1 = form.itemHeights()[1];
    const double height = 100 + h1;
    const QImage grid = form.backgroundImageView()->image();
    ASSERT_EQ(grid.size(), QSize(int(345 * scale()), int(height * scale())));
    // With no alpha channel, each pixel is a finished colour that can be compared directly with
    // the theme's background.
    EXPECT_FALSE(grid.hasAlphaChannel());

    // Down the middle of a box: the top border, the two inner row lines, the bottom border.
    expectNear(linesDown(grid, 80), {0, 50, 50 + h1, height}, "rows");
    // Across a row: the left border, the one column line, the right border.
    expectNear(linesAcross(grid, 25), {0, 172.5, 345}, "columns");
    // The inner lines are one physical pixel, the border's inner half 0.5 pt.
    EXPECT_TRUE(inked(grid, int(172.5 * scale()), 25 * int(scale())));
    // The neighbours on both sides must be clear, which pins the line to one pixel: at scale 2 the
    // line is pixel 345, and 344 and 346 stay background.
    EXPECT_FALSE(inked(grid, int(172.5 * scale()) - 1, 25 * int(scale())));
    EXPECT_FALSE(inked(grid, int(172.5 * scale()) + 1, 25 * int(scale())));
    // Rounded corners: the outermost corner pixels keep the background.
    const QColor corner = background();
    EXPECT_EQ(grid.pixelColor(0, 0), corner);
    EXPECT_EQ(grid.pixelColor(grid.width() - 1, grid.height() - 1), corner);
    // The same outermost pixels are inked halfway down the sides, so the bare corners come from
    // the rounding and not from a border drawn further in.
    EXPECT_TRUE(inked(grid, 0, grid.height() / 2));
    EXPECT_TRUE(inked(grid, grid.width() - 1, grid.height() / 2));
    EXPECT_EQ(grid.pixelColor(0, grid.height() / 2).rgb(), OVRINThemeManagerzqv::sharedManager().titleColor.rgb());
}

// The scans run through the middle of each 50 pt row. At y = 75 the row has one text only, yet the
// lines at 120 and 240 must still cross it.
TEST_F(FormView, RowsOfDifferentLengthsShowEveryColumnLine) {
    OVRINFormViewzqv form(360, {{"Rank", "Reward", "Note"}, {"1"}, {"2", "20 USD"}});
    const QImage grid = form.backgroundImageView()->image();
    for (double y : {25.0, 75.0, 125.0})
        expectNear(linesAcross(grid, y), {0, 120, 240, 360}, "columns");
}

TEST_F(FormView, OneRowHasNoInnerRowLineAndOneColumnNoColumnLine) {
    // A single row has just its top and bottom border, while its three columns of 300 / 3 = 100 pt
    // bring two inner lines.
    OVRINFormViewzqv oneRow(300, {{"1", "2", "3"}});
    expectNear(linesDown(oneRow.backgroundImageView()->image(), 50), {0, 50}, "one row");
    expectNear(linesAcross(oneRow.backgroundImageView()->image(), 25), {0, 100, 200, 300}, "one row");

    // The reverse case: left and right border only, and three rows with two inner lines at 50 and
    // 100.
    OVRINFormViewzqv oneColumn(300, {{"1"}, {"2"}, {"3"}});
    expectNear(linesAcross(oneColumn.backgroundImageView()->image(), 25), {0, 300}, "one column");
    expectNear(linesDown(oneColumn.backgroundImageView()->image(), 150), {0, 50, 100, 150}, "one column");
}

TEST_F(FormView, CapturesAsAPictureOfItsOwnSizeWithLinesAndTexts) {
    // As a rules text does: made at the short side less 30 and captured without being shown.
    const double width = std::min(platform::DeviceProfile::current().screenSize.width(),
                                  platform::DeviceProfile::current().screenSize.height()) -
                         30;
    OVRINFormViewzqv form(width, {{"1st", "500 USD"}, {"2nd-3rd", kLongReward}, {"4th"}});
    const QImage shot = qj_snapshot(&form);
    // The picture is measured in physical pixels and carries the scale as its pixel ratio, so it
    // still draws at the form's size in points.
    ASSERT_EQ(shot.size(), (form.size() * scale()));
    EXPECT_EQ(shot.devicePixelRatio(), scale());
    shot.save(testing_support::renderPath(QStringLiteral("form_view.png")));

    const double half = width / 2;
    const double h1 = form.itemHeights()[1];
    // Scanned 3 pt below the top because this picture includes the texts: a scan through the
    // middle of the row would count their strokes as lines.
    expectNear(linesAcross(shot, 3), {0, half, width}, "captured columns");
    // Five boxes hold a text; the last one, beside "4th", has none and must stay clear although
    // its row is drawn.
    for (const auto& [box, text] : {std::pair{QRectF(0, 0, half, 50), true}, {QRectF(half, 0, half, 50), true},
                                    {QRectF(0, 50, half, h1), true}, {QRectF(half, 50, half, h1), true},
                                    {QRectF(0, 50 + h1, half, 50), true}, {QRectF(half, 50 + h1, half, 50), false}})
        EXPECT_EQ(inkInside(shot, box), text) << box.x() << "," << box.y();
}

} // namespace
