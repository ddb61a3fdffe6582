/*
 * Shows three password fields under a header, with a save button at the bottom of the page. As the
 * table asks for its rows, cellForRow stores each row's input view in a member, and
 * ovrin_onNextAction later reads the texts through these members. A tap runs the local checks from
 * the top field down, then starts the button's animation and sends the change. The reply handler
 * ends that animation on each of its paths and either leaves the page or shows the server's
 * message.
 */
#include "trade/screens/mt5/OVRINMT5PwdChangeViewController.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINRunInfozqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "foundation/util/ZQHDeviceInfo.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/view/AutoLayout.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "trade/core/account/OVRINTradeAccountManagerzqv.h"
#include "trade/core/account/OVRINTradeAccountNetServicezqv.h"
#include "trade/screens/mt5/Mt5Buttons.h"
#include "trade/screens/mt5/Mt5Metrics.h"
#include "trade/screens/mt5/OVRINMT5PasswordRule.h"
#include "trade/screens/mt5/OVRINPwdInputTableViewCellzqv.h"
#include "trade/screens/mt5/OVRINPwdInputViewzqv.h"
#include "ui/controls/OVRINTransitionButtonzqv.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/helpers/UIView+Common.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/state/UIView+Hud.h"

#include <algorithm>

namespace {

constexpr int kWrongCurrentPasswordCode = 604;
constexpr int kTransportFailureCode = 500;

struct PasswordRow {
    const char* nameKey;
    const char* placeholderKey;
    int lengthLimit;
};
// The order is a contract: the position here is the row number, and cellForRow ties 0 to the
// current password, 1 to the new one and 2 to the confirmation.
constexpr PasswordRow kPasswordRows[] = {{"Pwd_Edit_Old_InputTitle", "Pwd_Edit_Old_PlaceHolder", mt5_metrics::kPwdCurrentLimit},
                                         {"Pwd_Edit_New_InputTitle", "Pwd_Edit_New_PlaceHolder", 0},
                                         {"Pwd_Edit_Confirm_InputTitle", "Pwd_Edit_Confirm_PlaceHolder", 0}};

} // namespace

OVRINMT5PwdChangeViewController::OVRINMT5PwdChangeViewController() = default;

bool OVRINMT5PwdChangeViewController::ovrin_checkIsVaildPwdFormat(const QString& password) {
    return mt5_password::isValid(password);
}

void OVRINMT5PwdChangeViewController::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    using namespace mt5_metrics;
    platform::TableView* table = tableView();
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    // The header arrives with its frame already set, because headView measures itself before it
    // returns.
    table->setTableHeaderView(headView());
    OVRINTransitionButtonzqv* button = nextButton();
    // The button must be in the view before its constraints are made, as they refer to that view.
    ovrin_add(view(), button);
    ovrin_makeLayouts(button, [this](platform::ConstraintMaker& make) {
        make.left().equalTo(view()).offset(kPwdButtonInset);
        make.right().equalTo(view()).offset(-kPwdButtonInset);
        make.height().equalTo(kButtonHeight);
        make.bottom().equalTo(view()).offset(-ZQHDeviceInfo::safeAreaBottomAdapter(kPwdButtonBottom));
    });
    table->reloadData();
}

// Built on the first call and kept, so later calls return the same view with the height measured
// then.
platform::View* OVRINMT5PwdChangeViewController::headView() {
    if (m_headView)
        return m_headView;
    using namespace mt5_metrics;
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    m_headView = new platform::View;
    m_headView->setBackgroundColor(theme.backgroundColor);
    auto* title = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("MT5_Pwd_Edit_Title")),
                                            platform::Fonts::system(kPwdTitleFont, platform::FontWeight::Medium),
                                            theme.titleColor, Qt::AlignHCenter);
    title->setNumberOfLines(0);
    // A wrapping label needs a known width before its height can be measured. On a screen 375 wide
    // that is 375 - 2 * 20 = 335, the same width the side constraints leave it.
    title->setPreferredMaxLayoutWidth(w - 2 * kPwdInset);
    auto* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("MT5_Pwd_Edit_RuleTip")),
                                          platform::Fonts::system(kPwdTipFont), theme.subTitleColor, Qt::AlignHCenter);
    tip->setNumberOfLines(0);
    tip->setPreferredMaxLayoutWidth(w - 2 * kPwdInset);
    ovrin_add(m_headView, title);
    ovrin_add(m_headView, tip);
    ovrin_makeLayouts(title, [this](platform::ConstraintMaker& make) {
        make.top().left().equalTo(m_headView).offset(kPwdInset);
        make.right().equalTo(m_headView).offset(-kPwdInset);
    });
    // Together with the title's top constraint this forms an unbroken chain from the header's top
    // to its bottom. The fitted height below comes from that chain, so a missing link would leave
    // it undetermined.
    ovrin_makeLayouts(tip, [this, title](platform::ConstraintMaker& make) {
        make.left().right().equalTo(title);
        make.top().equalTo(platform::anchors(title).bottom).offset(kPwdTipGap);
        make.bottom().equalTo(m_headView).offset(-kPwdHeaderBottom);
    });
    // The width is fixed and the height left open, so longer translations simply make the header
    // taller.
    const QSize fitted = platform::AutoLayout::fittingSize(m_headView, w, std::nullopt);
    m_headView->setFrame(QRect(0, 0, w, fitted.height()));
    return m_headView;
}

// Also creates the button on first use; viewDidLoad makes that call, so m_nextButton is set before
// a tap can reach ovrin_onNextAction.
OVRINTransitionButtonzqv* OVRINMT5PwdChangeViewController::nextButton() {
    if (m_nextButton)
        return m_nextButton;
    m_nextButton = mt5_pages::makeAccentButton(NSLocalizedString(QStringLiteral("Btn_Save")),
                                               platform::guarded(this, [this] { ovrin_onNextAction(); }));
    m_nextButton->setObjectName(QStringLiteral("nextButton"));
    return m_nextButton;
}

