/*
 * Drives a table view through a data source and delegate that keep their rows in plain string
 * lists, then checks cells, geometry, selection and reported events. Most tests fill the lists
 * first and then call the fixture's show(), which builds a 390 by 844 root with the table in it,
 * connects the data and forces a layout, so that positions can be read at once. Later changes go
 * to the lists before the table is told of them, because the table counts its rows through the
 * data source. Touches go through a screen driver, with points computed from the table's own row
 * rectangles. Animations are a global switch, off during the fixture's tests unless a test turns
 * them on. The expected numbers mostly rest on rows 44 high.
 */
#include "platform/core/ProgrammerError.h"
#include "platform/core/TypeRegistry.h"
#include "platform/ui/controller/Animations.h"
#include "platform/ui/list/SwipeActionsView.h"
#include "platform/ui/list/TableHeaderFooterView.h"
#include "platform/ui/list/TableView.h"
#include "platform/ui/list/TableViewCell.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Constraint.h"
#include "support/TestSupport.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using testing_support::spinFor;
using testing_support::spinUntil;

namespace {

// A cell that counts how often it was prepared for another row.
class TextCell : public TableViewCell {
public:
    TextCell() { textLabel(); }
    int reuses = 0;
    // The base class does its own reset first. A cell that was never handed out again keeps a
    // count of 0, which is how the reuse test tells the two kinds apart.
    void prepareForReuse() override {
        TableViewCell::prepareForReuse();
        ++reuses;
    }
};

// A type of its own, so that a dynamic_cast can prove which registered class the table built. It
// derives from TextCell so that its reuse count can be read through that type.
class OtherCell : public TextCell {};

// A cell whose height follows its wrapped text, through constraints.
class WrapCell : public TableViewCell {
public:
    // The label is held 16 from the sides and 10 from top and bottom, so in a table 390 wide the
    // text gets 358 and the cell is as high as the wrapped text plus 20. The self-sizing test
    // repeats this font size and these margins in its own measurement, so the two must change
    // together.
    WrapCell() {
        label = new QLabel;
        label->setWordWrap(true);
        QFont f = label->font();
        f.setPixelSize(16);
        label->setFont(f);
        contentView()->addSubview(label);
        makeConstraints(label, [this](ConstraintMaker& m) { m.edges().equalTo(contentView()).insets(QMargins(16, 10, 16, 10)); });
    }
    QLabel* label;
};

// Adds nothing but a distinct type, which the registration test looks for with a dynamic_cast.
class Header : public TableHeaderFooterView {};

// Rows of text in sections, and a journal of what the table reported.
class Rows : public QObject, public TableViewDataSource, public TableViewDelegate {
public:
    QList<QStringList> sections;
    // May be shorter than the list of sections, or empty: a section without an entry gets an empty
    // title.
    QStringList headerTitles;
    // Read at each cell request, so a test may change it and reload to switch to another cell
    // class.
    QString identifier = QStringLiteral("text");
    double headerHeight = TableView::AutomaticDimension;
    QStringList journal;
    // Counted before the dequeue, so it tells how often the table asked, whether the cell it got
    // was new or recycled.
    int cellRequests = 0;
    int displayed = 0;   // will-display calls less did-end-displaying calls
    bool movable = false;
    QList<int> rowsWithActions;
    // Set by show(). The delete handler needs it to report the removed row, so a test that uses
    // swipe actions must go through show().
    TableView* table = nullptr;

    int numberOfSections(TableView&) override { return int(sections.size()); }
    int numberOfRows(TableView&, int section) override { return int(sections.at(section).size()); }
    TableViewCell* cellForRow(TableView& t, const IndexPath& p) override {
        ++cellRequests;
        // A recycled cell still carries the text of its former row, so the text is set on each
        // request. WrapCell shows its text in a label of its own, hence the choice by type below.
        TableViewCell* cell = t.dequeueReusableCell(identifier, p);
        const QString text = sections.at(p.section).at(p.row);
        if (auto* wrap = dynamic_cast<WrapCell*>(cell))
            wrap->label->setText(text);
        else
            cell->textLabel()->setText(text);
        return cell;
    }
    QString titleForHeader(TableView&, int section) override { return headerTitles.value(section); }
    // A height of 0 or more is used for all sections alike; a negative one leaves the answer to
    // the delegate's base class.
    double heightForHeader(TableView& t, int section) override {
        return headerHeight >= 0 ? headerHeight : TableViewDelegate::heightForHeader(t, section);
    }
    void willDisplayCell(TableView&, TableViewCell&, const IndexPath&) override { ++displayed; }
    void didEndDisplayingCell(TableView&, TableViewCell&, const IndexPath&) override { --displayed; }
    bool canMoveRow(TableView&, const IndexPath&) override { return movable; }
    // Moves within one section: the source section is not read. The target index counts after the
    // row has been taken out, as QList::move has it, so 1 -> 3 turns 0, 1, 2, 3 into 0, 2, 3, 1.
    void moveRow(TableView&, const IndexPath& from, const IndexPath& to) override {
        journal << QStringLiteral("move %1 -> %2").arg(from.row).arg(to.row);
        sections[to.section].move(from.row, to.row);
    }
    void didSelectRow(TableView&, const IndexPath& p) override { journal << QStringLiteral("select %1").arg(p.row); }
    void didDeselectRow(TableView&, const IndexPath& p) override { journal << QStringLiteral("deselect %1").arg(p.row); }
    // Actions go by row number alone, in whatever section, and the numbers stay as they are when
    // rows are deleted.
    QList<SwipeAction> trailingSwipeActions(TableView&, const IndexPath& p) override {
        if (!rowsWithActions.contains(p.row))
            return {};
        SwipeAction remove;
        remove.title = QStringLiteral("Delete");
        remove.style = SwipeAction::Style::Destructive;
        // The row leaves the list before the table hears of it, so that the count the table then
        // reads already fits the deletion. The handler holds a pointer to this object, which must
        // therefore outlive the action.
        remove.handler = [this](const IndexPath& at) {
            journal << QStringLiteral("delete %1").arg(at.row);
            sections[at.section].removeAt(at.row);
            table->deleteRows({at}, false);
        };
        return {remove};
    }

