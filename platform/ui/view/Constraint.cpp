#include "platform/ui/view/Constraint.h"

#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/LayoutNode.h"
#include "platform/ui/view/View.h"

#include <QEvent>
#include <QHash>
#include <algorithm>

namespace platform {

namespace {

QHash<const QWidget*, LayoutNode*>& nodes() {
    static QHash<const QWidget*, LayoutNode*> map;
    return map;
}

bool isSize(LayoutAttribute a) {
    return a == LayoutAttribute::Width || a == LayoutAttribute::Height;
}

} // namespace

// LayoutNode

LayoutNode* LayoutNode::of(const QWidget* widget) {
    return nodes().value(widget, nullptr);
}

LayoutNode* LayoutNode::ensure(QWidget* widget) {
    if (LayoutNode* node = of(widget))
        return node;
    return new LayoutNode(widget);
}

LayoutNode::LayoutNode(QWidget* widget) : QObject(widget), m_widget(widget) {
    nodes().insert(widget, this);
    widget->installEventFilter(this);
}

LayoutNode::~LayoutNode() {
    nodes().remove(m_widget);
}

void LayoutNode::hostSubviews() {
    m_hosting = true;
}

bool LayoutNode::eventFilter(QObject* watched, QEvent* event) {
    if (watched != m_widget)
        return false;
    switch (event->type()) {
    case QEvent::ParentChange:
        if (hasConstraints() && m_widget->parentWidget()) {
            QWidget* parent = m_widget->parentWidget();
            if (!qobject_cast<View*>(parent))
                LayoutNode::ensure(parent)->hostSubviews();
            AutoLayout::setNeedsLayout(parent);
        }
        break;
    case QEvent::Resize:
    case QEvent::LayoutRequest:
        if (m_hosting && !qobject_cast<View*>(m_widget))
            AutoLayout::resolve(m_widget);
        break;
    default:
        break;
    }
    return false;
}

// anchors

ViewAnchors anchors(QWidget* view) {
    using A = LayoutAttribute;
    return ViewAnchors{{view, A::Left},     {view, A::Right},    {view, A::Top},      {view, A::Bottom},
                       {view, A::Leading},  {view, A::Trailing}, {view, A::Width},    {view, A::Height},
                       {view, A::CenterX},  {view, A::CenterY},  {view, A::SafeLeft}, {view, A::SafeRight},
                       {view, A::SafeTop},  {view, A::SafeBottom}};
}

// Constraint

Constraint& Constraint::add(LayoutAttribute attribute) {
    if (std::find(m_attributes.begin(), m_attributes.end(), attribute) == m_attributes.end())
        m_attributes.push_back(attribute);
    return *this;
}

Constraint& Constraint::edges() {
    return left().top().right().bottom();
}

Constraint& Constraint::size() {
    return width().height();
}

Constraint& Constraint::center() {
    return centerX().centerY();
}

template <class Fill>
Constraint& Constraint::relateEach(LayoutRelation relation, Fill fill) {
    m_items.clear();
    for (LayoutAttribute a : m_attributes) {
        LayoutConstraint c;
        c.first = m_view;
        c.firstAttribute = a;
        c.relation = relation;
        fill(c);
        m_items.push_back(c);
    }
    changed();
    return *this;
}

Constraint& Constraint::relate(LayoutRelation relation, QWidget* view) {
    return relateEach(relation, [view](LayoutConstraint& c) {
        c.second = view;
        c.toView = view != nullptr;
        c.secondAttribute = c.firstAttribute;
    });
}

Constraint& Constraint::relate(LayoutRelation relation, const Anchor& anchor) {
    return relateEach(relation, [&anchor](LayoutConstraint& c) {
        c.second = anchor.view;
        c.toView = anchor.view != nullptr;
        c.secondAttribute = anchor.attribute;
    });
}

Constraint& Constraint::relate(LayoutRelation relation, double value) {
    return relateEach(relation, [value](LayoutConstraint& c) {
        // Positions are measured from the superview's matching attribute at layout time.
        c.secondAttribute = isSize(c.firstAttribute) ? LayoutAttribute::None : c.firstAttribute;
        c.constant = value;
    });
}

Constraint& Constraint::relate(LayoutRelation relation, const QSize& size) {
    return relateEach(relation, [&size](LayoutConstraint& c) {
        const LayoutAttribute a = c.firstAttribute;
        c.secondAttribute = isSize(a) ? LayoutAttribute::None : a;
        c.constant = a == LayoutAttribute::Width ? size.width() : a == LayoutAttribute::Height ? size.height() : 0;
    });
}

Constraint& Constraint::offset(double value) {
    for (LayoutConstraint& c : m_items)
        c.constant = value;
    changed();
    return *this;
}

Constraint& Constraint::inset(double value) {
    return insets(value, value, value, value);
}

Constraint& Constraint::insets(const QMargins& m) {
    return insets(m.left(), m.top(), m.right(), m.bottom());
}

Constraint& Constraint::insets(double left, double top, double right, double bottom) {
    for (LayoutConstraint& c : m_items) {
        switch (c.firstAttribute) {
        case LayoutAttribute::Left:
        case LayoutAttribute::Leading:
            c.constant = left;
            break;
        case LayoutAttribute::Top:
            c.constant = top;
            break;
        case LayoutAttribute::Right:
        case LayoutAttribute::Trailing:
            c.constant = -right;
            break;
        case LayoutAttribute::Bottom:
            c.constant = -bottom;
            break;
        default:
            break;
        }
    }
    changed();
    return *this;
}

Constraint& Constraint::sizeOffset(const QSize& delta) {
    for (LayoutConstraint& c : m_items) {
        if (c.firstAttribute == LayoutAttribute::Width)
            c.constant = delta.width();
        else if (c.firstAttribute == LayoutAttribute::Height)
            c.constant = delta.height();
    }
    changed();
    return *this;
}

Constraint& Constraint::centerOffset(const QPointF& delta) {
    for (LayoutConstraint& c : m_items) {
        if (c.firstAttribute == LayoutAttribute::CenterX)
            c.constant = delta.x();
        else if (c.firstAttribute == LayoutAttribute::CenterY)
            c.constant = delta.y();
    }
    changed();
    return *this;
}

Constraint& Constraint::multipliedBy(double factor) {
    for (LayoutConstraint& c : m_items)
        c.multiplier = factor;
    changed();
    return *this;
}

Constraint& Constraint::priority(double value) {
    for (LayoutConstraint& c : m_items)
        c.priority = std::clamp(value, 1.0, LayoutPriority::Required);
    changed();
    return *this;
}

void Constraint::install() {
    if (m_installed || !m_view)
        return;
    LayoutNode* node = LayoutNode::ensure(m_view);
    node->constraints.push_back(shared_from_this());
    m_installed = true;
    if (QWidget* parent = m_view->parentWidget()) {
        if (!qobject_cast<View*>(parent))
            LayoutNode::ensure(parent)->hostSubviews();
    }
    changed();
}

void Constraint::uninstall() {
    if (!m_installed)
        return;
    m_installed = false;
    if (m_view) {
        if (LayoutNode* node = LayoutNode::of(m_view)) {
            auto& list = node->constraints;
            list.erase(std::remove(list.begin(), list.end(), shared_from_this()), list.end());
        }
        if (QWidget* parent = m_view->parentWidget())
            AutoLayout::setNeedsLayout(parent);
    }
}

void Constraint::changed() {
    if (m_installed && m_view) {
        if (QWidget* parent = m_view->parentWidget())
            AutoLayout::setNeedsLayout(parent);
    }
}

// ConstraintMaker

Constraint& ConstraintMaker::start() {
    m_lines.push_back(std::make_shared<Constraint>(m_view));
    return *m_lines.back();
}

namespace {

bool sameRelation(const LayoutConstraint& a, const LayoutConstraint& b) {
    return a.firstAttribute == b.firstAttribute && a.second == b.second && a.toView == b.toView && a.secondAttribute == b.secondAttribute
           && a.relation == b.relation && a.multiplier == b.multiplier;
}

} // namespace

ConstraintList makeConstraints(QWidget* view, const ConstraintBlock& block) {
    if (!view)
        return {};
    ConstraintMaker maker(view);
    block(maker);
    ConstraintList made;
    for (const auto& line : maker.constraints()) {
        if (line->items().empty())
            continue;
        line->install();
        made.push_back(line);
    }
    return made;
}

ConstraintList updateConstraints(QWidget* view, const ConstraintBlock& block) {
    if (!view)
        return {};
    ConstraintMaker maker(view);
    block(maker);
    ConstraintList result;
    const ConstraintList existing = constraintsOf(view);
    for (const auto& line : maker.constraints()) {
        std::vector<LayoutConstraint> fresh;
        for (const LayoutConstraint& item : line->items()) {
            bool matched = false;
            for (const auto& old : existing) {
                for (LayoutConstraint& o : old->m_items) {
                    if (sameRelation(o, item)) {
                        o.constant = item.constant;
                        old->changed();
                        if (std::find(result.begin(), result.end(), old) == result.end())
                            result.push_back(old);
                        matched = true;
                        break;
                    }
                }
                if (matched)
                    break;
            }
            if (!matched)
                fresh.push_back(item);
        }
        if (!fresh.empty()) {
            line->m_items = fresh;
            line->install();
            result.push_back(line);
        }
    }
    return result;
}

ConstraintList remakeConstraints(QWidget* view, const ConstraintBlock& block) {
    removeConstraints(view);
    return makeConstraints(view, block);
}

void removeConstraints(QWidget* view) {
    for (const auto& line : constraintsOf(view))
        line->uninstall();
}

ConstraintList constraintsOf(QWidget* view) {
    LayoutNode* node = view ? LayoutNode::of(view) : nullptr;
    return node ? node->constraints : ConstraintList();
}

void setContentHuggingPriority(QWidget* view, LayoutAxis axis, double priority) {
    LayoutNode::ensure(view)->hugging[int(axis)] = priority;
    if (view->parentWidget())
        AutoLayout::setNeedsLayout(view->parentWidget());
}

void setContentCompressionResistancePriority(QWidget* view, LayoutAxis axis, double priority) {
    LayoutNode::ensure(view)->compression[int(axis)] = priority;
    if (view->parentWidget())
        AutoLayout::setNeedsLayout(view->parentWidget());
}

double contentHuggingPriority(QWidget* view, LayoutAxis axis) {
    LayoutNode* node = LayoutNode::of(view);
    return node ? node->hugging[int(axis)] : LayoutPriority::Low;
}

double contentCompressionResistancePriority(QWidget* view, LayoutAxis axis) {
    LayoutNode* node = LayoutNode::of(view);
    return node ? node->compression[int(axis)] : LayoutPriority::High;
}

} // namespace platform
