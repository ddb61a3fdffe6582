#include "live/screens/answer/OVRINLivingAnswerViewControllerzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "live/screens/answer/AnswerMetrics.h"
#include "live/screens/answer/OVRINLivingAnswerResultViewControllerzqv.h"
#include "live/core/service/OVRINLivingNetServicezqv.h"
#include "platform/core/Guarded.h"
#include "platform/ui/controller/NavigationController.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "ui/controls/UIButton+Init.h"
#include "ui/helpers/UIView+Layout.h"
#include "ui/helpers/OVRINDateFormatterzqv.h"
#include "ui/popup/OVRINAlertViewzqv.h"
#include "ui/state/UIView+Hud.h"
#include "ui/state/UIView+PageLoad.h"

#include <QDateTime>
#include <algorithm>
#include <QFontMetrics>

namespace {

constexpr int kAnswerCardSide = 12;
constexpr int kAnswerInner = 15;
constexpr int kAnswerBarHeight = 86;
constexpr int kAnswerRowMin = 46;
constexpr int kAnswerCircle = 20;

int answerShortSide() { return int(qj_shorterSide()); }

QString answerQuestionTitle(const OVRINLivingAnswerModelzqv& question) {
    return QString::number(question.sort) + QLatin1Char('.') + question.questionName;
}

int answerTextHeight(const QString& text, const QFont& font, int width) {
    platform::Label probe;
    probe.setFont(font);
    probe.setNumberOfLines(0);
    probe.setLineBreakMode(platform::LineBreakMode::WordWrap);
    probe.setText(text);
    return probe.sizeThatFits(QSize(width, QWIDGETSIZE_MAX)).height();
}

// A text used on its own, not after another: its first letter in capitals ("answer all..."
// follows a comma in the keep-watching pop-up, and heads this page).
QString answerSentence(QString text) {
    text = text.trimmed();
    if (!text.isEmpty() && text.front().isLower())
        text.front() = text.front().toUpper();
    return text;
}

QString answerExplanation(const OVRINLivingAnswerModelzqv& question) {
    return NSLocalizedString(QStringLiteral("Living_Answer_Answer")) + QStringLiteral(": ") + question.answer
           + QLatin1Char('\n') + NSLocalizedString(QStringLiteral("Living_Answer_Explanation")) + QStringLiteral(": ")
           + question.analyze;
}

// The card's top: the question's number and text over a hairline.
platform::View* answerSectionHeader(const OVRINLivingAnswerModelzqv& question, int height) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int s = answerShortSide();
    auto* header = new platform::View;
    header->setBackgroundColor(theme.lightBackgroundColor);
    header->resize(s, height);
    auto* container = new platform::View;
    container->setBackgroundColor(theme.backgroundColor);
    container->setCornerRadius(8);
    container->setRoundedCorners(platform::Corner::TopLeft | platform::Corner::TopRight);
    container->setGeometry(kAnswerCardSide, kAnswerCardSide, s - 2 * kAnswerCardSide, height - kAnswerCardSide);
    header->addSubview(container);
    auto* title = new platform::Label(answerQuestionTitle(question));
    title->setObjectName(QStringLiteral("titleLabel"));
    title->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerPageTitleFont, platform::FontWeight::Semibold));
    title->setTextColor(theme.titleColor);
    title->setNumberOfLines(0);
    title->setLineBreakMode(platform::LineBreakMode::WordWrap);
    const int width = container->width() - 2 * kAnswerInner;
    const int textHeight = answerTextHeight(title->text(), title->font(), width) + 1;
    title->setGeometry(kAnswerInner, kAnswerInner, width, textHeight);
    container->addSubview(title);
    auto* line = new platform::View;
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.answerLine);
    line->setGeometry(kAnswerInner, kAnswerInner + textHeight + 8, width, std::max(1, int(theme.separatorHeight + 0.5)));
    container->addSubview(line);
    return header;
}

} // namespace

// ---- choice row -------------------------------------------------------------------------------

