#pragma once

#include <QMargins>
#include <QPointF>
#include <QPointer>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>
#include <vector>

namespace platform {

enum class LayoutAttribute {
    None,
    Left,
    Right,
    Top,
    Bottom,
    Leading,
    Trailing,
    Width,
    Height,
    CenterX,
    CenterY,
    // The superview's edges moved in by its safe-area insets.
    SafeLeft,
    SafeRight,
    SafeTop,
    SafeBottom,
};

enum class LayoutRelation { Equal, GreaterOrEqual, LessOrEqual };

enum class LayoutAxis { Horizontal, Vertical };

namespace LayoutPriority {
constexpr double Required = 1000;
constexpr double High = 750;
constexpr double Medium = 500;
constexpr double Low = 250;
constexpr double FittingSize = 50;
} // namespace LayoutPriority

// One attribute of one view, the right-hand side of a constraint.
struct Anchor {
    QWidget* view = nullptr;
    LayoutAttribute attribute = LayoutAttribute::None;
};

// The anchors of a view, for the right-hand side: anchors(label).bottom.
struct ViewAnchors {
    Anchor left, right, top, bottom, leading, trailing, width, height, centerX, centerY;
    Anchor safeLeft, safeRight, safeTop, safeBottom;
};
ViewAnchors anchors(QWidget* view);

// One linear relation: first.attribute (relation) second.attribute * multiplier + constant.
// Without a second view the constant stands alone (sizes) or is measured from the
// superview (positions).
struct LayoutConstraint {
    QPointer<QWidget> first;
    LayoutAttribute firstAttribute = LayoutAttribute::None;
    LayoutRelation relation = LayoutRelation::Equal;
    QPointer<QWidget> second;
    LayoutAttribute secondAttribute = LayoutAttribute::None;
    double multiplier = 1;
    double constant = 0;
    double priority = LayoutPriority::Required;
    bool toView = false;  // second was given as a view (not the implied superview)
};

class Constraint;
class ConstraintMaker;
using ConstraintList = std::vector<std::shared_ptr<Constraint>>;
using ConstraintBlock = std::function<void(ConstraintMaker&)>;

// What one line of a make block describes: several attributes of the view related to
// the same target, e.g. make.left().right().equalTo(superview).inset(16). Kept by
// screens that change it later (setOffset, uninstall).
class Constraint : public std::enable_shared_from_this<Constraint> {
public:
    explicit Constraint(QWidget* view) : m_view(view) {}

    // More attributes of the same view.
    Constraint& left() { return add(LayoutAttribute::Left); }
    Constraint& right() { return add(LayoutAttribute::Right); }
    Constraint& top() { return add(LayoutAttribute::Top); }
    Constraint& bottom() { return add(LayoutAttribute::Bottom); }
    Constraint& leading() { return add(LayoutAttribute::Leading); }
    Constraint& trailing() { return add(LayoutAttribute::Trailing); }
    Constraint& width() { return add(LayoutAttribute::Width); }
    Constraint& height() { return add(LayoutAttribute::Height); }
    Constraint& centerX() { return add(LayoutAttribute::CenterX); }
    Constraint& centerY() { return add(LayoutAttribute::CenterY); }
    Constraint& edges();
    Constraint& size();
    Constraint& center();

    // The relation and its target: a view (the same attributes of it), an anchor, a
    // number (a size, or a distance from the superview's matching edge), a size or a point.
    Constraint& equalTo(QWidget* view) { return relate(LayoutRelation::Equal, view); }
    Constraint& equalTo(const Anchor& anchor) { return relate(LayoutRelation::Equal, anchor); }
    Constraint& equalTo(double value) { return relate(LayoutRelation::Equal, value); }
    Constraint& equalTo(int value) { return relate(LayoutRelation::Equal, double(value)); }
    Constraint& equalTo(const QSize& size) { return relate(LayoutRelation::Equal, size); }
    Constraint& greaterThanOrEqualTo(QWidget* view) { return relate(LayoutRelation::GreaterOrEqual, view); }
    Constraint& greaterThanOrEqualTo(const Anchor& anchor) { return relate(LayoutRelation::GreaterOrEqual, anchor); }
    Constraint& greaterThanOrEqualTo(double value) { return relate(LayoutRelation::GreaterOrEqual, value); }
    Constraint& greaterThanOrEqualTo(int value) { return relate(LayoutRelation::GreaterOrEqual, double(value)); }
    Constraint& greaterThanOrEqualTo(const QSize& size) { return relate(LayoutRelation::GreaterOrEqual, size); }
    Constraint& lessThanOrEqualTo(QWidget* view) { return relate(LayoutRelation::LessOrEqual, view); }
    Constraint& lessThanOrEqualTo(const Anchor& anchor) { return relate(LayoutRelation::LessOrEqual, anchor); }
    Constraint& lessThanOrEqualTo(double value) { return relate(LayoutRelation::LessOrEqual, value); }
    Constraint& lessThanOrEqualTo(int value) { return relate(LayoutRelation::LessOrEqual, double(value)); }
    Constraint& lessThanOrEqualTo(const QSize& size) { return relate(LayoutRelation::LessOrEqual, size); }

