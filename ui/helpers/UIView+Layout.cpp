#include "ui/helpers/UIView+Layout.h"

namespace {
void compression(QWidget* view, double priority) {
    platform::setContentCompressionResistancePriority(view, platform::LayoutAxis::Horizontal, priority);
    platform::setContentCompressionResistancePriority(view, platform::LayoutAxis::Vertical, priority);
}
void hugging(QWidget* view, double priority) {
    platform::setContentHuggingPriority(view, platform::LayoutAxis::Horizontal, priority);
    platform::setContentHuggingPriority(view, platform::LayoutAxis::Vertical, priority);
}
} // namespace

void compressionRequired(QWidget* view) { compression(view, platform::LayoutPriority::Required); }
void compressionHigh(QWidget* view) { compression(view, platform::LayoutPriority::High); }
void compressionLow(QWidget* view) { compression(view, platform::LayoutPriority::Low); }
void huggingRequired(QWidget* view) { hugging(view, platform::LayoutPriority::Required); }
void huggingHigh(QWidget* view) { hugging(view, platform::LayoutPriority::High); }
void huggingLow(QWidget* view) { hugging(view, platform::LayoutPriority::Low); }

platform::ConstraintList ovrin_makeLayouts(QWidget* view, const platform::ConstraintBlock& block) {
    return platform::makeConstraints(view, block);
}

platform::ConstraintList ovrin_updateLayouts(QWidget* view, const platform::ConstraintBlock& block) {
    return platform::updateConstraints(view, block);
}

platform::ConstraintList ovrin_remakeLayouts(QWidget* view, const platform::ConstraintBlock& block) {
    return platform::remakeConstraints(view, block);
}