    // Gives prefix 0 to prefix count - 1, so a cell's text names the row it was first at, even
    // after rows above it are gone. A count of 0 gives an empty list.
    static QStringList numbered(int count, const QString& prefix = QStringLiteral("Row ")) {
        QStringList rows;
        for (int i = 0; i < count; ++i)
            rows << prefix + QString::number(i);
        return rows;
    }
};

// Shared set-up for the table tests. Each test fills `rows` and then calls show(); two tests
// without a data source build `root` and `table` by hand instead.
class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override { Animations::setEnabled(false); }
    // The switch is not part of the fixture and outlives it, so it is turned back on for the tests
    // that follow.
    void TearDown() override { Animations::setEnabled(true); }

    // Set-up that must come before the table meets its data goes in `before`.
    void show(TableView::Style style = TableView::Style::Plain, const std::function<void()>& before = {}) {
        root = std::make_unique<View>();
        root->resize(390, 844);
        table = new TableView(style);
        rows.table = table;
        root->addSubview(table);
        table->setGeometry(0, 0, 390, 844);
        // Matches the default of Rows::identifier, so a test needs to register a cell only when it
        // uses another identifier.
        table->registerCell<TextCell>(QStringLiteral("text"));
        if (before)
            before();
        // Connected after `before` has run: cell classes, row heights or an offset set there are
        // in place when the table first asks for rows.
        table->setDataSource(&rows);
        table->setDelegate(&rows);
        root->show();
        // Lays the tree out now instead of in a later event, so a test can read cells and
        // rectangles as soon as show() returns.
        root->layoutIfNeeded();
        driver = std::make_unique<ScreenDriver>(root.get());
    }
    // Reads the standard text label, so it suits TextCell and plain cells. A WrapCell keeps its
    // text elsewhere.
    QStringList visibleTexts() const {
        QStringList texts;
        for (TableViewCell* cell : table->visibleCells())
            texts << cell->textLabel()->text();
        return texts;
    }
    // Row rectangles are in content coordinates; taking off the offset gives a point in the
    // viewport. The table fills the root from 0, 0, so the driver can use the point as it is. Row
    // 3 of an unscrolled table gives (195, 154). Compute it anew after each scroll.
    QPointF centreOfRow(const IndexPath& p) const {
        return table->rectForRow(p).center() - table->contentOffset();
    }

    // Members are destroyed in reverse order: the driver, then the view tree, and the rows last.
    // Keep this order, since the table holds the address of `rows` as its data source and
    // delegate.
    Rows rows;
    std::unique_ptr<View> root;
    TableView* table = nullptr;
    std::unique_ptr<ScreenDriver> driver;
};

TEST_F(TableViewTest, OnlyCellsOfRowsInSightAreAliveWhileScrollingEndToEnd) {
    rows.sections = {Rows::numbered(1000)};
    show();
    EXPECT_EQ(table->contentSize(), QSizeF(390, 44000));
    EXPECT_EQ(table->visibleCells().size(), 20);   // 844 / 44 rows, the last one cut
    // The step is not a multiple of the row height, so the top row is cut at a different place
    // from step to step. At 97 the first row is 2 and its top lies at 88 - 97 = -9.
    for (double y = 0; y <= table->maximumContentOffset().y(); y += 97) {
        table->setContentOffset(QPointF(0, y));
        const QList<IndexPath> paths = table->indexPathsForVisibleRows();
        ASSERT_FALSE(paths.isEmpty());
        ASSERT_EQ(paths.first().row, int(y / 44)) << y;
        // One more than at rest: 844 is 19 rows and 8 points, so when 1 to 7 points of the top row
        // remain, 19 whole rows and a cut one follow it.
        ASSERT_LE(paths.size(), 21);
        TableViewCell* first = table->cellForRow(paths.first());
        ASSERT_EQ(first->textLabel()->text(), QStringLiteral("Row %1").arg(paths.first().row));
        ASSERT_EQ(first->geometry(), QRect(0, paths.first().row * 44 - int(y), 390, 44));
        // Holds only if each cell that left was reported as ended exactly once, and each one that
        // came was announced.
        ASSERT_EQ(rows.displayed, paths.size());
    }
    // The 21 that can be in sight at once and one to spare, after passing 1000 rows.
    EXPECT_LE(table->createdCellCount(), 22);
    // Looks for cells anywhere below the table, including hidden ones, so cells kept aside for
    // reuse count too.
    const QList<TableViewCell*> alive = table->findChildren<TableViewCell*>();
    EXPECT_LE(alive.size(), 22);
}

