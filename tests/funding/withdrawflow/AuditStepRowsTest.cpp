// The rows of an order's progress list, each drawn from its place in the list: the
// connectors above and below the marker, the dot or the icon, the colours that lead into
// each step and the title's weight, and a row without a line under its title closing up.

#include "config/OVRINThemeManagerzqv.h"
#include "funding/bases/auditresult/OVRINRemitStepTableViewCellzqv.h"
#include "platform/ui/image/ImageView.h"
#include "platform/ui/view/Font.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/View.h"
#include "tests/support/ScreenFixture.h"

#include <memory>

namespace {

class AuditStepRows : public testing_support::ScreenFixture<> {
protected:
    // The row of the step at `index`, laid out at the phone's width.
    OVRINRemitStepTableViewCellzqv* row(int index, const QList<OVRINAuditStepModelzqv>& steps) {
        m_rows.emplace_back(OVRINBaseTableViewCellzqv::make<OVRINRemitStepTableViewCellzqv>());
        OVRINRemitStepTableViewCellzqv* cell = m_rows.back().get();
        cell->ovrin_updateStepModelWithindex(index, steps);
        cell->resize(390, height(*cell));
        cell->layoutIfNeeded();
        settle();
        return cell;
    }
    static QColor background(platform::View* view) { return view->backgroundColor(); }
    // The height the list gives the row at the phone's width.
    static int height(const OVRINRemitStepTableViewCellzqv& cell) {
        return cell.sizeThatFits(QSize(390, QWIDGETSIZE_MAX)).height();
    }

    std::vector<std::unique_ptr<OVRINRemitStepTableViewCellzqv>> m_rows;
};

TEST_F(AuditStepRows, EachRowDrawsItsStepFromItsPlaceAndTheStepAfterIt) {
    const OVRINThemeManagerzqv& theme = OVRINThemeManagerzqv::sharedManager();
    const QFont regular = platform::Fonts::system(16);
    const QFont medium = platform::Fonts::system(16, platform::FontWeight::Medium);
    const QList<OVRINAuditStepModelzqv> steps{
        OVRINAuditStepModelzqv::step(QStringLiteral("Submitted"), QString(), QString(), 1),
        OVRINAuditStepModelzqv::step(QStringLiteral("Reviewing"), QStringLiteral("Usually within 2 hours"),
                                     QStringLiteral("audit_step_progress"), 2),
        OVRINAuditStepModelzqv::step(QStringLiteral("Failed"), QString(), QString(), 3),
        OVRINAuditStepModelzqv::step(QStringLiteral("Result"), QString(), QString(), 0),
    };
    const struct {
        bool top;             // the upper connector shows
        bool bottom;          // the lower connector shows
        bool icon;            // the 24-point icon, not the dot
        QColor dot;           // the dot and the upper connector
        QColor below;         // the lower connector: the colour of the step it leads into
        QColor title;         // the title's colour
        bool medium;          // the title in medium weight
    } rows[] = {
        {false, true, false, theme.themeAuxiliaryColor, theme.themeAuxiliaryColor, theme.subTitleColor, false},
        {true, true, true, theme.themeAuxiliaryColor, QColor(Qt::red), theme.titleColor, true},
        {true, true, false, QColor(Qt::red), theme.lightTitleColor, theme.titleColor, false},
        {true, false, false, theme.lightTitleColor, QColor(), theme.subTitleColor, false},
    };
    for (int i = 0; i < int(std::size(rows)); ++i) {
        const auto& want = rows[i];
        OVRINRemitStepTableViewCellzqv* cell = row(i, steps);
        EXPECT_EQ(!cell->topLineView()->isHidden(), want.top) << i;
        EXPECT_EQ(!cell->bottomLineView()->isHidden(), want.bottom) << i;
        EXPECT_EQ(!cell->circleImageView()->isHidden(), want.icon) << i;
        EXPECT_EQ(cell->circleView()->isHidden(), want.icon) << i;
        if (want.icon) {
            EXPECT_FALSE(cell->circleImageView()->image().isNull()) << i;
            EXPECT_EQ(cell->circleImageView()->width(), 24) << i;
        } else {
            EXPECT_EQ(cell->circleView()->size(), QSize(8, 8)) << i;
        }
        EXPECT_EQ(background(cell->circleView()), want.dot) << i;
        EXPECT_EQ(background(cell->topLineView()), want.dot) << i;
        if (want.below.isValid())
            EXPECT_EQ(background(cell->bottomLineView()), want.below) << i;
        EXPECT_EQ(cell->nameLabel()->text(), steps.at(i).title) << i;
        EXPECT_EQ(cell->nameLabel()->textColor(), want.title) << i;
        EXPECT_EQ(cell->nameLabel()->font(), want.medium ? medium : regular) << i;
        EXPECT_EQ(cell->infoLabel()->text(), steps.at(i).content) << i;
    }
    // A list of one step keeps its lower connector; a reused row takes nothing of the step
    // it showed before.
    OVRINRemitStepTableViewCellzqv* lone = row(0, {steps.at(2)});
    EXPECT_TRUE(lone->topLineView()->isHidden());
    EXPECT_FALSE(lone->bottomLineView()->isHidden());
    lone->ovrin_updateStepModelWithindex(1, steps);
    EXPECT_FALSE(lone->topLineView()->isHidden());
    EXPECT_FALSE(lone->circleImageView()->isHidden());
    EXPECT_EQ(lone->nameLabel()->font(), medium);
    lone->ovrin_updateStepModelWithindex(3, steps);
    EXPECT_TRUE(lone->circleImageView()->isHidden());
    EXPECT_EQ(lone->nameLabel()->font(), regular);
    EXPECT_EQ(lone->infoLabel()->text(), "");

    // A step without a line under its title makes a shorter row than one with it.
    const int withLine = height(*row(1, steps));
    const int without = height(*row(0, steps));
    EXPECT_GT(withLine, without);
}

} // namespace
