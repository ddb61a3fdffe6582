/*
 * Places the constrained children of a widget by solving their constraints, or measures the size
 * those constraints ask of the widget. Each constraint becomes a linear row over the views' left,
 * width, top and height and the container's size. The solver settles one unknown at a time:
 * required equalities first, then the strongest optional equality or natural size, then zero.
 * Inequalities are checked afterwards, and the strongest broken one is held as an equality for
 * another run. resolve writes the resulting frames, fittingSize only reads the container's size,
 * and setNeedsLayout passes a change up to the superviews it may affect.
 */
#include "platform/ui/view/AutoLayout.h"

#include "platform/ui/view/Constraint.h"
#include "platform/ui/view/LayoutNode.h"
#include "platform/ui/view/View.h"

#include <QCoreApplication>
#include <QEvent>
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace platform {

namespace {

// The tolerance, in layout units, within which a row counts as met; fittingSize also uses it to
// keep tiny excesses from adding a unit.
constexpr double kEpsilon = 0.01;
// Bounds how deep containers are measured through their own constrained subviews.
constexpr int kMaxNesting = 12;
// Each round holds at most one more inequality, so this also limits how many can be held.
constexpr int kMaxRounds = 16;

struct Term {
    int var;
    double coef;
};

// sum(coef * var) + constant (relation) 0
struct Row {
    // A constraint has two anchors of at most two variables each, so its terms fit with room to
    // spare.
    std::array<Term, 6> terms{};
    int count = 0;
    double constant = 0;
    LayoutRelation relation = LayoutRelation::Equal;
    double priority = LayoutPriority::Required;
    bool held = false;  // an inequality held as an equality
    int order = 0;

    void add(int var, double coef) {
        if (coef == 0)
            return;
        // Terms of one variable are summed, so that a row relating a view's height to its own
        // width and one relating a width to itself both show their true unknowns. The sum can
        // become 0, which soleUnknown passes over.
        for (int i = 0; i < count; ++i) {
            if (terms[i].var == var) {
                terms[i].coef += coef;
                return;
            }
        }
        if (count < int(terms.size()))
            terms[count++] = {var, coef};
    }
    bool isEquality() const { return relation == LayoutRelation::Equal || held; }
};

// Only a View has safe area insets; for other widgets the safe edges are the plain edges.
QMargins safeInsetsOf(const QWidget* w) {
    if (auto* v = qobject_cast<const View*>(w))
        return v->safeAreaInsets();
    return QMargins();
}

// The rectangle of any widget in the container's coordinates.
QRectF rectIn(const QWidget* container, const QWidget* w) {
    // The direct child is the common case; the others map through the shared ancestor line, or
    // through global coordinates when neither widget contains the other.
    if (w->parentWidget() == container)
        return QRectF(w->geometry());
    if (container->isAncestorOf(w))
        return QRectF(QRect(w->mapTo(container, QPoint(0, 0)), w->size()));
    if (w->isAncestorOf(container))
        return QRectF(QRect(-container->mapTo(w, QPoint(0, 0)), w->size()));
    return QRectF(QRect(container->mapFromGlobal(w->mapToGlobal(QPoint(0, 0))), w->size()));
}

// One solution for one container: construct it, call solve, then apply or containerSize. It keeps
// plain pointers to the child widgets and their nodes, so it must not outlive them.
class Solver {
public:
    Solver(QWidget* container, std::optional<double> width, std::optional<double> height, int depth)
        : m_container(container), m_width(width), m_height(height), m_depth(depth) {
        for (QObject* child : container->children()) {
            if (!child->isWidgetType())
                continue;
            auto* w = static_cast<QWidget*>(child);
            if (w->isWindow())
                continue;
            LayoutNode* node = LayoutNode::of(w);
            // Children without constraints of their own get no variables. A constraint that refers
            // to one sees its current frame as a constant.
            if (node && node->hasConstraints()) {
                m_views.push_back(w);
                m_nodes.push_back(node);
            }
        }
        // View i owns the variables 4i to 4i+3: left, width, top, height. The container's width
        // and height follow at 4n and 4n+1, so with two views they are 8 and 9.
        const int n = int(m_views.size());
        m_cw = 4 * n;
        m_ch = 4 * n + 1;
        m_values.assign(4 * n + 2, 0.0);
        m_known.assign(4 * n + 2, 0);
        m_intrinsic.assign(2 * n, Intrinsic{});
        m_sizeDerived.assign(2 * n, 0);
        buildRows();
    }

    bool empty() const { return m_views.empty(); }

    void solve() {
        for (int round = 0; round < kMaxRounds; ++round) {
            run();
            Row* broken = nullptr;
            for (Row& r : m_rows) {
                // Equalities are not checked here: one that contradicts values already settled
                // simply stays unmet.
                if (r.relation == LayoutRelation::Equal || r.held || satisfied(r))
                    continue;
                // The strict comparison lets the earlier row win among equal priorities.
                if (!broken || r.priority > broken->priority)
                    broken = &r;
            }
            if (!broken)
                return;
            // A held row stays held for the later rounds, and the next run starts from nothing,
            // because this row may change every value found so far.
            broken->held = true;
        }
    }

    QSizeF containerSize() const { return QSizeF(std::max(0.0, m_values[m_cw]), std::max(0.0, m_values[m_ch])); }

    void apply() {
        for (int i = 0; i < int(m_views.size()); ++i) {
            const double x = m_values[4 * i], w = std::max(0.0, m_values[4 * i + 1]);
            const double y = m_values[4 * i + 2], h = std::max(0.0, m_values[4 * i + 3]);
            // The edges are rounded, not the size, so views that share an edge still meet. With x
            // = 10.4 and w = 20.3 the edges are 10 and 31, giving a width of 21; a neighbour
            // starting at 30.7 starts at 31 too.
            const int left = int(std::lround(x)), top = int(std::lround(y));
            const QRect frame(left, top, int(std::lround(x + w)) - left, int(std::lround(y + h)) - top);
            // An unchanged frame is not set again, which spares the widget needless geometry work.
            if (m_views[i]->geometry() != frame)
                m_views[i]->setGeometry(frame);
        }
    }

private:
    struct Intrinsic {
        bool computed = false;
        bool computedWithWidth = false;
        double value = -1;
        double priority = 0;
    };

    int indexOf(const QWidget* w) const {
        for (int i = 0; i < int(m_views.size()); ++i) {
            if (m_views[i] == w)
                return i;
        }
        return -1;
    }

    // Adds sign * (the anchor's expression) to the row.
    void addAnchor(Row& row, const QWidget* w, LayoutAttribute a, double sign) {
        using A = LayoutAttribute;
        // The container's origin is the origin of the coordinates, so its left, leading and top
        // edges add nothing and fall to the default case.
        if (w == m_container) {
            const QMargins safe = safeInsetsOf(w);
            switch (a) {
            case A::Right: case A::Trailing: case A::Width: row.add(m_cw, sign); break;
            case A::CenterX: row.add(m_cw, 0.5 * sign); break;
            case A::Bottom: case A::Height: row.add(m_ch, sign); break;
            case A::CenterY: row.add(m_ch, 0.5 * sign); break;
            case A::SafeLeft: row.constant += sign * safe.left(); break;
            case A::SafeTop: row.constant += sign * safe.top(); break;
            case A::SafeRight: row.add(m_cw, sign); row.constant -= sign * safe.right(); break;
            case A::SafeBottom: row.add(m_ch, sign); row.constant -= sign * safe.bottom(); break;
            default: break;
            }
            return;
        }
        const int i = indexOf(w);
        if (i >= 0) {
            const int L = 4 * i, W = L + 1, T = L + 2, H = L + 3;
            switch (a) {
            // Leading is taken as left and trailing as right, whatever the layout direction.
            case A::Left: case A::Leading: row.add(L, sign); break;
            case A::Right: case A::Trailing: row.add(L, sign); row.add(W, sign); break;
            case A::CenterX: row.add(L, sign); row.add(W, 0.5 * sign); break;
            case A::Width: row.add(W, sign); break;
            case A::Top: row.add(T, sign); break;
            case A::Bottom: row.add(T, sign); row.add(H, sign); break;
            case A::CenterY: row.add(T, sign); row.add(H, 0.5 * sign); break;
            case A::Height: row.add(H, sign); break;
            case A::SafeLeft: row.add(L, sign); row.constant += sign * safeInsetsOf(w).left(); break;
            case A::SafeTop: row.add(T, sign); row.constant += sign * safeInsetsOf(w).top(); break;
            case A::SafeRight:
                row.add(L, sign); row.add(W, sign); row.constant -= sign * safeInsetsOf(w).right(); break;
            case A::SafeBottom:
                row.add(T, sign); row.add(H, sign); row.constant -= sign * safeInsetsOf(w).bottom(); break;
            default: break;
            }
            return;
        }
        // A view outside this container's solution: its current frame is a constant.
        const QRectF r = rectIn(m_container, w);
        // The frame is read once, while the rows are built, so later rounds do not see it move.
        const QMargins safe = safeInsetsOf(w);
        double v = 0;
        switch (a) {
        case A::Left: case A::Leading: v = r.left(); break;
        case A::Right: case A::Trailing: v = r.left() + r.width(); break;
        case A::CenterX: v = r.center().x(); break;
        case A::Width: v = r.width(); break;
        case A::Top: v = r.top(); break;
        case A::Bottom: v = r.top() + r.height(); break;
        case A::CenterY: v = r.center().y(); break;
        case A::Height: v = r.height(); break;
        case A::SafeLeft: v = r.left() + safe.left(); break;
        case A::SafeTop: v = r.top() + safe.top(); break;
        case A::SafeRight: v = r.left() + r.width() - safe.right(); break;
        case A::SafeBottom: v = r.top() + r.height() - safe.bottom(); break;
        default: break;
        }
        row.constant += sign * v;
    }

    void buildRows() {
        int order = 0;
        for (int i = 0; i < int(m_views.size()); ++i) {
            for (const auto& line : m_nodes[i]->constraints) {
                for (const LayoutConstraint& c : line->items()) {
                    if (c.firstAttribute == LayoutAttribute::None)
                        continue;
                    Row row;
                    row.relation = c.relation;
                    row.priority = c.priority;
                    row.order = order++;
                    addAnchor(row, m_views[i], c.firstAttribute, 1.0);
                    // Only a required equality marks the size as derived; run then prefers the
                    // natural sizes of other views at equal priority.
                    if (c.relation == LayoutRelation::Equal && c.priority >= LayoutPriority::Required) {
                        if (c.firstAttribute == LayoutAttribute::Width)
                            m_sizeDerived[2 * i] = 1;
                        else if (c.firstAttribute == LayoutAttribute::Height)
                            m_sizeDerived[2 * i + 1] = 1;
                    }
                    if (c.secondAttribute != LayoutAttribute::None) {
                        // A constraint to a view that is gone goes with it.
                        if (c.toView && c.second.isNull())
                            continue;
                        // Without a second view the anchor belongs to the container.
                        const QWidget* second = c.second ? c.second.data() : m_container;
                        addAnchor(row, second, c.secondAttribute, -c.multiplier);
                    }
                    // The row reads first - multiplier * second - constant. A right edge 16 short
                    // of the container's right edge (constant -16) becomes left + width -
                    // containerWidth + 16 = 0.
                    row.constant -= c.constant;
                    m_rows.push_back(row);
                }
            }
        }
    }

    double evaluate(const Row& r) const {
        double v = r.constant;
        for (int k = 0; k < r.count; ++k)
            v += r.terms[k].coef * m_values[r.terms[k].var];
        return v;
    }

    // Without the tolerance, floating-point residue could make an inequality look broken and use
    // up a round.
    bool satisfied(const Row& r) const {
        const double v = evaluate(r);
        switch (r.relation) {
        case LayoutRelation::Equal: return std::abs(v) < kEpsilon;
        case LayoutRelation::GreaterOrEqual: return v > -kEpsilon;
        case LayoutRelation::LessOrEqual: return v < kEpsilon;
        }
        return true;
    }

    // The single unknown of the row, -1 when none, -2 when several.
    int soleUnknown(const Row& r) const {
        int found = -1;
        for (int k = 0; k < r.count; ++k) {
            // Terms that cancelled out cannot be solved for: solveRow would divide by nearly zero.
            // The result is an index into the row's terms, not a variable.
            if (std::abs(r.terms[k].coef) < 1e-12 || m_known[r.terms[k].var])
                continue;
            if (found >= 0)
                return -2;
            found = k;
        }
        return found;
    }

    void solveRow(const Row& r, int k) {
        // All other terms must be known. In left + width - containerWidth + 16 = 0 with width 100
        // and container 320, the rest is 16 + 100 - 320 = -204, so left becomes 204.
        double rest = r.constant;
        for (int j = 0; j < r.count; ++j) {
            if (j != k)
                rest += r.terms[j].coef * m_values[r.terms[j].var];
        }
        set(r.terms[k].var, -rest / r.terms[k].coef);
    }

    void set(int var, double value) {
        // Nothing is clamped here, so a width can be negative while solving; apply and
        // containerSize cut it to 0.
        m_values[var] = value;
        m_known[var] = 1;
    }

    // The natural width (axis 0) or height (axis 1) of view i, when it has one.
    const Intrinsic& intrinsic(int i, int axis) {
        Intrinsic& in = m_intrinsic[2 * i + axis];
        const bool widthKnown = m_known[4 * i + 1];
        // A height measured before the width was known is measured again once it is, since wrapped
        // content depends on the width.
        if (in.computed && (axis == 0 || in.computedWithWidth == widthKnown))
            return in;
        in = Intrinsic{};
        in.computed = true;
        in.computedWithWidth = widthKnown;
        QWidget* w = m_views[i];
        // The natural size competes with the priority of the view's hugging on that axis.
        in.priority = m_nodes[i]->hugging[axis];
        const QSize hint = w->sizeHint();
        // A negative hint means that the widget has no natural size of its own on this axis.
        if (axis == 0 && hint.width() >= 0) {
            in.value = hint.width();
        } else if (axis == 1 && w->hasHeightForWidth() && widthKnown) {
            in.value = w->heightForWidth(int(std::lround(std::max(0.0, m_values[4 * i + 1]))));
        } else if (axis == 1 && hint.height() >= 0) {
            in.value = hint.height();
        } else if (m_depth < kMaxNesting && AutoLayout::hasConstrainedSubviews(w)) {
            // A container sized by its own constrained subviews, which are required.
            Solver inner(w, widthKnown ? std::optional<double>(m_values[4 * i + 1]) : std::nullopt,
                         std::nullopt, m_depth + 1);
            // The inner solver only measures; the subviews' frames are not touched. Its height is
            // always left free, and its width is fixed only when already known here.
            inner.solve();
            in.value = axis == 0 ? inner.containerSize().width() : inner.containerSize().height();
            // Just below required, so that required equalities still win while weaker wishes give
            // way to the content.
            in.priority = LayoutPriority::Required - 1;
        }
        return in;
    }

    // Gives every variable a value. Each turn of the outer loop settles at least one more unknown
    // or returns, so it ends after at most as many turns as there are variables.
    void run() {
        std::fill(m_known.begin(), m_known.end(), 0);
        std::fill(m_values.begin(), m_values.end(), 0.0);
        // The natural heights of the last run were measured for its widths, which may differ now.
        for (Intrinsic& in : m_intrinsic)
            in.computed = false;
        // A given size is known from the start, so no row can overwrite it; a missing one is found
        // like any other unknown.
        if (m_width)
            set(m_cw, *m_width);
        if (m_height)
            set(m_ch, *m_height);
        std::vector<char> used(m_rows.size(), 0);
        const int vars = int(m_values.size());
        for (;;) {
            // Everything that follows from required equalities.
            bool progress = true;
            while (progress) {
                progress = false;
                for (size_t r = 0; r < m_rows.size(); ++r) {
                    const Row& row = m_rows[r];
                    // A held inequality of lower priority is an equality too, but it has to wait
                    // for its turn among the optional ones.
                    if (used[r] || !row.isEquality() || row.priority < LayoutPriority::Required)
                        continue;
                    const int k = soleUnknown(row);
                    // With several unknowns the row stays unused and is tried again when other
                    // rows have settled some of them.
                    if (k == -2)
                        continue;
                    // A row with no unknown left is also done: it can add nothing, even if its
                    // values contradict it.
                    used[r] = 1;
                    if (k >= 0) {
                        solveRow(row, k);
                        progress = true;
                    }
                }
            }
            if (std::all_of(m_known.begin(), m_known.end(), [](char c) { return c != 0; }))
                return;

            // The strongest remaining wish: an optional equality or an intrinsic size.
            double bestPriority = -1, bestCompression = -1;
            bool bestDerived = true;
            int bestRow = -1, bestRowTerm = -1, bestVar = -1;
            double bestValue = 0;
            for (size_t r = 0; r < m_rows.size(); ++r) {
                const Row& row = m_rows[r];
                if (used[r] || !row.isEquality())
                    continue;
                // Optional rows also need exactly one unknown. Those without any are already
                // decided, and those with several must wait.
                const int k = soleUnknown(row);
                if (k < 0)
                    continue;
                // Among rows of equal priority the first one built is kept.
                if (row.priority > bestPriority) {
                    bestPriority = row.priority;
                    bestCompression = LayoutPriority::Required;
                    bestRow = int(r);
                    bestRowTerm = k;
                }
            }
            for (int i = 0; i < int(m_views.size()); ++i) {
                for (int axis = 0; axis < 2; ++axis) {
                    const int var = 4 * i + (axis == 0 ? 1 : 3);
                    if (m_known[var])
                        continue;
                    const Intrinsic& in = intrinsic(i, axis);
                    if (in.value < 0)
                        continue;
                    const double compression = m_nodes[i]->compression[axis];
                    const bool derived = m_sizeDerived[2 * i + axis];
                    // A natural size must outrank a row to replace it; at a tie the row stays.
                    // Between natural sizes a tie goes first to the size not derived, then to the
                    // higher compression. Two views filling 300 with natural widths 200 and 150,
                    // equal hugging and compressions 750 and 700 get 200 and 100: the first is
                    // taken, and the required rows leave the rest to the second.
                    const bool better = in.priority > bestPriority
                                        || (in.priority == bestPriority && bestRow < 0
                                            && (bestDerived > derived
                                                || (bestDerived == derived && compression > bestCompression)));
                    if (better) {
                        bestPriority = in.priority;
                        bestCompression = compression;
                        bestDerived = derived;
                        bestRow = -1;
                        bestVar = var;
                        bestValue = in.value;
                    }
                }
            }
            if (bestRow >= 0) {
                used[bestRow] = 1;
                solveRow(m_rows[bestRow], bestRowTerm);
                // Back to the required rows after a single choice, as it may settle unknowns that
                // would otherwise take a weaker wish.
                continue;
            }
            if (bestVar >= 0) {
                set(bestVar, bestValue);
                continue;
            }
            // Nothing says more: sizes of subviews, then their positions, then the
            // container's own size take zero.
            int pick = -1;
            for (int pass = 0; pass < 3 && pick < 0; ++pass) {
                for (int v = 0; v < vars && pick < 0; ++v) {
                    if (m_known[v])
                        continue;
                    const bool container = v >= m_cw;
                    // Width and height sit at the odd places of a view's four variables.
                    const bool size = !container && (v % 2 == 1);
                    // Sizes go first so that a view pinned at its right or bottom edge still gets
                    // its position from that edge. The container comes last so that its size can
                    // follow from its subviews.
                    if ((pass == 0 && size) || (pass == 1 && !size && !container) || (pass == 2 && container))
                        pick = v;
                }
            }
            if (pick < 0)
                return;
            set(pick, 0);
        }
    }

    QWidget* m_container;
    std::optional<double> m_width, m_height;
    int m_depth;
    std::vector<QWidget*> m_views;
    std::vector<LayoutNode*> m_nodes;
    std::vector<Row> m_rows;
    std::vector<double> m_values;
    std::vector<char> m_known;
    std::vector<Intrinsic> m_intrinsic;
    // Views whose width / height a required equality of their own defines: their
    // natural size is the last to be taken among equals.
    std::vector<char> m_sizeDerived;
    int m_cw = 0, m_ch = 0;
};

} // namespace

void AutoLayout::resolve(QWidget* container) {
    if (!container || !hasConstrainedSubviews(container))
        return;
    // The container's present size is fixed here; only the subviews move.
    Solver solver(container, container->width(), container->height(), 0);
    solver.solve();
    solver.apply();
}

QSize AutoLayout::fittingSize(QWidget* container, std::optional<int> width, std::optional<int> height) {
    if (!container)
        return QSize();
    if (!hasConstrainedSubviews(container)) {
        // With nothing to solve, the widget's own hint fills in the missing dimensions, and a
        // negative hint counts as 0.
        const QSize hint = container->sizeHint();
        return QSize(width.value_or(std::max(0, hint.width())), height.value_or(std::max(0, hint.height())));
    }
    Solver solver(container, width ? std::optional<double>(*width) : std::nullopt,
                  height ? std::optional<double>(*height) : std::nullopt, 0);
    solver.solve();
    const QSizeF s = solver.containerSize();
    // Rounded up so that the content fits: 100.3 gives 101, while 100.004 is within the tolerance
    // and gives 100.
    return QSize(int(std::ceil(s.width() - kEpsilon)), int(std::ceil(s.height() - kEpsilon)));
}

bool AutoLayout::hasConstrainedSubviews(const QWidget* container) {
    for (QObject* child : container->children()) {
        if (!child->isWidgetType())
            continue;
        LayoutNode* node = LayoutNode::of(static_cast<QWidget*>(child));
        if (node && node->hasConstraints())
            return true;
    }
    return false;
}

void AutoLayout::setNeedsLayout(QWidget* widget) {
    // A constrained view may be sized by its content, so its superview lays out again too.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* view = qobject_cast<View*>(w)) {
            // A view already waiting for layout ends the walk, which keeps repeated calls cheap.
            if (view->needsLayout())
                break;
            view->setNeedsLayout();
        } else {
            // Widgets other than View are told through the event queue, so they lay out later and
            // not inside this call. Qt takes ownership of the posted event.
            QCoreApplication::postEvent(w, new QEvent(QEvent::LayoutRequest));
        }
        LayoutNode* node = LayoutNode::of(w);
        // The widget itself is marked before this test. Its parent follows only if the widget has
        // constraints there, since otherwise its content has no part in the parent's solution; a
        // window also ends the walk.
        if (!node || !node->hasConstraints() || w->isWindow())
            break;
    }
}

} // namespace platform
