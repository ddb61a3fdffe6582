#include "funding/screens/savedcards/OVRINCardAddTableViewCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+TintColor.h"
#include "funding/screens/savedcards/CardMetrics.h"
#include "funding/bases/offlineorder/DatePickerSheet.h"
#include "platform/core/Guarded.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"

using namespace card_metrics;

namespace {

// The security code's field: an edit that would make the text longer than 4 is refused
// whole.
class SecurityCodeField : public OVRINTextFieldAnimationViewzqv {
public:
    using OVRINTextFieldAnimationViewzqv::OVRINTextFieldAnimationViewzqv;
    bool shouldChangeText(platform::TextField& field, const platform::TextChange& change) override {
        return change.applied(field.text()).size() <= kCvvMax;
    }
};

platform::Button* arrowAccessory() {
    auto* arrow = new platform::Button;
    arrow->setTitle(QStringLiteral("›"));
    arrow->setTitleColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
    arrow->setContentHorizontalAlignment(Qt::AlignRight);
    arrow->setFixedSize(kFormAccessory, kFormAccessory);
    arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    return arrow;
}

} // namespace

OVRINTextFieldAnimationViewzqv* OVRINCardAddTableViewCellzqv::makeField(const QString& key) {
    auto* field = new OVRINTextFieldAnimationViewzqv;
    field->setPlaceHolder(NSLocalizedString(key));
    field->setObjectName(key);
    ovrin_add(bgView, field);
    return field;
}

void OVRINCardAddTableViewCellzqv::ovrin_onInitViews() {
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const double padding = theme.xPadding;
    m_firstName = makeField(QStringLiteral("Card_FirstName"));
    m_lastName = makeField(QStringLiteral("Card_LastName"));
    m_cardNum = makeField(QStringLiteral("Card_CardNumber"));
    m_cardNum->textField()->setKeyboardType(platform::KeyboardType::NumberPad);
    m_issuer = makeField(QStringLiteral("Card_CardIssuer"));
    // Not typed: a tap anywhere on the field goes to the field view.
    m_issuer->textField()->setEnabled(false);
    m_issuer->textField()->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_issuer->textField()->setRightView(arrowAccessory());
    m_issuer->textField()->setRightViewMode(platform::FieldViewMode::Always);
    m_expire = makeField(QStringLiteral("Card_ExpireTime"));
    m_expire->textField()->setEnabled(false);
    m_expire->textField()->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_expire->textField()->setRightView(arrowAccessory());
    m_expire->textField()->setRightViewMode(platform::FieldViewMode::Always);
    m_cvv2 = new SecurityCodeField;
    m_cvv2->setObjectName(QStringLiteral("Card_CVV2"));
    m_cvv2->setPlaceHolder(NSLocalizedString(QStringLiteral("Card_CVV2")));
    m_cvv2->textField()->setKeyboardType(platform::KeyboardType::NumberPad);
    m_cvv2->textField()->setSecureTextEntry(true);
    ovrin_add(bgView, m_cvv2);
    m_eye = new platform::Button;
    m_eye->setObjectName(QStringLiteral("visableButton"));
    m_eye->setFixedSize(kFormEyeWidth, kFormAccessory);
    m_eye->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("qzr_icon_unvisable")),
                                            theme.subTitleColor));
    m_eye->setImage(qj_imageTintedWithColor(platform::Images::named(QStringLiteral("qzr_icon_visable")),
                                            theme.subTitleColor),
                    platform::ControlState::Selected);
    addEvents(m_eye, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button* eye) {
                  eye->setSelected(!eye->isSelected());
                  m_cvv2->textField()->setSecureTextEntry(!eye->isSelected());
              }));
    m_cvv2->textField()->setRightView(m_eye);
    m_cvv2->textField()->setRightViewMode(platform::FieldViewMode::Always);

    for (OVRINTextFieldAnimationViewzqv* typed : {m_firstName, m_lastName, m_cardNum, m_cvv2})
        typed->setValueChangedBlock(platform::guarded(this, [this](const QString&) { onUpdateValue(); }));
    auto* issuerTap = new platform::TapGestureRecognizer(m_issuer);
    connect(issuerTap, &platform::GestureRecognizer::action, this, [this] { ovrin_showCardIssureAlert(); });
    auto* expireTap = new platform::TapGestureRecognizer(m_expire);
    connect(expireTap, &platform::GestureRecognizer::action, this, [this] { ovrin_showPickerView(); });

    ovrin_makeLayouts(m_firstName, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(padding);
        make.right().equalTo(platform::anchors(bgView).centerX).offset(-kFormCentreGap);
        make.top().equalTo(bgView).offset(kFormFieldGap);
    });
    ovrin_makeLayouts(m_lastName, [this, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(platform::anchors(bgView).centerX).offset(kFormCentreGap);
        make.right().equalTo(bgView).offset(-padding);
        make.top().height().equalTo(m_firstName);
    });
    QWidget* above = m_firstName;
    const bool cvv = showsSecurityCode();
    for (OVRINTextFieldAnimationViewzqv* field : {m_cardNum, m_issuer, m_expire, m_cvv2}) {
        const bool collapsed = field == m_cvv2 && !cvv;
        ovrin_makeLayouts(field, [this, above, collapsed](platform::ConstraintMaker& make) {
            make.left().equalTo(m_firstName);
            make.right().equalTo(m_lastName);
            make.top().equalTo(platform::anchors(above).bottom).offset(collapsed ? 0 : kFormFieldGap);
            if (collapsed)
                make.height().equalTo(0);
            else
                make.height().equalTo(m_firstName);
        });
        above = field;
    }
    m_cvv2->setHidden(!cvv);
    ovrin_makeLayouts(m_cvv2, [this](platform::ConstraintMaker& make) {
        make.bottom().equalTo(bgView).offset(-kFormFieldGap);
    });
}

