#pragma once

#include "discover/core/events/OVRINFinancialCalendarListModelzqv.h"
#include "ui/popup/OVRINBaseAlertSheetViewzqv.h"

namespace platform {
class Button;
class Label;
class StarRatingView;
class View;
class WheelPicker;
}

// Posted by the reminder sheet after the server took a reminder change; the sender is the
// event object, which already carries its new reminder state.
inline const QString kFinancialCalendarUpdateNotification = QStringLiteral("kFinancialCalendarUpdateNotification");

// The bottom sheet that sets, changes or cancels the reminder of a coming event: the event
// (currency and flag, stars, release time, title), the reminder times still ahead in a
// wheel, and when the reminder will come. Add mode has one button; modify mode (a reminder
// is in force) cancel and save buttons. Taken by the server, the event takes the new state,
// the calendar redraws its row, the device schedules (or takes back) the reminder's
// notification and the sheet closes a moment later; refused, the server's message shows and
// the sheet stays. An event whose time has passed offers no reminder and its buttons do
// nothing.
class OVRINFinancialCalendarAddWarningSheetViewzqv : public OVRINBaseAlertSheetViewzqv {
    Q_OBJECT
public:
    static OVRINFinancialCalendarAddWarningSheetViewzqv* viewWithModel(const OVRINFinancialCalendarListModelPtr& model,
                                                                       bool isModify = false);

    double widthAdaptePercent() const override { return 1; }

    const OVRINFinancialCalendarListModelPtr& model() const { return m_model; }
    bool isModify() const { return m_isModify; }
    const QList<OVRINFinancialCalendarPickerDataModelzqv>& dataModels() const { return m_dataModels; }
    int selectedRow() const;
    void selectRow(int row);

    void ovrin_addRemind();
    void ovrin_changeRemind();
    void ovrin_cancelRemind();
    // The send-time line for a reminder `minutes` before the release.
    void ovrin_handleSendTimeLabelText(qint64 minutes);

    platform::Label* titleLabel() const { return m_titleLabel; }
    platform::Button* closeButton() const { return m_closeButton; }
    platform::Label* publishTimeLabel() const { return m_publishTimeLabel; }
    platform::Label* eventTitleLabel() const { return m_eventTitleLabel; }
    platform::Label* sendTimeLabel() const { return m_sendTimeLabel; }
    platform::WheelPicker* picker() const { return m_picker; }
    platform::Button* bottomButton() const { return m_bottomButton; }
    platform::Button* cancelButton() const { return m_cancelButton; }
    platform::Button* modifyButton() const { return m_modifyButton; }

private:
    OVRINFinancialCalendarAddWarningSheetViewzqv(const OVRINFinancialCalendarListModelPtr& model, bool isModify);
    void ovrin_setupViews();
    void ovrin_handleRemind(const QString& type, const QString& status);
    platform::Button* actionButton(const QString& titleKey, bool primary);

    OVRINFinancialCalendarListModelPtr m_model;
    bool m_isModify = false;
    QList<OVRINFinancialCalendarPickerDataModelzqv> m_dataModels;
    platform::Label* m_titleLabel = nullptr;
    platform::Button* m_closeButton = nullptr;
    platform::View* m_grayContainer = nullptr;
    platform::Label* m_currencyLabel = nullptr;
    platform::StarRatingView* m_starView = nullptr;
    platform::Label* m_publishTimeLabel = nullptr;
    platform::Label* m_eventTitleLabel = nullptr;
    platform::Label* m_selectTimeTextLabel = nullptr;
    platform::Label* m_sendTimeLabel = nullptr;
    platform::WheelPicker* m_picker = nullptr;
    platform::Button* m_bottomButton = nullptr;
    platform::Button* m_cancelButton = nullptr;
    platform::Button* m_modifyButton = nullptr;
};
