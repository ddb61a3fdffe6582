/*
 * Builds one form row out of a row model and sends what the user does in it back to the form.
 * configure makes the three labels, then branches on the cell type: the tip and picker rows finish
 * early, and the rest share a text field to which the phone row adds a calling code and the code
 * row a send button. layOut stacks title, input, tip and warning so that their heights add up to
 * the row's. Edits leave through the row's block or through the stored callbacks. Methods that
 * concern one kind of row check for its control first, so calling them on another kind does
 * nothing to it.
 */
#include "funding/screens/beneficiary/OVRINDrawAuthInputCellzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "funding/screens/beneficiary/BeneficiaryMetrics.h"
#include "platform/core/Guarded.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"

namespace {
// The title 12 points under the row's top, the box 10 under the title and 46 high, the
// tip 4 under the box, 12 points left below.
constexpr int kAuthSide = 15, kAuthTop = 12, kAuthGap = 10, kAuthInput = 46, kAuthTipGap = 4, kAuthBottom = 12;
// The send width is the figure given to fittingWidth, whose result is the width really used; the
// second number is the space between field and button.
constexpr int kAuthSend = 96, kAuthSendGap = 6;
// The icon starts 10 in from the plate and is 18 wide, so it ends at 28 and leaves 12 before the
// text, which begins at 40.
constexpr int kAuthTipInset = 10, kAuthTipIconInset = 40, kAuthTipIcon = 18, kAuthTipCorner = 3;

// A line count of 0 lifts the limit on lines, so long titles, tips and warnings wrap and the row
// grows with them.
platform::Label* authLabel(double size, const QColor& color) {
    auto* label = ovrin_createLabelWithText(QString(), platform::Fonts::system(size), color, Qt::AlignLeft);
    label->setNumberOfLines(0);
    return label;
}
} // namespace

OVRINDrawAuthInputCellzqv::OVRINDrawAuthInputCellzqv(Style style, const QString& reuseIdentifier)
    : OVRINBaseTableViewCellzqv(style, reuseIdentifier) {}

OVRINDrawAuthInputCellzqv::~OVRINDrawAuthInputCellzqv() = default;

// The destination is kept even when there is no send button yet; configure passes the stored value
// on when it makes one, so this may be called before or after it.
void OVRINDrawAuthInputCellzqv::updateDest(const QString& dest) {
    m_dest = dest;
    if (m_send)
        m_send->updateDest(dest, AccountKind::Phone);
}

void OVRINDrawAuthInputCellzqv::startCountdown() {
    if (m_send)
        m_send->startCountdown();
}

void OVRINDrawAuthInputCellzqv::sendCode() {
    if (m_send)
        m_send->sendCode();
}

bool OVRINDrawAuthInputCellzqv::isCountingDown() const { return m_send && m_send->isCountingDown(); }

