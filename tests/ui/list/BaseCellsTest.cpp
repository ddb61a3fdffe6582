// Cells made through registration build their subviews once and are reused by class name.

#include "platform/ui/list/TableView.h"
#include "platform/ui/view/Label.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"
#include "ui/list/UITableView+Register.h"

#include <gtest/gtest.h>

namespace {

class PriceCell : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;
    int builds = 0;
    int constraints = 0;
    platform::Label* price = nullptr;

protected:
    void ovrin_onInitViews() override {
        ++builds;
        price = new platform::Label(contentView());
    }
    void ovrin_pqd_onLayoutSuviews() override {
        EXPECT_NE(price, nullptr);
        ++constraints;
    }
};

class SectionHeader : public OVRINBaseTableViewHeaderFooterViewzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewHeaderFooterViewzqv::OVRINBaseTableViewHeaderFooterViewzqv;
    int builds = 0;

protected:
    void ovrin_setupViews() override { ++builds; }
};

} // namespace

TEST(BaseCells, RegisteredCellsAreDequeuedByClassNameWithTheirViewsBuiltOnce) {
    platform::TableView table;
    ovrin_registeCellWithClass<PriceCell>(&table);
    ovrin_registeHeaderFooterWithClass<SectionHeader>(&table);
    EXPECT_TRUE(table.isCellRegistered(QStringLiteral("PriceCell")));
    EXPECT_TRUE(table.isHeaderFooterRegistered(QStringLiteral("SectionHeader")));

    auto* cell = qobject_cast<PriceCell*>(table.dequeueReusableCell(cellID<PriceCell>()));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->builds, 1);
    EXPECT_EQ(cell->constraints, 1);
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::None);
    cell->resize(390, 44);
    cell->layoutIfNeeded();
    EXPECT_EQ(cell->builds, 1);

    auto* header = qobject_cast<SectionHeader*>(table.dequeueReusableHeaderFooterView(cellID<SectionHeader>()));
    ASSERT_NE(header, nullptr);
    EXPECT_EQ(header->builds, 1);
    EXPECT_EQ(OVRINBaseTableViewCellzqv::rowHeight(), 44);
    EXPECT_EQ(OVRINBaseTableViewHeaderFooterViewzqv::viewHeight(), 10);
    delete cell;
    delete header;
}

TEST(BaseCells, ACellMadeWithoutRegistrationBuildsAtItsFirstLayout) {
    PriceCell cell;
    EXPECT_EQ(cell.builds, 0);
    cell.resize(390, 44);
    cell.layoutIfNeeded();
    EXPECT_EQ(cell.builds, 1);
    EXPECT_EQ(cell.constraints, 1);
}

#include "BaseCellsTest.moc"