    // Modifiers, applied to every attribute of the line. offset adds to each; inset moves
    // edges inwards (left/top +, right/bottom -); insets does so edge by edge.
    Constraint& offset(double value);
    Constraint& inset(double value);
    Constraint& insets(const QMargins& margins);
    Constraint& insets(double left, double top, double right, double bottom);
    Constraint& sizeOffset(const QSize& delta);
    Constraint& centerOffset(const QPointF& delta);
    Constraint& multipliedBy(double factor);
    Constraint& dividedBy(double divisor) { return multipliedBy(divisor == 0 ? 0 : 1.0 / divisor); }
    Constraint& priority(double value);
    Constraint& priorityLow() { return priority(LayoutPriority::Low); }
    Constraint& priorityMedium() { return priority(LayoutPriority::Medium); }
    Constraint& priorityHigh() { return priority(LayoutPriority::High); }

    // Changes after installation re-lay out the superview.
    void setOffset(double value) { offset(value); }
    void setInset(double value) { inset(value); }
    void install();
    void uninstall();
    bool isInstalled() const { return m_installed; }

    QWidget* view() const { return m_view; }
    const std::vector<LayoutConstraint>& items() const { return m_items; }
    std::shared_ptr<Constraint> handle() { return shared_from_this(); }

private:
    friend class ConstraintMaker;
    friend ConstraintList updateConstraints(QWidget* view, const ConstraintBlock& block);
    Constraint& add(LayoutAttribute attribute);
    Constraint& relate(LayoutRelation relation, QWidget* view);
    Constraint& relate(LayoutRelation relation, const Anchor& anchor);
    Constraint& relate(LayoutRelation relation, double value);
    Constraint& relate(LayoutRelation relation, const QSize& size);
    // One constraint per attribute of the line, each completed by fill.
    template <class Fill>
    Constraint& relateEach(LayoutRelation relation, Fill fill);
    void changed();

    QPointer<QWidget> m_view;
    std::vector<LayoutAttribute> m_attributes;
    std::vector<LayoutConstraint> m_items;
    bool m_installed = false;
};

// Collects the lines of a make / update / remake block for one view.
class ConstraintMaker {
public:
    explicit ConstraintMaker(QWidget* view) : m_view(view) {}

    Constraint& left() { return start().left(); }
    Constraint& right() { return start().right(); }
    Constraint& top() { return start().top(); }
    Constraint& bottom() { return start().bottom(); }
    Constraint& leading() { return start().leading(); }
    Constraint& trailing() { return start().trailing(); }
    Constraint& width() { return start().width(); }
    Constraint& height() { return start().height(); }
    Constraint& centerX() { return start().centerX(); }
    Constraint& centerY() { return start().centerY(); }
    Constraint& edges() { return start().edges(); }
    Constraint& size() { return start().size(); }
    Constraint& center() { return start().center(); }

    const ConstraintList& constraints() const { return m_lines; }

private:
    Constraint& start();
    QWidget* m_view;
    ConstraintList m_lines;
};

// Adds the constraints described by the block to those the view already has.
ConstraintList makeConstraints(QWidget* view, const ConstraintBlock& block);
// Changes the constants of constraints made earlier for the same attributes, targets,
// relations and multipliers; adds the others.
ConstraintList updateConstraints(QWidget* view, const ConstraintBlock& block);
// Removes every constraint of the view, then makes the new ones.
ConstraintList remakeConstraints(QWidget* view, const ConstraintBlock& block);
// Removes every constraint of the view.
void removeConstraints(QWidget* view);
// The installed constraints whose first item is the view.
ConstraintList constraintsOf(QWidget* view);

// How strongly a view keeps its intrinsic size: hugging resists growing, compression
// resistance resists shrinking. Defaults 250 and 750.
void setContentHuggingPriority(QWidget* view, LayoutAxis axis, double priority);
void setContentCompressionResistancePriority(QWidget* view, LayoutAxis axis, double priority);
double contentHuggingPriority(QWidget* view, LayoutAxis axis);
double contentCompressionResistancePriority(QWidget* view, LayoutAxis axis);

} // namespace platform
