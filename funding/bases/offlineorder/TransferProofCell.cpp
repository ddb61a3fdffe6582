/*
 * Provides the common part of a card that collects transfer details and a voucher picture. Fields
 * are created one by one, then stacked by a single layout call that also places the upload button
 * under them. Typed text, filled text and picked times all mark their field as given, and user
 * changes are announced through ovrin_onValueUpdate(). The voucher is kept as an address at once,
 * while its picture loads separately and may arrive later or not at all.
 */
#include "funding/bases/offlineorder/TransferProofCell.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/offlineorder/DatePickerSheet.h"
#include "funding/bases/offlineorder/RemitMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/gesture/TapGestureRecognizer.h"
#include "platform/ui/image/ImageLoader.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/CommonKit.h"
#include "ui/helpers/UIColor+Alpha.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/input/OVRINTextFieldAnimationViewzqv.h"
#include "ui/input/UIView+Shake.h"

#include <QPointer>
#include <QUrl>

// m_imageLoad is non-zero only while a load is running, so a finished load is not cancelled here.
TransferProofCell::~TransferProofCell() {
    if (m_imageLoad)
        platform::ImageLoader::shared().cancel(m_imageLoad);
}

// The upload button is created here but gets no position until layoutFields(), which needs it to
// exist. Its empty selected title lets a loaded picture show without the caption.
void TransferProofCell::ovrin_onInitViews() {
    OVRINBaseShadowTableViewCellzqv::ovrin_onInitViews();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_uploadButton = new platform::Button;
    m_uploadButton->setObjectName(QStringLiteral("proofUploadButton"));
    m_uploadButton->setTitle(NSLocalizedString(QStringLiteral("Remit_UserInfo_UploadCredentials")));
    m_uploadButton->setTitle(QString(), platform::ControlState::Selected);
    m_uploadButton->setTitleColor(theme.subTitleColor);
    m_uploadButton->setFont(platform::Fonts::system(remit_metrics::kProofUploadFont));
    m_uploadButton->setBorder(1, ::alpha(theme.titleColor, remit_metrics::kProofUploadBorderAlpha));
    m_uploadButton->setCornerRadius(remit_metrics::kProofUploadCorner);
    m_uploadButton->setClipsToBounds(true);
    addEvents(m_uploadButton, platform::ControlEvent::TouchUpInside,
              platform::guarded(this, [this](platform::Button*) { ovrin_onUploadAction(); }));
    ovrin_add(bgView, m_uploadButton);
}

OVRINTextFieldAnimationViewzqv* TransferProofCell::addField(const QString& key, platform::KeyboardType keyboard) {
    auto* field = new OVRINTextFieldAnimationViewzqv;
    field->setObjectName(key);
    field->setPlaceHolder(NSLocalizedString(key));
    field->setPlaceHolderColor(OVRINThemeManagerzqv::sharedManager().subTitleColor);
    field->textField()->setKeyboardType(keyboard);
    // Any change marks the field as given, whatever the new text is, so a field typed into and
    // then emptied still counts. This is how an emptied field differs from one never touched.
    field->setValueChangedBlock(platform::guarded(this, [this, field](const QString&) {
        m_given.insert(field);
        ovrin_onValueUpdate();
    }));
    ovrin_add(bgView, field);
    return field;
}

platform::Label* TransferProofCell::addAccessory(OVRINTextFieldAnimationViewzqv* field, const QString& text) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    platform::Label* label = ovrin_createLabelWithText(text, platform::Fonts::system(remit_metrics::kProofAccessoryFont),
                                                       theme.titleColor, Qt::AlignCenter);
    label->setFixedSize(remit_metrics::kProofAccessoryWidth, remit_metrics::kProofAccessoryHeight);
    field->textField()->setRightView(label);
    field->textField()->setRightViewMode(platform::FieldViewMode::Always);
    return label;
}

// Remembers the field in m_timeField, where ovrin_pickedTime() puts its text. There is one such
// slot, so a second call would redirect picked times to the newer field.
OVRINTextFieldAnimationViewzqv* TransferProofCell::addTimeField(const QString& key) {
    m_timeField = addField(key, platform::KeyboardType::Default);
    // Not typed: a tap anywhere on the field goes to the field view.
    m_timeField->textField()->setEnabled(false);
    m_timeField->textField()->setAttribute(Qt::WA_TransparentForMouseEvents);
    addAccessory(m_timeField, QStringLiteral("\u203A"));
    auto* tap = new platform::TapGestureRecognizer(m_timeField);
    connect(tap, &platform::GestureRecognizer::action, this, [this] { ovrin_showPickerView(); });
    return m_timeField;
}

