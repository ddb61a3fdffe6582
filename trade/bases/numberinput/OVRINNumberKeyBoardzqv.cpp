/*
 * Builds a keypad of two grids, digits on the left and four other keys on the right, and turns
 * taps into edits of the attached text field. A key that edits passes the same stages: the
 * delegate may stop it, then it judges the exact change, and then either the owner's block or the
 * field itself carries it out. Hiding asks no delegate. The field and the delegate may be absent,
 * and each handler allows for that.
 */
#include "trade/bases/numberinput/OVRINNumberKeyBoardzqv.h"

#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIImage+PureColor.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/DeviceProfile.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "trade/bases/numberinput/InputStyle.h"

#include <QPointer>
#include <cmath>

namespace {

// Places the keys as a grid of equal cells filling the rectangle, kKeypadGap apart.
void layoutKeyGrid(const QList<platform::Button*>& keys, const QRectF& area, int columns, int rows) {
    // There is one gap fewer than there are columns: 308 wide with a gap of 4 and 3 columns gives
    // cells of 100, starting at 0, 104 and 208.
    const double width = (area.width() - trade_input_style::kKeypadGap * (columns - 1)) / columns;
    const double height = (area.height() - trade_input_style::kKeypadGap * (rows - 1)) / rows;
    for (int i = 0; i < keys.size(); ++i) {
        // Keys fill row by row: index 5 in 3 columns lands in column 2 of row 1, so the order of
        // the list decides the places.
        const int column = i % columns;
        const int row = i / columns;
        const QRectF cell(area.x() + column * (width + trade_input_style::kKeypadGap),
                          area.y() + row * (height + trade_input_style::kKeypadGap), width, height);
        // Rounded only here, from the exact position, so rounding errors do not add up along a
        // row.
        keys[i]->setFrame(cell.toRect());
    }
}

} // namespace

OVRINNumberKeyBoardzqv::OVRINNumberKeyBoardzqv(const QRect& frame, QWidget* parent) : platform::View(parent) {
    // The default QRect() is not valid and leaves the frame to whoever places the keypad.
    if (frame.isValid())
        setFrame(frame);
    setupView();
}

// The keypad is created without a parent, so it belongs to the caller until it is installed
// somewhere.
OVRINNumberKeyBoardzqv* OVRINNumberKeyBoardzqv::ovrin_defaultNumberKeyBoard() {
    const double width = platform::DeviceProfile::current().screenSize.width();
    const double height = ZQHDeviceInfo::safeAreaBottomAdapter(trade_input_style::kKeypadHeight);
    return new OVRINNumberKeyBoardzqv(QRect(0, 0, int(width), int(std::lround(height))));
}

void OVRINNumberKeyBoardzqv::setupView() {
    setBackgroundColor(OVRINThemeManagerzqv::sharedManager().trade.keypad);
    ovrin_onInitLeftView();
    ovrin_onInitRightView();
}

platform::Button* OVRINNumberKeyBoardzqv::makeKey(const QString& title, bool digit, const QString& name) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    auto* key = new platform::Button(title);
    key->setObjectName(name);
    key->setFont(platform::Fonts::bold(trade_input_style::kKeyFont));
    key->setTitleColor(theme.titleColor);
    // The two kinds of key use their colours crosswise: a pressed function key takes the resting
    // colour of a digit key, and a pressed digit key takes the colour of the keypad behind it. The
    // colours are read once, when the key is built.
    const QColor rest = digit ? theme.backgroundColor : OVRINThemeManagerzqv::sharedManager().trade.keypadFunctionKey;
    const QColor pressed = digit ? OVRINThemeManagerzqv::sharedManager().trade.keypad : theme.backgroundColor;
    key->setBackgroundImage(qj_imageWithPureColor(rest), platform::ControlState::Normal);
    key->setBackgroundImage(qj_imageWithPureColor(pressed), platform::ControlState::Highlighted);
    key->setCornerRadius(trade_input_style::kKeyCorner);
    key->setClipsToBounds(true);
    addSubview(key);
    return key;
}

void OVRINNumberKeyBoardzqv::ovrin_onInitLeftView() {
    QPointer<OVRINNumberKeyBoardzqv> self(this);
    for (int digit = 1; digit <= 9; ++digit) {
        platform::Button* key = makeKey(QString::number(digit), true, QStringLiteral("key%1").arg(digit));
        // The key's title is also the text it inserts, so changing a title changes what is typed.
        // The guarded pointer covers a keypad that is already gone; the key itself is alive while
        // its own action runs.
        key->addAction(platform::ControlEvent::TouchUpInside, [self, key] {
            if (self)
                self->ovrin_onValueChange(key->currentTitle());
        });
        // Appended from 1 to 9, the order layoutSubviews() relies on to put them in reading order.
        m_numberButtons.append(key);
    }
}