void OVRINCardAddTableViewCellzqv::setCardModel(const OVRINCardModelzqv& card) {
    m_firstName->ovrin_updateTextFildText(card.privacyInfo.firstName);
    m_lastName->ovrin_updateTextFildText(card.privacyInfo.lastName);
    m_cardNum->ovrin_updateTextFildText(card.cardNo);
    m_issuer->ovrin_updateTextFildText(card.issuingAuthority);
    m_expire->ovrin_updateTextFildText(
        QStringLiteral("%1-%2").arg(card.privacyInfo.expiryYear, card.privacyInfo.expiryMonth));
    m_cvv2->ovrin_updateTextFildText(card.privacyInfo.cvv2);
    setUserInteractionEnabled(false);
}

bool OVRINCardAddTableViewCellzqv::ovrin_checkInputValueValid() {
    // Every field that cannot go is marked at once, not only the first of them.
    bool valid = true;
    for (OVRINTextFieldAnimationViewzqv* field : {m_firstName, m_lastName, m_cardNum, m_issuer, m_expire}) {
        if (field->textField()->text().isEmpty()) {
            field->ovrin_shakeAndShowBottomRedLine();
            valid = false;
        }
    }
    const qsizetype cvv = m_cvv2->textField()->text().size();
    if (cvv < kCvvMin || cvv > kCvvMax) {
        m_cvv2->ovrin_shakeAndShowBottomRedLine();
        valid = false;
    }
    return valid;
}

void OVRINCardAddTableViewCellzqv::ovrin_updateCardIssure(const QString& issuer) {
    m_issuer->ovrin_updateTextFildText(issuer);
}

void OVRINCardAddTableViewCellzqv::ovrin_showCardIssureAlert() {
    if (onShowCardIssureBlock)
        onShowCardIssureBlock();
}

void OVRINCardAddTableViewCellzqv::ovrin_showPickerView() {
    const QDate today = QDate::currentDate();
    const QDateTime thisMonth(QDate(today.year(), today.month(), 1), QTime(0, 0));
    DatePickerSheet::showOn(pickerHost,
                            {.kind = DatePickerSheet::Kind::YearMonth,
                             .preselected = QDateTime::currentDateTime(),
                             .earliest = thisMonth,
                             .latest = std::nullopt},
                            platform::guarded(this, [this](const QDateTime& date, const QString& text) {
                                ovrin_pickExpiry(date, text);
                            }));
}

void OVRINCardAddTableViewCellzqv::ovrin_pickExpiry(const QDateTime& date, const QString& text) {
    m_expireDate = date;
    m_expire->ovrin_updateTextFildText(text);
    onUpdateValue();
}

void OVRINCardAddTableViewCellzqv::onUpdateValue() {
    if (onValueChangeBlock)
        onValueChangeBlock(m_firstName->textField()->text(), m_lastName->textField()->text(),
                           m_cardNum->textField()->text(), m_issuer->textField()->text(), m_expireDate,
                           m_cvv2->textField()->text());
}
