/*
 * Builds the share card from a solid-coloured snapshot and checks its layout twice: once as a
 * subview on a screen with a symbol code and an invite link, and once on its own without either.
 * The expected sizes come from one scale, the card's width over the screen's shorter side, plus a
 * footer of fixed height. The first card is also rendered to a picture whose pixels show which
 * part landed where.
 */
#include "surfaces/bases/share/OVRINShareLogoAndQrCodeViewzqv.h"
#include "foundation/util/UIScreen+Adaptive.h"
#include "market/screens/symbol/OVRINQuotationShareViewzqv.h"
#include "platform/ui/testing/ScreenRender.h"
#include "support/TestSupport.h"
#include "ui/KitScreenFixture.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using SymbolShareCard = kittest::KitScreenFixture;

} // namespace

TEST_F(SymbolShareCard, TheShareCardScalesTheSnapshotToACardFiftyPointsNarrower) {
    const double side = qj_shorterSide();
    // On a screen 375 points wide the scale is 325 / 375 = 0.8667. The title row is then 38.1
    // high, the snapshot 520, and the card 558.1 + 66 = 624.1, because the footer's 66 is not
    // scaled.
    const double scale = (side - 50) / side;
    QImage snapshot(int(side), 600, QImage::Format_RGB32);
    snapshot.fill(QColor(0x22, 0xB7, 0x59));
    OVRINTradeSymbolInfoModelzqv info;
    info.symbolCode = "XAUUSD";
    // Placed on a screen, as the snapshot share page shows it.
    OVRINQuotationShareViewzqv* card = OVRINQuotationShareViewzqv::viewWithImage(snapshot, info, "https://invite.example/u/7");
    screen->view()->addSubview(card);
    settle();
    EXPECT_EQ(card->width(), int(side - 50));
    EXPECT_NEAR(card->height(), (44 + 600) * scale + 66, 1.0);
    EXPECT_EQ(card->titleLabel()->text(), "XAUUSD");
    EXPECT_NEAR(card->titleLabel()->height(), 44 * scale, 1.0);
    EXPECT_EQ(card->snapshotView()->width(), card->width());
    EXPECT_NEAR(card->snapshotView()->height(), 600 * scale, 1.0);
    EXPECT_EQ(card->centerContainerView()->size(), card->size());
    EXPECT_EQ(card->logoAndQrCodeView()->geometry(), QRect(0, card->height() - 66, card->width(), 66));
    // QRect::bottom() is y + height - 1, so the 1 added here makes the check mean that snapshot
    // and footer touch without gap or overlap.
    EXPECT_EQ(card->snapshotView()->geometry().bottom() + 1, card->logoAndQrCodeView()->y());
    EXPECT_EQ(card->inviteUrl(), "https://invite.example/u/7");
    // Rendered on its own, as the share page turns it into a picture.
    const QImage picture = card->renderToImage(1.0);
    EXPECT_EQ(picture.pixelColor(card->width() / 2, card->snapshotView()->y() + 20), QColor(0x22, 0xB7, 0x59));
    EXPECT_EQ(picture.pixelColor(card->width() / 2, 2), QColor(Qt::white)) << "the title row";
    EXPECT_TRUE(platform::ScreenRender::savePng(card, testing_support::renderPath("symbol-share-card.png")));

    // No code and no link: the title row keeps its height; a narrow snapshot is stretched.
    std::unique_ptr<OVRINQuotationShareViewzqv> bare(
        OVRINQuotationShareViewzqv::viewWithImage(snapshot.scaled(100, 300), OVRINTradeSymbolInfoModelzqv{}, QString()));
    EXPECT_TRUE(bare->titleLabel()->text().isEmpty());
    EXPECT_NEAR(bare->titleLabel()->height(), 44 * scale, 1.0);
    EXPECT_EQ(bare->snapshotView()->width(), bare->width());
    // The height follows the screen's scale and not the image's width: at 375 points, 344 x 0.8667
    // + 66 = 364.1.
    EXPECT_NEAR(bare->height(), (44 + 300) * scale + 66, 1.0);
}
