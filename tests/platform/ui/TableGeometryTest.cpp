// Where a table's rows lie: rows added at the end one by one, as a growing list adds
// them, give the same positions as the same rows laid out at once.

#include "platform/ui/list/TableGeometry.h"

#include <gtest/gtest.h>
#include <random>

using platform::IndexPath;
using platform::TableGeometry;

TEST(TableGeometry, RowsAddedAtTheEndLieWhereRowsLaidOutAtOnceLie) {
    std::mt19937 random(7);
    std::uniform_int_distribution<int> height(20, 90);
    std::vector<TableGeometry::Row> rows;
    TableGeometry grown;
    grown.setTableHeaderHeight(272);
    grown.setSection(0, 10, 4, {});
    for (int n = 1; n <= 300; ++n) {
        const TableGeometry::Row row{double(height(random)) / 2, TableGeometry::Height::Estimated};
        rows.push_back(row);
        grown.insertRow(IndexPath(0, n - 1), row);
        TableGeometry whole;
        whole.setTableHeaderHeight(272);
        whole.setSection(0, 10, 4, rows);
        ASSERT_EQ(grown.rowCount(0), n);
        ASSERT_DOUBLE_EQ(grown.contentHeight(), whole.contentHeight()) << n;
        for (int r : {0, n / 3, n / 2, n - 1}) {
            ASSERT_DOUBLE_EQ(grown.rowTop(IndexPath(0, r)), whole.rowTop(IndexPath(0, r))) << n << " " << r;
            const double middle = whole.rowTop(IndexPath(0, r)) + whole.rowHeight(IndexPath(0, r)) / 2;
            ASSERT_EQ(grown.rowAt(middle), whole.rowAt(middle)) << n << " " << r;
        }
    }
    // A row put in the middle and a changed height keep both ways in step.
    const TableGeometry::Row middle{33, TableGeometry::Height::Fixed};
    grown.insertRow(IndexPath(0, 150), middle);
    rows.insert(rows.begin() + 150, middle);
    grown.setRow(IndexPath(0, 10), {70, TableGeometry::Height::Measured});
    rows[10] = {70, TableGeometry::Height::Measured};
    grown.insertRow(IndexPath(0, int(rows.size())), middle);
    rows.push_back(middle);
    TableGeometry whole;
    whole.setTableHeaderHeight(272);
    whole.setSection(0, 10, 4, rows);
    EXPECT_DOUBLE_EQ(grown.contentHeight(), whole.contentHeight());
    for (int r = 0; r < int(rows.size()); r += 17)
        EXPECT_DOUBLE_EQ(grown.rowTop(IndexPath(0, r)), whole.rowTop(IndexPath(0, r))) << r;
}
