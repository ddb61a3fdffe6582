#pragma once

#include "trade/core/account/OVRINLeverageModelzqv.h"
#include "ui/list/OVRINBaseTableViewCellzqv.h"

namespace platform {
class ImageView;
class Label;
} // namespace platform

// A row of the MT5 leverage page: "1: proportion" with a tick on the chosen option.
class OVRINLeverageAdjustTableViewCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    explicit OVRINLeverageAdjustTableViewCellzqv(Style style = Style::Default, const QString& reuseIdentifier = QString());

    const OVRINLeverageModelPtr& model() const { return m_model; }
    void setModel(const OVRINLeverageModelPtr& model);
    platform::Label* textL() const { return m_textL; }
    platform::ImageView* selectImageV() const { return m_selectImageV; }

protected:
    void ovrin_onInitViews() override;

private:
    OVRINLeverageModelPtr m_model;
    platform::Label* m_textL = nullptr;
    platform::ImageView* m_selectImageV = nullptr;
};
