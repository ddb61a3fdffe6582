#include "charts/screens/indicators/OVRINQuotationIndicatorSettingCellzqv.h"

#include "charts/screens/indicators/IndicatorScreenMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/Slider.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Corner.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/NSString+Valid.h"

#include <QRegularExpression>
#include <cmath>

namespace {

// The number a text starts with, as a phone reads a text's number: 0 when it starts
// with none.
double settingLeadingNumber(const QString& text) {
    static const QRegularExpression number(QStringLiteral("^\\s*[+-]?(\\d+\\.?\\d*|\\.\\d+)([eE][+-]?\\d+)?"));
    const QRegularExpressionMatch match = number.match(text);
    return match.hasMatch() ? match.captured(0).trimmed().toDouble() : 0;
}

// Empty, or digits only.
bool isAcceptableSettingEntry(const QString& text) { return isValidString(text, 0); }

} // namespace

void OVRINQuotationIndicatorSettingCellzqv::ovrin_onInitViews() {
    using namespace indicator_screen_metrics;
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    setOvrin_background(this, OVRINThemeManagerzqv::sharedManager().charts.indicatorCard);
    setOvrin_background(contentView(), OVRINThemeManagerzqv::sharedManager().charts.indicatorCard);

    m_card = new platform::View;
    setOvrin_background(m_card, Qt::white);
    setCorner(m_card, kCardRadius);
    ovrin_add(contentView(), m_card);
    ovrin_makeLayouts(m_card, [this](platform::ConstraintMaker& make) {
        make.left().right().top().equalTo(contentView()).inset(kInset);
        make.bottom().equalTo(contentView());
    });

    m_titleL = new platform::Label;
    m_titleL->setFont(platform::Fonts::system(indicator_screen_metrics::kQuotationIndicatorSettingCellTitleLFont, platform::FontWeight::Medium));
    m_titleL->setTextColor(theme.titleColor);
    m_titleL->setTextAlignment(Qt::AlignLeft);
    ovrin_add(m_card, m_titleL);
    ovrin_makeLayouts(m_titleL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_card).offset(kInset);
        make.top().equalTo(m_card).offset(kTitleTop);
    });

    m_textfield = new platform::TextField;
    m_textfield->setTextAlignment(Qt::AlignCenter);
    setOvrin_background(m_textfield, OVRINThemeManagerzqv::sharedManager().charts.indicatorField);
    setCorner(m_textfield, kFieldRadius);
    m_textfield->setTextColor(theme.titleColor);
    m_textfield->setFont(platform::Fonts::system(indicator_screen_metrics::kQuotationIndicatorSettingCellTextfieldFont, platform::FontWeight::Medium));
    m_textfield->setDelegate(this);
    m_textfield->setKeyboardType(platform::KeyboardType::NumberPad);
    m_textfield->addAction(platform::ControlEvent::EditingChanged,
                           [this] { ovrin_onTextFieldEditingChanged(*m_textfield); });
    ovrin_add(m_card, m_textfield);
    ovrin_makeLayouts(m_textfield, [this](platform::ConstraintMaker& make) {
        make.width().equalTo(kFieldWidth);
        make.height().equalTo(kFieldHeight);
        make.right().equalTo(m_card).offset(-kInset);
        make.centerY().equalTo(m_titleL);
    });

    m_slider = new platform::Slider;
    m_slider->setThumbImage(platform::Images::named(QStringLiteral("ovrin_image_slider_thumb")));
    m_slider->setMinimumTrackTintColor(theme.themeAuxiliaryColor);
    m_slider->addAction(platform::ControlEvent::ValueChanged, [this] { ovrin_onSliderValueChanged(*m_slider); });
    ovrin_add(m_card, m_slider);
    ovrin_makeLayouts(m_slider, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_card).inset(kInset);
        make.height().equalTo(kSliderHeight);
        make.top().equalTo(m_card).offset(kSliderTop);
    });

    m_minL = new platform::Label;
    m_minL->setFont(platform::Fonts::system(indicator_screen_metrics::kQuotationIndicatorSettingCellMinLFont, platform::FontWeight::Medium));
    m_minL->setTextAlignment(Qt::AlignLeft);
    m_minL->setTextColor(OVRINThemeManagerzqv::sharedManager().charts.indicatorRangeText);
    ovrin_add(m_card, m_minL);
    ovrin_makeLayouts(m_minL, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(m_card).offset(kInset);
        make.top().equalTo(platform::anchors(m_slider).bottom).offset(-kRangeLabelRise);
    });

    m_maxL = new platform::Label;
    m_maxL->setFont(platform::Fonts::system(indicator_screen_metrics::kQuotationIndicatorSettingCellMaxLFont, platform::FontWeight::Medium));
    m_maxL->setTextAlignment(Qt::AlignRight);
    m_maxL->setTextColor(m_minL->textColor());
    ovrin_add(m_card, m_maxL);
    ovrin_makeLayouts(m_maxL, [this](platform::ConstraintMaker& make) {
        make.right().equalTo(m_card).offset(-kInset);
        make.top().equalTo(m_minL);
    });
}

void OVRINQuotationIndicatorSettingCellzqv::setItem(OVRINKLineIndicatorszqv::Item item) {
    m_item = std::move(item);
    if (!m_item)
        return;
    m_title = NSLocalizedString(m_item->name);
    m_min = QString::number(m_item->minValue);
    m_max = QString::number(m_item->maxValue);
    m_current = QString::number(m_item->tmpValue);
    m_defaulT = QString::number(m_item->defaultValue);
    m_titleL->setText(m_title);
    m_minL->setText(m_min);
    m_maxL->setText(m_max);
    m_textfield->setText(m_current);
    m_textfield->setPlaceholder(m_defaulT);
    m_slider->setMaximumValue(settingLeadingNumber(m_max));
    m_slider->setMinimumValue(settingLeadingNumber(m_min));
    m_slider->setValue(settingLeadingNumber(m_current), false);
}

void OVRINQuotationIndicatorSettingCellzqv::ovrin_onTextFieldEditingChanged(platform::TextField& field) {
    const QString text = field.text();
    QString target = m_defaulT;
    if (isAcceptableSettingEntry(text)) {
        target = text;
        if (settingLeadingNumber(text) > settingLeadingNumber(m_max))
            target = m_max;
        else if (settingLeadingNumber(text) < settingLeadingNumber(m_min))
            target = m_min;
    }
    m_slider->setValue(settingLeadingNumber(target), true);
    save();
}

void OVRINQuotationIndicatorSettingCellzqv::textFieldDidEndEditing(platform::TextField& field) {
    const QString text = field.text();
    if (!isAcceptableSettingEntry(text)) {
        field.setText(m_defaulT);
        return;
    }
    if (settingLeadingNumber(text) > settingLeadingNumber(m_max))
        field.setText(m_max);
    else if (settingLeadingNumber(text) < settingLeadingNumber(m_min))
        field.setText(m_min);
}

void OVRINQuotationIndicatorSettingCellzqv::ovrin_onSliderValueChanged(platform::Slider& slider) {
    m_textfield->setText(QString::number(qint64(std::trunc(slider.value()))));
    save();
}

void OVRINQuotationIndicatorSettingCellzqv::save() {
    if (m_item)
        m_item->tmpValue = qint64(std::trunc(m_slider->value()));
}