// When the offset is set the table has no data source and so no rows to scroll over. It must
// survive until the rows arrive: 2200 / 44 puts row 50 at the top.
TEST_F(TableViewTest, AnOffsetSetBeforeTheFirstLayoutIsKept) {
    rows.sections = {Rows::numbered(1000)};
    show(TableView::Style::Plain, [this] { table->setContentOffset(QPointF(0, 2200)); });
    EXPECT_EQ(table->contentOffset().y(), 2200);
    EXPECT_EQ(table->indexPathsForVisibleRows().first(), IndexPath(0, 50));
}

TEST_F(TableViewTest, CellsAreReusedByIdentifierAndMadeFromRegisteredClasses) {
    // Registers the classes under a name, which lets the table make cells from the string alone.
    // Each name belongs to a base type, so a header's name must not be accepted for a cell.
    TypeRegistry::shared().add<TableViewCell, OtherCell>(QStringLiteral("test.OtherCell"));
    TypeRegistry::shared().add<TableHeaderFooterView, Header>(QStringLiteral("test.Header"));
    rows.sections = {Rows::numbered(200)};
    show();
    EXPECT_FALSE(table->registerCellClass(QStringLiteral("test.NoSuchCell")));
    EXPECT_FALSE(table->registerCellClass(QStringLiteral("test.Header")));   // not a cell
    EXPECT_TRUE(table->registerHeaderFooterClass(QStringLiteral("test.Header")));
    ASSERT_TRUE(table->registerCellClass(QStringLiteral("test.OtherCell")));
    EXPECT_TRUE(table->isCellRegistered(QStringLiteral("test.OtherCell")));

    rows.identifier = QStringLiteral("test.OtherCell");
    table->reloadData();
    for (TableViewCell* cell : table->visibleCells()) {
        EXPECT_NE(dynamic_cast<OtherCell*>(cell), nullptr);
        EXPECT_EQ(cell->reuseIdentifier(), QStringLiteral("test.OtherCell"));
    }
    // Moves by more than a screen, so all the cells first shown leave and can serve the new rows.
    table->setContentOffset(QPointF(0, 2000));
    int reuses = 0;
    for (TableViewCell* cell : table->visibleCells())
        reuses += static_cast<TextCell*>(cell)->reuses;
    EXPECT_GT(reuses, 0);
    EXPECT_NE(dynamic_cast<Header*>(table->dequeueReusableHeaderFooterView(QStringLiteral("test.Header"))), nullptr);
    // The registry is shared by the whole process; names left in it would still be found by later
    // tests.
    TypeRegistry::shared().remove(QStringLiteral("test.OtherCell"));
    TypeRegistry::shared().remove(QStringLiteral("test.Header"));
}

// The programmer's errors reported while it lives, instead of the test's own handler.
class ProgrammerErrors {
public:
    // Setting a handler returns the one before it, which the destructor puts back. Errors are
    // caught for exactly as long as the object lives, so it must be created before show(), whose
    // layout already asks for cells.
    ProgrammerErrors() { m_previous = ProgrammerError::setHandler(&record); }
    ~ProgrammerErrors() {
        ProgrammerError::setHandler(m_previous);
        // The list is static and would otherwise carry its lines into the next test that uses this
        // class.
        reported().clear();
    }
    // Static because the handler is a plain function with no object to write to. Being local to
    // the function, the list is made at first use.
    static QStringList& reported() {
        static QStringList lines;
        return lines;
    }

private:
    static void record(const QString& category, const QString& text) { reported() << category + QStringLiteral(": ") + text; }
    ProgrammerError::Handler m_previous = nullptr;
};

TEST_F(TableViewTest, AnUnregisteredIdentifierIsAProgrammersErrorAndAPlainCellStandsInWhereTheProgramGoesOn) {
    ProgrammerErrors errors;
    rows.sections = {Rows::numbered(3)};
    rows.identifier = QStringLiteral("nobody");
    show();
    EXPECT_EQ(visibleTexts(), QStringList({"Row 0", "Row 1", "Row 2"}));
    ASSERT_EQ(ProgrammerErrors::reported().size(), 3) << ProgrammerErrors::reported().join('\n').toStdString();
    EXPECT_TRUE(ProgrammerErrors::reported().first().startsWith(QStringLiteral("TableView: no cell registered for \"nobody\"")))
        << ProgrammerErrors::reported().first().toStdString();
}

// The counterpart of the test above: with the same rows and a known identifier the list of errors
// must stay empty.
TEST_F(TableViewTest, ARegisteredIdentifierReportsNothing) {
    ProgrammerErrors errors;
    rows.sections = {Rows::numbered(3)};
    show();
    EXPECT_EQ(visibleTexts(), QStringList({"Row 0", "Row 1", "Row 2"}));
    EXPECT_TRUE(ProgrammerErrors::reported().isEmpty()) << ProgrammerErrors::reported().join('\n').toStdString();
}

