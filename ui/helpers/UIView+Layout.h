#pragma once

// Auto-layout through make / update / remake blocks, and the content priorities of a view
// on both axes.

#include "platform/ui/view/Constraint.h"

// Content compression resistance 1000, 750 or 250 on both axes.
void compressionRequired(QWidget* view);
void compressionHigh(QWidget* view);
void compressionLow(QWidget* view);
// Content hugging 1000, 750 or 250 on both axes.
void huggingRequired(QWidget* view);
void huggingHigh(QWidget* view);
void huggingLow(QWidget* view);

// Makes and installs the constraints the block describes; returns them.
platform::ConstraintList ovrin_makeLayouts(QWidget* view, const platform::ConstraintBlock& block);
// Changes the constants of constraints made earlier for the same attributes; makes the rest.
platform::ConstraintList ovrin_updateLayouts(QWidget* view, const platform::ConstraintBlock& block);
// Removes the view's constraints, then makes the new ones.
platform::ConstraintList ovrin_remakeLayouts(QWidget* view, const platform::ConstraintBlock& block);
