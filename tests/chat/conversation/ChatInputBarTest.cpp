/*
 * Drives the chat input bar, its emoji panel and its voice recording overlay, partly as bare
 * widgets and partly inside an opened conversation. The bare tests call the widgets' methods
 * directly and, where something is sent or recorded, read the outcome from a BarListener set as
 * the bar's delegate. The conversation tests sign in, let a peer write first so that a chat
 * exists, open that chat and tap its buttons through a ScreenDriver. The audio input factory is
 * static and outlives a test, so a test that replaces it holds a local guard whose destructor sets
 * an empty one again.
 */
#include "chat/core/emoji/OVRINFaceManagerzqv.h"
#include "chat/screens/input/OVRINChatBoxFaceViewzqv.h"
#include "chat/screens/input/OVRINChatBoxMenuViewzqv.h"
#include "chat/screens/input/OVRINChatBoxViewControllerzqv.h"
#include "chat/screens/input/OVRINChatBoxzqv.h"
#include "chat/screens/input/OVRINChatEmotionButtonzqv.h"
#include "chat/screens/input/OVRINChatEmotionListViewzqv.h"
#include "chat/screens/input/OVRINChatEmotionPageViewzqv.h"
#include "chat/screens/input/OVRINChatRecordingViewzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "platform/media/AudioRecorder.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/ProgressHUD.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/view/Button.h"
#include "platform/ui/view/Label.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

// Collects what an input bar sends.
class BarListener : public QObject, public QZRChatBoxDelegate {
public:
    // The prefix records which delegate method was called, so one list proves both the mode and
    // the order of the sends.
    QStringList sent;
    // Kept apart so that a test can show that a cancel was not also reported as a stop.
    int starts = 0, stops = 0, cancels = 0;
    void chatBox_sendTextMessage(OVRINChatBoxzqv&, const QString& text) override { sent.append("text:" + text); }
    void chatBox_editThenResendTextMessage(OVRINChatBoxzqv&, const QString& text) override { sent.append("edit:" + text); }
    void chatBox_quoteThenSendTextMessage(OVRINChatBoxzqv&, const QString& text) override { sent.append("quote:" + text); }
    void ovrin_chatBoxDidStartRecordingVoice(OVRINChatBoxzqv&) override { ++starts; }
    void ovrin_chatBoxDidStopRecordingVoice(OVRINChatBoxzqv&) override { ++stops; }
    void ovrin_chatBoxDidCancelRecordingVoice(OVRINChatBoxzqv&) override { ++cancels; }
};

// The ids and names repeat after 27 entries: emotion 27 is "[emo&0;]" again, and a list of 47 ends
// with "[emo&19;]". The paging tests depend on the count alone, so the duplicates do no harm
// there.
QList<OVRINEmotionzqv> emotions(int count) {
    QList<OVRINEmotionzqv> out;
    for (int i = 0; i < count; ++i) {
        OVRINEmotionzqv emotion;
        emotion.face_id = QStringLiteral("[emo&%1;]").arg(i % 27);
        emotion.face_name = QStringLiteral("ovrin_image_expression_custom_%1").arg(i % 27);
        out.append(emotion);
    }
    return out;
}

class ChatInputBar : public chattest::ChatScreenSuite {};

} // namespace

