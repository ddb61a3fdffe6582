// Every language of the list as a new user meets it: registered with a live account waiting
// for its identity check, the user picks each language in the settings, and every tab (Home
// and Me also below their first screen), the settings, the language list, the bonus centre
// and an event of the calendar are read. No screen may show a text of another language than
// the chosen one (beyond names and symbols; the calendar texts of the back end
// included), a date or time written in English, a text cut at its start or cut off at a
// clipped edge, or a task's name over its picture. The table of what was read goes to
// OVRIN_RENDER_DIR as languages-table.txt.

#include "config/OVRINGeneralConfigSettingzqv.h"
#include "config/OVRINLocalizedzqv.h"
#include "discover/screens/calendar/OVRINFinancialCalendarListCellzqv.h"
#include "rewards/screens/bonuscentre/OVRINUserBonusCardViewzqv.h"
#include "rewards/screens/bonuscentre/RewardsMetrics.h"
#include "platform/ui/controller/Window.h"
#include "platform/ui/list/ScrollView.h"
#include "platform/ui/testing/WidgetFinder.h"
#include "platform/ui/view/Label.h"
#include "platform/ui/view/MarqueeLabel.h"
#include "tests/shell/roads/RoadApp.h"
#include "tests/shell/roads/RoadLanguage.h"
#include "tests/shell/roads/RoadSteps.h"
#include "tests/shell/roads/RoadStory.h"
#include "tests/support/TestSupport.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

using roads::RoadApp;
using roads::RoadLanguage;
using roads::RoadSandbox;