OVRINLivingAnswerCellzqv::OVRINLivingAnswerCellzqv(Style style, const QString& reuseIdentifier)
    : platform::TableViewCell(style, reuseIdentifier) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    contentView()->setBackgroundColor(theme.lightBackgroundColor);
    m_container = new platform::View;
    m_container->setBackgroundColor(theme.backgroundColor);
    contentView()->addSubview(m_container);
    m_optionLabel = new platform::Label;
    m_optionLabel->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerPageOptionLabelFont));
    m_optionLabel->setTextColor(theme.subTitleColor);
    m_optionLabel->setTextAlignment(Qt::AlignCenter);
    m_optionLabel->setCornerRadius(kAnswerCircle / 2);
    m_optionLabel->setBorder(std::max(1.0, theme.separatorHeight), theme.live.answerOptionBorder);
    m_container->addSubview(m_optionLabel);
    m_statusImageView = new platform::ImageView;
    m_container->addSubview(m_statusImageView);
    m_titleLabel = new platform::Label;
    m_titleLabel->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerPageTitleLabelFont));
    m_titleLabel->setTextColor(theme.titleColor);
    m_titleLabel->setNumberOfLines(0);
    m_titleLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_container->addSubview(m_titleLabel);
}

double OVRINLivingAnswerCellzqv::rowHeight(const OVRINLivingAnswerOptionModelzqv& option) {
    const QFont font = platform::Fonts::system(live_answer_metrics::kLivingAnswerPageFont);
    const int lineHeight = QFontMetrics(font).height();
    const int width = answerShortSide() - 2 * kAnswerCardSide - kAnswerInner - kAnswerCircle - 8 - kAnswerInner;
    const int textHeight = answerTextHeight(option.content, font, width);
    return std::max(kAnswerRowMin, textHeight + (kAnswerRowMin - lineHeight));
}

void OVRINLivingAnswerCellzqv::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const int w = contentView()->width();
    const int h = contentView()->height();
    m_container->setGeometry(kAnswerCardSide, 0, w - 2 * kAnswerCardSide, h);
    m_optionLabel->setGeometry(kAnswerInner, 13, kAnswerCircle, kAnswerCircle);
    m_statusImageView->setGeometry(m_optionLabel->geometry());
    const int lineHeight = QFontMetrics(m_titleLabel->font()).height();
    const int top = (kAnswerRowMin - lineHeight) / 2;
    const int left = kAnswerInner + kAnswerCircle + 8;
    m_titleLabel->setGeometry(left, top, m_container->width() - left - kAnswerInner, h - 2 * top);
}

void OVRINLivingAnswerCellzqv::handle(const OVRINLivingAnswerModelzqv& question, const OVRINLivingAnswerOptionModelzqv& option,
                                      unsigned type) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    m_optionLabel->setText(option.option);
    m_titleLabel->setText(option.content);
    m_optionLabel->setHidden(false);
    m_statusImageView->setHidden(false);
    m_container->setBackgroundColor(theme.backgroundColor);
    m_statusImageName.clear();
    auto mark = [this](const QColor& colour, const char* image) {
        m_container->setBackgroundColor(colour);
        m_optionLabel->setHidden(true);
        m_statusImageName = QString::fromLatin1(image);
        m_statusImageView->setImage(platform::Images::named(m_statusImageName));
    };
    if (type == 1) {
        m_statusImageView->setHidden(true);
    } else if (type == 2) {
        if (question.isCorrect(option))
            mark(theme.live.answerMarkRight, "ovrin_image_answer_complete");
        else if (question.isChosen(option))
            mark(theme.live.answerMarkWrong, "ovrin_image_answer_error");
        else
            m_statusImageView->setHidden(true);
    } else if (type == 0) {
        if (!question.userAnswer.isEmpty() && question.isChosen(option))
            mark(theme.live.answerMarkRight, "ovrin_image_answer_selected");
        else
            m_statusImageView->setHidden(true);
    }
}

// ---- page -------------------------------------------------------------------------------------

OVRINLivingAnswerViewControllerzqv::OVRINLivingAnswerViewControllerzqv()
    : OVRINBaseTableViewControllerzqv(platform::TableView::Style::Grouped) {
    setRowModel<OVRINLivingAnswerModelzqv>();
}

OVRINLivingAnswerViewControllerzqv::~OVRINLivingAnswerViewControllerzqv() = default;

void OVRINLivingAnswerViewControllerzqv::viewDidLoad() {
    OVRINBaseTableViewControllerzqv::viewDidLoad();
    ovrin_setupViews();
    ovrin_requestQuestions();
}

QList<OVRINLivingAnswerModelzqv> OVRINLivingAnswerViewControllerzqv::questions() const {
    QList<OVRINLivingAnswerModelzqv> list;
    for (const std::any& row : const_cast<OVRINLivingAnswerViewControllerzqv*>(this)->dataSourceArray())
        if (const auto* question = std::any_cast<OVRINLivingAnswerModelzqv>(&row))
            list.append(*question);
    return list;
}