// Under the tests, a programmer's error fails the running test instead of stopping them all.
TEST(ProgrammerErrorTest, FailsTheRunningTest) {
    // The macro catches the failure raised inside it and passes only if there was exactly one
    // non-fatal failure containing the given text. A handler that did nothing would fail here.
    EXPECT_NONFATAL_FAILURE(ProgrammerError::report(QStringLiteral("TableView"), QStringLiteral("no cell registered for \"x\"")),
                            "no cell registered for \"x\"");
}

#ifndef NDEBUG
// Outside the tests' handler, a debug build stops at it.
TEST(ProgrammerErrorDeathTest, StopsADebugBuild) {
    // In this style the child process runs the test binary afresh up to the death statement
    // instead of going on from a bare fork, which matters when the program has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The block runs in the child process, so removing the handler there leaves the one in this
    // process as it was.
    EXPECT_DEATH(
        {
            ProgrammerError::setHandler(nullptr);
            ProgrammerError::report(QStringLiteral("TableView"), QStringLiteral("no cell registered for \"x\""));
        },
        "no cell registered");
}
#endif

// One header position to check: the table is scrolled to `offset` and the header of `section` is
// looked up.
struct PinCase {
    const char* name;
    TableView::Style style;
    double offset;
    int section;
    int expectedTop;   // viewport y of the section's header; INT_MIN when out of sight
};

// Joins the table fixture with a parameter, so each case gets a fresh table.
class TablePinnedHeaders : public TableViewTest, public ::testing::WithParamInterface<PinCase> {};

TEST_P(TablePinnedHeaders, HeaderPlacement) {
    const PinCase& c = GetParam();
    rows.sections = {Rows::numbered(30), Rows::numbered(30), Rows::numbered(30)};
    rows.headerTitles = {"One", "Two", "Three"};
    rows.headerHeight = 30;
    show(c.style);
    // Leaves header and rows as the only parts of a section; a footer would shift the 1350 on
    // which the expected positions rest.
    table->setSectionFooterHeight(0);
    // Sections are 30 + 30 * 44 = 1350 high.
    table->setContentOffset(QPointF(0, c.offset));
    // Section 1 spans 1350 to 2700. At offset 1500 its plain header is pinned at 0. At 2690 only
    // 10 points of the section remain, so the 30-point header is pushed to 10 - 30 = -20 and the
    // next one starts at 10. A grouped header stays in the content: at 1300 it lies at 1350 - 1300
    // = 50.
    QWidget* header = table->headerView(c.section);
    // A header out of sight may have no view at all or a hidden one; both count as gone.
    if (c.expectedTop == INT_MIN) {
        EXPECT_TRUE(!header || !header->isVisible()) << c.name;
        return;
    }
    ASSERT_NE(header, nullptr) << c.name;
    EXPECT_EQ(header->geometry(), QRect(0, c.expectedTop, 390, 30)) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TablePinnedHeaders,
    ::testing::Values(PinCase{"plain header pinned inside its section", TableView::Style::Plain, 1500, 1, 0},
                      PinCase{"plain header pushed up by the next", TableView::Style::Plain, 2690, 1, -20},
                      PinCase{"the next header below it", TableView::Style::Plain, 2690, 2, 10},
                      PinCase{"grouped header scrolls away", TableView::Style::Grouped, 1500, 1, INT_MIN},
                      PinCase{"grouped header in its place", TableView::Style::Grouped, 1300, 1, 50}),
    [](const auto& info) {
        // GoogleTest allows only letters, digits and underscores in these names, while the case
        // names are written to be read in failure messages. Two cases must not end up with the
        // same name.
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(TableViewTest, StandardHeaderShowsTheTitle) {
    rows.sections = {Rows::numbered(3), Rows::numbered(3)};
    rows.headerTitles = {"Favourites", "Others"};
    show(TableView::Style::Grouped);
    auto* header = qobject_cast<TableHeaderFooterView*>(table->headerView(0));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->textLabel()->text(), QStringLiteral("Favourites"));
    // The height is left to the table here, so it has to leave room around the title's own height.
    EXPECT_GT(table->rectForHeader(0).height(), header->textLabel()->sizeHint().height());
    // The bottom of one rectangle equals the top of the next: there is no gap and no overlap
    // between header and first row.
    EXPECT_EQ(table->rectForRow({0, 0}).top(), table->rectForHeader(0).bottom());
}

TEST_F(TableViewTest, SeparatorsFollowStyleAndInsets) {
    rows.sections = {Rows::numbered(3), Rows::numbered(3)};
    show(TableView::Style::Grouped);
    EXPECT_TRUE(table->cellForRow({0, 0})->hasSeparator());
    EXPECT_FALSE(table->cellForRow({0, 2})->hasSeparator());   // the section ends without a line
    table->setSeparatorInset(QMargins(60, 0, 10, 0));
    // Finds the line by its looks: a visible direct child one point high. Gives an empty rectangle
    // if there is none. Children deeper in the cell are left out, so content of that height is not
    // taken for the line.
    auto lineOf = [](TableViewCell* cell) {
        for (QWidget* w : cell->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w->height() == 1 && w->isVisible())
                return w->geometry();
        }
        return QRect();
    };
    // The line is the last point of a 44-point row, at y 43. Insets of 60 and 10 leave 390 - 70 =
    // 320 for its width.
    EXPECT_EQ(lineOf(table->cellForRow({1, 0})), QRect(60, 43, 320, 1));
    // An inset set on the cell wins over the table's, and takes effect without a reload. Row 1 is
    // used because the last row of a section has no line.
    table->cellForRow({1, 1})->setSeparatorInset(QMargins(0, 0, 0, 0));
    EXPECT_EQ(lineOf(table->cellForRow({1, 1})), QRect(0, 43, 390, 1));
    table->setSeparatorStyle(TableView::SeparatorStyle::None);
    EXPECT_FALSE(table->cellForRow({1, 0})->hasSeparator());
}

