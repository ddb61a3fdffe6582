// A voice message's row under a finger: the tap shows at once, the pause sign stops the
// voice, and a voice that cannot be fetched says so and goes back to rest.

#include "chat/screens/cells/OVRINICChatMessageVoiceCellzqv.h"
#include "chat/core/media/OVRINRecordManagerzqv.h"
#include "chat/core/media/OVRINVoiceConverterzqv.h"
#include "platform/media/WavFile.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/image/Images.h"
#include "platform/ui/testing/ScreenDriver.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Button.h"
#include "tests/chat/ChatScreenSupport.h"
#include "tests/chat/media/ToneSource.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using testing_support::spinUntil;

namespace {

class ChatVoiceRow : public chattest::ChatScreenSuite {
protected:
    void TearDown() override {
        OVRINRecordManagerzqv::shareManager().ovrin_stopPlayRecorder();
        chattest::ChatScreenSuite::TearDown();
    }
    // The row of a voice note the user sent, once the server has it.
    OVRINICChatMessageVoiceCellzqv* sentVoice(OVRINChatViewControllerzqv& screen, const QString& name) {
        const QString wav = OVRINRecordManagerzqv::recorderPathWithFileName(name);
        EXPECT_TRUE(platform::WavFile::write(wav, platform::PcmFormat{}, chattest::toneSamples(8000, 3)));
        const QString amr = QFileInfo(wav).path() + u'/' + name + QStringLiteral(".amr");
        EXPECT_TRUE(OVRINVoiceConverterzqv::ConvertWavToAmr(wav, amr));
        screen.ovrin_sendAuidoMessage(amr);
        // The row of the voice the server has, as the list shows it (a day's row may come
        // before it meanwhile).
        const auto voiceRow = [&screen] {
            for (int i = 0; i < screen.dataSource().size(); ++i)
                if (screen.dataSource()[i].fileType == TypeVoice && !screen.dataSource()[i].id.isEmpty())
                    return i;
            return -1;
        };
        OVRINICChatMessageVoiceCellzqv* cell = nullptr;
        EXPECT_TRUE(spinUntil([&] {
            const int row = voiceRow();
            return row >= 0 && (cell = cellOfRow<OVRINICChatMessageVoiceCellzqv>(screen, row));
        }, 15000));
        return cell;
    }
    static bool showsPauseSign(OVRINICChatMessageVoiceCellzqv* cell) {
        return cell->statusImageView()->image().cacheKey()
               == platform::Images::named(QStringLiteral("ovrin_image_chat_subspend_white")).cacheKey();
    }
};

} // namespace

TEST_F(ChatVoiceRow, TheTapShowsAtOnceAndThePauseSignStopsTheVoice) {
    signInChatUser();
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINICChatMessageVoiceCellzqv* cell = sentVoice(*screen, QStringLiteral("1700000300"));
    ASSERT_TRUE(cell);
    ASSERT_FALSE(showsPauseSign(cell));
    // The file is slow to come: the row shows the tap meanwhile.
    sandbox().addHttpFault({{"action", "delay"}, {"delayMs", 800}, {"path", "/uploads/*"}});
    platform::ScreenDriver driver(window.get());
    driver.tap(cell->voiceButton());
    EXPECT_TRUE(showsPauseSign(cell)) << "the tap shows at once";
    OVRINRecordManagerzqv& manager = OVRINRecordManagerzqv::shareManager();
    ASSERT_TRUE(spinUntil([&] { return manager.player() && manager.player()->isPlaying(); }, 10000));
    EXPECT_TRUE(showsPauseSign(cell));
    sandbox().clearHttpFaults();
    render("chat_voice_playing.png");
    // The pause sign, tapped, stops the voice.
    driver.tap(cell->voiceButton());
    EXPECT_FALSE(showsPauseSign(cell));
    EXPECT_FALSE(cell->showsPlaying());
    EXPECT_TRUE(manager.player() == nullptr || !manager.player()->isPlaying());
}

TEST_F(ChatVoiceRow, AVoiceThatCannotBeFetchedSaysSo) {
    signInChatUser();
    auto screen = openChat(privateChatWith(newPeer()));
    OVRINICChatMessageVoiceCellzqv* cell = sentVoice(*screen, QStringLiteral("1700000400"));
    ASSERT_TRUE(cell);
    sandbox().addHttpFault({{"action", "status"}, {"status", 500}, {"path", "/uploads/*"}});
    platform::ScreenDriver driver(window.get());
    driver.tap(cell->voiceButton());
    ASSERT_TRUE(spinUntil([this] {
        return platform::WidgetFinder(window.get()).visibleTexts().contains(QStringLiteral("The voice message could not be played"));
    }, 10000));
    EXPECT_FALSE(showsPauseSign(cell)) << "back at rest";
    EXPECT_FALSE(cell->showsPlaying());
    sandbox().clearHttpFaults();
}