// A page has 21 cells, 20 for emotions and one for the delete key, which follows the last emotion
// directly instead of keeping a fixed corner.
TEST(ChatEmojiPages, TwentyEmotionsFillAPageAndTheDeleteKeyTakesTheNextCell) {
    struct Case {
        int count;
        int pages;
        int lastPageEmotions;
    };
    // 21 emotions split into 20 and 1, which puts the delete key of the second page in cell 1; 47
    // split into 20, 20 and 7. No emotions give no page at all, not an empty one.
    for (const Case& c : QList<Case>{{20, 1, 20}, {21, 2, 1}, {0, 0, 0}, {47, 3, 7}}) {
        OVRINChatEmotionListViewzqv list(std::make_shared<ChatEmotionActions>());
        list.resize(390, 179);
        list.setEmotions(emotions(c.count));
        // The list is never shown here, so its layout is requested by hand before pages and frames
        // are read.
        list.layoutIfNeeded();
        ASSERT_EQ(list.pages().size(), c.pages) << c.count;
        // Without pages there is no last one to look at, and last() must not be called on an empty
        // list.
        if (c.pages == 0)
            continue;
        OVRINChatEmotionPageViewzqv* last = list.pages().last();
        last->layoutIfNeeded();
        EXPECT_EQ(last->emotionButtons().size(), c.lastPageEmotions);
        // Cells count from zero, so the index equal to the number of emotions is the first free
        // cell.
        EXPECT_EQ(last->deleteBtn()->geometry(), last->cellFrame(c.lastPageEmotions)) << c.count;
    }
    // On a full page the delete key is the bottom-right cell.
    OVRINChatEmotionPageViewzqv page(std::make_shared<ChatEmotionActions>());
    page.resize(390, 150);
    page.setEmotions(emotions(20));
    page.layoutIfNeeded();
    EXPECT_EQ(page.deleteBtn()->geometry().right(), page.cellFrame(20).right());
    // Cells 14 and 20 share a top edge, so the seven cells 14 to 20 form the last row: six
    // emotions and the delete key.
    EXPECT_EQ(page.cellFrame(20).top(), page.cellFrame(14).top());
    // The page changes at half a page width. With 390 that is 195, so 194 still belongs to page 0
    // and 196 to page 1.
    EXPECT_EQ(OVRINChatEmotionListViewzqv::pageForOffset(194, 390), 0);
    EXPECT_EQ(OVRINChatEmotionListViewzqv::pageForOffset(196, 390), 1);
}

// The send sequence by mode; the text goes out as typed; the Send key inserts no line
// break; a paste past 5000 UTF-16 units is cut.
TEST_F(ChatInputBar, SendsByModeAndKeepsTheTextAsTyped) {
    OVRINChatBoxzqv box;
    BarListener listener;
    box.setDelegate(&listener);
    box.resize(390, 62);
    // Two spaces count as text: they are sent untrimmed, unlike the truly empty field further
    // down.
    box.textView()->setText("  ");
    box.sendMessage();
    box.startQuote();
    box.textView()->setText("q");
    box.sendMessage();
    EXPECT_FALSE(box.quoteFlag());
    // An edit started during a quote wins: the text goes out once, as an edit, and both flags are
    // off afterwards.
    box.startQuote();
    box.ovrin_startEditWithContent("e");
    // Equal cache keys mean shared image data, not merely equal pixels, so this check needs
    // Images::named to return the same cached picture on repeated lookups of a name.
    EXPECT_EQ(box.moreButton()->currentImage().cacheKey(), platform::Images::named("ovrin_image_chat_send").cacheKey());
    box.sendMessage();
    EXPECT_EQ(listener.sent, QStringList({"text:  ", "quote:q", "edit:e"}));
    EXPECT_FALSE(box.isEditing());
    EXPECT_FALSE(box.quoteFlag());
    EXPECT_EQ(box.moreButton()->currentImage().cacheKey(), platform::Images::named("ovrin_image_chat_image").cacheKey());

    // The edit just sent has emptied the field, so this call has nothing to send.
    box.sendMessage();
    EXPECT_EQ(listener.sent.size(), 3) << "an empty text sends nothing";
    box.textView()->becomeFirstResponder();
    // One unit more than the limit: the insertion is shortened to 5000 units, not refused as a
    // whole.
    box.textView()->insertText(QString(5001, u'x'));
    EXPECT_EQ(box.textView()->text().size(), 5000);

    // In Video status neither a quote nor an edit can start, so both flags stay off.
    box.setStatus(OVRINChatBoxStatus::Video);
    box.startQuote();
    box.ovrin_startEditWithContent("ignored");
    EXPECT_FALSE(box.quoteFlag());
    EXPECT_FALSE(box.isEditing());
}