TEST_F(TableViewTest, TableHeaderAndFooterViewsFrameTheRows) {
    rows.sections = {Rows::numbered(10)};
    show();
    auto* header = new View;
    header->resize(390, 120);
    table->setTableHeaderView(header);
    auto* footer = new View;
    footer->resize(390, 60);
    table->setTableFooterView(footer);
    // Ten rows of 44 make 440 between the two views, so the footer starts at 120 + 440 = 560.
    EXPECT_EQ(table->contentSize().height(), 120 + 440 + 60);
    EXPECT_EQ(table->rectForRow({0, 0}).top(), 120);
    EXPECT_EQ(header->geometry(), QRect(0, 0, 390, 120));
    EXPECT_EQ(footer->geometry(), QRect(0, 560, 390, 60));
    EXPECT_EQ(table->cellForRow({0, 0})->geometry().top(), 120);

    header->resize(390, 200);
    table->setTableHeaderView(header);   // the same view again: its new height counts
    EXPECT_EQ(table->rectForRow({0, 0}).top(), 200);
    EXPECT_EQ(table->cellForRow({0, 0})->geometry().top(), 200);
}

TEST_F(TableViewTest, WithoutADataSourceTheHeaderAndFooterKeepTheirHeights) {
    // A table used only to scroll one tall view (a text in its header) has no rows.
    root = std::make_unique<View>();
    // Built by hand, because show() would connect a data source and a delegate.
    root->resize(390, 844);
    table = new TableView;
    root->addSubview(table);
    table->setGeometry(0, 0, 390, 300);
    auto* header = new View;
    header->resize(390, 700);
    table->setTableHeaderView(header);
    auto* footer = new View;
    footer->resize(390, 40);
    table->setTableFooterView(footer);
    root->show();
    root->layoutIfNeeded();
    EXPECT_EQ(header->geometry(), QRect(0, 0, 390, 700));
    EXPECT_EQ(footer->geometry(), QRect(0, 700, 390, 40));
    // 700 + 40, well beyond the table's own height of 300, so there is something to scroll.
    EXPECT_EQ(table->contentSize().height(), 740);
}

TEST_F(TableViewTest, WithoutADataSourceAHeaderSetBeforeTheTableWasSizedTakesTheTablesWidth) {
    // Built before the screen lays it out, the table still has its first, wider size when its
    // header comes; laid out, its content is as wide as it is and does not pan sideways.
    table = new TableView;
    auto* header = new View;
    auto* block = new View;
    header->addSubview(block);
    // The block is tied to all four edges and is 600 high, so the header's height follows from its
    // constraints. Its width is not fixed by them and has to come from the table.
    makeConstraints(block, [&](ConstraintMaker& m) {
        m.left().top().right().bottom().equalTo(header);
        m.height().equalTo(600);
    });
    table->setTableHeaderView(header);
    root = std::make_unique<View>();
    root->resize(390, 844);
    root->addSubview(table);
    table->setGeometry(0, 0, 390, 300);
    root->show();
    root->layoutIfNeeded();
    EXPECT_EQ(table->contentSize(), QSizeF(390, 600));
    EXPECT_EQ(header->geometry(), QRect(0, 0, 390, 600));
    // A sideways drag of 250 points would move the content if it were wider than the table.
    ScreenDriver(root.get()).swipe(QPointF(300, 150), QPointF(50, 150));
    // The offset is read after the movement has ended, since a value taken on the way could differ
    // from the one it settles at.
    ASSERT_TRUE(spinUntil([&] { return !table->isDecelerating() && !table->isScrollAnimating(); }));
    EXPECT_EQ(table->contentOffset().x(), 0);
    EXPECT_EQ(header->geometry().left(), 0);
}

