/*
 * Checks the functions that create plain labels, and a label with inner margins that can also
 * serve as a coloured buy or sell tag. Colours come from the shared theme manager, which one test
 * switches to the other rise and fall scheme, so the fixture replaces that manager before and
 * after each test. Sizes are compared with a plain label measured on the spot, because the width
 * of a text depends on the font.
 */
#include "config/OVRINBundleExzqv.h"
#include "config/OVRINThemeManagerzqv.h"
#include "platform/ui/view/Font.h"
#include "ui/KitScreenFixture.h"
#include "ui/controls/OVRINLabelzqv.h"
#include "ui/controls/UILabel+Init.h"

#include <gtest/gtest.h>
#include <memory>

using platform::Fonts;

namespace {

class Labels : public kittest::KitScreenFixture {
protected:
    void SetUp() override {
        // The base fixture is set up first and taken down last, with the theme replaced in between
        // on both ways.
        KitScreenFixture::SetUp();
        OVRINThemeManagerzqv::replaceSharedManager();
    }
    void TearDown() override {
        OVRINThemeManagerzqv::replaceSharedManager();
        KitScreenFixture::TearDown();
    }
};

TEST_F(Labels, FactoriesSetWhatTheyNameAndNothingElse) {
    // The three overloads take ever more colours: none, a text colour, then text and fill. These
    // labels join no view, so the test owns and frees them.
    std::unique_ptr<platform::Label> plain(
        ovrin_createLabelWithText(QStringLiteral("Equity"), Fonts::system(13), Qt::AlignRight));
    // The label is not sized to its text here; placing and sizing are left to the caller.
    EXPECT_EQ(plain->frame(), QRect());
    EXPECT_EQ(plain->text(), QStringLiteral("Equity"));
    EXPECT_EQ(plain->font(), Fonts::system(13));
    EXPECT_EQ(plain->textAlignment(), Qt::AlignRight);
    EXPECT_EQ(plain->numberOfLines(), 1);
    // With no fill colour given, the background stays fully transparent.
    EXPECT_EQ(plain->backgroundColor().alpha(), 0);

    std::unique_ptr<platform::Label> coloured(
        ovrin_createLabelWithText(QStringLiteral("1.2345"), Fonts::system(15), Qt::red, Qt::AlignLeft));
    EXPECT_EQ(coloured->textColor(), QColor(Qt::red));

    std::unique_ptr<platform::Label> filled(ovrin_createLabelWithText(QStringLiteral("Tag"), Fonts::system(11),
                                                                      Qt::white, Qt::blue, Qt::AlignCenter));
    EXPECT_EQ(filled->textColor(), QColor(Qt::white));
    EXPECT_EQ(filled->backgroundColor(), QColor(Qt::blue));
}

TEST_F(Labels, InnerMarginsEnterTheSizeAndTheTextPlace) {
    const QFont font = Fonts::system(13);
    // A label without margins gives the bare text size that the margins are added to below.
    platform::Label reference(QStringLiteral("EURUSD"));
    reference.setFont(font);
    const QSize textSize = reference.intrinsicContentSize();

    auto* label = OVRINLabelzqv::labelWithInset(QMarginsF(0, 0, 0, 0), QStringLiteral("EURUSD"), Qt::black, font,
                                                Qt::AlignLeft);
    screen->view()->addSubview(label);
    EXPECT_EQ(label->intrinsicContentSize(), textSize);

    // Margins left 3, top 2, right 3, bottom 2: the fitted size grows by 6 x 4 at once.
    label->setU_edgeInset(QMarginsF(3, 2, 3, 2));
    EXPECT_EQ(label->u_edgeInset(), QMarginsF(3, 2, 3, 2));
    // No sizeToFit() is called: setting the margins resizes the label by itself, 3 + 3 in width
    // and 2 + 2 in height.
    EXPECT_EQ(label->size(), textSize + QSize(6, 4));
    EXPECT_EQ(label->intrinsicContentSize(), textSize + QSize(6, 4));
    EXPECT_NEAR(label->textRect().left(), 3, 0.5);
    EXPECT_NEAR(label->textRect().top(), 2, 0.5);

    // Made with its margins first, a label is sized before its text arrives: callers size it again.
    auto* early = OVRINLabelzqv::labelWithInset(QMarginsF(3, 2, 3, 2), QStringLiteral("A much longer text"),
                                                Qt::black, font, Qt::AlignCenter);
    screen->view()->addSubview(early);
    // The width is still too small for the text until the call below fits it.
    EXPECT_LT(early->width(), early->intrinsicContentSize().width());
    early->sizeToFit();
    EXPECT_EQ(early->size(), early->intrinsicContentSize());
}

TEST_F(Labels, SideTagsFollowTheRiseAndFallScheme) {
    auto& theme = OVRINThemeManagerzqv::sharedManager();
    std::unique_ptr<OVRINLabelzqv> type(OVRINLabelzqv::typeStyle());
    EXPECT_EQ(type->text(), QStringLiteral(""));
    EXPECT_EQ(type->textColor(), theme.increasePriceColor);
    EXPECT_EQ(Fonts::size(type->font()), 11);
    EXPECT_EQ(type->textAlignment(), Qt::AlignHCenter);
    EXPECT_EQ(type->u_edgeInset(), QMarginsF(3, 2, 3, 2));
    EXPECT_EQ(type->borderWidth(), 0.5);
    EXPECT_EQ(type->cornerRadius(), 1);
    EXPECT_TRUE(type->clipsToBounds());
    // Colour and opacity are checked apart: the fill is the rise colour at a tenth of its
    // strength. The tolerance allows for alpha being stored in whole steps.
    EXPECT_EQ(type->backgroundColor().rgb(), theme.increasePriceColor.rgb());
    EXPECT_NEAR(type->backgroundColor().alphaF(), 0.1, 0.005);

    type->sellStyle();
    EXPECT_EQ(type->text(), NSLocalizedString(QStringLiteral("Deal_Sell")));
    EXPECT_EQ(type->textColor(), theme.decreasePriceColor);
    EXPECT_EQ(type->borderColor(), theme.decreasePriceColor);
    // The side style changes text and colours but leaves the tag's border width alone.
    EXPECT_EQ(type->borderWidth(), 0.5);

    // The other scheme swaps the colours: a buy tag made now takes the new rise colour.
    const QColor riseBefore = theme.increasePriceColor;
    // Picks whichever of 0 and 1 is not in use, so the switch is a real change whatever the
    // starting scheme.
    const quint64 other = theme.selectIndex == 0 ? 1 : 0;
    // Changes the object that theme refers to, so theme.increasePriceColor is the new colour from
    // here on. riseBefore is a copy and keeps the old one for comparison.
    theme.ovrin_updateAndSaveRiseFallSelectIndex(other);
    ASSERT_NE(theme.increasePriceColor, riseBefore);
    std::unique_ptr<OVRINLabelzqv> buy(OVRINLabelzqv::typeStyle());
    buy->buyStyle();
    EXPECT_EQ(buy->text(), NSLocalizedString(QStringLiteral("Deal_Buy")));
    // If the lookup merely handed back its key, the check above would pass on both sides; this one
    // demands a real text.
    EXPECT_NE(buy->text(), QStringLiteral("Deal_Buy"));
    EXPECT_EQ(buy->textColor(), theme.increasePriceColor);
    EXPECT_EQ(buy->borderColor(), theme.increasePriceColor);

    // A side style on a label not made as a tag sets no border of its own.
    OVRINLabelzqv loose;
    // The text colour still follows the style here, but the border width stays 0, as only
    // typeStyle() gives the label its border.
    loose.buyStyle();
    EXPECT_EQ(loose.borderWidth(), 0);
    EXPECT_EQ(loose.textColor(), theme.increasePriceColor);
}

} // namespace