// The emoji panel of a conversation types into that conversation's bar only.
TEST_F(ChatInputBar, TheEmojiPanelActsOnItsOwnConversationOnly) {
    OVRINChatBoxViewControllerzqv first, second;
    first.loadViewIfNeeded();
    second.loadViewIfNeeded();
    OVRINChatBoxFaceViewzqv* panel = first.chatBoxFaceView();
    // The second panel is requested after the first, so any shared target that the latest panel
    // took over would show up as text in the second bar.
    second.chatBoxFaceView();
    OVRINChatEmotionListViewzqv* list = panel->showingListView();
    ASSERT_NE(list, nullptr);
    ASSERT_FALSE(list->pages().isEmpty());
    // The action is sent to the button itself, so no window or tap position is needed.
    list->pages().first()->emotionButtons().first()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_FALSE(first.chatBox()->textView()->text().isEmpty());
    EXPECT_TRUE(second.chatBox()->textView()->text().isEmpty());

    BarListener listener;
    first.chatBox()->setDelegate(&listener);
    panel->menuView()->sendBtn()->sendActions(platform::ControlEvent::TouchUpInside);
    EXPECT_EQ(listener.sent.size(), 1);
    EXPECT_TRUE(first.chatBox()->textView()->text().isEmpty());

    // The custom tab shows the custom expressions as pictures; the delete key deletes back.
    panel->menuView()->btnClicked(panel->menuView()->tabs().at(1));
    ASSERT_EQ(panel->showingListView(), panel->custumListView());
    OVRINChatEmotionPageViewzqv* custom = panel->custumListView()->pages().first();
    custom->emotionButtons().first()->sendActions(platform::ControlEvent::TouchUpInside);
    // A custom expression enters the text as its id, even though the panel shows it as a picture.
    EXPECT_EQ(first.chatBox()->textView()->text(), "[emo&0;]");
    custom->deleteBtn()->sendActions(platform::ControlEvent::TouchUpInside);
    // The delete key takes one character, the closing bracket, and not the whole code.
    EXPECT_EQ(first.chatBox()->textView()->text(), "[emo&0;");
}

// The emoji button opens the panel and reports its height; the voice button covers the row
// with the recording overlay.
TEST_F(ChatInputBar, PanelAndRecordingOverlayOpenInTheConversation) {
    signInChatUser();
    const chattest::ChatPeer peer = newPeer();
    const qint64 chatId = qint64(peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "hi"}}).value("chatId").toDouble());
    auto screen = openChat(serverChat(chatId));
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "hi"); }, 10000));
    OVRINChatBoxzqv* box = screen->chatBoxVC()->chatBox();
    // The baseline for two checks: how much the table gives up to the panel, and that closing the
    // input gives all of it back.
    const int tableBefore = screen->tableView()->height();
    platform::ScreenDriver driver(window.get());
    driver.tap(box->faceButton());
    settle();
    EXPECT_EQ(box->status(), OVRINChatBoxStatus::Face);
    OVRINChatBoxFaceViewzqv* panel = screen->chatBoxVC()->chatBoxFaceView();
    EXPECT_TRUE(panel->isVisibleTo(screen->view()));
    // The bar already took up boxHeight before the tap, so the table loses only the difference
    // between the opened bar with its panel and the closed bar.
    EXPECT_EQ(tableBefore - screen->tableView()->height(),
              int(OVRINChatBoxzqv::boxPopupHeight() + OVRINChatBoxViewControllerzqv::panelHeight() - OVRINChatBoxzqv::boxHeight()));
    EXPECT_EQ(panel->menuView()->selectedBtn()->tag(), OVRINChatBoxMenuViewzqv::kEmojiTag);
    // The Send key speaks the app's language; the faces are drawn dark on the light panel.
    EXPECT_EQ(panel->menuView()->sendBtn()->currentTitle(), "Send");
    ASSERT_NE(panel->showingListView(), nullptr);
    ASSERT_FALSE(panel->showingListView()->pages().isEmpty());
    for (OVRINChatEmotionButtonzqv* face : panel->showingListView()->pages().first()->emotionButtons()) {
        // A face with no colour set for the normal state fails here, before the optional is read.
        // Lightness runs from 0 to 255, so below 128 is the darker half.
        const std::optional<QColor> colour = face->titleColor(platform::ControlState::Normal);
        ASSERT_TRUE(colour.has_value());
        EXPECT_LT(colour->lightness(), 128) << "a face is visible on the light panel";
    }
    render("chat_emoji_panel.png");

    screen->chatBoxVC()->closeInput();
    EXPECT_EQ(box->status(), OVRINChatBoxStatus::Normal);
    EXPECT_EQ(screen->tableView()->height(), tableBefore);

    // A microphone of the test's own: a tone.
    platform::AudioRecorder::setInputFactory(
        [](const platform::PcmFormat& format) { return std::make_unique<chattest::ToneSource>(format); });
    // The destructor also runs when an ASSERT leaves the test early. It cancels the recording
    // first and only then removes the tone factory.
    struct NoTone {
        ~NoTone() {
            OVRINRecordManagerzqv::shareManager().ovrin_cancelCurrentRecording();
            platform::AudioRecorder::setInputFactory({});
        }
    } noTone;
    driver.tap(box->voiceButton());
    settle();
    OVRINChatRecordingViewzqv* overlay = box->recordingView();
    EXPECT_TRUE(overlay->isVisibleTo(box));
    EXPECT_EQ(overlay->timeLabel()->text(), "00:00");
    // Each tick counts one second, so five calls bring the counter to 00:05 without waiting.
    for (int i = 0; i < 5; ++i)
        overlay->tick();
    EXPECT_EQ(overlay->timeLabel()->text(), "00:05");
    render("chat_voice_overlay.png");
    driver.tap(overlay->deleteButton());
    EXPECT_FALSE(overlay->isVisibleTo(box));
    EXPECT_FALSE(overlay->isTicking());
}