TEST_F(TableViewTest, SelfSizingRowsTakeTheirMeasuredHeights) {
    QStringList texts;
    // Each third text, starting with row 0, is short; the others wrap. Neighbouring rows thus
    // differ in height, and an estimate of 44 cannot fit them all.
    for (int i = 0; i < 400; ++i)
        texts << (i % 3 == 0 ? QStringLiteral("Short %1").arg(i)
                             : QStringLiteral("A much longer text that wraps over several lines of the row, number %1, "
                                              "so that its cell grows well beyond the estimate")
                                   .arg(i));
    rows.sections = {texts};
    rows.identifier = QStringLiteral("wrap");
    show(TableView::Style::Plain, [this] {
        table->registerCell<WrapCell>(QStringLiteral("wrap"));
        table->setRowHeight(TableView::AutomaticDimension);
        table->setEstimatedRowHeight(44);
    });

    // Measures the text with a separate label, set up as in WrapCell: 390 - 32 = 358 for the
    // width, and 20 added for the margins above and below.
    auto expected = [&](int row) {
        QLabel probe(texts.at(row));
        probe.setWordWrap(true);
        QFont f = probe.font();
        f.setPixelSize(16);
        probe.setFont(f);
        return probe.heightForWidth(390 - 32) + 20;
    };
    for (int row : {0, 1, 2}) {
        EXPECT_EQ(table->rectForRow({0, row}).height(), expected(row)) << row;
        EXPECT_EQ(table->cellForRow({0, row})->height(), expected(row)) << row;
    }
    // Shows that the long text really wraps to more lines; with equal heights the checks above
    // would say little about measuring.
    EXPECT_GT(expected(1), expected(0));
    // Rows not yet seen count with the estimate.
    EXPECT_EQ(table->rectForRow({0, 399}).height(), 44);

    // Far down, then back up in small steps: what is on screen moves with the finger
    // only, though rows above are measured as they arrive.
    table->setContentOffset(QPointF(0, 8000));
    // Rows coming in at the top change from the estimate to their measured height. Unless the
    // table makes up for that difference, the rows below would jump by it instead of moving by
    // exactly 30.
    for (int step = 0; step < 20; ++step) {
        // Taken anew at each step, and from the third visible row, so that it is already measured
        // and stays in sight when the content moves down.
        const IndexPath anchor = table->indexPathsForVisibleRows().at(2);
        const int before = table->cellForRow(anchor)->geometry().top();
        table->setContentOffset(table->contentOffset() - QPointF(0, 30));
        ASSERT_EQ(table->cellForRow(anchor)->geometry().top(), before + 30) << step;
    }
}

TEST_F(TableViewTest, RowHeightsFollowCellsChangedInPlaceWithoutNewCells) {
    rows.sections = {{QStringLiteral("one line"), QStringLiteral("below")}};
    rows.identifier = QStringLiteral("wrap");
    show(TableView::Style::Plain, [this] {
        table->registerCell<WrapCell>(QStringLiteral("wrap"));
        table->setRowHeight(TableView::AutomaticDimension);
        table->setEstimatedRowHeight(44);
    });
    auto* first = dynamic_cast<WrapCell*>(table->cellForRow({0, 0}));
    ASSERT_TRUE(first);
    const double before = table->rectForRow({0, 0}).height();
    // Taken after the first layout, to show later that the update asked for no further cell.
    const int requests = rows.cellRequests;

    // The cell's content grows by three lines; only the table's measure changes.
    first->label->setText(QStringLiteral("one line\ntwo\nthree\nfour"));
    table->updateRowHeights(false);
    const double after = table->rectForRow({0, 0}).height();
    // Three more lines in a 16-pixel font add more than 30, so a slight change in rounding could
    // not pass for growth.
    EXPECT_GT(after, before + 30);
    EXPECT_EQ(table->cellForRow({0, 0}), first);
    EXPECT_EQ(rows.cellRequests, requests);
    // The row below moved down with it.
    EXPECT_EQ(table->rectForRow({0, 1}).top(), after);
    // Cells sit at whole pixels, while the table's own rectangles may have fractions.
    EXPECT_EQ(table->cellForRow({0, 1})->geometry().top(), int(after));
}

TEST_F(TableViewTest, TapSelectsOneRowAtATime) {
    rows.sections = {Rows::numbered(20)};
    show();
    driver->tap(centreOfRow({0, 3}));
    EXPECT_EQ(rows.journal, QStringList({"select 3"}));
    EXPECT_TRUE(table->cellForRow({0, 3})->isSelected());
    driver->tap(centreOfRow({0, 5}));
    // The order matters: the old row is let go before the new one is reported.
    EXPECT_EQ(rows.journal, QStringList({"select 3", "deselect 3", "select 5"}));
    EXPECT_FALSE(table->cellForRow({0, 3})->isSelected());
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(0, 5));

    table->deselectRow({0, 5}, true);
    EXPECT_FALSE(table->cellForRow({0, 5})->isSelected());
    EXPECT_FALSE(table->indexPathForSelectedRow().isValid());

    // A drag that starts on a row does not select it.
    rows.journal.clear();
    // The drag may leave the table scrolled. The tap further down still finds its row, because its
    // point is computed from the current offset.
    driver->swipe(centreOfRow({0, 8}), centreOfRow({0, 8}) - QPointF(0, 120), 300, 10, 100);
    EXPECT_TRUE(rows.journal.isEmpty());

    table->setAllowsSelection(false);
    driver->tap(centreOfRow({0, 9}));
    EXPECT_TRUE(rows.journal.isEmpty());
}

// Row 60 starts at 2640, far below the first screen, so finding its cell shows that the table
// scrolled. The empty journal shows that selecting from code is not reported as a tap would be.
TEST_F(TableViewTest, SelectingFromCodeScrollsAndCallsNoDelegate) {
    rows.sections = {Rows::numbered(100)};
    show();
    table->selectRow({0, 60}, false, TableView::ScrollPosition::Middle);
    EXPECT_TRUE(rows.journal.isEmpty());
    ASSERT_NE(table->cellForRow({0, 60}), nullptr);
    EXPECT_TRUE(table->cellForRow({0, 60})->isSelected());
}

