#pragma once

#include <functional>
#include <memory>

// A step of a one-at-a-time queue whose body is handed a "done" callback: the step stays
// executing until that callback runs, whatever the body handed it to (a request's
// completion, a pop-up's dismissal). "done" ends the step once; later calls do nothing.
// The body runs on the main thread, on a later turn of the main loop than start().
class OVRINPreLoadWaitOperationzqv : public std::enable_shared_from_this<OVRINPreLoadWaitOperationzqv> {
public:
    using Done = std::function<void()>;
    using Block = std::function<void(Done done)>;

    explicit OVRINPreLoadWaitOperationzqv(Block block);

    void start();
    void cancel() { m_cancelled = true; }
    // Marks the step not executing and finished, and tells the queue.
    void done();

    bool isExecuting() const { return m_executing; }
    bool isFinished() const { return m_finished; }
    bool isCancelled() const { return m_cancelled; }

    // Run once when the step has finished (the queue starts its next step).
    std::function<void()> onFinished;

private:
    Block m_block;
    bool m_executing = false;
    bool m_finished = false;
    bool m_cancelled = false;
};
