#pragma once

#include "platform/ui/view/TextInput.h"
#include "ui/list/OVRINBaseShadowTableViewCellzqv.h"

#include <QDateTime>
#include <QImage>
#include <QList>
#include <QSet>
#include <functional>
#include <optional>

namespace platform {
class Button;
class Label;
class ViewController;
} // namespace platform
class OVRINTextFieldAnimationViewzqv;

// A card row that collects a transfer proof: floating-title fields stacked on the card
// from its top, all of one width, and under them the voucher area (a bordered button as
// high as 0.45 of the card's width). A field counts as given once the user typed into it
// or a text was filled in by code; a field filled with an empty text while it is empty
// stays as it was. The rows of the remittance and USDT pages build on it.
class TransferProofCell : public OVRINBaseShadowTableViewCellzqv {
    Q_OBJECT
public:
    using OVRINBaseShadowTableViewCellzqv::OVRINBaseShadowTableViewCellzqv;
    ~TransferProofCell() override;

    platform::Button* uploadButton() const { return m_uploadButton; }
    // Told when the voucher area is tapped.
    std::function<void()> onUploadActionBlock;
    // The page the time picker shows on; the page on top when none is set.
    platform::ViewController* pickerHost = nullptr;

    // Loads the picture at the address and shows it in the voucher area (none when it
    // cannot be loaded).
    void setCertImageUrl(const QString& address);
    QString certImageUrl() const { return m_certImageUrl; }
    // The picture becomes the voucher area's background; the area is selected (its
    // title gone) while it holds one.
    void updateCertImage(const QImage& image);
    void ovrin_shakeUploadButton();
    void ovrin_onUploadAction();

    // Whether the field was given a text (typed or filled).
    bool isGiven(const OVRINTextFieldAnimationViewzqv* field) const { return m_given.contains(field); }

protected:
    void ovrin_onInitViews() override;

    // A field titled with the key's text, on the card; typing runs ovrin_onValueUpdate.
    OVRINTextFieldAnimationViewzqv* addField(const QString& key, platform::KeyboardType keyboard);
    // A 60 x 30 label always shown at the field's right end.
    platform::Label* addAccessory(OVRINTextFieldAnimationViewzqv* field, const QString& text);
    // The transfer time's field: not typed, "›" at its right end; a tap on it opens the
    // date-and-time picker between the given bounds.
    OVRINTextFieldAnimationViewzqv* addTimeField(const QString& key);
    // Stacks the fields from the card's top and puts the voucher area under them.
    void layoutFields(const QList<OVRINTextFieldAnimationViewzqv*>& fields);
    // Fills a field by code: no value callback runs.
    void fill(OVRINTextFieldAnimationViewzqv* field, const QString& text);

    struct Check {
        OVRINTextFieldAnimationViewzqv* field;
        bool mustHaveText; // else it must only be given
    };
    // Marks the first failing field (red line and shake) and answers false; true when all pass.
    bool checkInOrder(const QList<Check>& checks) const;

    // The earliest and latest time the picker offers.
    virtual QDateTime earliestTime() const = 0;
    virtual std::optional<QDateTime> latestTime() const { return std::nullopt; }
    // A picked time: the time field shows it, then the owner hears of the change.
    virtual void ovrin_pickedTime(const QString& text);
    // Tells the owner the current texts.
    virtual void ovrin_onValueUpdate() = 0;

    OVRINTextFieldAnimationViewzqv* timeField() const { return m_timeField; }

private:
    void ovrin_showPickerView();

    platform::Button* m_uploadButton = nullptr;
    OVRINTextFieldAnimationViewzqv* m_timeField = nullptr;
    QSet<const OVRINTextFieldAnimationViewzqv*> m_given;
    quint64 m_imageLoad = 0;
    QString m_certImageUrl;
};