// One call of scrollToRow: the offset before it and the offset it must end at.
struct ScrollCase {
    const char* name;
    int row;
    TableView::ScrollPosition position;
    double start;
    double expected;
};

// Gives each scroll case a fresh table of its own.
class TableScrollToRow : public TableViewTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(TableScrollToRow, PutsTheRowInPlace) {
    const ScrollCase& c = GetParam();
    rows.sections = {Rows::numbered(100)};
    show();
    table->setContentOffset(QPointF(0, c.start));
    table->scrollToRow({0, c.row}, c.position, false);
    // Row 50 spans 2200 to 2244. Top gives 2200, middle 2222 - 422 = 1800 and bottom 2244 - 844 =
    // 1400. Row 98 would need 4312 at the top, but the content ends at 4400, so the offset stops
    // at 3556. With None, a row already in sight leaves the offset alone.
    EXPECT_EQ(table->contentOffset().y(), c.expected) << c.name;
    EXPECT_NE(table->cellForRow({0, c.row}), nullptr) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TableScrollToRow,
    ::testing::Values(ScrollCase{"top", 50, TableView::ScrollPosition::Top, 0, 2200},
                      ScrollCase{"middle", 50, TableView::ScrollPosition::Middle, 0, 50 * 44 + 22 - 422},
                      ScrollCase{"bottom", 50, TableView::ScrollPosition::Bottom, 0, 51 * 44 - 844},
                      ScrollCase{"none keeps a row in sight", 10, TableView::ScrollPosition::None, 200, 200},
                      ScrollCase{"none brings a row below up", 40, TableView::ScrollPosition::None, 0, 41 * 44 - 844},
                      ScrollCase{"top near the end stops at the end", 98, TableView::ScrollPosition::Top, 0, 4400 - 844}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::replace(n.begin(), n.end(), ' ', '_');
        return n;
    });

TEST_F(TableViewTest, ReloadsAskForNewCells) {
    rows.sections = {Rows::numbered(5), Rows::numbered(5, "B")};
    show();
    rows.sections[0][2] = QStringLiteral("Changed");
    // Drops the requests made by the first layout, so the count below belongs to the reload alone.
    rows.cellRequests = 0;
    table->reloadRows({{0, 2}}, false);
    EXPECT_EQ(rows.cellRequests, 1);
    EXPECT_EQ(table->cellForRow({0, 2})->textLabel()->text(), QStringLiteral("Changed"));

    // The section shrinks from five rows to two, so reloading it must read the count again as well
    // as the cells.
    rows.sections[1] = QStringList({"x", "y"});
    table->reloadSections({1}, false);
    EXPECT_EQ(visibleTexts(), QStringList({"Row 0", "Row 1", "Changed", "Row 3", "Row 4", "x", "y"}));

    // Starts listening after the earlier reloads. The full reload must announce the step from 7
    // rows to 30 once, with no size in between.
    QSignalSpy sizes(table, &ScrollView::contentSizeChanged);
    rows.sections = {Rows::numbered(30)};
    table->reloadData();
    EXPECT_EQ(sizes.count(), 1);
    EXPECT_EQ(table->contentSize().height(), 30 * 44);
}

TEST_F(TableViewTest, InsertingAndDeletingRowsMovesCellsAndSelection) {
    rows.sections = {Rows::numbered(10)};
    show();
    table->selectRow({0, 5}, false);
    // Removed from the back, since taking out row 1 first would move row 2 to its place. The table
    // gets both paths as they were before the deletion.
    rows.sections[0].removeAt(2);
    rows.sections[0].removeAt(1);
    table->deleteRows({{0, 1}, {0, 2}}, false);
    EXPECT_EQ(visibleTexts(), QStringList({"Row 0", "Row 3", "Row 4", "Row 5", "Row 6", "Row 7", "Row 8", "Row 9"}));
    // Two of the five rows above the selected one are gone, so the selection moves from 5 to 3 and
    // stays with the same text.
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(0, 3));
    EXPECT_TRUE(table->cellForRow({0, 3})->isSelected());
    EXPECT_EQ(table->cellForRow({0, 1})->geometry().top(), 44);

    rows.sections[0].insert(0, QStringLiteral("New"));
    table->insertRows({{0, 0}}, false);
    EXPECT_EQ(visibleTexts().first(), QStringLiteral("New"));
    EXPECT_EQ(table->indexPathForSelectedRow(), IndexPath(0, 4));
    EXPECT_EQ(table->contentSize().height(), 9 * 44);

    // The table follows the data source when told of a change that does not match it.
    rows.sections[0] << "A" << "B";
    // Two rows were added but one is reported. The table must show the data source's 9 + 2 = 11
    // rows, not the 10 it was told of.
    table->insertRows({{0, 9}}, false);
    EXPECT_EQ(table->numberOfRows(0), 11);
    EXPECT_EQ(visibleTexts().last(), QStringLiteral("B"));
}

