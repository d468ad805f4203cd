#pragma once

#include <cstddef>
#include <vector>

// The keys or buttons of a source that can take one and let it go again between two frames,
// as a finger on a touch button or a controller's button can: whatever the source took since
// the game last read it counts as held in the game's next reading, even when it was let go
// meanwhile, so that a tap always counts once. A long hold counts in every reading until it is
// let go.
class TapLatch {
  public:
    explicit TapLatch(std::size_t count) : down(count, false), unread(count, false) {}

    std::size_t size() const { return down.size(); }

    void take(std::size_t index);
    void letGo(std::size_t index);
    // Nothing held, and no tap left to count (the page lost the focus).
    void letGoOfAll();

    // Whether `index` counts as held in the reading being made: held now, or taken since the
    // last reading.
    bool held(std::size_t index) const { return down[index] || unread[index]; }
    // Ends a reading: the taps it saw have counted.
    void finishReading();

  private:
    std::vector<bool> down;
    std::vector<bool> unread;
};
