#pragma once

// A parameter card of the settings page: the parameter's name, an entry field, a slider
// between the allowed minimum and maximum, and the two bounds. Every change of the field
// or the slider writes the parameter's editing copy (tmpValue) at once; the page commits
// the copies when it is left.

#include "charts/core/engine/OVRINKLineIndicatorszqv.h"
#include "platform/ui/view/TextField.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <memory>

namespace platform {
class Label;
class Slider;
class View;
} // namespace platform

class OVRINQuotationIndicatorSettingCellzqv : public OVRINBaseTableViewCellzqv, public platform::TextFieldDelegate {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 100; }

    const std::shared_ptr<OVRINKLineIndicatorszqv>& indicator() const { return m_indicator; }
    void setIndicator(std::shared_ptr<OVRINKLineIndicatorszqv> indicator) { m_indicator = std::move(indicator); }
    const OVRINKLineIndicatorszqv::Item& item() const { return m_item; }
    // Shows the parameter: its name, bounds, editing copy and default.
    void setItem(OVRINKLineIndicatorszqv::Item item);

    void ovrin_onTextFieldEditingChanged(platform::TextField& field);
    void textFieldDidEndEditing(platform::TextField& field);
    void ovrin_onSliderValueChanged(platform::Slider& slider);
    // The editing copy takes the slider's value, cut to a whole number.
    void save();

    platform::Label* titleL() const { return m_titleL; }
    platform::Label* minL() const { return m_minL; }
    platform::Label* maxL() const { return m_maxL; }
    platform::TextField* textfield() const { return m_textfield; }
    platform::Slider* slider() const { return m_slider; }
    const QString& title() const { return m_title; }
    const QString& current() const { return m_current; }
    const QString& min() const { return m_min; }
    const QString& max() const { return m_max; }
    const QString& defaulT() const { return m_defaulT; }

    void didEndEditing(platform::TextField& field) override { textFieldDidEndEditing(field); }

protected:
    void ovrin_onInitViews() override;

private:
    std::shared_ptr<OVRINKLineIndicatorszqv> m_indicator;
    OVRINKLineIndicatorszqv::Item m_item;
    platform::View* m_card = nullptr;
    platform::Label* m_titleL = nullptr;
    platform::Label* m_minL = nullptr;
    platform::Label* m_maxL = nullptr;
    platform::TextField* m_textfield = nullptr;
    platform::Slider* m_slider = nullptr;
    QString m_title;
    QString m_current;
    QString m_min;
    QString m_max;
    QString m_defaulT;
};