TEST_F(TableViewTest, AnimatedDeleteFadesTheRowAndSlidesTheRest) {
    rows.sections = {Rows::numbered(10)};
    show();
    // Turned on after show(), so that the deletion is animated and the first layout is not.
    Animations::setEnabled(true);
    // Both cells are fetched before the deletion, because afterwards the same path leads to
    // another cell.
    TableViewCell* leaving = table->cellForRow({0, 1});
    TableViewCell* below = table->cellForRow({0, 2});
    rows.sections[0].removeAt(1);
    table->deleteRows({{0, 1}}, true);
    // Paths follow the new rows at once, while the cell itself is still on its way from 88 to 44.
    EXPECT_EQ(table->cellForRow({0, 1}), below);
    EXPECT_TRUE(leaving->isVisible());
    spinFor(80); // midway through the animation: the time is the subject
    EXPECT_GT(below->geometry().top(), 44);   // still on its way up
    EXPECT_LT(below->geometry().top(), 88);
    EXPECT_LT(leaving->alpha(), 1.0);
    // Waits for both ends of the animation: the lower cell in its place and the deleted one
    // hidden.
    ASSERT_TRUE(spinUntil([&] { return below->geometry().top() == 44 && !leaving->isVisible(); }, 2000));
    EXPECT_EQ(visibleTexts().mid(0, 3), QStringList({"Row 0", "Row 2", "Row 3"}));
}

TEST_F(TableViewTest, SwipeRevealsDeleteAndTheActionRemovesTheRow) {
    rows.sections = {Rows::numbered(10)};
    rows.rowsWithActions = {2, 3};
    show();
    // A row without actions does not open.
    driver->swipe(centreOfRow({0, 0}), centreOfRow({0, 0}) - QPointF(150, 0), 300, 10, 100);
    EXPECT_FALSE(table->swipedRow().isValid());

    driver->swipe(centreOfRow({0, 2}), centreOfRow({0, 2}) - QPointF(150, 0), 300, 10, 100);
    ASSERT_EQ(table->swipedRow(), IndexPath(0, 2));
    TableViewCell* cell = table->cellForRow({0, 2});
    SwipeActionsView* actions = cell->swipeActionsView();
    ASSERT_NE(actions, nullptr);
    // The cell stays open by exactly the width of its buttons, not by the 150 points dragged.
    EXPECT_EQ(cell->swipeOffset(), actions->fullWidth());
    EXPECT_TRUE(actions->isVisible());

    // Tapping another row only closes the open one.
    driver->tap(centreOfRow({0, 6}));
    EXPECT_FALSE(table->swipedRow().isValid());
    EXPECT_TRUE(rows.journal.isEmpty());

    // The row is opened again and its actions view fetched again, as the earlier pointer belongs
    // to the opening that was closed.
    driver->swipe(centreOfRow({0, 2}), centreOfRow({0, 2}) - QPointF(150, 0), 300, 10, 100);
    actions = table->cellForRow({0, 2})->swipeActionsView();
    ASSERT_NE(actions, nullptr);
    driver->tap(actions->buttons().first());
    EXPECT_EQ(rows.journal, QStringList({"delete 2"}));
    EXPECT_EQ(table->numberOfRows(0), 9);
    // The handler ran once and took out the row that was swiped: Row 3 has moved up to its place.
    EXPECT_EQ(visibleTexts().mid(1, 3), QStringList({"Row 1", "Row 3", "Row 4"}));
    EXPECT_FALSE(table->swipedRow().isValid());
    // Row 2 now shows what was Row 3, which also has actions, and its cell must not appear open.
    EXPECT_EQ(table->cellForRow({0, 2})->swipeOffset(), 0);
}

TEST_F(TableViewTest, LongPressDragsARowToANewPlace) {
    rows.sections = {Rows::numbered(10)};
    rows.movable = true;
    show();
    const QPointF start = centreOfRow({0, 1});
    driver->press(start);
    spinFor(650); // held past the long-press delay: the time is the subject
    ASSERT_EQ(table->reorderingRow(), IndexPath(0, 1));
    // Eight moves of 11 points make 88, the height of two rows, so row 1 is carried to the place
    // of row 3.
    for (int i = 1; i <= 8; ++i)
        driver->moveTo(start + QPointF(0, i * 11), 20);
    // The others make room while the row follows the finger.
    EXPECT_EQ(table->cellForRow({0, 1})->geometry().top(), 44 + 88);
    // While the finger is down the paths still name the old order: row 3 has moved up from 132 to
    // 88, but the data source has not been told yet.
    EXPECT_EQ(table->cellForRow({0, 3})->geometry().top(), 88);
    driver->release(20);
    // The move is reported once, on release, and not for each row passed on the way.
    EXPECT_EQ(rows.journal, QStringList({"move 1 -> 3"}));
    EXPECT_FALSE(table->reorderingRow().isValid());
    EXPECT_EQ(visibleTexts().mid(0, 5), QStringList({"Row 0", "Row 2", "Row 3", "Row 1", "Row 4"}));
    EXPECT_EQ(table->cellForRow({0, 3})->geometry().top(), 3 * 44);
}

// Rows::movable is false by default, so the same long press as above must not pick the row up.
TEST_F(TableViewTest, RowsThatCannotMoveIgnoreTheLongPress) {
    rows.sections = {Rows::numbered(10)};
    show();
    driver->press(centreOfRow({0, 1}));
    spinFor(650); // held past the long-press delay: the time is the subject
    EXPECT_FALSE(table->reorderingRow().isValid());
    // Ends the touch, so that the test does not finish with a finger still down.
    driver->release(20);
}

} // namespace