// Without a microphone that takes the recording, the overlay closes at once with no counter
// running, the user is told, and nothing is uploaded or sent.
TEST_F(ChatInputBar, WithoutAMicrophoneTheUserIsToldAndNothingIsSent) {
    signInChatUser();
    const chattest::ChatPeer peer = newPeer();
    const qint64 chatId = qint64(peerSends(peer, {{"toImUserId", ownImUserId()}, {"content", "hi"}}).value("chatId").toDouble());
    auto screen = openChat(serverChat(chatId));
    ASSERT_TRUE(spinUntil([&] { return shows(*screen, "hi"); }, 10000));
    // An input that gives no sound at all, as on a machine without a microphone.
    platform::AudioRecorder::setInputFactory([](const platform::PcmFormat&) { return std::unique_ptr<QIODevice>(); });
    // Puts the empty factory back on every way out of the test, including a failed ASSERT.
    struct Restore {
        ~Restore() { platform::AudioRecorder::setInputFactory({}); }
    } restore;
    const qsizetype rowsBefore = screen->dataSource().size();
    // Earlier requests are dropped, so the path checks at the end see only what the voice button
    // and the send action caused.
    sandbox().control("DELETE", "api/requests");
    OVRINChatBoxzqv* box = screen->chatBoxVC()->chatBox();
    platform::ScreenDriver driver(window.get());
    driver.tap(box->voiceButton());
    settle();
    OVRINChatRecordingViewzqv* overlay = box->recordingView();
    EXPECT_FALSE(overlay->isVisibleTo(box)) << "no red dot and no timer for a recording that never started";
    EXPECT_FALSE(overlay->isTicking());
    QString told;
    // Several HUDs may exist in the window. Only one that is shown, has a text and has a label
    // with a visible region counts as having told the user something.
    for (platform::ProgressHUD* hud : window->findChildren<platform::ProgressHUD*>())
        if (platform::WidgetFinder::isShown(hud) && hud->label() && !hud->label()->text().isEmpty() &&
            !hud->label()->visibleRegion().isEmpty())
            told = hud->label()->text();
    EXPECT_EQ(told, "The recorder could not be started");
    render("chat_voice_no_microphone.png");
    // Called directly although the overlay is already closed: even then a send must add no row and
    // make no request.
    overlay->ovrin_sendAction();
    settle();
    EXPECT_EQ(screen->dataSource().size(), rowsBefore);
    EXPECT_FALSE(requestPaths().contains("/chat/sendMsg"));
    EXPECT_FALSE(requestPaths().contains("/common/upload"));
}

// The overlay stops by itself once, 60 seconds after the start, showing 00:59 last; delete
// cancels and never stops.
TEST_F(ChatInputBar, TheRecordingOverlayStopsAtSixtySecondsOnce) {
    OVRINChatBoxzqv box;
    BarListener listener;
    box.setDelegate(&listener);
    OVRINChatRecordingViewzqv* overlay = box.recordingView();
    overlay->start();
    EXPECT_EQ(listener.starts, 1);
    // 59 ticks reach 00:59 with no stop reported. The 60th reports the stop and leaves the label
    // as it is, so 01:00 never appears.
    for (int second = 1; second < 60; ++second)
        overlay->tick();
    EXPECT_EQ(overlay->timeLabel()->text(), "00:59");
    EXPECT_EQ(listener.stops, 0);
    overlay->tick();
    EXPECT_EQ(listener.stops, 1);
    EXPECT_EQ(overlay->timeLabel()->text(), "00:59");
    EXPECT_FALSE(overlay->isTicking());
    // A new start resets the counter, so the same overlay serves one recording after another.
    overlay->start();
    EXPECT_EQ(overlay->timeLabel()->text(), "00:00");
    overlay->ovrin_deleteAction();
    EXPECT_EQ(listener.cancels, 1);
    // The one stop is still that of the timed recording before; the cancel added none.
    EXPECT_EQ(listener.stops, 1);
}