OVRINLivingAnswerModelzqv* OVRINLivingAnswerViewControllerzqv::question(int section) {
    if (section < 0 || section >= dataSourceArray().size())
        return nullptr;
    return std::any_cast<OVRINLivingAnswerModelzqv>(&dataSourceArray()[section]);
}

void OVRINLivingAnswerViewControllerzqv::ovrin_setupViews() {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    setTitle(NSLocalizedString(QStringLiteral("Living_Answer_Title")));
    platform::TableView* table = tableView();
    table->setBackgroundColor(theme.lightBackgroundColor);
    // Beside the floating video the page goes on in the list's colour.
    view()->setBackgroundColor(theme.lightBackgroundColor);
    table->setSeparatorStyle(platform::TableView::SeparatorStyle::None);
    table->registerCell(QStringLiteral("OVRINLivingAnswerCellzqv"), [] {
        return new OVRINLivingAnswerCellzqv(platform::TableViewCell::Style::Default, QStringLiteral("OVRINLivingAnswerCellzqv"));
    });
    // The questions end above the floating video and the button bar: no row passes under them.
    const int listBottom = answerType == 2 ? floatingClearance : std::max(kAnswerBarHeight, floatingClearance);
    ovrin_remakeLayouts(table, [listBottom](platform::ConstraintMaker& make) {
        make.edges().equalTo(0).insets(0, 0, 0, listBottom);
    });
    if (answerType == 2)
        return;

    const QFont noteFont = platform::Fonts::system(live_answer_metrics::kLivingAnswerPageNoteFont, platform::FontWeight::Semibold);
    const int inset = (32 - QFontMetrics(noteFont).height()) / 2;
    m_noteLabel = new platform::Label;
    m_noteLabel->setFont(noteFont);
    m_noteLabel->setTextColor(theme.themeAuxiliaryColor);
    m_noteLabel->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.answerSoftFill);
    m_noteLabel->setNumberOfLines(0);
    m_noteLabel->setLineBreakMode(platform::LineBreakMode::WordWrap);
    m_noteLabel->setEdgeInsets(QMarginsF(15, inset, 15, inset));
    if (answerType == 1) {
        OVRINDateFormatterzqv formatter;
        formatter.setDateFormat(QStringLiteral("H:mm"));
        m_noteLabel->setTextAlignment(Qt::AlignCenter);
        m_noteLabel->setText(formatter.format(QDateTime::fromMSecsSinceEpoch(qint64(answerTime))) + QLatin1Char(' ')
                             + NSLocalizedString(QStringLiteral("Living_Answer")) + QStringLiteral(">>"));
    } else {
        const QString reward = listModel && !listModel->rewardCashBack.isEmpty()
                                   ? listModel->rewardCashBack + QStringLiteral(" USD")
                                   : QStringLiteral("--");
        m_noteLabel->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        const QString text = answerSentence(NSLocalizedString(QStringLiteral("Living_Answer_All_Correct"))
                                                .replace(QStringLiteral("%@"), reward + QLatin1Char(' ')
                                                                                   + NSLocalizedString(QStringLiteral("Bonus_CashBack"))));
        platform::AttributedString note = platform::AttributedString::attachment(
            platform::Images::named(QStringLiteral("ovrin_image_answer_coin")), QRectF(0, -(18 - inset) / 2.0, 18, 18));
        note.append(QStringLiteral(" ") + text,
                    platform::TextAttributes().withFont(noteFont).withColor(theme.themeAuxiliaryColor));
        m_noteLabel->setAttributedText(note);
        m_noteLabel->setText(QStringLiteral(" ") + text);
        m_noteLabel->setAttributedText(note);
    }
    const int s = answerShortSide();
    const int textHeight = answerTextHeight(m_noteLabel->text(), noteFont, s - 30);
    m_noteLabel->resize(s, textHeight + 18 + inset);
    table->setTableHeaderView(m_noteLabel);

    m_buttonBar = new platform::View;
    m_buttonBar->setBackgroundColor(theme.backgroundColor);
    auto* line = new platform::View;
    line->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.answerLine);
    line->setGeometry(0, 0, s, std::max(1, int(theme.separatorHeight + 0.5)));
    m_buttonBar->addSubview(line);
    m_submitButton = normalStyle(NSLocalizedString(
        answerType == 0 ? QStringLiteral("Btn_Submit") : QStringLiteral("Living_Answer_Keep_Watching")));
    m_submitButton->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerPageSubmitButtonFont, platform::FontWeight::Semibold));
    m_submitButton->setGeometry(25, 8, s - 50, 44);
    m_submitButton->setEnabled(answerType != 0);
    m_submitButton->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
                                  if (answerType == 0)
                                      ovrin_submit();
                                  else if (platform::NavigationController* nav = navigationController())
                                      nav->popViewController(true);
                              });
    m_buttonBar->addSubview(m_submitButton);
    view()->addSubview(m_buttonBar);
    layoutButtonBar();
}

