/*
 * Puts date wheels and a confirm button on a sheet and passes the chosen date to a callback. The
 * options are applied once, in the constructor; from then on both the wheels and the button go
 * through report(). The callback can therefore receive the same date twice, once when the wheels
 * stop and again on confirm, and should expect repeats.
 */
#include "funding/bases/offlineorder/DatePickerSheet.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/TextInput.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/OVRINDatePickerViewzqv.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
constexpr int kDateSheetWheels = 216, kDateSheetButton = 42, kDateSheetSide = 15, kDateSheetGap = 10;
} // namespace

DatePickerSheet* DatePickerSheet::showOn(platform::ViewController* page, const Options& options, Picked picked) {
    platform::TextInput::endEditing();
    auto* sheet = new DatePickerSheet(options, std::move(picked));
    sheet->showSheetViewStyleOnParentController(page);
    return sheet;
}

// In Qt's patterns MM is the month, mm the minutes and HH the hour out of 24, so five past three
// in the afternoon ends in "15:05".
QString DatePickerSheet::textOf(Kind kind, const QDateTime& date) {
    return date.toString(kind == Kind::YearMonth ? QStringLiteral("yyyy-MM") : QStringLiteral("yyyy-MM-dd HH:mm"));
}

DatePickerSheet::DatePickerSheet(const Options& options, Picked picked)
    : m_kind(options.kind), m_picked(std::move(picked)) {
    adaptWidth();
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setBackgroundColor(theme.backgroundColor);
    m_picker = new OVRINDatePickerViewzqv;
    m_picker->setObjectName(QStringLiteral("datePicker"));
    m_picker->setMode(m_kind == Kind::YearMonth ? platform::DatePicker::Mode::YearMonth
                                                : platform::DatePicker::Mode::DateAndTime);
    if (options.earliest)
        m_picker->setMinimumDate(*options.earliest);
    if (options.latest)
        m_picker->setMaximumDate(*options.latest);
    // A default QDateTime is invalid, so options without a preselected date open at the current
    // time.
    m_picker->setDate(options.preselected.isValid() ? options.preselected : QDateTime::currentDateTime());
    // Connected after the initial date is set, so setting that date cannot reach the callback from
    // here.
    m_picker->addAction(platform::ControlEvent::ValueChanged, std::function<void()>(platform::guarded(this, [this] { report(); })));
    ovrin_add(this, m_picker);
    platform::Button* confirm = blackNormalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    confirm->setObjectName(QStringLiteral("pickerConfirm"));
    addEvents(confirm, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  // Reports before dismissing, while the picker is certain to exist. This also
                  // delivers a date when the user confirms without moving the wheels.
                  report();
                  doDismissAlertAndSheetView();
              }));
    ovrin_add(this, confirm);
    ovrin_makeLayouts(m_picker, [this](platform::ConstraintMaker& make) {
        make.top().left().right().equalTo(this);
        make.height().equalTo(kDateSheetWheels);
    });
    ovrin_makeLayouts(confirm, [this](platform::ConstraintMaker& make) {
        make.top().equalTo(platform::anchors(m_picker).bottom).offset(kDateSheetGap);
        make.left().equalTo(this).offset(kDateSheetSide);
        make.right().equalTo(this).offset(-kDateSheetSide);
        make.height().equalTo(kDateSheetButton);
        // Closes the vertical chain that gives the sheet its height: 216 + 10 + 42 + 15 = 283
        // points, plus the safe area below.
        make.bottom().equalTo(platform::anchors(this).safeBottom).offset(-kDateSheetSide);
    });
}

// The callback may be empty. The text is derived from the same picker date that is passed along
// with it.
void DatePickerSheet::report() {
    if (m_picked)
        m_picked(m_picker->date(), textOf(m_kind, m_picker->date()));
}
