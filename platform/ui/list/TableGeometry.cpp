/*
 * Turns the heights of headers, rows and footers into positions along the table's content, and
 * positions back into rows. Each section keeps its row heights both as a list and as partial sums
 * in a tree, with their total alongside. Section tops are cached across sections: a change that
 * could shift them marks the cache dirty, and the next query recomputes it. A row's top is then
 * its section's cached top plus the header plus a partial sum. Section indexes given to the
 * setters and position queries are not checked here, so callers must pass valid ones.
 */
#include "platform/ui/list/TableGeometry.h"

#include <algorithm>

namespace platform {

void TableGeometry::clear() {
    m_sections.clear();
    m_startsDirty = true;
}

void TableGeometry::setTableHeaderHeight(double height) {
    m_tableHeader = std::max(0.0, height);
    m_startsDirty = true;
}

// The footer comes after the last section, so no section top depends on it and the cached starts
// stay usable; contentHeight adds it on each call.
void TableGeometry::setTableFooterHeight(double height) {
    m_tableFooter = std::max(0.0, height);
}

int TableGeometry::rowCount(int section) const {
    return section >= 0 && section < sectionCount() ? int(m_sections[section].rows.size()) : 0;
}

// Sections added here have an empty tree, without even the unused slot 0. Queries cope because
// they read no node when there are no rows, and insertRow tests for this case.
void TableGeometry::resizeSections(int count) {
    m_sections.resize(std::max(0, count));
    m_startsDirty = true;
}

// The index may be at most sectionCount(), which appends one section; a larger one would reach
// past the vector.
void TableGeometry::setSection(int section, double header, double footer, std::vector<Row> rows) {
    if (section == sectionCount())
        m_sections.emplace_back();
    Section& s = m_sections[section];
    s.header = header;
    s.footer = footer;
    s.rows = std::move(rows);
    build(s);
    m_startsDirty = true;
}

void TableGeometry::setHeaderHeight(int section, double height) {
    m_sections[section].header = height;
    m_startsDirty = true;
}

void TableGeometry::setFooterHeight(int section, double height) {
    m_sections[section].footer = height;
    m_startsDirty = true;
}

// Builds in linear time: each node, complete by the time it is reached, is passed on to the next
// larger node covering it. Heights 10, 20, 30, 40 give tree[1] to tree[4] as 10, 30, 30, 100.
void TableGeometry::build(Section& s) {
    const int n = int(s.rows.size());
    s.tree.assign(n + 1, 0.0);
    s.total = 0;
    for (int i = 1; i <= n; ++i) {
        s.tree[i] += s.rows[i - 1].height;
        s.total += s.rows[i - 1].height;
        const int j = i + (i & -i);
        if (j <= n)
            s.tree[j] += s.tree[i];
    }
}

void TableGeometry::add(Section& s, int row, double delta) {
    const int n = int(s.rows.size());
    // Rows count from 0 and nodes from 1, hence row + 1. Adding the lowest set bit visits just the
    // nodes that cover the row: among four rows, a change to row 0 touches nodes 1, 2 and 4.
    for (int i = row + 1; i <= n; i += i & -i)
        s.tree[i] += delta;
    s.total += delta;
}

double TableGeometry::prefix(const Section& s, int count) {
    double sum = 0;
    // Removing the lowest set bit jumps to the range just before. For heights 10, 20, 30, 40 and a
    // count of 3, nodes 3 and 2 add 30 + 30 = 60, the top of row 3. Counts beyond the rows are cut
    // back; zero gives 0.
    for (int i = std::min(count, int(s.rows.size())); i > 0; i -= i & -i)
        sum += s.tree[i];
    return sum;
}

int TableGeometry::rowsWithin(const Section& s, double y) {
    const int n = int(s.rows.size());
    int pos = 0;
    int step = 1;
    while (step * 2 <= n)
        step *= 2;
    // Descends by halving steps from the largest power of two within n, keeping in y what is left
    // to cover. For heights 10, 20, 30, 40 and y = 65, node 4 (100) is too much, node 2 (30)
    // leaves 35, node 3 (30) leaves 5: three rows fit.
    for (; step > 0; step /= 2) {
        // Equality counts as fitting, so a y exactly on the border of two rows yields the lower
        // one, and rows of zero height are passed over.
        if (pos + step <= n && s.tree[pos + step] <= y) {
            pos += step;
            y -= s.tree[pos];
        }
    }
    return pos;
}

void TableGeometry::ensureStarts() const {
    if (!m_startsDirty)
        return;
    m_starts.resize(m_sections.size());
    double y = m_tableHeader;
    for (size_t i = 0; i < m_sections.size(); ++i) {
        m_starts[i] = y;
        const Section& s = m_sections[i];
        y += s.header + s.total + s.footer;
    }
    m_startsDirty = false;
}

double TableGeometry::sectionTop(int section) const {
    ensureStarts();
    return m_starts[section];
}

double TableGeometry::sectionHeight(int section) const {
    const Section& s = m_sections[section];
    return s.header + s.total + s.footer;
}

double TableGeometry::rowTop(const IndexPath& path) const {
    return rowsTop(path.section) + prefix(m_sections[path.section], path.row);
}

double TableGeometry::footerTop(int section) const {
    return rowsTop(section) + m_sections[section].total;
}

double TableGeometry::contentHeight() const {
    if (m_sections.empty())
        return m_tableHeader + m_tableFooter;
    const int last = sectionCount() - 1;
    return sectionTop(last) + sectionHeight(last) + m_tableFooter;
}

int TableGeometry::sectionAt(double y) const {
    if (m_sections.empty())
        return -1;
    ensureStarts();
    // The last section starting at or above y.
    auto it = std::upper_bound(m_starts.begin(), m_starts.end(), y);
    // Here y is above the first section, for instance inside the table header.
    if (it == m_starts.begin())
        return 0;
    // Sections of zero height share their start with the next one; the last of those sharing it is
    // chosen.
    return int(it - m_starts.begin()) - 1;
}

IndexPath TableGeometry::rowAt(double y) const {
    int s = sectionAt(y);
    if (s < 0)
        return {};
    const double local = y - rowsTop(s);
    const Section& sec = m_sections[s];
    // A negative local position means y is in the section's header, so the search starts at its
    // first row.
    int row = local < 0 ? 0 : rowsWithin(sec, local);
    if (row < int(sec.rows.size()))
        return IndexPath(s, row);
    // Reached when y is at or below the end of the rows, or the section has none. Starting from
    // the last row's index, -1 when empty, makes nextRow go on to the following sections.
    return nextRow(IndexPath(s, int(sec.rows.size()) - 1));
}

IndexPath TableGeometry::nextRow(const IndexPath& path) const {
    int s = path.section, r = path.row + 1;
    while (s < sectionCount()) {
        if (r < int(m_sections[s].rows.size()))
            return IndexPath(s, r);
        ++s;
        r = 0;
    }
    return {};
}

void TableGeometry::setRow(const IndexPath& path, Row row) {
    Section& s = m_sections[path.section];
    const double delta = row.height - s.rows[path.row].height;
    // The kind can change while the height stays the same, as when an estimate proves exact, so
    // the row is stored even if the tree needs no update.
    s.rows[path.row] = row;
    if (delta != 0) {
        add(s, path.row, delta);
        m_startsDirty = true;
    }
}

void TableGeometry::insertRow(const IndexPath& path, Row row) {
    Section& s = m_sections[path.section];
    // The size test fails for a section whose tree was never built; its first row then goes
    // through build below.
    if (path.row >= int(s.rows.size()) && int(s.tree.size()) == int(s.rows.size()) + 1) {
        // A row added at the end (a list that grows as messages come) takes one new node:
        // it covers itself and the rows its low bit reaches back over. Those are summed
        // directly, which over many appends costs a logarithm a row, not a rebuild.
        s.rows.push_back(row);
        const int n = int(s.rows.size());
        double covered = row.height;
        // For n = 6 the low bit is 2, so the new node covers rows 4 and 5 and the loop adds row 4.
        // For an odd n it covers the new row alone and the loop does not run.
        for (int i = n - (n & -n); i < n - 1; ++i)
            covered += s.rows[size_t(i)].height;
        s.tree.push_back(covered);
        s.total += row.height;
        m_startsDirty = true;
        return;
    }
    s.rows.insert(s.rows.begin() + std::clamp(path.row, 0, int(s.rows.size())), row);
    build(s);
    m_startsDirty = true;
}

void TableGeometry::removeRow(const IndexPath& path) {
    Section& s = m_sections[path.section];
    if (path.row < 0 || path.row >= int(s.rows.size()))
        return;
    s.rows.erase(s.rows.begin() + path.row);
    build(s);
    m_startsDirty = true;
}

// The target is the index the row has afterwards, since it is inserted once the row is out: moving
// 0 to 2 in A, B, C gives B, C, A. The section's height stays the same, so the cached starts are
// kept.
void TableGeometry::moveRow(int section, int from, int to) {
    Section& s = m_sections[section];
    const int n = int(s.rows.size());
    if (from < 0 || from >= n || to < 0 || to >= n || from == to)
        return;
    const Row row = s.rows[from];
    s.rows.erase(s.rows.begin() + from);
    s.rows.insert(s.rows.begin() + to, row);
    build(s);
}

} // namespace platform