namespace {

// The English month abbreviations and day suffixes a date in the language never holds.
class ForeignDates {
public:
    explicit ForeignDates(const QLocale& locale) {
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        QStringList months;
        for (int m = 1; m <= 12; ++m) {
            const QString name = english.monthName(m, QLocale::ShortFormat);
            bool own = false;
            for (int n = 1; n <= 12 && !own; ++n)
                own = locale.monthName(n, QLocale::ShortFormat).startsWith(name)
                      || locale.monthName(n, QLocale::LongFormat).startsWith(name);
            if (!own)
                months << name;
        }
        QStringList parts{QStringLiteral("\\b\\d{1,2}(st|nd|rd|th)\\b")};
        if (!months.isEmpty())
            parts << QStringLiteral("\\b\\d{1,2}(st|nd|rd|th)? (%1)\\b").arg(months.join(u'|'))
                  << QStringLiteral("\\b(%1) \\d{4}\\b").arg(months.join(u'|'));
        if (!locale.timeFormat(QLocale::ShortFormat).contains(u'a', Qt::CaseInsensitive))
            parts << QStringLiteral("\\b\\d{1,2}:\\d{2} (AM|PM)\\b");
        m_pattern = QRegularExpression(parts.join(u'|'));
    }
    bool in(const QString& text) const { return m_pattern.match(text).hasMatch(); }

private:
    QRegularExpression m_pattern;
};

// Where a label's first line is drawn, in window coordinates.
QRectF drawnLine(const platform::Label* label, const platform::Window* window) {
    const QRectF area = label->textRect();
    const double natural = label->intrinsicContentSize().width() - label->edgeInsets().left() - label->edgeInsets().right();
    const double width = label->isTruncated() ? area.width() : natural * label->currentFontScale();
    double x = area.left();
    if (label->textAlignment() & Qt::AlignRight)
        x += std::max(0.0, area.width() - width);
    else if (label->textAlignment() & Qt::AlignHCenter)
        x += std::max(0.0, (area.width() - width) / 2);
    const QPointF at = label->mapTo(window, QPoint(0, 0));
    return QRectF(at.x() + x, at.y() + area.top(), width, area.height());
}

// The one-line labels on the screen whose text is cut: at its start or its end by a view
// around it that clips (scrolling lists aside, which cut what scrolls past their edge), or
// by the label itself where it clips rather than fits or truncates its text.
QStringList cutTexts(const platform::Window* window) {
    QStringList cut;
    const QRectF screen(window->rect());
    for (platform::Label* label : window->findChildren<platform::Label*>()) {
        if (label->text().trimmed().isEmpty() || label->numberOfLines() != 1 || qobject_cast<platform::MarqueeLabel*>(label)
            || !platform::WidgetFinder::isShown(label) || label->width() < 4)
            continue;
        const QRectF line = drawnLine(label, window);
        if (!screen.contains(QRectF(label->mapTo(window, QPoint(0, 0)), label->size()).adjusted(1, 1, -1, -1)))
            continue;
        // The views around the label up to the first scrolling one: they must hold the text.
        // What the scrolling view cuts at its edge is what has scrolled past it.
        QRectF visible = screen;
        bool scrolledPast = false;
        for (QWidget* around = label->parentWidget(); around && around != window; around = around->parentWidget()) {
            const QRectF frame(around->mapTo(window, QPoint(0, 0)), around->size());
            if (qobject_cast<platform::ScrollView*>(around)) {
                scrolledPast = !frame.contains(line.adjusted(1, 1, -1, -1));
                break;
            }
            visible &= frame;
        }
        if (scrolledPast)
            continue;
        const QString text = label->text().simplified();
        if (line.left() < visible.left() - 1)
            cut << QStringLiteral("\"%1\" cut at its start").arg(text);
        else if (line.right() > visible.right() + 1)
            cut << QStringLiteral("\"%1\" cut at its end").arg(text);
        else if (label->lineBreakMode() == platform::LineBreakMode::Clip && line.width() > label->textRect().width() + 1)
            cut << QStringLiteral("\"%1\" clipped").arg(text);
    }
    return cut;
}

// The bonus centre's task names that run up over their pictures or are cut: a name has the
// foot of its picture, which the pictures leave blank.
QStringList namesOverPictures(const platform::Window* window) {
    QStringList wrong;
    for (OVRINUserBonusTaskGridViewzqv* cell : window->findChildren<OVRINUserBonusTaskGridViewzqv*>()) {
        const platform::Label* name = cell->titleL();
        if (!platform::WidgetFinder::isShown(cell) || !cell->model() || name->text().isEmpty())
            continue;
        const QRectF picture(cell->imageView()->mapTo(window, QPoint(0, 0)), cell->imageView()->size());
        const QRectF text(name->mapTo(window, QPoint(0, 0)), name->size());
        if (text.top() < picture.bottom() - rewards_metrics::task::kNameFoot - 0.5)
            wrong << QStringLiteral("\"%1\" over its picture").arg(name->text().simplified());
        else if (name->isTruncated())
            wrong << QStringLiteral("\"%1\" cut").arg(name->text().simplified());
    }
    return wrong;
}

// Names every language shows as they stand: the kinds of trading account.
const QSet<QString> kNames{QStringLiteral("LIVE"), QStringLiteral("DEMO")};

struct LanguageRow {
    QString code;
    int screens = 0;
    QStringList wrong;
};

class LanguageReader {
public:
    LanguageReader(RoadApp& app, const QString& code)
        : m_app(app), m_code(code), m_language(code), m_dates(OVRINLocalizedzqv::localeForLanguage(code)) {
        m_row.code = code;
    }
    RoadLanguage& language() { return m_language; }
    // Reads the screen once it has settled: the same texts twice in a row.
    void read(const QString& where) {
        QStringList last;
        RoadApp::waitFor([&] {
            const QStringList now = m_app.visibleTexts();
            const bool same = now == last && !now.isEmpty();
            last = now;
            return same;
        }, 6000);
        QStringList wrong;
        RoadApp::waitFor([&] {
            wrong.clear();
            const QStringList shown = m_app.visibleTexts();
            if (m_code != QLatin1String("en"))
                for (const QString& text : m_language.englishAmong(shown))
                    if (!kNames.contains(text))
                        wrong << QStringLiteral("\"%1\" in English").arg(text);
            for (const QString& text : shown)
                if (m_code != QLatin1String("en") && m_dates.in(text))
                    wrong << QStringLiteral("\"%1\" dated in English").arg(text);
            wrong << cutTexts(m_app.window()) << namesOverPictures(m_app.window());
            return wrong.isEmpty();
        }, 3000);
        ++m_row.screens;
        for (const QString& w : std::as_const(wrong))
            m_row.wrong << QStringLiteral("%1: %2").arg(where, w);
        m_app.screenshot(QStringLiteral("road-languages-%1-%2.png").arg(m_code, where));
    }
    LanguageRow row() const { return m_row; }

private:
    RoadApp& m_app;
    QString m_code;
    RoadLanguage m_language;
    ForeignDates m_dates;
    LanguageRow m_row;
};

// Drags the page under the middle of the window up (or down) by most of a screen.
void dragPage(RoadApp& app, double dy) {
    const QRect window = app.window()->rect();
    if (QWidget* page = app.finger().widgetAt(QPointF(window.center().x(), window.height() * (dy < 0 ? 0.6 : 0.4))))
        app.drag(page, 0, dy);
}

// Every tab, Home and Me also below their first screen.
void readEveryTab(RoadApp& app, LanguageReader& reader) {
    for (int tab = 0; tab < 5; ++tab) {
        app.tapTab(tab);
        const QString guide = reader.language().text(QStringLiteral("Market_List_Change"));
        // The first visit of Markets lays its guide over the window; its cross closes it.
        if (tab == 1 && RoadApp::waitFor([&] { return app.showsText(guide); }, 1500)) {
            if (QWidget* cross = app.pictureButtonBeside(guide)) {
                app.tap(cross);
                RoadApp::waitFor([&] { return !app.showsText(guide); });
            }
        }
        reader.read(QStringLiteral("tab%1").arg(tab));
        if (tab == 0 || tab == 4) {
            dragPage(app, -450);
            reader.read(QStringLiteral("tab%1-below").arg(tab));
            dragPage(app, 450);
        }
    }
}

// The calendar's texts of the back end in English and in the language (as the app's device
// header names it): the names of the events of the days around today and what each measures,
// so that one the screens leave in English is found.
void addCalendarTexts(const RoadSandbox& sandbox, RoadLanguage& language, const QString& code) {
    const QString network = OVRINGeneralConfigSettingzqv::networkLocale(code);
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    const qint64 day = 24LL * 3600 * 1000;
    const QString list = QStringLiteral("/calendar/economic/list?from=%1&to=%2&pageNo=1&pageSize=1000")
                             .arg(now - 3 * day)
                             .arg(now + 3 * day);
    const QJsonArray english = sandbox.apiIn(QStringLiteral("en"), list).toObject().value(QStringLiteral("list")).toArray();
    const QJsonArray other = sandbox.apiIn(network, list).toObject().value(QStringLiteral("list")).toArray();
    EXPECT_FALSE(english.isEmpty()) << "the calendar's events";
    EXPECT_EQ(english.size(), other.size());
    QSet<QString> indicators;
    for (qsizetype i = 0; i < std::min(english.size(), other.size()); ++i) {
        const QJsonObject e = english.at(i).toObject(), o = other.at(i).toObject();
        language.addServerText(e.value(QStringLiteral("eventTitle")).toString(), o.value(QStringLiteral("eventTitle")).toString());
        const QString indicator = e.value(QStringLiteral("calendarEconomicId")).toString();
        if (indicators.contains(indicator))
            continue;
        indicators.insert(indicator);
        const QString detail = QStringLiteral("/calendar/economic/detail?id=%1&calendarEconomicId=%2")
                                   .arg(e.value(QStringLiteral("id")).toString(), indicator);
        language.addServerText(
            sandbox.apiIn(QStringLiteral("en"), detail).toObject().value(QStringLiteral("eventContent")).toString(),
            sandbox.apiIn(network, detail).toObject().value(QStringLiteral("eventContent")).toString());
    }
}

// The bonus centre from Home's function menu, and the first event of the calendar's day from the
// Community tab: read in the language, each left again by Back.
void readTheBonusCentreAndACalendarEvent(RoadApp& app, const RoadSandbox& sandbox, LanguageReader& reader,
                                         const QString& code) {
    QString bonusCentre;
    for (const QJsonValue& menu : sandbox.apiIn(OVRINGeneralConfigSettingzqv::networkLocale(code),
                                                QStringLiteral("/front/common/menu?type=INDEX")).toArray())
        if (menu.toObject().value(QStringLiteral("menu")).toString() == QLatin1String("BONUS"))
            bonusCentre = menu.toObject().value(QStringLiteral("menuName")).toString();
    ASSERT_FALSE(bonusCentre.isEmpty()) << "Home's entry of the bonus centre";
    app.tapTab(0);
    ASSERT_TRUE(app.tap(bonusCentre));
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserBonusViewControllerzqv"); }));
    // Read once its tasks are in.
    ASSERT_TRUE(RoadApp::waitFor([&] {
        int shown = 0;
        for (auto* cell : app.window()->findChildren<OVRINUserBonusTaskGridViewzqv*>())
            shown += platform::WidgetFinder::isShown(cell) && cell->model() ? 1 : 0;
        return shown == 3;
    })) << "the bonus centre's three tasks";
    reader.read(QStringLiteral("bonus-centre"));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() != QLatin1String("OVRINUserBonusViewControllerzqv"); }));

    addCalendarTexts(sandbox, reader.language(), code);
    app.tapTab(3);
    // The sub-tab's title, brought in from the right where the longer titles of a language
    // push it past the edge, as a finger would drag the bar.
    const QString calendar = reader.language().text(QStringLiteral("Calendar_Financial_Calendar"));
    QWidget* title = nullptr;
    ASSERT_TRUE(RoadApp::waitFor([&] { return (title = app.shown(calendar)) != nullptr; })) << "the calendar's sub-tab";
    const double past = title->mapTo(app.window(), QPoint(title->width(), 0)).x() - app.window()->width();
    if (past > 0) {
        for (QWidget* bar = title->parentWidget(); bar; bar = bar->parentWidget())
            if (qobject_cast<platform::ScrollView*>(bar)) {
                app.drag(bar, -(past + 40), 0);
                break;
            }
    }
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.reachable(title); })) << "the calendar's sub-tab within reach";
    app.tap(title);
    OVRINFinancialCalendarListCellzqv* event = nullptr;
    const bool listed = RoadApp::waitFor([&] {
        for (auto* cell : app.window()->findChildren<OVRINFinancialCalendarListCellzqv*>())
            if (app.tappable(cell) && cell->model())
                return (event = cell) != nullptr;
        return false;
    });
    if (!listed)
        app.screenshot(QStringLiteral("road-languages-%1-calendar.png").arg(code));
    ASSERT_TRUE(listed) << "an event of the day; the page shows: " << app.visibleTexts().join(u'|').toStdString();
    app.tap(event);
    ASSERT_TRUE(RoadApp::waitFor(
        [&] { return app.pageOnTopName() == QLatin1String("OVRINFinancialCalendarDetailViewControllerzqv"); }));
    reader.read(QStringLiteral("calendar-event"));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() != QLatin1String("OVRINFinancialCalendarDetailViewControllerzqv"); }));
}