void OVRINNumberKeyBoardzqv::ovrin_onInitRightView() {
    QPointer<OVRINNumberKeyBoardzqv> self(this);
    m_zeroButton = makeKey(QStringLiteral("0"), true, QStringLiteral("key0"));
    m_dismissButton = makeKey(QString(), false, QStringLiteral("keyHide"));
    m_dismissButton->setImage(platform::Images::named(trade_input_style::kKeyHideImage));
    m_dotButton = makeKey(QStringLiteral("."), false, QStringLiteral("keyDot"));
    m_removeButton = makeKey(QString(), false, QStringLiteral("keyDelete"));
    m_removeButton->setImage(platform::Images::named(trade_input_style::kKeyDeleteImage));
    // "." is coloured as a function key but enters text like a digit, so it shares the handler of
    // "0".
    for (platform::Button* key : {m_zeroButton, m_dotButton}) {
        key->addAction(platform::ControlEvent::TouchUpInside, [self, key] {
            if (self)
                self->ovrin_onValueChange(key->currentTitle());
        });
    }
    m_removeButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onRemoveAction();
    });
    m_dismissButton->addAction(platform::ControlEvent::TouchUpInside, [self] {
        if (self)
            self->ovrin_onDismissAction();
    });
}

void OVRINNumberKeyBoardzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const double width = this->width();
    const double bottom = ZQHDeviceInfo::safeAreaBottomAdapter(trade_input_style::kKeypadGap);
    // The bottom margin is the gap adapted to the safe area, so the lowest row stays clear of the
    // screen's edge.
    const double areaHeight = std::max(0.0, height() - trade_input_style::kKeypadGap - bottom);
    const double rightWidth = width * trade_input_style::kKeypadRightShare;
    const QRectF right(width - trade_input_style::kKeypadGap - rightWidth, trade_input_style::kKeypadGap, rightWidth,
                       areaHeight);
    // Two gaps are taken off, one at the left edge and one between the grids. With a width of 400,
    // a gap of 4 and a right grid of 160, the right one starts at 236 and the left one runs from 4
    // to 232.
    const QRectF left(trade_input_style::kKeypadGap, trade_input_style::kKeypadGap,
                      std::max(0.0, right.x() - 2 * trade_input_style::kKeypadGap), areaHeight);
    layoutKeyGrid(m_numberButtons, left, 3, 3);
    // The list order gives "0" and hide in the upper row, "." and delete in the lower one.
    layoutKeyGrid({m_zeroButton, m_dismissButton, m_dotButton, m_removeButton}, right, 2, 2);
}

void OVRINNumberKeyBoardzqv::hideEvent(QHideEvent* event) {
    platform::View::hideEvent(event);
    // A keypad without a parent is its own window, and then there is nothing beneath it to paint.
    if (QWidget* shown = window(); shown && shown != this)
        shown->update();
}

// Without a delegate each key is accepted. The order matters: the block is reached only after both
// questions were answered with yes, so an owner that sets it still gets filtered keys.
void OVRINNumberKeyBoardzqv::ovrin_onValueChange(const QString& key) {
    QZRNumberKeyBoardDelegate* asked = delegate();
    if (asked && !asked->ovrin_numberKeyBoardShouldBeginEditing(*this))
        return;
    // The key replaces the selection, or goes in at the caret: the place the field will
    // take it, asked about as it stands.
    const QPair<int, int> range = m_inputResponder ? m_inputResponder->selectedRange() : QPair<int, int>{0, 0};
    // The range is a start and a length: with "2." selected in "12.5" it is (1, 2), and the key
    // "7" asks about a change that gives "175".
    if (asked && !asked->numberKeyBoard(*this, platform::TextChange{range.first, range.second, key}))
        return;
    if (onValueChangeBlock) {
        onValueChangeBlock(key);
        return;
    }
    // The field takes the key at its caret as typing and announces the edit itself.
    if (m_inputResponder)
        m_inputResponder->insertText(key);
}

void OVRINNumberKeyBoardzqv::ovrin_onRemoveAction() {
    // With no field or nothing in it there is nothing to delete, so neither the delegate nor
    // onRemoveBlock hears of the tap.
    if (!m_inputResponder || m_inputResponder->text().isEmpty())
        return;
    QZRNumberKeyBoardDelegate* asked = delegate();
    if (asked && !asked->ovrin_numberKeyBoardShouldBeginEditing(*this))
        return;
    // Delete takes the selection, or the character before the caret: nothing at the start.
    QPair<int, int> range = m_inputResponder->selectedRange();
    // Length 0 means a bare caret. In "123" with the caret at 2 the range becomes (1, 1), the "2";
    // at 0 the tap ends here.
    if (range.second == 0) {
        if (range.first <= 0)
            return;
        range = {range.first - 1, 1};
    }
    if (asked && !asked->numberKeyBoard(*this, platform::TextChange{range.first, range.second, QString()}))
        return;
    if (onRemoveBlock) {
        onRemoveBlock();
        return;
    }
    // The range above serves only the question; the field finds the place again from its own caret
    // or selection.
    m_inputResponder->deleteBackward();
}

void OVRINNumberKeyBoardzqv::ovrin_onDismissAction() {
    if (onDismissBlock) {
        onDismissBlock();
        return;
    }
    // Giving up first responder ends the editing, so the field's owner gets its usual
    // end-of-editing call.
    if (m_inputResponder)
        m_inputResponder->resignFirstResponder();
}