void OVRINLivingAnswerViewControllerzqv::viewDidLayoutSubviews() {
    OVRINBaseTableViewControllerzqv::viewDidLayoutSubviews();
    layoutButtonBar();
}

void OVRINLivingAnswerViewControllerzqv::layoutButtonBar() {
    if (!m_buttonBar)
        return;
    m_buttonBar->setGeometry(0, view()->height() - kAnswerBarHeight, view()->width(), kAnswerBarHeight);
    m_buttonBar->raise();
}

void OVRINLivingAnswerViewControllerzqv::ovrin_requestQuestions() {
    ovrin_displayLoadingView(view());
    OVRINLivingNetServicezqv::ovrin_getQuestionListWithModelClass<OVRINLivingAnswerModelzqv>(
        recordId, platform::guarded(this, [this, ticket = m_latest.next()](const OVRINResponseResultzqv& result) {
            if (!ticket.isCurrent())
                return;
            ovrin_handleResponseResult(result, platform::guarded(this, [this] { ovrin_requestQuestions(); }));
            ovrin_handleButtonStatus();
        }));
}

void OVRINLivingAnswerViewControllerzqv::ovrin_handleButtonStatus() {
    if (!m_submitButton || answerType != 0)
        return;
    const QList<OVRINLivingAnswerModelzqv> list = questions();
    const bool all = !list.isEmpty() && std::all_of(list.cbegin(), list.cend(), [](const OVRINLivingAnswerModelzqv& q) {
        return !q.userAnswer.isEmpty();
    });
    m_submitButton->setEnabled(all);
}

void OVRINLivingAnswerViewControllerzqv::choose(int section, int row) {
    if (answerType != 0)
        return;
    OVRINLivingAnswerModelzqv* q = question(section);
    if (!q || row < 0 || row >= q->options.size())
        return;
    q->userAnswer = q->options.at(row).option;
    tableView()->reloadData();
    ovrin_handleButtonStatus();
}

void OVRINLivingAnswerViewControllerzqv::ovrin_submit() {
    if (answerType != 0)
        return;
    showHUDLoading(view());
    OVRINLivingNetServicezqv::ovrin_submitAnswerWithAnswerList(
        OVRINLivingAnswerModelzqv::answerList(questions()), recordId,
        platform::guarded(this, [this](const OVRINResponseResultzqv& result) {
            dismissHUDLoading(view());
            if (!result.isSuccess()) {
                if (!result.responseMessage.isEmpty())
                    UIViewHud::showHUDMessage(result.responseMessage);
                return;
            }
            const QJsonObject data = result.responseJson().toObject();
            auto page = std::make_shared<OVRINLivingAnswerResultViewControllerzqv>();
            page->recordId = recordId;
            page->cashback = data.value(QStringLiteral("cashback")).toDouble();
            page->trueCount = data.value(QStringLiteral("trueCount")).toInteger();
            page->floatingClearance = floatingClearance;
            platform::NavigationController* nav = navigationController();
            if (!nav)
                return;
            QList<platform::ViewController::Ptr> stack = nav->viewControllers();
            stack.removeIf([this](const platform::ViewController::Ptr& c) { return c.get() == this; });
            stack.append(page);
            nav->setViewControllers(stack, true);
        }));
}

bool OVRINLivingAnswerViewControllerzqv::navigationShouldPopOnBackButton() {
    if (answerType != 0)
        return true;
    auto* alert = OVRINAlertViewzqv::viewWithTitle(
        QString(), NSLocalizedString(QStringLiteral("Living_Answer_Give_Up")),
        {OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Giveup")), 0,
                                              platform::guarded(this, [this] {
                                                  if (platform::NavigationController* nav = navigationController())
                                                      nav->popViewController(true);
                                              })),
         OVRINAlertActionzqv::actionWithTitle(NSLocalizedString(QStringLiteral("Btn_Continue")), 1)});
    alert->showAlertViewStyleOnParentController(this);
    return false;
}