// Me, Settings, Language, the language's own name, Save; back on Me. The settings page and
// the language list are read on the way, in the language they were opened in.
void chooseInTheSettings(RoadApp& app, LanguageReader& before, const QString& name, const QString& settingsAfter) {
    app.tapTab(4);
    dragPage(app, -450);
    ASSERT_TRUE(app.tap(before.language().text(QStringLiteral("Setting_Title"))));
    before.read(QStringLiteral("settings"));
    ASSERT_TRUE(app.tap(before.language().text(QStringLiteral("Setting_Language"))));
    ASSERT_TRUE(app.waitForText(name));
    before.read(QStringLiteral("language"));
    ASSERT_TRUE(app.tap(name));
    ASSERT_TRUE(app.tap(before.language().text(QStringLiteral("Btn_Save"))));
    ASSERT_TRUE(app.waitForText(settingsAfter));
    app.goBack();
    ASSERT_TRUE(RoadApp::waitFor([&] { return app.pageOnTopName() == QLatin1String("OVRINUserViewControllerzqv"); }));
    dragPage(app, 450);
}

// The languages of the list from `first` up to before `last` (0 is English, the first of
// the list), each chosen in the settings and read on every tab. The user starts in English
// and chooses English again after the last, so that the settings and the language list are
// read in each language of the part too. Its rows go to languages-table-<first>.txt.
void readLanguages(int first, int last) {
    RoadApp app;
    RoadSandbox sandbox;
    ASSERT_TRUE(app.launch());
    roads::registerANewUser(app, sandbox);
    if (::testing::Test::HasFatalFailure())
        return;
    // A live account, so that Me shows its bonus and cash rows.
    roads::openALiveAccount(app);
    if (::testing::Test::HasFatalFailure())
        return;

    const auto languages = OVRINLocalizedzqv::languages();
    last = std::min<int>(last, languages.size());
    const QString tableName = QStringLiteral("languages-table-%1.txt").arg(first);
    QList<LanguageRow> rows;
    // An event of today whatever the day of the week (the calendar has none at weekends), added
    // once: every language reads the same day.
    ASSERT_FALSE(sandbox
                     .control("POST", QStringLiteral("calendar/event"),
                              {{QStringLiteral("indicator"), QStringLiteral("US_NFP")},
                               {QStringLiteral("eventTime"), QDateTime::currentMSecsSinceEpoch()},
                               {QStringLiteral("forecast"), QStringLiteral("180")}})
                     .isUndefined());
    auto reader = std::make_unique<LanguageReader>(app, QStringLiteral("en"));
    // English is read on every tab by the part that starts with it; the others only leave it.
    const bool withEnglish = first == 0;
    if (withEnglish) {
        readEveryTab(app, *reader);
        readTheBonusCentreAndACalendarEvent(app, sandbox, *reader, QStringLiteral("en"));
        if (::testing::Test::HasFatalFailure())
            return;
        first = 1;
    }
    for (int i = first; i <= last; ++i) {
        // After the last of the range, English again, so the settings of the last are read too.
        const QVariantMap next = languages.value(i == last ? 0 : i);
        const QString code = next.value(QStringLiteral("code")).toString();
        const QString settings = RoadLanguage(code).text(QStringLiteral("Setting_Title"));
        chooseInTheSettings(app, *reader, next.value(QStringLiteral("name")).toString(), settings);
        if (::testing::Test::HasFatalFailure())
            return;
        if (withEnglish || i > first)
            rows << reader->row();
        if (i == last)
            break;
        reader = std::make_unique<LanguageReader>(app, code);
        readEveryTab(app, *reader);
        readTheBonusCentreAndACalendarEvent(app, sandbox, *reader, code);
        if (::testing::Test::HasFatalFailure())
            return;
    }

    QString table = QStringLiteral("| language | screens | texts found wrong |\n|---|---|---|\n");
    QStringList wrong;
    for (const LanguageRow& row : rows) {
        table += QStringLiteral("| %1 | %2 | %3 |\n").arg(row.code).arg(row.screens).arg(row.wrong.size());
        for (const QString& w : row.wrong)
            wrong << row.code + QStringLiteral(" ") + w;
    }
    QFile file(testing_support::renderPath(tableName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write((table + QStringLiteral("\n") + wrong.join(u'\n') + QStringLiteral("\n")).toUtf8());
    std::printf("%s", table.toUtf8().constData());
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join(u'\n').toStdString();
}

} // namespace

// The list in three parts, each a new user in a launch of its own, so that the parts run side by
// side where there are the cores for them.
ROAD_LAUNCH(LanguagesRoad_first) { readLanguages(0, 5); }
ROAD_LAUNCH(LanguagesRoad_second) { readLanguages(5, 9); }
ROAD_LAUNCH(LanguagesRoad_third) { readLanguages(9, 1000); }

TEST(LanguagesRoad, EveryTabTheSettingsAndTheLanguageListInEnglishAndTheNextFourLanguages) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("LanguagesRoad_first"), 600000));
}

TEST(LanguagesRoad, EveryTabTheSettingsAndTheLanguageListInTheSixthToNinthLanguages) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("LanguagesRoad_second"), 600000));
}

TEST(LanguagesRoad, EveryTabTheSettingsAndTheLanguageListInTheTenthLanguageToTheLast) {
    roads::RoadStory story{QStringList{QStringLiteral("--no-market")}};
    ASSERT_TRUE(story.start());
    ASSERT_TRUE(story.run(QStringLiteral("LanguagesRoad_third"), 600000));
}
