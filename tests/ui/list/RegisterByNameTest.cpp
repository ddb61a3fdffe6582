// Cell and header/footer classes registered on a table by lists of class names, then
// dequeued by those names.

#include "platform/ui/controller/ViewController.h"
#include "platform/ui/list/TableView.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/OVRINBaseTableViewHeaderFooterViewzqv.h"
#include "ui/list/OVRINCellClasseszqv.h"
#include "ui/list/OVRINEmptyTableViewCellzqv.h"
#include "ui/list/OVRINItemSwitchTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

class QuoteCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    // Runs of the build hook; it must read 1 after dequeuing and still 1 after a later layout.
    int builds = 0;

protected:
    void ovrin_onInitViews() override { ++builds; }
};

// Header counterpart of QuoteCell. Its base calls a different hook, ovrin_setupViews, so the count
// is kept separately for this kind of view.
class DayHeader : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;
    int builds = 0;

protected:
    void ovrin_setupViews() override { ++builds; }
};

// A header of the platform's own kind, not of the kit's base.
class PlainFooter : public platform::TableHeaderFooterView {
    Q_OBJECT
public:
    using platform::TableHeaderFooterView::TableHeaderFooterView;
};

// The class names live in a registry shared by the whole process and are added once for the suite.
// The table is a member, and gtest makes a new fixture object for each test, so what one test
// registers on its table is not seen by the next.
class RegisterByName : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        OVRINCellClasseszqv::add<QuoteCell>();
        ovrin_addHeaderFooterClass<DayHeader>();
        ovrin_addHeaderFooterClass<PlainFooter>();
        // A class known by name that is neither a cell nor a header/footer.
        platform::TypeRegistry::shared().add<platform::ViewController, platform::ViewController>(kScreen);
    }
    // The shared registry outlives this suite, so these names are taken out again and later suites
    // in the same process do not find them.
    static void TearDownTestSuite() {
        platform::TypeRegistry::shared().remove(cellID<DayHeader>());
        platform::TypeRegistry::shared().remove(cellID<PlainFooter>());
        platform::TypeRegistry::shared().remove(kScreen);
    }
    // One constant for adding, looking up and removing, so the three can't drift apart.
    static inline const QString kScreen = QStringLiteral("RegisterByNameScreen");
    platform::TableView table;
};

} // namespace

TEST_F(RegisterByName, CellClassesAreRegisteredUnderTheirNamesAndBuiltOnceWhenDequeued) {
    // Two cells, one header and one unknown name: only the first two may end up on the table.
    ovrin_registeCellsWithClasses(&table, {QStringLiteral("QuoteCell"), QStringLiteral("OVRINEmptyTableViewCellzqv"),
                                           QStringLiteral("DayHeader"), QStringLiteral("NoSuchCell")});
    EXPECT_TRUE(table.isCellRegistered(QStringLiteral("QuoteCell")));
    EXPECT_TRUE(table.isCellRegistered(QStringLiteral("OVRINEmptyTableViewCellzqv")));
    EXPECT_FALSE(table.isCellRegistered(QStringLiteral("DayHeader")));
    EXPECT_FALSE(table.isCellRegistered(QStringLiteral("NoSuchCell")));
    // The header's name is skipped by the cell call altogether; it is not quietly registered as a
    // header instead.
    EXPECT_FALSE(table.isHeaderFooterRegistered(QStringLiteral("DayHeader")));

    auto* quote = qobject_cast<QuoteCell*>(table.dequeueReusableCell(QStringLiteral("QuoteCell")));
    ASSERT_NE(quote, nullptr);
    // The hook has already run when the cell is handed out, before any size or layout.
    EXPECT_EQ(quote->builds, 1);
    EXPECT_EQ(quote->reuseIdentifier(), QStringLiteral("QuoteCell"));
    quote->resize(390, 44);
    quote->layoutIfNeeded();
    // Resizing and laying out must not build the cell a second time, which would double its
    // subviews.
    EXPECT_EQ(quote->builds, 1);
    EXPECT_NE(qobject_cast<OVRINEmptyTableViewCellzqv*>(table.dequeueReusableCell(QStringLiteral("OVRINEmptyTableViewCellzqv"))),
              nullptr);
}

TEST_F(RegisterByName, HeaderFooterClassesAreRegisteredUnderTheirNames) {
    ovrin_registeHeaderFootersWithClasses(
        &table, {QStringLiteral("DayHeader"), QStringLiteral("QuoteCell"), QStringLiteral("PlainFooter"), QString()});
    EXPECT_TRUE(table.isHeaderFooterRegistered(QStringLiteral("DayHeader")));
    EXPECT_TRUE(table.isHeaderFooterRegistered(QStringLiteral("PlainFooter")));
    // QuoteCell is a known class but of the wrong kind for this call, so it lands neither among
    // the headers nor among the cells.
    EXPECT_FALSE(table.isHeaderFooterRegistered(QStringLiteral("QuoteCell")));
    EXPECT_FALSE(table.isCellRegistered(QStringLiteral("QuoteCell")));

    auto* header = qobject_cast<DayHeader*>(table.dequeueReusableHeaderFooterView(QStringLiteral("DayHeader")));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->builds, 1);
    header->resize(390, 10);
    header->layoutIfNeeded();
    EXPECT_EQ(header->builds, 1);
    // PlainFooter derives straight from the platform's view, so registering by name does not
    // depend on the kit's own header base.
    EXPECT_NE(qobject_cast<PlainFooter*>(table.dequeueReusableHeaderFooterView(QStringLiteral("PlainFooter"))),
              nullptr);
}

TEST_F(RegisterByName, OneListRegistersEachNameAsWhatItIsAndSkipsTheRest) {
    // The names that can't be registered are mixed in front of good ones: a loop that stopped at
    // the first failure would leave DayHeader or QuoteCell out.
    ovrin_registeAllWithClasses(&table, {QStringLiteral("NoSuchClass"), QStringLiteral("DayHeader"),
                                         kScreen, QStringLiteral("QuoteCell"),
                                         QStringLiteral("OVRINItemSwitchTableViewCellzqv")});
    EXPECT_TRUE(table.isCellRegistered(QStringLiteral("QuoteCell")));
    EXPECT_TRUE(table.isCellRegistered(QStringLiteral("OVRINItemSwitchTableViewCellzqv")));
    EXPECT_TRUE(table.isHeaderFooterRegistered(QStringLiteral("DayHeader")));
    EXPECT_FALSE(table.isCellRegistered(QStringLiteral("DayHeader")));
    EXPECT_FALSE(table.isHeaderFooterRegistered(QStringLiteral("QuoteCell")));
    // Skipped for two different reasons: NoSuchClass has no registry entry, while kScreen has one
    // that is a view controller, neither cell nor header.
    for (const QString& skipped : {QStringLiteral("NoSuchClass"), kScreen}) {
        EXPECT_FALSE(table.isCellRegistered(skipped));
        EXPECT_FALSE(table.isHeaderFooterRegistered(skipped));
    }
    // Being registered is not enough; dequeuing shows that each name leads to an object of its own
    // class.
    EXPECT_NE(qobject_cast<OVRINItemSwitchTableViewCellzqv*>(
                  table.dequeueReusableCell(QStringLiteral("OVRINItemSwitchTableViewCellzqv"))),
              nullptr);
    EXPECT_NE(qobject_cast<DayHeader*>(table.dequeueReusableHeaderFooterView(QStringLiteral("DayHeader"))), nullptr);
}

#include "RegisterByNameTest.moc"
