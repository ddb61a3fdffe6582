#pragma once

#include "ui/list/OVRINBaseTableViewCellzqv.h"

#include <QString>
#include <functional>

namespace platform {
class Button;
class Label;
} // namespace platform

// The gender row of the EPAY beneficiary form: the title at the left, then "Male" and
// "Female" at the right, the chosen one filled in the theme's main colour, the other
// pale. Nothing is chosen until a value is given or a button is tapped; every choice,
// given or tapped, goes to genderChangedBlock as "MALE" or "FEMALE".
class OVRINDrawAuthInputGenderCellzqv : public OVRINBaseTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseTableViewCellzqv::OVRINBaseTableViewCellzqv;

    static constexpr double rowHeight() { return 55; }

    QString gender() const { return m_gender; }
    // "MALE" chooses male; anything else (nothing, lower case, another word) female.
    void setGender(const QString& gender);
    std::function<void(const QString& gender)> genderChangedBlock;

    platform::Label* genderLabel() const { return m_genderLabel; }
    platform::Button* femalButton() const { return m_femalButton; }
    platform::Button* mealButton() const { return m_mealButton; }
    // The action of both buttons.
    void ovrin_onGenderButtonAction(platform::Button* button);

protected:
    void ovrin_onInitViews() override;

private:
    void ovrin_select(platform::Button* button);

    QString m_gender;
    platform::Label* m_genderLabel = nullptr;
    platform::Button* m_femalButton = nullptr;
    platform::Button* m_mealButton = nullptr;
};
