#pragma once

// The main screen's size in points and proportional scaling of design values. The
// comparisons are exact.

#include <QRectF>
#include <QSizeF>

QRectF qj_bounds();
QSizeF qj_size();
double qj_width();
double qj_height();
// The shorter side of the screen: its width in portrait, whichever way it is turned.
double qj_shorterSide();
// The longer side: the width in landscape.
double qj_longerSide();

bool qj_is320w();
bool qj_is375w();
bool qj_is414w();
bool qj_is812w();
bool qj_is480h();
bool qj_is568h();
bool qj_is667h();
bool qj_is736h();
bool qj_is812h();

// value / base width x screen width: a design value for a screen `baseOnWidth` wide.
double qj_scaleValue_baseOnWidth(double value, double baseOnWidth);
// value / base height x screen height.
double qj_scaleValue_baseOnHeight(double value, double baseOnHeight);
