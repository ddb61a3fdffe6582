#include "live/screens/answer/OVRINLivingAnswerResultViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/answer/AnswerMetrics.h"
#include "live/screens/answer/OVRINLivingAnswerViewControllerzqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"

namespace {
constexpr int kResultSide = 12;
constexpr int kResultImage = 96;
constexpr int kResultButtonInset = 38;
constexpr int kResultButtonHeight = 42;
} // namespace

OVRINLivingAnswerResultViewControllerzqv::OVRINLivingAnswerResultViewControllerzqv() = default;

OVRINLivingAnswerResultViewControllerzqv::~OVRINLivingAnswerResultViewControllerzqv() = default;

void OVRINLivingAnswerResultViewControllerzqv::viewDidLoad() {
    OVRINBaseViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
}

QString OVRINLivingAnswerResultViewControllerzqv::resultText() const {
    return NSLocalizedString(QStringLiteral("Living_Answer_Total_Correct")).replace(QStringLiteral("%@"), QString::number(trueCount))
           + QStringLiteral("\n+$") + QString::number(cashback, 'g', 15) + QLatin1Char(' ')
           + NSLocalizedString(QStringLiteral("Bonus_CashBack"));
}

void OVRINLivingAnswerResultViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Living_Answer_Title")));
    view()->setBackgroundColor(theme.lightBackgroundColor);
    const int s = int(qj_shorterSide());
    const int cardWidth = s - 2 * kResultSide;
    const int textWidth = cardWidth - 30;
    auto* card = new platform::View;
    card->setBackgroundColor(theme.backgroundColor);
    view()->addSubview(card);
    auto* image = new platform::ImageView(platform::Images::named(QStringLiteral("ovrin_image_answer_result")));
    image->setGeometry((cardWidth - kResultImage) / 2, 30, kResultImage, kResultImage);
    card->addSubview(image);
    auto* completed = new platform::Label(NSLocalizedString(QStringLiteral("Living_Answer_Completed")));
    completed->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerResultPageCompletedFont, platform::FontWeight::Semibold));
    completed->setTextColor(theme.titleColor);
    completed->setTextAlignment(Qt::AlignCenter);
    completed->setNumberOfLines(0);
    completed->setLineBreakMode(platform::LineBreakMode::WordWrap);
    int y = 30 + kResultImage + 15;
    const int completedHeight = completed->sizeThatFits(QSize(textWidth, QWIDGETSIZE_MAX)).height();
    completed->setGeometry(15, y, textWidth, completedHeight);
    card->addSubview(completed);
    y += completedHeight + 6;

    const QString text = resultText();
    const qsizetype lineBreak = text.indexOf(QLatin1Char('\n'));
    const QFont font = platform::Fonts::system(live_answer_metrics::kLivingAnswerResultPageFont);
    platform::ParagraphStyle centred;
    centred.alignment = Qt::AlignHCenter;
    platform::AttributedString result(text.left(lineBreak),
                                      platform::TextAttributes().withFont(font).withColor(theme.subTitleColor).withParagraph(centred));
    result.append(text.mid(lineBreak),
                  platform::TextAttributes().withFont(font).withColor(theme.themeAuxiliaryColor).withParagraph(centred));
    m_resultLabel = new platform::Label;
    m_resultLabel->setNumberOfLines(0);
    m_resultLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_resultLabel->setTextAlignment(Qt::AlignCenter);
    m_resultLabel->setAttributedText(result);
    const int resultHeight = m_resultLabel->sizeThatFits(QSize(textWidth, QWIDGETSIZE_MAX)).height();
    m_resultLabel->setGeometry(15, y, textWidth, resultHeight);
    card->addSubview(m_resultLabel);
    y += resultHeight + 48;

    m_confirmButton = normalStyle(NSLocalizedString(QStringLiteral("Btn_Confirm")));
    m_confirmButton->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerResultPageConfirmButtonFont, platform::FontWeight::Semibold));
    m_confirmButton->setGeometry(kResultButtonInset, y, cardWidth - 2 * kResultButtonInset, kResultButtonHeight);
    m_confirmButton->addAction(platform::ControlEvent::TouchUpInside,
                               [this](platform::Control*) { confirm(); });
    card->addSubview(m_confirmButton);
    y += kResultButtonHeight + 15;

    m_reviewButton = new platform::Button;
    m_reviewButton->setTitle(NSLocalizedString(QStringLiteral("Living_Answer_View_All")));
    m_reviewButton->setTitleColor(theme.themeAuxiliaryColor);
    m_reviewButton->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerResultPageReviewButtonFont, platform::FontWeight::Semibold));
    m_reviewButton->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.answerSoftFill);
    m_reviewButton->setBorder(std::max(1.0, theme.separatorHeight), theme.themeAuxiliaryColor);
    m_reviewButton->setCornerRadius(4);
    m_reviewButton->setGeometry(kResultButtonInset, y, cardWidth - 2 * kResultButtonInset, kResultButtonHeight);
    m_reviewButton->addAction(platform::ControlEvent::TouchUpInside,
                              [this](platform::Control*) { reviewAnswers(); });
    card->addSubview(m_reviewButton);
    y += kResultButtonHeight + 22;
    card->setGeometry(kResultSide, kResultSide, cardWidth, y);
}

void OVRINLivingAnswerResultViewControllerzqv::confirm() {
    if (platform::NavigationController* nav = navigationController())
        nav->popViewController(true);
}

void OVRINLivingAnswerResultViewControllerzqv::reviewAnswers() {
    platform::NavigationController* nav = navigationController();
    if (!nav)
        return;
    auto page = std::make_shared<OVRINLivingAnswerViewControllerzqv>();
    page->recordId = recordId;
    page->answerType = 2;
    page->floatingClearance = floatingClearance;
    QList<platform::ViewController::Ptr> stack = nav->viewControllers();
    stack.removeIf([this](const platform::ViewController::Ptr& c) { return c.get() == this; });
    stack.append(page);
    nav->setViewControllers(stack, true);
}
