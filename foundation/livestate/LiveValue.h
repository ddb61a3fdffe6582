#pragma once

#include "foundation/livestate/LiveState.h"

#include <functional>
#include <utility>

// A live state holding one value (the capital of an account, the identity check): the value
// as the server last told it. `reader` sends a read and sets the answer (see LiveState).
//
//   LiveValue<OVRINKycInfoModelPtr> identity{[this](LiveRead read) { ...; identity.set(model); read.finish(true); }};
template <class T>
class LiveValue : public LiveState {
public:
    using Reader = std::function<void(LiveRead read)>;

    explicit LiveValue(Reader reader, QObject* parent = nullptr) : LiveState(parent), m_reader(std::move(reader)) {}

    const T& value() const { return m_value; }
    // The server's value, from a read or a message; the screens hear it.
    void set(T value) {
        m_value = std::move(value);
        noteChanged();
    }
    // Tells the screens that the value held changed in place (a figure of it was worked out
    // again from other live data).
    void touch() { noteChanged(); }

protected:
    void read(LiveRead read) override { m_reader(std::move(read)); }
    void dropHeld() override { m_value = T{}; }

private:
    Reader m_reader;
    T m_value{};
};
