/*
 * Gives the general stepper another set of images, button size and font; stepping, limits and
 * layout are inherited unchanged.
 */
#include "trade/bases/numberinput/OVRINDigitalRightStyleEditView.h"

#include "trade/bases/numberinput/InputStyle.h"
#include "ui/helpers/CommonKit.h"

// Uses the protected constructor, since the public one would fix the default look.
OVRINDigitalRightStyleEditView::OVRINDigitalRightStyleEditView(QWidget* parent)
    : OVRINDigitalEditViewzqv(Look{trade_input_style::kRoundRectAddImage, trade_input_style::kRoundRectSubImage,
                                   trade_input_style::kRightStyleButton,
                                   CommonKit::ovrin_numberFontWithFontName(trade_input_style::kNumberFontName,
                                                                           trade_input_style::kNumberFieldFont)},
                              parent) {}
