#pragma once

// The page-load overlay of a host view: shown, changed in place and removed.

#include "ui/state/OVRINPageLoadConfigzqv.h"

#include <functional>

class QWidget;
class OVRINPageLoadViewzqv;

// The host's overlay, made and attached on first use.
OVRINPageLoadViewzqv* t_pageLoadView(QWidget* host);
// The host's overlay while one is attached, else none (never makes one).
OVRINPageLoadViewzqv* ovrin_attachedPageLoadView(const QWidget* host);

void ovrin_displayPageLoading(QWidget* host, const OVRINPageLoadConfigzqv::Ptr& config);
// Takes the host's background colour, shows the configuration, then hands the overlay to
// the callback for the caller's adjustments.
void ovrin_displayPageLoading(QWidget* host, const OVRINPageLoadConfigzqv::Ptr& config,
                              const std::function<void(OVRINPageLoadViewzqv*)>& callback);
void ovrin_displayLoadingView(QWidget* host);
// Removes and detaches the host's overlay; the next display builds a new one.
void ovrin_dismissLoadingView(QWidget* host);