void OVRINDrawAuthInputCellzqv::configure(const OVRINDrawAuthInputCellModelPtr& row, const QString& value,
                                          const Callbacks& callbacks) {
    // A second call changes nothing, neither the row nor the callbacks, so a built cell can't be
    // given to another row. A null row leaves the cell unbuilt, and a later call with a real row
    // still builds it.
    if (m_row || !row)
        return;
    // Stored before any view is made, because showValue and the edit handler read m_row without
    // checking it.
    m_row = row;
    m_callbacks = callbacks;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setObjectName(QStringLiteral("authRow%1").arg(row->formRowType()));
    contentView()->setBackgroundColor(theme.backgroundColor);
    m_titleLabel = authLabel(funding_beneficiary_metrics::kDrawAuthInputCellTitleFont, theme.titleColor);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setText(row->placeholder);
    m_tipLabel = authLabel(funding_beneficiary_metrics::kDrawAuthInputCellBottomTextFont, theme.lightTitleColor);
    // The tip's text has to be set before layOut runs, which reads it to decide on the gap above
    // the tip.
    m_tipLabel->setText(row->bottomText);
    m_warnLabel = authLabel(funding_beneficiary_metrics::kDrawAuthInputCellWarningFont, theme.redColor);
    m_warnLabel->setObjectName(QStringLiteral("warnLabel"));
    ovrin_add(contentView(), m_titleLabel);
    ovrin_add(contentView(), m_tipLabel);
    ovrin_add(contentView(), m_warnLabel);

    // The tip and picker cases return from inside the switch. Whatever comes after it is for rows
    // with a text field, which are the phone, the SMS code and the plain typed rows.
    switch (row->cellType) {
    case OVRINDrawAuthCellTypeTip: {
        // The note on a tinted plate, its icon inside the left inset.
        m_tipLabel->setHidden(true);
        // Both labels were added above but get no constraints in this branch, so they are hidden;
        // the title label serves as the note.
        m_warnLabel->setHidden(true);
        m_titleLabel->setText(NSLocalizedString(QStringLiteral("WithDraw_Auth_Basic_UserTip")));
        m_titleLabel->setFont(platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputCellTipFont));
        m_titleLabel->setTextColor(theme.themeAuxiliaryColor);
        m_titleLabel->setBackgroundColor(theme.funding.beneficiaryTip);
        m_titleLabel->setCornerRadius(kAuthTipCorner);
        m_titleLabel->setEdgeInsets(QMarginsF(kAuthTipIconInset, kAuthTipInset, kAuthTipInset, kAuthTipInset));
        auto* icon = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_draw_auth_tip")));
        icon->setObjectName(QStringLiteral("tipIcon"));
        ovrin_add(contentView(), icon);
        const double margin = theme.xPadding;
        ovrin_makeLayouts(m_titleLabel, [this, margin](platform::ConstraintMaker& make) {
            // Pinned to the top and bottom of the content view, so the note's wrapped text and its
            // insets give the row its height.
            make.left().equalTo(contentView()).offset(margin);
            make.right().equalTo(contentView()).offset(-margin);
            make.top().bottom().equalTo(contentView());
        });
        ovrin_makeLayouts(icon, [this](platform::ConstraintMaker& make) {
            make.left().equalTo(m_titleLabel).offset(kAuthTipInset);
            make.centerY().equalTo(m_titleLabel);
            make.width().height().equalTo(kAuthTipIcon);
        });
        return;
    }
    case OVRINDrawAuthCellTypePicker: {
        m_picker = createButtonWithText(QString(), theme.titleColor, platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputCellPickerFont));
        m_picker->setObjectName(QStringLiteral("pickerButton"));
        m_picker->setBorderColor(theme.separatorColor);
        m_picker->setBorderWidth(1);
        m_picker->setCornerRadius(4);
        m_picker->setContentHorizontalAlignment(Qt::AlignLeft);
        m_picker->setContentEdgeInsets(QMarginsF(10, 0, 10, 0));
        const unsigned type = row->formRowType();
        addEvents(m_picker, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this, type](platform::Button*) {
                      // The callbacks are optional, and calling an empty std::function throws,
                      // hence the check here and before the other calls.
                      if (m_callbacks.pick)
                          m_callbacks.pick(type);
                  }));
        layOut(m_picker, kAuthInput);
        // Comes after m_picker is set, since showValue chooses between picker and field by which
        // pointer exists. An empty value shows the placeholder.
        showValue(value);
        return;
    }
    default:
        break;
    }
    m_field = new platform::TextField;
    m_field->setObjectName(QStringLiteral("textField"));
    m_field->setFont(platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputCellFieldFont));
    m_field->setTextColor(theme.titleColor);
    m_field->setPlaceholder(row->placeholder);
    m_field->setBorderColor(theme.separatorColor);
    m_field->setBorderWidth(1);
    m_field->setCornerRadius(4);
    // An empty view 10 wide keeps the text off the border. The phone row puts its calling-code
    // button in this place instead.
    auto* pad = new platform::View;
    pad->resize(10, 10);
    m_field->setLeftView(pad);
    m_field->setLeftViewMode(platform::FieldViewMode::Always);
    m_field->setText(value);
    // Phone and code rows can be edited even when the model says the row is disabled.
    m_field->setEnabled(row->enabled || row->cellType == OVRINDrawAuthCellTypePhone
                        || row->cellType == OVRINDrawAuthCellTypeVerifyCode);
    if (row->keyboardType == 4 || row->cellType == OVRINDrawAuthCellTypeVerifyCode)
        m_field->setKeyboardType(platform::KeyboardType::NumberPad);
    // Must follow the setText above, because it replaces the full "44-7700900123" in the field
    // with the digits alone. It doesn't report the phone, so building the row sends nothing to the
    // form.
    if (row->cellType == OVRINDrawAuthCellTypePhone)
        buildCallingCode(value);
    // The new value is delivered first and the edited callback comes last, so a form that reacts
    // to edited already has the new text. A phone edit sends code and number together, a code edit
    // goes to its callback, and other rows use the block of their model.
    m_field->addAction(platform::ControlEvent::EditingChanged, std::function<void()>(platform::guarded(this, [this] {
                  const QString text = m_field->text();
                  if (m_row->cellType == OVRINDrawAuthCellTypePhone) {
                      reportPhone();
                  } else if (m_row->cellType == OVRINDrawAuthCellTypeVerifyCode) {
                      if (m_callbacks.code)
                          m_callbacks.code(text);
                  } else if (m_row->block) {
                      m_row->block(text);
                  }
                  if (m_callbacks.edited)
                      m_callbacks.edited(m_row->formRowType());
              })));
    if (row->cellType == OVRINDrawAuthCellTypeVerifyCode) {
        // The box takes the place of the field in layOut, so field and button together fill the
        // 46-high input line.
        auto* box = new platform::View;
        m_send = new OVRINSendCodeButton(NSLocalizedString(QStringLiteral("Btn_SendCode")), theme.themeAuxiliaryColor,
                                         platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputCellSendFont, platform::FontWeight::Medium));
        m_send->setObjectName(QStringLiteral("sendButton"));
        m_send->updateDest(m_dest, AccountKind::Phone);
        m_send->setWarningBlock(platform::guarded(this, [this](const QString& message) { showWarning(message); }));
        m_send->setSendingBlock(platform::guarded(this, [this] { showWarning(QString()); }));
        ovrin_add(box, m_field);
        ovrin_add(box, m_send);
        // The width is measured once, while the constraint is being made, and then stays fixed, so
        // the field beside the button doesn't shift when the button's title changes.
        ovrin_makeLayouts(m_send, [box, width = m_send->fittingWidth(kAuthSend)](platform::ConstraintMaker& make) {
            make.right().top().bottom().equalTo(box);
            make.width().equalTo(width);
        });
        // The field takes what the button leaves: in a box 300 wide with a button of 96 it gets
        // 300 - 96 - 6 = 198.
        ovrin_makeLayouts(m_field, [this, box](platform::ConstraintMaker& make) {
            make.left().top().bottom().equalTo(box);
            make.right().equalTo(platform::anchors(m_send).left).offset(-kAuthSendGap);
        });
        layOut(box, kAuthInput);
        return;
    }
    layOut(m_field, kAuthInput);
}