// Stacks the fields in list order, each directly under the one before, the first 5 below the
// card's top. With an empty list the upload button hangs from the card itself.
void TransferProofCell::layoutFields(const QList<OVRINTextFieldAnimationViewzqv*>& fields) {
    const double padding = OVRINThemeManagerzqv::sharedManager().xPadding;
    QWidget* above = nullptr;
    for (OVRINTextFieldAnimationViewzqv* field : fields) {
        ovrin_makeLayouts(field, [this, above, padding](platform::ConstraintMaker& make) {
            make.left().equalTo(bgView).offset(padding);
            make.right().equalTo(bgView).offset(-padding);
            if (above)
                make.top().equalTo(platform::anchors(above).bottom);
            else
                make.top().equalTo(bgView).offset(remit_metrics::kProofFieldsTop);
        });
        above = field;
    }
    ovrin_makeLayouts(m_uploadButton, [this, above, padding](platform::ConstraintMaker& make) {
        make.left().equalTo(bgView).offset(padding);
        make.right().equalTo(bgView).offset(-padding);
        if (above)
            make.top().equalTo(platform::anchors(above).bottom).offset(remit_metrics::kProofUploadGap);
        else
            make.top().equalTo(bgView).offset(remit_metrics::kProofUploadGap);
        // The height follows the card's width: a card 340 wide gives 340 * 0.45 = 153.
        make.height().equalTo(platform::anchors(bgView).width).multipliedBy(remit_metrics::kProofUploadRatio);
        // Low priority lets this bottom pin give way when a stronger constraint sets the card's
        // height.
        make.bottom().equalTo(bgView).offset(-remit_metrics::kProofUploadBottom).priorityLow();
    });
}

// An empty text does clear a field that holds something, and that field then counts as given.
// Skipping the empty-to-empty case keeps an untouched field from being marked as given.
void TransferProofCell::fill(OVRINTextFieldAnimationViewzqv* field, const QString& text) {
    // An empty field stays as it is for an empty text.
    if (text.isEmpty() && field->textField()->text().isEmpty())
        return;
    field->ovrin_updateTextFildText(text);
    m_given.insert(field);
}

// Stops at the first failing check, so only one field shakes at a time; if the second and third
// both fail, only the second is marked. The order of the list is therefore the order in which the
// user is led through the fields. An empty list passes.
bool TransferProofCell::checkInOrder(const QList<Check>& checks) const {
    for (const Check& check : checks) {
        // mustHaveText looks at the text now in the field, while the other kind accepts a field
        // that was given and later emptied.
        const bool fails = check.mustHaveText ? check.field->textField()->text().isEmpty() : !isGiven(check.field);
        if (fails) {
            check.field->ovrin_shakeAndShowBottomRedLine();
            return false;
        }
    }
    return true;
}

// An explicitly set host wins over the current page, and without either the tap does nothing. The
// time limits are asked for on each tap, so a limit that depends on the present moment is up to
// date.
void TransferProofCell::ovrin_showPickerView() {
    platform::ViewController* host = pickerHost ? pickerHost : CommonKit::currentViewController();
    if (!host)
        return;
    DatePickerSheet::showOn(host,
                            {.kind = DatePickerSheet::Kind::DateAndTime,
                             .preselected = QDateTime::currentDateTime(),
                             .earliest = earliestTime(),
                             .latest = latestTime()},
                            platform::guarded(this, [this](const QDateTime&, const QString& text) { ovrin_pickedTime(text); }));
}

// Announces the change itself after filling, so that listeners hear of a picked time as they do of
// typed text.
void TransferProofCell::ovrin_pickedTime(const QString& text) {
    if (!m_timeField)
        return;
    fill(m_timeField, text);
    ovrin_onValueUpdate();
}

// The running load is cancelled first, so a late picture for the old address cannot replace the
// new one. The address is stored even when it is no valid URL; only the picture is cleared then.
// While a valid address loads, the former picture stays, and a failed load removes it.
void TransferProofCell::setCertImageUrl(const QString& address) {
    platform::ImageLoader& loader = platform::ImageLoader::shared();
    if (m_imageLoad)
        loader.cancel(m_imageLoad);
    m_imageLoad = 0;
    m_certImageUrl = address;
    const QUrl url(address);
    if (address.isEmpty() || !url.isValid()) {
        updateCertImage(QImage());
        return;
    }
    // The load may finish after the cell is gone, so the callback holds a QPointer and tests it
    // before touching anything.
    QPointer<TransferProofCell> self(this);
    const quint64 id = loader.load(url, [self](const platform::ImageLoadResult& result) {
        if (!self)
            return;
        self->m_imageLoad = 0;
        self->updateCertImage(result.isSuccess() ? result.image.firstFrame() : QImage());
    });
    // A picture in memory has been shown already.
    if (id)
        m_imageLoad = id;
}

// Image and selected state change together: an empty image brings the caption back, any other
// hides it.
void TransferProofCell::updateCertImage(const QImage& image) {
    m_uploadButton->setBackgroundImage(image);
    m_uploadButton->setSelected(!image.isNull());
}

// checkInOrder() covers only fields, so callers signal a problem with the voucher through this.
void TransferProofCell::ovrin_shakeUploadButton() { ovrin_shake(m_uploadButton); }

void TransferProofCell::ovrin_onUploadAction() {
    if (onUploadActionBlock)
        onUploadActionBlock();
}