void OVRINMT5PwdChangeViewController::ovrin_onNextAction() {
    // The members are filled by cellForRow, so until all three rows have been built a tap does
    // nothing.
    if (!m_originInputView || !m_pwdNewInputView || !m_confirmInputView)
        return;
    const QString current = m_originInputView->textField()->text();
    const QString next = m_pwdNewInputView->textField()->text();
    const QString confirm = m_confirmInputView->textField()->text();
    // The current password is tested for length only, against the configured minimum and not the
    // MT5 rule; whether it is the right one is for the server to say.
    if (current.size() < OVRINRunInfozqv::sharedManager().settingModel.minPwdLength) {
        m_originInputView->showWarnMessage(NSLocalizedString(QStringLiteral("Login_Msg_PwdLength_Min")));
        return;
    }
    if (!ovrin_checkIsVaildPwdFormat(next)) {
        m_pwdNewInputView->showWarnMessage(NSLocalizedString(QStringLiteral("MT5_pwd_format_error")));
        return;
    }
    // At this point the new password has passed the format check and cannot be empty, so an empty
    // confirmation would also fail the comparison below. Testing it first gives it its own
    // message.
    if (confirm.isEmpty()) {
        m_confirmInputView->showWarnMessage(NSLocalizedString(QStringLiteral("Login_Msg_Pwd_Null")));
        return;
    }
    if (confirm != next) {
        m_confirmInputView->showWarnMessage(NSLocalizedString(QStringLiteral("Pwd_Msg_NotSame")));
        return;
    }
    const OVRINTradeAccountModelPtr live = OVRINTradeAccountManagerzqv::shardManager().liveAccount();
    // Started only after the last local check, because nothing but the reply handler stops it; an
    // early return placed after this line would leave the button animating.
    m_nextButton->ovrin_startBtnAnimation();
    OVRINTradeAccountNetServicezqv::changeMTAccountPwdWithAccountID(
        live ? live->accountId : QString(), current, next, OVRINModelClass{},
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            // Copied because the completions below run later, when the result passed by reference
            // may no longer exist.
            const QString message = result.responseMessage;
            if (result.isSuccess()) {
                // The page is popped from the completion, so the button's animation finishes
                // before the page goes.
                m_nextButton->ovrin_stopSuccessActionAnimationWithCompletion(platform::guarded(this, [this] {
                    showHUDMessage(view(), NSLocalizedString(QStringLiteral("Msg_Success")));
                    if (platform::NavigationController* nav = navigationController())
                        nav->popViewController(true);
                }));
                return;
            }
            // This code says nothing about either password, so no field is marked and only the
            // message is shown. It has to be tested before the marking below, which treats any
            // remaining code as a refusal.
            if (result.responseCode == kTransportFailureCode) {
                m_nextButton->ovrin_stopFailedActionAnimationWithCompletion(
                    platform::guarded(this, [this, message] { showHUDMessage(view(), message); }));
                return;
            }
            (result.responseCode == kWrongCurrentPasswordCode ? m_originInputView : m_pwdNewInputView)
                ->ovrin_showRedErrorLineAndShake();
            // After a refusal the page stays open with the typed texts, so the user can correct
            // the marked field and save again.
            m_nextButton->ovrin_stopSuccessActionAnimationWithCompletion(
                platform::guarded(this, [this, message] { showHUDMessage(view(), message); }));
        }));
}

int OVRINMT5PwdChangeViewController::numberOfSections(platform::TableView&) { return 1; }

int OVRINMT5PwdChangeViewController::numberOfRows(platform::TableView&, int) { return int(std::size(kPasswordRows)); }

double OVRINMT5PwdChangeViewController::heightForRow(platform::TableView&, const platform::IndexPath&) {
    return mt5_metrics::kPwdRowHeight;
}

platform::TableViewCell* OVRINMT5PwdChangeViewController::cellForRow(platform::TableView& table,
                                                                     const platform::IndexPath& path) {
    // Keeps the index inside kPasswordRows whatever row is asked for: row 5, for example, would be
    // treated as 2. The upper bound must follow the size of the array.
    const int index = std::clamp(path.row, 0, 2);
    // Each row has an identifier of its own, so a reused cell returns to the same row, and the
    // text typed in one field cannot turn up in another.
    const QString identifier = ovrin_reuseidentiferWithIndex(index);
    auto* cell = static_cast<OVRINPwdInputTableViewCellzqv*>(table.dequeueReusableCell(identifier));
    if (!cell)
        cell = OVRINBaseTableViewCellzqv::make<OVRINPwdInputTableViewCellzqv>(platform::TableViewCell::Style::Default, identifier);
    // The member is set again on every call, so it follows the row if the table gets a new cell
    // for it. It only points at the cell's view and does not own it.
    OVRINPwdInputViewzqv* input = cell->pwdInputView();
    (index == 0 ? m_originInputView : index == 1 ? m_pwdNewInputView : m_confirmInputView) = input;
    const PasswordRow& row = kPasswordRows[index];
    input->setTextLengthLimit(row.lengthLimit);
    input->textField()->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QLatin1String(row.placeholderKey)),
        platform::TextAttributes{}
            .withFont(platform::Fonts::system(mt5_metrics::kPwdPlaceholderFont))
            .withColor(OVRINThemeManagerzqv::sharedManager().subTitleColor)));
    input->nameLabel()->setText(NSLocalizedString(QLatin1String(row.nameKey)));
    return cell;
}