int OVRINLivingAnswerViewControllerzqv::numberOfSections(platform::TableView&) { return int(dataSourceArray().size()); }

int OVRINLivingAnswerViewControllerzqv::numberOfRows(platform::TableView&, int section) {
    const OVRINLivingAnswerModelzqv* q = question(section);
    return q ? int(q->options.size()) : 0;
}

double OVRINLivingAnswerViewControllerzqv::heightForRow(platform::TableView&, const platform::IndexPath& path) {
    const OVRINLivingAnswerModelzqv* q = question(path.section);
    return q && path.row < q->options.size() ? OVRINLivingAnswerCellzqv::rowHeight(q->options.at(path.row)) : kAnswerRowMin;
}

platform::TableViewCell* OVRINLivingAnswerViewControllerzqv::cellForRow(platform::TableView& table,
                                                                        const platform::IndexPath& path) {
    platform::TableViewCell* dequeued = table.dequeueReusableCell(QStringLiteral("OVRINLivingAnswerCellzqv"), path);
    auto* cell = qobject_cast<OVRINLivingAnswerCellzqv*>(dequeued);
    const OVRINLivingAnswerModelzqv* q = question(path.section);
    if (cell && q && path.row < q->options.size())
        cell->handle(*q, q->options.at(path.row), answerType);
    return dequeued;
}

double OVRINLivingAnswerViewControllerzqv::heightForHeader(platform::TableView&, int section) {
    const OVRINLivingAnswerModelzqv* q = question(section);
    if (!q)
        return 0;
    const int h = answerTextHeight(answerQuestionTitle(*q), platform::Fonts::system(live_answer_metrics::kLivingAnswerPageHFont, platform::FontWeight::Semibold),
                                   answerShortSide() - 54) + 1;
    return 27 + h + 16 + std::max(1.0, OVRINThemeManagerzqv::sharedManager().separatorHeight);
}

QWidget* OVRINLivingAnswerViewControllerzqv::viewForHeader(platform::TableView& table, int section) {
    const OVRINLivingAnswerModelzqv* q = question(section);
    return q ? answerSectionHeader(*q, int(heightForHeader(table, section))) : nullptr;
}

double OVRINLivingAnswerViewControllerzqv::heightForFooter(platform::TableView&, int section) {
    const OVRINLivingAnswerModelzqv* q = question(section);
    if (answerType == 2 && q && !q->analyze.isEmpty())
        return answerTextHeight(answerExplanation(*q), platform::Fonts::system(live_answer_metrics::kLivingAnswerPageMeasuredAnswerFont), answerShortSide() - 78) + 1 + 48;
    return 12;
}

QWidget* OVRINLivingAnswerViewControllerzqv::viewForFooter(platform::TableView& table, int section) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const OVRINLivingAnswerModelzqv* q = question(section);
    const int s = answerShortSide();
    const int height = int(heightForFooter(table, section));
    auto* footer = new platform::View;
    footer->setBackgroundColor(theme.lightBackgroundColor);
    footer->resize(s, height);
    auto* container = new platform::View;
    container->setBackgroundColor(theme.backgroundColor);
    container->setGeometry(kAnswerCardSide, 0, s - 2 * kAnswerCardSide, height);
    footer->addSubview(container);
    if (answerType == 2 && q && !q->analyze.isEmpty()) {
        auto* analysis = new platform::Label(answerExplanation(*q));
        analysis->setObjectName(QStringLiteral("analysisLabel"));
        analysis->setFont(platform::Fonts::system(live_answer_metrics::kLivingAnswerPageAnalysisFont));
        analysis->setTextColor(theme.subTitleColor);
        analysis->setNumberOfLines(0);
        analysis->setLineBreakMode(platform::LineBreakMode::WordWrap);
        analysis->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().live.answerAnalysis);
        analysis->setCornerRadius(4);
        analysis->setEdgeInsets(QMarginsF(12, 12, 12, 12));
        analysis->setGeometry(kAnswerInner, 12, container->width() - 2 * kAnswerInner, height - 24);
        container->addSubview(analysis);
    } else {
        container->setCornerRadius(8);
        container->setRoundedCorners(platform::Corner::BottomLeft | platform::Corner::BottomRight);
    }
    return footer;
}

void OVRINLivingAnswerViewControllerzqv::didSelectRow(platform::TableView&, const platform::IndexPath& path) {
    choose(path.section, path.row);
}
