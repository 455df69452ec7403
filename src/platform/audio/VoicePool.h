#pragma once
// Hands out voice ids and takes them back, reusing released ids first.

#include <vector>

namespace engine {

/// Which voice ids are in use.
class VoicePool {
public:
    /// A free id (the lowest released one, else a new one).
    int Acquire();
    /// Frees an id; unknown ids are ignored.
    void Release(int id);
    /// True when the id is in use.
    bool InUse(int id) const { return id >= 0 && id < static_cast<int>(used_.size()) && used_[id]; }
    /// One more than the highest id ever handed out.
    int Capacity() const { return static_cast<int>(used_.size()); }

private:
    std::vector<bool> used_;
};

}  // namespace engine
