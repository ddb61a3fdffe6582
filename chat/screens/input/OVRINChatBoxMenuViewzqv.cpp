/*
 * Keeps a scrolling row of tabs beside a fixed Send key, with one tab selected. Construction makes
 * the emoji and custom tabs but selects neither; the first selection happens when the owner sets
 * its handler, through the same method a touch uses. After that a touch moves the selected state
 * to the pressed tab and passes its tag on.
 */
#include "chat/screens/input/OVRINChatBoxMenuViewzqv.h"

#include "chat/core/emoji/NSString+emotion.h"
#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/screens/input/ChatInputMetrics.h"
#include "chat/screens/input/OVRINChatEmotionButtonzqv.h"
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Font.h"

using namespace chat_input_metrics;

OVRINChatBoxMenuViewzqv::OVRINChatBoxMenuViewzqv() {
    m_scrollView = new platform::ScrollView;
    m_scrollView->setBackgroundColor(Qt::white);
    m_scrollView->setShowsHorizontalScrollIndicator(false);
    m_scrollView->setShowsVerticalScrollIndicator(false);
    addSubview(m_scrollView);
    // "发送" in Chinese; the Send key speaks the app's language.
    m_sendBtn = new platform::Button(NSLocalizedString(QStringLiteral("Btn_Send")));
    m_sendBtn->setFont(platform::Fonts::system(chat_input_metrics::kChatBoxMenuViewSendBtnFont));
    m_sendBtn->setTitleColor(Qt::white);
    m_sendBtn->setBackgroundColor(OVRINThemeManagerzqv::sharedManager().chat.emojiSend, platform::ControlState::Normal);
    // m_send is read at the tap, so it may be set after construction; until then the key does
    // nothing.
    m_sendBtn->addAction(platform::ControlEvent::TouchUpInside, [this] {
        if (m_send)
            m_send();
    });
    addSubview(m_sendBtn);
    setupBtn(emoji(QStringLiteral("0x1f603")), kEmojiTag);
    setupBtn(QStringLiteral("Custom"), kCustomTag);
}

void OVRINChatBoxMenuViewzqv::setupBtn(const QString& title, int tag) {
    auto* button = new OVRINChatEmotionMenuButtonzqv;
    button->setTag(tag);
    // The title is compared as a plain key and is not shown. Without custom expressions the tab
    // exists but has no picture.
    if (title == QLatin1String("Custom")) {
        const QList<OVRINEmotionzqv>& custom = OVRINFaceManagerzqv::customEmotion();
        if (!custom.isEmpty())
            button->setImage(platform::Images::named(custom.first().face_name));
    } else {
        button->setTitle(title);
        button->setFont(platform::Fonts::system(kEmojiTabFont));
    }
    button->setStateBackgrounds(platform::Images::solid(Qt::white),
                                platform::Images::solid(OVRINThemeManagerzqv::sharedManager().chat.emojiMenu));
    button->addAction(platform::ControlEvent::TouchDown, [this, button] { btnClicked(button); });
    m_scrollView->contentView()->addSubview(button);
    m_tabs.append(button);
}

void OVRINChatBoxMenuViewzqv::setDidSelect(std::function<void(int)> didSelect) {
    // Stored before the loop because btnClicked calls it: the owner receives tag 100 before this
    // method returns, so what the handler uses must be ready by then.
    m_didSelect = std::move(didSelect);
    for (OVRINChatEmotionMenuButtonzqv* tab : m_tabs)
        if (tab->tag() == kEmojiTag)
            btnClicked(tab);
}

void OVRINChatBoxMenuViewzqv::btnClicked(OVRINChatEmotionMenuButtonzqv* button) {
    // Clearing comes before setting, so a second press on the selected tab leaves it selected. Its
    // tag is reported again all the same.
    if (m_selectedBtn)
        m_selectedBtn->setSelected(false);
    button->setSelected(true);
    m_selectedBtn = button;
    if (m_didSelect)
        m_didSelect(button->tag());
}

void OVRINChatBoxMenuViewzqv::layoutSubviews() {
    platform::View::layoutSubviews();
    const int send = int(kSendWidth);
    // The tabs get what Send's 60 points leave, 315 of a bar 375 wide; a bar narrower than the key
    // gives 0 and not a negative width.
    m_scrollView->setGeometry(0, 0, std::max(0, width() - send), height());
    m_sendBtn->setGeometry(width() - send, 0, send, height());
    for (int i = 0; i < m_tabs.size(); ++i)
        m_tabs[i]->setGeometry(i * int(kMenuTabWidth), 0, int(kMenuTabWidth), height());
    m_scrollView->setContentSize(QSizeF(m_tabs.size() * kMenuTabWidth, height()));
}
