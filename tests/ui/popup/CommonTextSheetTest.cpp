// The explanation text sheet: its button, its short and scrolling forms, and closing.

#include "PopupFixture.h"

#include "config/OVRINBundleExzqv.h"
#include "platform/core/DeviceProfile.h"
#include "ui/popup/OVRINCommonTextSheetViewzqv.h"

#include <gtest/gtest.h>

namespace {

class CommonTextSheet : public kittest::PopupFixture {
protected:
    static double longerSide() {
        const QSizeF s = platform::DeviceProfile::current().screenSize;
        return std::max(s.width(), s.height());
    }
};

} // namespace

TEST_F(CommonTextSheet, DefaultButtonSaysIKnowAndOnlyCloses) {
    OVRINCommonTextSheetViewzqv* sheet = shown(OVRINCommonTextSheetViewzqv::viewWithTitle("Margin", "What margin is."));
    EXPECT_EQ(sheet->button()->currentTitle(), NSLocalizedString("Btn_IKnow"));
    EXPECT_FALSE(sheet->button()->currentTitle().isEmpty());
    EXPECT_EQ(sheet->tableView(), nullptr);
    const QSizeF screenSize = platform::DeviceProfile::current().screenSize;
    EXPECT_EQ(sheet->width(), int(std::min(screenSize.width(), screenSize.height())));
    driver->tap(sheet->button());
    settle();
    EXPECT_TRUE(closed());

    std::unique_ptr<OVRINCommonTextSheetViewzqv> empty(
        OVRINCommonTextSheetViewzqv::viewWithTitle("T", "", QString(), nullptr));
    EXPECT_TRUE(empty->buttonTitle().isEmpty());
}

TEST_F(CommonTextSheet, ButtonRunsTheCallbackAfterTheSheetHasGoneAndTheBackdropDoesNot) {
    int runs = 0;
    bool goneFirst = false;
    OVRINCommonTextSheetViewzqv* sheet = shown(OVRINCommonTextSheetViewzqv::viewWithTitle("T", "Text", QString("Deposit"), [&] {
        ++runs;
        goneFirst = OVRINBaseAlertGroupzqv::shared().tasks().isEmpty();
    }));
    driver->tap(sheet->button());
    settle();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(goneFirst);

    shown(OVRINCommonTextSheetViewzqv::viewWithTitle("T", "Text", QString("Deposit"), [&] { ++runs; }));
    driver->tap(QPointF(10, 40));
    settle();
    EXPECT_TRUE(closed());
    EXPECT_EQ(runs, 1);
}

TEST_F(CommonTextSheet, ALongTextScrollsInAnAreaHalfTheScreenHigh) {
    QStringList lines;
    for (int i = 0; i < 120; ++i)
        lines << QStringLiteral("Rule line %1").arg(i);
    OVRINCommonTextSheetViewzqv* sheet = shown(OVRINCommonTextSheetViewzqv::viewWithTitle("Rules", lines.join('\n')));
    ASSERT_NE(sheet->tableView(), nullptr);
    EXPECT_EQ(sheet->tableView()->height(), int(longerSide() * 0.5));
    EXPECT_GT(sheet->contentLabel()->height(), sheet->tableView()->height());
    // The header holding the text is as tall as the text, so none of it is cut away.
    EXPECT_EQ(sheet->tableView()->tableHeaderView()->height(), sheet->contentLabel()->height());
    const QRect button = sheet->button()->geometry();
    EXPECT_EQ(button.top(), sheet->tableView()->geometry().bottom() + 1 + 30);
    EXPECT_EQ(sheet->height() - (button.bottom() + 1),
              int(20 + platform::DeviceProfile::current().safeArea.bottom()));
    EXPECT_LE(sheet->height(), int(longerSide()));
}
