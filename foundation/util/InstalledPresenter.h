#pragma once

#include <memory>
#include <utility>

// The one shape of what a core asks the screens to show: an abstract class per concern,
// deriving from InstalledPresenter<Itself>, whose implementation the app installs at
// start-up. A core asks shared() and shows nothing while none is installed.
template <class Presenter>
class InstalledPresenter {
public:
    // The installed presenter; none before start-up installed one.
    static Presenter* shared() { return slot().get(); }
    // Replaces the installed presenter (none uninstalls it).
    static void install(std::shared_ptr<Presenter> presenter) { slot() = std::move(presenter); }

protected:
    InstalledPresenter() = default;
    ~InstalledPresenter() = default;

private:
    static std::shared_ptr<Presenter>& slot() {
        static std::shared_ptr<Presenter> installed;
        return installed;
    }
};
