#include "live/playback/OVRINLivingChatroomInputViewzqv.h"

#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "foundation/util/UIColor+ILHexStringColor.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/TextField.h"

namespace {
constexpr int kPlaybackInputButton = 32;
constexpr int kPlaybackInputMargin = 15;
} // namespace

OVRINLivingChatroomInputViewzqv::OVRINLivingChatroomInputViewzqv(QWidget* parent) : platform::View(parent) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const int w = int(qj_shorterSide());
    resize(w, kHeight);
    setBackgroundColor(Qt::white);
    m_likeB = new platform::Button;
    m_likeB->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_like")));
    m_likeB->setGeometry(w - kPlaybackInputMargin - kPlaybackInputButton, kPlaybackInputMargin, kPlaybackInputButton, kPlaybackInputButton);
    m_likeB->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) { like(); });
    addSubview(m_likeB);
    m_likeNumL = new platform::Label(QStringLiteral("0"));
    m_likeNumL->setFont(platform::Fonts::system(12, platform::FontWeight::Semibold));
    m_likeNumL->setTextColor(colorWithHexString(QStringLiteral("0057FF")));
    m_likeNumL->setTextAlignment(Qt::AlignCenter);
    m_likeNumL->setGeometry(m_likeB->x() - 10, kPlaybackInputMargin + 2 - 16, kPlaybackInputButton + 20, 16);
    addSubview(m_likeNumL);
    m_answerB = new platform::Button;
    m_answerB->setImage(platform::Images::named(QStringLiteral("ovrin_image_living_answer")));
    m_answerB->setGeometry(m_likeB->x() - kPlaybackInputMargin - kPlaybackInputButton, kPlaybackInputMargin, kPlaybackInputButton, kPlaybackInputButton);
    m_answerB->addAction(platform::ControlEvent::TouchUpInside, [this](platform::Control*) {
        if (answerBlock)
            answerBlock();
    });
    addSubview(m_answerB);
    auto* box = new platform::View;
    box->setBackgroundColor(colorWithHexString(QStringLiteral("F8F8F8")));
    box->setCornerRadius(16);
    box->setClipsToBounds(true);
    box->setGeometry(kPlaybackInputMargin, kPlaybackInputMargin, m_answerB->x() - kPlaybackInputMargin - kPlaybackInputMargin, kPlaybackInputButton);
    addSubview(box);
    m_input = new platform::TextField;
    m_input->setFont(platform::Fonts::system(13, platform::FontWeight::Medium));
    m_input->setAttributedPlaceholder(platform::AttributedString(
        NSLocalizedString(QStringLiteral("Living_Say_Something")),
        platform::TextAttributes().withFont(platform::Fonts::system(13, platform::FontWeight::Medium)).withColor(theme.subTitleColor)));
    m_input->setGeometry(15, 0, box->width() - 15 - 15, kPlaybackInputButton);
    m_input->addAction(platform::ControlEvent::EditingDidEndOnExit, [this](platform::Control*) { send(); });
    box->addSubview(m_input);
}

void OVRINLivingChatroomInputViewzqv::send() {
    if (messageBlock)
        messageBlock(m_input->text());
}

void OVRINLivingChatroomInputViewzqv::like() {
    if (m_repeatableSupportCount >= 0)
        setRepeatableSupportCount(m_repeatableSupportCount + 1);
    if (likeBlock)
        likeBlock();
}

void OVRINLivingChatroomInputViewzqv::setRepeatableSupportCount(qint64 count) {
    m_repeatableSupportCount = count;
    m_likeNumL->setText(QString::number(std::max<qint64>(0, count)));
}
