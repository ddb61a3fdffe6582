#include "user/screens/contact/OVRINCommonCodeControllerzqv.h"

#include "surfaces/bases/verifycode/VerifyCodeMetrics.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/core/Timer.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Action.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/controls/UILabel+Init.h"
#include "ui/state/UIView+Hud.h"
#include "user/screens/contact/AccountDisplay.h"
#include "user/screens/contact/ContactMetrics.h"
#include "user/screens/input/UserInputMetrics.h"
#include "user/screens/input/VerificationCodeBoxes.h"
#include "user/core/session/OVRINUserNetServicezqv.h"

#include <QDateTime>
#include <algorithm>

namespace {

constexpr int kCodePageSide = 20;
constexpr int kCodePageHeaderHeight = 330;

// The table's header: each row at its own top, as wide as the header less the margins.
class CodePageHeader : public platform::View {
public:
    struct Row {
        QWidget* view;
        int top;
        int height;
    };
    void setRows(const QList<Row>& rows) {
        m_rows = rows;
        for (const Row& row : rows)
            addSubview(row.view);
        setNeedsLayout();
    }

protected:
    void layoutSubviews() override {
        platform::View::layoutSubviews();
        for (const Row& row : std::as_const(m_rows))
            row.view->setGeometry(kCodePageSide, row.top, width() - 2 * kCodePageSide, row.height);
    }

private:
    QList<Row> m_rows;
};

} // namespace

OVRINCommonCodeControllerzqv::OVRINCommonCodeControllerzqv() = default;
OVRINCommonCodeControllerzqv::~OVRINCommonCodeControllerzqv() = default;

void OVRINCommonCodeControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    setTitle(NSLocalizedString(type == Form::AccountDeletion ? QStringLiteral("Setting_Write_Off")
                                                             : QStringLiteral("User_Agent_Feedback")));
    buildHeader();
    // The caller's code went out a moment ago, or earlier when the page comes again for a code
    // still on its way: the resend waits out what is left of its minute.
    const std::optional<qint64> sent = OVRINUserNetServicezqv::ownCodeSentAtMs();
    const qint64 passed = sent ? std::max<qint64>(0, (QDateTime::currentMSecsSinceEpoch() - *sent) / 1000) : 0;
    startCountdown(int(std::max<qint64>(1, verify_code_metrics::kCountdownSeconds - passed)));
}

void OVRINCommonCodeControllerzqv::buildHeader() {
    const auto& theme = OVRINThemeManagerzqv::sharedManager();
    auto* header = new CodePageHeader;
    header->resize(view()->width(), kCodePageHeaderHeight);

    m_destLabel = ovrin_createLabelWithText(
        QString(NSLocalizedString(QStringLiteral("Setting_Write_Off_Code_Send_To"))).replace(QStringLiteral("%@"), account_display::shownOwnCodeDest()),
        platform::Fonts::system(user_contact_metrics::kCommonCodeControllerDestLabelFont, platform::FontWeight::Medium), theme.titleColor, Qt::AlignLeft);
    m_destLabel->setObjectName(QStringLiteral("codeDestLabel"));
    m_destLabel->setNumberOfLines(0);
    platform::Label* tip = ovrin_createLabelWithText(NSLocalizedString(QStringLiteral("Setting_Write_Off_Code_Tip")),
                                                     platform::Fonts::system(user_contact_metrics::kCommonCodeControllerTipFont), theme.lightTitleColor, Qt::AlignLeft);
    tip->setNumberOfLines(0);
    m_boxes = new VerificationCodeBoxes(user_input_metrics::kCodeLength);
    m_boxes->setChangedBlock(platform::guarded(this, [this](const QString&, bool complete) { m_submit->setEnabled(complete); }));

    m_resend = createButtonWithText(QString(), theme.themeMainColor, platform::Fonts::system(user_contact_metrics::kCommonCodeControllerResendFont),
                                    platform::guarded(this, [this](platform::Button*) { resend(); }));
    m_resend->setObjectName(QStringLiteral("resendCodeButton"));
    m_resend->setTitleColor(theme.lightTitleColor, platform::ControlState::Disabled);

    m_submit = blackNormalStyle(NSLocalizedString(type == Form::AccountDeletion ? QStringLiteral("Setting_Write_Off")
                                                                                 : QStringLiteral("Btn_Submit")));
    m_submit->setObjectName(QStringLiteral("submitButton"));
    m_submit->setEnabled(false);
    addEvents(m_submit, platform::ControlEvent::TouchUpInside, platform::guarded(this, [this](platform::Button*) {
                  if (!m_boxes->isComplete() || !submitBlock)
                      return;
                  const QString channel =
                      OVRINUserNetServicezqv::ownCodeKind() == AccountKind::Phone ? QStringLiteral("PHONE") : QStringLiteral("EMAIL");
                  submitBlock(m_boxes->code(), channel);
              }));
    header->setRows({{m_destLabel, 28, 44}, {tip, 76, 36}, {m_boxes, 130, user_input_metrics::kCodeBoxSize},
                     {m_resend, 196, 30}, {m_submit, 250, 48}});
    tableView()->setTableHeaderView(header);
}

void OVRINCommonCodeControllerzqv::startCountdown(int seconds) {
    m_secondsLeft = seconds;
    m_resend->setEnabled(false);
    m_resend->setTitle(QStringLiteral("%1 s").arg(m_secondsLeft), platform::ControlState::Disabled);
    m_countdown = platform::Timer::scheduled(verify_code_metrics::kCountdownStep, true, this, [this] { countdownStep(); });
}

void OVRINCommonCodeControllerzqv::countdownStep() {
    if (--m_secondsLeft > 0) {
        m_resend->setTitle(QStringLiteral("%1 s").arg(m_secondsLeft), platform::ControlState::Disabled);
        return;
    }
    m_countdown->invalidate();
    m_resend->setTitle(NSLocalizedString(QStringLiteral("Btn_ReSend")), platform::ControlState::Normal);
    m_resend->setEnabled(true);
}

void OVRINCommonCodeControllerzqv::resend() {
    m_resend->setEnabled(false);
    showHUDLoading(view());
    OVRINUserNetServicezqv::sendCode(platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
        dismissHUDLoading(view());
        if (result.isSuccess()) {
            showHUDMessage(view(), NSLocalizedString(QStringLiteral("Register_Code_Title")));
            startCountdown(verify_code_metrics::kCountdownSeconds);
            return;
        }
        m_resend->setEnabled(true);
        showHUDMessage(view(), result.responseMessage);
    }));
}