void OVRINDrawAuthInputCellzqv::buildCallingCode(const QString& phone) {
    // The phone is held as calling code, "-", number: the code on its button, the digits in
    // the field. A text that is not exactly those two parts starts from the region's code.
    const QStringList parts = phone.split(QLatin1Char('-'));
    QString code = parts.size() == 2 ? parts.at(0) : OVRINRunInfozqv::sharedManager().regionModel.phoneCode;
    m_field->setText(parts.size() == 2 ? parts.at(1) : QString());
    m_field->setKeyboardType(platform::KeyboardType::NumberPad);
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_callingCodeButton = new platform::Button;
    m_callingCodeButton->setObjectName(QStringLiteral("callingCodeButton"));
    m_callingCodeButton->setFrame(QRect(0, 0, funding_beneficiary_metrics::kDrawAuthInputCellCallingCodeWidth, kAuthInput));
    m_callingCodeButton->setFont(platform::Fonts::system(funding_beneficiary_metrics::kDrawAuthInputCellCallingCodeFont));
    m_callingCodeButton->setTitleColor(theme.titleColor);
    m_callingCodeButton->setImage(platform::Images::named(QStringLiteral("ovrin_image_login_arrow_down")));
    m_callingCodeButton->setImagePosition(platform::Button::ImagePosition::Right, 4);
    ovrin_makeLayouts(m_callingCodeButton, [](platform::ConstraintMaker& make) {
        make.width().equalTo(funding_beneficiary_metrics::kDrawAuthInputCellCallingCodeWidth);
        make.height().equalTo(kAuthInput);
    });
    addEvents(m_callingCodeButton, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (m_callbacks.callingCode)
                      m_callbacks.callingCode();
              }));
    m_field->setLeftView(m_callingCodeButton);
    m_field->setLeftViewMode(platform::FieldViewMode::Always);
    // The code is held without "+" and only the button's title adds it: "+44" and "44" both become
    // "44" here and show as "+44". The remove edits the string in place, which is why code is not
    // const.
    m_callingCode = code.remove(QLatin1Char('+'));
    m_callingCodeButton->setTitle(QStringLiteral("+") + m_callingCode);
}

