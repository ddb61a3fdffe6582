#pragma once

// A road is a story of launches: each launch is a function that starts the app (RoadApp),
// drives it and ends, in a process of its own, as a user's session with the app would be.
// The story runs the launches one after another against one back end, on one data folder
// and the test session's keyring, so what a launch leaves (the sign-in above all) is what
// the next one starts from. A launch that fails, or that crashes, fails the story with its
// output.
//
//   ROAD_LAUNCH(TradingRoad_first) { RoadApp app; ASSERT_TRUE(app.launch()); ... }
//   TEST(TradingRoad, ...) { RoadStory story; ASSERT_TRUE(story.start());
//                            story.run("TradingRoad_first"); story.run("TradingRoad_second"); }

#include "tests/support/SandboxFixture.h"

#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>

namespace roads {

using Launch = std::function<void()>;

// Who runs the story's back end: the story, for every launch alike, or each launch itself
// (FaultRoad.h: a launch that kills it and starts it again on its data).
enum class RoadBackEnd { Story, Launch };

// The launches by name, registered by ROAD_LAUNCH.
bool registerLaunch(const char* name, Launch launch);

class RoadStory {
public:
    // Back-end arguments after the defaults (SandboxFixture).
    explicit RoadStory(QStringList sandboxArguments = {});
    explicit RoadStory(RoadBackEnd backEnd);
    bool start();
    testing_support::SandboxFixture& sandbox() { return m_sandbox; }
    QString dataDir() const { return m_data.path(); }
    // Runs the launch in a process of its own; fails the test (and returns false) when the
    // launch fails, crashes or does not end within the time.
    bool run(const QString& launch, int timeoutMs = 120000);
    // Launches of several stories side by side; each fails as run() would.
    static bool runTogether(const QList<QPair<RoadStory*, QString>>& launches, int timeoutMs = 120000);

private:
    QProcess* startLaunch(const QString& launch);
    static bool finishLaunch(QProcess& process, const QString& launch, int timeoutMs);

    RoadBackEnd m_backEnd = RoadBackEnd::Story;
    testing_support::SandboxFixture m_sandbox;
    QTemporaryDir m_data;
};

} // namespace roads

#define ROAD_LAUNCH(name)                                                                        \
    static void road_launch_##name();                                                            \
    [[maybe_unused]] static const bool road_launch_registered_##name =                           \
        ::roads::registerLaunch(#name, &road_launch_##name);                                     \
    static void road_launch_##name()
