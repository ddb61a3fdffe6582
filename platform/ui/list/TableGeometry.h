#pragma once

#include "platform/ui/list/IndexPath.h"

#include <cstdint>
#include <vector>

namespace platform {

// Where everything of a table view lies along its height: the table header, then per
// section its header, rows and footer, then the table footer. Row heights are kept in
// a Fenwick tree per section, so that finding a row's top, or the row at a height, takes
// logarithmic time and a row's height can change without walking the rows.
class TableGeometry {
public:
    // A row's height is fixed, an estimate waiting for its cell to be measured, or
    // measured.
    enum class Height : std::uint8_t { Fixed, Estimated, Measured };

    struct Row {
        double height = 0;
        Height kind = Height::Fixed;
    };

    void clear();
    void setTableHeaderHeight(double height);
    void setTableFooterHeight(double height);
    double tableHeaderHeight() const { return m_tableHeader; }
    double tableFooterHeight() const { return m_tableFooter; }

    int sectionCount() const { return int(m_sections.size()); }
    int rowCount(int section) const;
    // Replaces a section (or adds it at the end when section == sectionCount()).
    void setSection(int section, double header, double footer, std::vector<Row> rows);
    void resizeSections(int count);

    double headerHeight(int section) const { return m_sections[section].header; }
    double footerHeight(int section) const { return m_sections[section].footer; }
    void setHeaderHeight(int section, double height);
    void setFooterHeight(int section, double height);

    // Positions, from the top of the content.
    double sectionTop(int section) const;
    double sectionHeight(int section) const;
    double rowsTop(int section) const { return sectionTop(section) + m_sections[section].header; }
    double rowTop(const IndexPath& path) const;
    double rowHeight(const IndexPath& path) const { return m_sections[path.section].rows[path.row].height; }
    Height rowKind(const IndexPath& path) const { return m_sections[path.section].rows[path.row].kind; }
    double footerTop(int section) const;
    double contentHeight() const;

    // The section at a height (the last one when beyond the end; -1 without sections).
    int sectionAt(double y) const;
    // The first row whose bottom lies below y, from the section at y on; invalid when
    // there is none.
    IndexPath rowAt(double y) const;
    // The row after the given one, across sections; invalid after the last.
    IndexPath nextRow(const IndexPath& path) const;

    void setRow(const IndexPath& path, Row row);
    void insertRow(const IndexPath& path, Row row);
    void removeRow(const IndexPath& path);
    void moveRow(int section, int from, int to);

private:
    struct Section {
        double header = 0;
        double footer = 0;
        std::vector<Row> rows;
        std::vector<double> tree;   // Fenwick tree of the row heights, 1-based
        double total = 0;
    };
    static void build(Section& section);
    static void add(Section& section, int row, double delta);
    static double prefix(const Section& section, int count);
    // The number of leading rows whose heights add up to at most y.
    static int rowsWithin(const Section& section, double y);
    void ensureStarts() const;

    std::vector<Section> m_sections;
    double m_tableHeader = 0;
    double m_tableFooter = 0;
    mutable std::vector<double> m_starts;
    mutable bool m_startsDirty = true;
};

} // namespace platform
