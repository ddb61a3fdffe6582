#pragma once

// Told when a playback started by the voice manager has played to its end.
class QZRRecordManagerDelegate {
public:
    virtual ~QZRRecordManagerDelegate() = default;
    virtual void ovrin_voiceDidPlayFinished() {}
};