// Accepts the code with or without "+". The phone is reported at once, as the whole value changes
// with the code even though the digits don't; the edited callback is not called for it.
void OVRINDrawAuthInputCellzqv::setCallingCode(const QString& code) {
    if (!m_callingCodeButton)
        return;
    QString bare = code;
    m_callingCode = bare.remove(QLatin1Char('+'));
    m_callingCodeButton->setTitle(QStringLiteral("+") + m_callingCode);
    reportPhone();
}

// The number may still be empty, which gives "44-". buildCallingCode splits that into two parts
// again, so the chosen code survives a rebuild from the reported text.
void OVRINDrawAuthInputCellzqv::reportPhone() {
    if (m_callbacks.phone && m_field)
        m_callbacks.phone(m_callingCode + QLatin1Char('-') + m_field->text());
}

// Chains title, input, tip and warning from top to bottom. With an input 46 high the fixed parts
// come to 12 + 10 + 46 + 12 = 80, or 84 with a tip, and the label heights are added to that.
void OVRINDrawAuthInputCellzqv::layOut(QWidget* input, double height) {
    ovrin_makeLayouts(m_titleLabel, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(contentView()).offset(kAuthSide);
        make.right().equalTo(contentView()).offset(-kAuthSide);
        make.top().equalTo(contentView()).offset(kAuthTop);
    });
    // The tip hangs under whichever view is last so far: the title, or the input when there is
    // one.
    QWidget* above = m_titleLabel;
    if (input) {
        ovrin_add(contentView(), input);
        ovrin_makeLayouts(input, [this, height](platform::ConstraintMaker& make) {
            make.left().equalTo(contentView()).offset(kAuthSide);
            make.right().equalTo(contentView()).offset(-kAuthSide);
            make.top().equalTo(platform::anchors(m_titleLabel).bottom).offset(kAuthGap);
            make.height().equalTo(height);
        });
        above = input;
    }
    ovrin_makeLayouts(m_tipLabel, [this, above](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        // The gap is settled here once, from the text the tip has now. A row without a tip gets no
        // gap, so its warning begins right at the input's lower edge.
        make.top().equalTo(platform::anchors(above).bottom).offset(m_tipLabel->text().isEmpty() ? 0 : kAuthTipGap);
    });
    ovrin_makeLayouts(m_warnLabel, [this](platform::ConstraintMaker& make) {
        make.left().right().equalTo(m_titleLabel);
        make.top().equalTo(platform::anchors(m_tipLabel).bottom);
        // This bottom edge closes the chain. Without it the content view would have no height
        // derived from its labels, and a longer warning couldn't stretch the row.
        make.bottom().equalTo(contentView()).offset(-kAuthBottom);
    });
}

void OVRINDrawAuthInputCellzqv::showValue(const QString& value) {
    if (m_picker) {
        const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
        // The placeholder stands in for an empty value, in the lighter colour so that it doesn't
        // look like a choice. The arrow is part of the title text, so the button's title is not
        // the bare value.
        m_picker->setTitle((value.isEmpty() ? m_row->placeholder : value) + QStringLiteral("  \u25BE"));
        m_picker->setTitleColor(value.isEmpty() ? theme.lightTitleColor : theme.titleColor);
    } else if (m_field) {
        m_field->setText(value);
    }
}

void OVRINDrawAuthInputCellzqv::showWarning(const QString& message) {
    // An unchanged message stops here and spares the table a new measurement, for example when a
    // send clears a warning that isn't showing. Before configure there is no label, and the
    // message is dropped.
    if (!m_warnLabel || m_warnLabel->text() == message)
        return;
    m_warnLabel->setText(message);
    // The warning sits in the row's own height: the table measures the row again, so the
    // row grows to show it (and shrinks when it goes) and the rows below move with it.
    measureRowsAgain();
}
